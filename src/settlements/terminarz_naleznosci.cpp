/*
 * Opens the receivables schedule on the shared base and starts payment reminders and interest
 * notes from its current row. The two buttons added here call wezwanie and odsetki with the
 * default choice 0, which puts up a popup whose entries call the same method again with 1 for the
 * invoice or 2 for its contractor. The row is therefore checked twice: when the popup is asked for
 * and again when an entry is chosen.
 */
#include "settlements/terminarz_naleznosci.h"

#include "host/values/zegar.h"
#include "host/windows/menu_podreczne.h"
#include "interest/odsetki.h"
#include "interest/wezwanie.h"

std::shared_ptr<TerminarzNaleznosci> TerminarzNaleznosci::nowy(Okno* rodzic)
{
    auto t = std::make_shared<TerminarzNaleznosci>();
    // A window that fails to open is dropped, so the caller gets null and not a half-built
    // schedule.
    if (!t->init(rodzic))
        return nullptr;
    return t;
}

bool TerminarzNaleznosci::init(Okno* rodzic)
{
    auto przyciski = przyciskiPrzed();
    przyciski.push_back({"Wezwanie", 114, "Wystaw wezwanie do zapłaty dla faktury lub kontrahenta.", Klawisz::F7,
                         [this] { wezwanie(); }, &oWezwanie});
    przyciski.push_back({"Odsetki", 115, "Wystaw notę odsetkową dla faktury lub kontrahenta.", Klawisz::Brak,
                         [this] { odsetki(); }, &oOdsetki});
    // The returned list lives until the loop ends, so its entries can be moved out.
    for (auto& p : przyciskiPo())
        przyciski.push_back(std::move(p));
    return Terminarz::init(rodzic,
                           {.tytul = "Terminarz należności",
                            .numer = 147,
                            .rozlTyp = TypRozrachunku::Naleznosc,
                            .rejestr = 1,
                            .przyciskowWRzedzie = 6},
                           przyciski);
}

void TerminarzNaleznosci::wezwanie(int wybor)
{
    if (!naWierszu())
        return;
    switch (wybor) {
    case 0:
        if (oWezwanie)
            MenuPodreczne(*oWezwanie, {{"Wezwanie dla tej faktury", [this] { wezwanie(1); }},
                                       {"Wezwanie dla tego kontrahenta", [this] { wezwanie(2); }}});
        return;
    case 1:
        Wezwanie::nowy(kluczWiersza().nazwaSkr, kluczWiersza(), this);
        return;
    case 2:
        Wezwanie::nowy(kluczWiersza().nazwaSkr, std::nullopt, this);
        return;
    default:
        return;
    }
}

void TerminarzNaleznosci::odsetki(int wybor, std::optional<Data> dDate)
{
    const Data naDzien = dDate.value_or(Dzisiaj());
    if (!naWierszu())
        return;
    switch (wybor) {
    case 0:
        // The date goes into the entries as it is now, whenever one is chosen.
        if (oOdsetki)
            MenuPodreczne(*oOdsetki, {{"Odsetki do tej faktury", [this, naDzien] { odsetki(1, naDzien); }},
                                      {"Odsetki dla tego kontrahenta", [this, naDzien] { odsetki(2, naDzien); }}});
        return;
    case 1: {
        // One reading of the key supplies contractor, document and start date, so all three come
        // from the same row.
        const KluczDokumentu k = kluczWiersza();
        Odsetki::nowy(k.nazwaSkr, k, naDzien, k.dataDok, false, this);
        return;
    }
    case 2:
        // The date argument plays no part for a whole contractor.
        Odsetki::nowy(kluczWiersza().nazwaSkr, std::nullopt, std::nullopt, std::nullopt, false, this);
        return;
    default:
        return;
    }
}

const OpisKlasy* TERMINARZNALEZNOSCI()
{
    static const OpisKlasy opis{"TerminarzNaleznosci", TERMINARZ(),
                                [] { return std::static_pointer_cast<Obiekt>(TerminarzNaleznosci::nowy()); }};
    return &opis;
}
