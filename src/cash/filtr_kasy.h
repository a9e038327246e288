#pragma once
// The cash register's filter conditions: the symbol, the document date from and to, the
// contractor. Nothing ticked at first; the dates preset to the first and the last day of the
// accounting month as it is when the list opens.

#include "common/warunek_filtru.h"

OpisFiltru FiltrKasy(int rok, int miesiac);
