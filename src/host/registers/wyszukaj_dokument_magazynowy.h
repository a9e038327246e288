#pragma once
// WyszukajDokumentMagazynowy: finds the stock document of a settled document and shows it
// read-only. The current row of the given area names the settled document: its contractor,
// its number (the stock document's invoice number FAKTURA) and its date (DATA_DOK where the
// row has it, as a payment does, else DATA), in the year of the row.

#include <memory>

#include "host/tables/obszar.h"
#include "host/windows/okno_podgladu.h"

class WyszukajDokumentMagazynowy {
public:
    // The preview of the first stock document of that key, by record number. When there is
    // none, or the area stands on no row, the user is told and nothing opens.
    static std::shared_ptr<OknoPodgladu> wyszukaj(const ObszarRoboczy& wiersz, Okno* rodzic = nullptr);
};
