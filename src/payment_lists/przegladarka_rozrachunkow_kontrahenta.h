#pragma once
// PrzegladarkaRozrachunkowKontrahenta: the settlement browser of one contractor: rows in the
// order they were built, a closing total row "R A Z E M" in złoty, row colours. An empty
// contractor gives an empty table, without a total row.

#include "payment_lists/przegladarka_rozrachunkow.h"

class PrzegladarkaRozrachunkowKontrahenta : public PrzegladarkaRozrachunkow {
public:
    PrzegladarkaRozrachunkowKontrahenta(ObszarRysowania& obszar, Pozycja pozycja,
                                        std::optional<Rozmiar> rozmiar = std::nullopt)
        : PrzegladarkaRozrachunkow(obszar, pozycja, rozmiar, {.pojedynczyKontrahent = true})
    {}

protected:
    PrzegladarkaRozrachunkowKontrahenta(ObszarRysowania& obszar, Pozycja pozycja, std::optional<Rozmiar> rozmiar,
                                        Tryb tryb)
        : PrzegladarkaRozrachunkow(obszar, pozycja, rozmiar, tryb)
    {}
};

ROZ_EKSPORT const OpisKlasy* PRZEGLADARKAROZRACHUNKOWKONTRAHENTA();
