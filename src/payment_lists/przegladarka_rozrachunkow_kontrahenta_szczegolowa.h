#pragma once
// PrzegladarkaRozrachunkowKontrahentaSzczegolowa: the one-contractor settlement browser whose
// rows also keep each document's delay in paying and its payment date, shown in place of the
// column "Zwłoka".

#include "payment_lists/przegladarka_rozrachunkow_kontrahenta.h"

class PrzegladarkaRozrachunkowKontrahentaSzczegolowa : public PrzegladarkaRozrachunkowKontrahenta {
public:
    PrzegladarkaRozrachunkowKontrahentaSzczegolowa(ObszarRysowania& obszar, Pozycja pozycja,
                                                   std::optional<Rozmiar> rozmiar = std::nullopt)
        : PrzegladarkaRozrachunkowKontrahenta(obszar, pozycja, rozmiar,
                                              {.pojedynczyKontrahent = true, .pokazujOpoznienie = true})
    {}
};

ROZ_EKSPORT const OpisKlasy* PRZEGLADARKAROZRACHUNKOWKONTRAHENTASZCZEGOLOWA();
