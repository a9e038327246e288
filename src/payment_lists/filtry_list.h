#pragma once
// The filter conditions of the payment lists, as the tables the shared filter dialog and the
// filter text are built from (host/windows/warunek_filtru.h). Each list keeps its own FiltrListy
// made from its table; the text values stay as entered and are made safe only in the text.

#include "host/values/data.h"
#include "host/windows/warunek_filtru.h"

// Documents with payments: document type, contractor, settlement state, document dates,
// payment form.
OpisFiltru FiltrDokumentowZZaplatami(const Data& dzis);
// All payments: contractor, document dates, payment form, payment dates.
OpisFiltru FiltrZestawieniaZaplat(const Data& dzis);
// Settlement history: settlement type, settlement state, document dates.
OpisFiltru FiltrHistoriiRozliczenia(const Data& dzis);
// Contractor payment statement: settlement type, payment form, payment dates.
OpisFiltru FiltrZestawieniaZaplatKlienta(const Data& dzis);
