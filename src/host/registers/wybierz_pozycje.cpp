/*
 * Gathers open receivables and payables, filters and sorts them, and lets the user pick one. The
 * list reads straight from the window's own vector, so the rows are loaded before the list is made
 * and stay unchanged while it is shown. The choice travels back through the stored block, which is
 * called after the window is destroyed.
 */
#include "host/registers/wybierz_pozycje.h"

#include <algorithm>

#include "host/tables/magazyn.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"
#include "host/windows/pole_wyboru.h"
#include "host/windows/przegladarka.h"
#include "host/windows/przycisk.h"

namespace {

// Both schedules, the contractor's rows only when one is named; by contractor, then date.
// Only posted documents of the accounting year and the ten before it: those a bank operation
// finds by number and can pay. An entry not yet posted, or a stock invoice, would be offered
// and then get no payment.
std::vector<WierszTerminarza> otwarteDokumenty(const std::string& nazwaSkr)
{
    // The range is closed at both ends: for 2024 it takes documents of 2014 to 2024.
    const int rok = RokKsiegowy();
    std::vector<WierszTerminarza> wiersze;
    for (auto&& czesc : {FunkcjeRozliczenia::przygotujTerminarzNaleznosciWPamieci(),
                         FunkcjeRozliczenia::przygotujTerminarzZobowiazanWPamieci()})
        for (const auto& w : czesc)
            if ((nazwaSkr.empty() || Przytnij(w.nazwaSkr) == nazwaSkr) && w.dziennik > 0 && w.rok <= rok
                && w.rok >= rok - 10)
                wiersze.push_back(w);
    // Receivables were put in before payables, and the stable sort keeps that order for rows of
    // the same contractor and date.
    std::stable_sort(wiersze.begin(), wiersze.end(), [](const WierszTerminarza& a, const WierszTerminarza& b) {
        // Names are compared trimmed, as in the filter above, so padding alone does not split a
        // contractor's rows; different names go in Polish alphabetical order.
        if (Przytnij(a.nazwaSkr) != Przytnij(b.nazwaSkr))
            return PorownajPolsku(Przytnij(a.nazwaSkr), Przytnij(b.nazwaSkr)) < 0;
        return a.data < b.data;
    });
    return wiersze;
}

}   // namespace

void WybierzPozycje::wybierzRozrachunek(Zwrot zwrot, PoleWyboru* kontrahent)
{
    zwrot_ = std::move(zwrot);
    // No field and a field left blank both give an empty name, which lets every contractor
    // through.
    const std::string nazwaSkr = kontrahent ? Przytnij(kontrahent->pobierzDana()) : std::string();
    wiersze_ = otwarteDokumenty(nazwaSkr);

    init({620, 360}, nazwaSkr.empty() ? "Wybierz dokument" : "Wybierz dokument kontrahenta " + nazwaSkr);
    auto& o = drawingArea();
    const Rozmiar r = drawingAreaCurrentSize();
    auto& lista = o.dodaj<Przegladarka>(Pozycja{10, 45}, Rozmiar{r.szerokosc - 20, r.wysokosc - 55});
    lista.addColumn([this](std::size_t i) { return Wartosc(wiersze_[i].numerDok); }, 18, "Numer dokumentu", Typ::Tekst);
    lista.addColumn([this](std::size_t i) { return Wartosc(wiersze_[i].data); }, 10, "Data", Typ::Data);
    lista.addColumn([this](std::size_t i) { return Wartosc(wiersze_[i].nazwaSkr); }, 16, "Kontrahent", Typ::Tekst);
    lista.addColumn([this](std::size_t i) { return Wartosc(wiersze_[i].brutto.liczba()); }, 13, "Wartość", Typ::Liczba);
    lista.addColumn([this](std::size_t i) { return Wartosc(wiersze_[i].zaplaconoWZlotych().liczba()); }, 13,
                    "Zapłacono", Typ::Liczba);
    lista.addColumn([this](std::size_t i) { return Wartosc(wiersze_[i].terminP); }, 10, "Termin", Typ::Data);
    lista.liczba = [this] { return wiersze_.size(); };
    lista.itemSelected = [this] { wybierz(); };
    lista.create();
    lista.przeskalujProporcjonalnie();
    lista_ = &lista;

    // The two buttons of 100 and the gap of 10 make 210, centred in the drawing area.
    const int x = (r.szerokosc - 210) / 2;
    auto& ok = o.dodaj<Przycisk>(Pozycja{x, 10}, Rozmiar{100, 25}, "Wybierz", 9);
    ok.activate = [this] { wybierz(); };
    ok.helplink("Wstaw numer wybranego dokumentu.");
    auto& nie = o.dodaj<Przycisk>(Pozycja{x + 110, 10}, Rozmiar{100, 25}, "Anuluj", 24);
    // Cancelling destroys the window without calling the block.
    nie.activate = [this] { destroy(); };
    show();
    lista.refreshAll();
    lista.setInputFocus();
}

void WybierzPozycje::wybierz()
{
    // An empty list has no row to give, and the window stays open.
    if (!lista_ || wiersze_.empty())
        return;
    const auto i = lista_->nPos();
    if (i >= wiersze_.size())
        return;
    // The row and the block are taken into locals because destroying the window may release its
    // members. The block then runs with the picker already gone, so it can open a window or set
    // the focus itself.
    const WierszTerminarza w = wiersze_[i];
    auto zwrot = std::move(zwrot_);
    destroy();
    if (zwrot)
        zwrot(Przytnij(w.numerDok), Przytnij(w.nazwaSkr));
}

// The description is static, so each call returns the same pointer, while its factory makes a new
// picker each time.
const OpisKlasy* WYBIERZPOZYCJE()
{
    static const OpisKlasy opis{"WybierzPozycje", nullptr,
                                [] { return std::static_pointer_cast<Obiekt>(std::make_shared<WybierzPozycje>()); }};
    return &opis;
}
