/*
 * Opens the payables schedule with the base's shared buttons alone, five to a row, and gives null
 * when the window does not open.
 */
#include "settlements/terminarz_zobowiazan.h"

std::shared_ptr<TerminarzZobowiazan> TerminarzZobowiazan::nowy(Okno* rodzic)
{
    auto t = std::make_shared<TerminarzZobowiazan>();
    if (!t->init(rodzic))
        return nullptr;
    return t;
}

bool TerminarzZobowiazan::init(Okno* rodzic)
{
    auto przyciski = przyciskiPrzed();
    // The base makes the buttons in list order, so the second group must follow the first; a
    // button of this schedule's own would be pushed between them.
    for (auto& p : przyciskiPo())
        przyciski.push_back(std::move(p));
    return Terminarz::init(rodzic,
                           {.tytul = "Terminarz zobowiązań",
                            .numer = 146,
                            .rozlTyp = TypRozrachunku::Zobowiazanie,
                            .rejestr = 5,
                            .przyciskowWRzedzie = 5},
                           przyciski);
}

const OpisKlasy* TERMINARZZOBOWIAZAN()
{
    static const OpisKlasy opis{"TerminarzZobowiazan", TERMINARZ(),
                                [] { return std::static_pointer_cast<Obiekt>(TerminarzZobowiazan::nowy()); }};
    return &opis;
}
