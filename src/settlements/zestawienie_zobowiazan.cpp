/*
 * Builds the statement of payables by passing one set of parameters to the init it inherits, and
 * offers the class to the host through a description whose factory calls the same nowy.
 */
#include "settlements/zestawienie_zobowiazan.h"

std::shared_ptr<ZestawienieZobowiazan> ZestawienieZobowiazan::nowy(Okno* rodzic)
{
    auto z = std::make_shared<ZestawienieZobowiazan>();
    // A failed init gives a null pointer, which the factory below hands on as it is.
    if (!z->init(rodzic, {.tytul = "Zestawienie zobowiązań",
                          .numer = 145,
                          .rozlTyp = TypRozrachunku::Zobowiazanie,
                          .czekaj = "Trwa generowanie zestawienia zobowiązań...",
                          .szerokoscKontrahenta = 35,
                          .porzadekWaluty = 1}))
        return nullptr;
    return z;
}

const OpisKlasy* ZESTAWIENIEZOBOWIAZAN()
{
    static const OpisKlasy opis{"ZestawienieZobowiazan", nullptr,
                                [] { return std::static_pointer_cast<Obiekt>(ZestawienieZobowiazan::nowy()); }};
    return &opis;
}
