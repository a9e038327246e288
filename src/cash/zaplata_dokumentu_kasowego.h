#pragma once
// The payment that a cash document records. Nothing points from one to the other: they share
// the settled document's key, and the cash KWOTA is the złoty that moved with the payment, for
// a receivable as it stands and negated for a payable (the cash sign is the cash movement's, a
// payment keeps the sign of the document's value). Which of the two the document is, its
// journal row says (ROZL_TYP 2 a payable, otherwise a receivable). The first matching row, by
// record number, is the one.
//
// The złoty of a payment: its KWOTA for a home-currency document, else its KWOTA at its KURS,
// rounded once. A foreign payment without a rate was made in złoty, and the sum typed then is
// not kept with it: such a payment and its cash document are matched by their day instead.
//
// The two live in different years' tables when a document is paid in cash while the firm works
// in a later year: the payment in ZAPLATK of the document's year, the cash document in KASA of
// the year it was written in. So each is looked for in every year it can be in.

#include <cstdint>
#include <optional>
#include <string_view>

#include "cash/dokument_kasowy.h"

class ObszarRoboczy;

// A record of a yearly table: its year and its record number there.
struct RekordRoku {
    int rok = 0;
    std::int64_t rekord = 0;
    friend bool operator==(const RekordRoku&, const RekordRoku&) = default;
};

// A payment as its cash document is matched to it: the złoty that moved (none when the payment
// does not tell them) and its day.
struct ZaplataWKasie {
    std::optional<Liczba> zlote;
    Data data;

    static ZaplataWKasie z(const Liczba& kwota, std::string_view waluta, const Liczba& kurs, const Data& data);
    // The current row of an area over ZAPLATK.
    static ZaplataWKasie czytaj(const ObszarRoboczy& zaplata);
    // A cash document of this KWOTA and date records it; `kwotaKasy` is already in the payment's
    // sign (negated for a payable).
    bool pasuje(const Liczba& kwotaKasy, const Data& dataKasy) const;
};

// The payment of a cash document of KASA of year `rokKasy`: in ZAPLATK of that year, else of the
// latest earlier year whose document of that key has a payment that it records.
std::optional<RekordRoku> ZaplataDokumentuKasowego(const DokumentKasowy& dokument, int rokKasy);
// And back: the first cash document of the payment's settled document (`klucz`, with its year)
// that carries the payment's złoty in the cash sign: in KASA of the year of the payment's date,
// else of the document's year, else of a year between or after them.
std::optional<RekordRoku> DokumentKasowyZaplaty(const KluczDokumentu& klucz, const ZaplataWKasie& zaplata);
