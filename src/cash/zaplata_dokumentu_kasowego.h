#pragma once
// The payment that a cash document records. Nothing points from one to the other: they share
// the settled document's key, and the cash KWOTA equals the payment's KWOTA for a receivable and
// its negation for a payable (the cash sign is the cash movement's, a payment keeps the sign of
// the document's value). Which of the two the document is, its journal row says (ROZL_TYP 2 a
// payable, otherwise a receivable). The first matching row, by record number, is the one.
//
// The two live in different years' tables when a document is paid in cash while the firm works
// in a later year: the payment in ZAPLATK of the document's year, the cash document in KASA of
// the year it was written in. So each is looked for in every year it can be in.

#include <cstdint>
#include <optional>

#include "cash/dokument_kasowy.h"

// A record of a yearly table: its year and its record number there.
struct RekordRoku {
    int rok = 0;
    std::int64_t rekord = 0;
    friend bool operator==(const RekordRoku&, const RekordRoku&) = default;
};

// The payment of a cash document of KASA of year `rokKasy`: in ZAPLATK of that year, else of the
// latest earlier year whose document of that key has a payment of the amount.
std::optional<RekordRoku> ZaplataDokumentuKasowego(const DokumentKasowy& dokument, int rokKasy);
// And back: the first cash document of the payment's settled document (`klucz`, with its year)
// that carries the payment's amount in the cash sign: in KASA of the year of the payment's date,
// else of the document's year, else of a year between or after them.
std::optional<RekordRoku> DokumentKasowyZaplaty(const KluczDokumentu& klucz, const Liczba& kwotaZaplaty,
                                                const Data& dataZaplaty);
