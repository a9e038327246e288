/*
 * Opens the receivables variant of the open-documents statement by handing the shared base its
 * title, wait text and column settings.
 */
#include "settlements/zestawienie_naleznosci.h"

std::shared_ptr<ZestawienieNaleznosci> ZestawienieNaleznosci::nowy(Okno* rodzic)
{
    auto z = std::make_shared<ZestawienieNaleznosci>();
    // On success the base has already shown and filled the window, so the caller need not call
    // przygotuj.
    if (!z->init(rodzic, {.tytul = "Zestawienie należności",
                          .numer = 227,
                          .rozlTyp = TypRozrachunku::Naleznosc,
                          .czekaj = "Trwa generowanie zestawienia należności...",
                          .szerokoscKontrahenta = 30,
                          .porzadekWaluty = 0}))
        return nullptr;
    return z;
}

const OpisKlasy* ZESTAWIENIENALEZNOSCI()
{
    static const OpisKlasy opis{"ZestawienieNaleznosci", nullptr,
                                [] { return std::static_pointer_cast<Obiekt>(ZestawienieNaleznosci::nowy()); }};
    return &opis;
}
