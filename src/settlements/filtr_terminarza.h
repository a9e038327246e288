#pragma once
// The payment schedules' filter conditions, in the order of Zaznaczony and Filtr: the document
// date from and to, the delay in days from and to, the contractor, the sales representative and
// the payment form. Nothing ticked at first; the dates preset to the accounting year, the delays
// to 0, the texts empty. The contractor and the representative match exactly, padded to their
// fields' widths; the payment form matches trimmed.

#include "host/windows/warunek_filtru.h"

OpisFiltru FiltrTerminarza(int rok);
