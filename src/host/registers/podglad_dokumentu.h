#pragma once
// PodgladDokumentu: the source document of a settlement row, read-only: a journal document
// (its rows in DZIENNIK, or in WPISY while it is only entered) or a stock document of OBROTYD.
// A document is found by its whole key in the key's year: contractor, number and date, so that
// another contractor's document of the same number, or the same number of another year or day,
// is never shown in its place. Not found: said so, and no window opens.

#include <memory>

#include "host/ledger/klucz_dokumentu.h"
#include "host/windows/okno_modalne.h"

class PodgladDokumentu : public OknoModalne {
public:
    // WyszukajDokumentKsiegowy: the journal document of the key; DZIENNIK first, then WPISY.
    static std::shared_ptr<PodgladDokumentu> ksiegowy(const KluczDokumentu& klucz, Okno* rodzic = nullptr);
    // WyszukajDokumentMagazynowy: the stock document whose invoice FAKTURA and DATA_FAKT are the
    // key's number and date.
    static std::shared_ptr<PodgladDokumentu> magazynowy(const KluczDokumentu& klucz, Okno* rodzic = nullptr);
};
