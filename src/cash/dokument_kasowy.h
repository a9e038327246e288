#pragma once
// DokumentKasowy: one row of KASA as the cash register reads it, with the texts that name it:
// the list's number column, "KP     12/2026" or "KP   12/03/2026" (both 15 characters for a
// two-letter symbol: the number in 7 places under yearly numbering, in 4 with the month under
// monthly), and the short form of the delete question, "KP 12/03/2026". The year is the
// accounting year's, not the year of the document's date.

#include <cstdint>
#include <string>

#include "cash/drukuj_kase.h"
#include "host/ledger/klucz_dokumentu.h"
#include "host/values/data.h"
#include "host/values/liczba.h"

class ObszarRoboczy;

struct MiejsceWKasie {
    Data data;
    int godzina = 0;
    int minuta = 0;
    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the defaulted comparison's zero for a pointer.
    friend auto operator<=>(const MiejsceWKasie&, const MiejsceWKasie&) = default;
};

struct DokumentKasowy {
    std::int64_t rekord = 0;
    Data data;
    int godzina = 0;
    int minuta = 0;
    std::string symbol;
    int numer = 0;
    int miesiac = 0;
    Liczba kwota;   // positive for KP and BO, negative for KW
    Liczba saldo;
    std::string opis;
    std::string nazwaSkr;
    std::string numerDok;
    Data dataDok;

    // The current record of an area on KASA.
    static DokumentKasowy czytaj(const ObszarRoboczy& kasa);

    MiejsceWKasie miejsce() const { return {data, godzina, minuta}; }
    // The settled document that the cash pays, in the accounting year.
    KluczDokumentu kluczDokumentu() const;
    std::string numerNaLiscie(int rok) const;
    std::string numerKrotki(int rok) const;
    // "05-03-2026 09:30"
    std::string dataIGodzina() const;
    // The form of the printout, with the contractor's full name and address from the register.
    DokumentKasowyDoDruku doDruku(int rok) const;
};
