/*
 * Builds a filter form from a table of conditions and hands its state back as two parallel
 * vectors. zbuduj makes a check box and a field for each condition, and index i means the same
 * condition in opis_.warunki, zaznaczenia_, pola_ and both results. The window never alters the
 * list's filter itself: ok() checks the typed values, collects them and leaves applying them to
 * the callback.
 */
#include "common/okno_filtru.h"

#include "host/registers/pola_rejestrow.h"
#include "host/windows/dialogi.h"
#include "host/windows/kontrolka.h"
#include "host/windows/plan.h"
#include "host/windows/pola.h"
#include "host/windows/przycisk.h"

namespace {

// The class created here is the one, or derives from the one, that ustaw and odczytaj cast to with
// no check at run time. A new kind of field must be added to all three alike.
PoleEdycji& utworzPole(ObszarRysowania& obszar, const WarunekFiltru& w)
{
    switch (w.rodzaj) {
    case RodzajPolaFiltru::Wybor: {
        auto& p = obszar.dodaj<PoleZwijane>(w.miejscePola, w.rozmiarPola);
        p.UstawZawartosc(w.pozycje);
        return p;
    }
    case RodzajPolaFiltru::Data:
        return obszar.dodaj<PoleDaty>(w.miejscePola, w.rozmiarPola);
    case RodzajPolaFiltru::Kontrahent:
        return obszar.dodaj<PoleKlienta>(w.miejscePola, w.rozmiarPola);
    case RodzajPolaFiltru::FormaPlatnosci:
        return obszar.dodaj<PoleFormyZaplaty>(w.miejscePola, w.rozmiarPola);
    case RodzajPolaFiltru::Przedstawiciel:
        return obszar.dodaj<PolePrzedstawiciela>(w.miejscePola, w.rozmiarPola);
    case RodzajPolaFiltru::Liczba: {
        auto& p = obszar.dodaj<PoleLiczby>(w.miejscePola, w.rozmiarPola);
        // A cyfry of 0 means the table gives no width: a number then gets 9 digits, and an amount
        // below gets 12 with 2 decimals.
        p.Ustaw(w.cyfry > 0 ? w.cyfry : 9, 0, false);
        return p;
    }
    case RodzajPolaFiltru::Kwota: {
        auto& p = obszar.dodaj<PoleZlotowki>(w.miejscePola, w.rozmiarPola);
        p.Ustaw(w.cyfry > 0 ? w.cyfry : 12, 2, true);
        return p;
    }
    // Tekst leaves the switch for the return at the end, which gives every path a field.
    case RodzajPolaFiltru::Tekst:
        break;
    }
    return obszar.dodaj<PoleTekstowe>(w.miejscePola, w.rozmiarPola);
}

// A value whose type does not suit the field is replaced by a default one: an empty date, a
// default number, an empty text or no chosen item. A condition that has no value yet can thus be
// shown as it is.
void ustaw(PoleEdycji& pole, RodzajPolaFiltru rodzaj, const Wartosc& w)
{
    switch (rodzaj) {
    case RodzajPolaFiltru::Wybor:
        // The value is the item's number, counted from 1.
        static_cast<PoleZwijane&>(pole).ustawIndeks(
            w.typ() == Typ::Liczba ? static_cast<int>(w.liczba().calkowita()) - 1 : -1);
        return;
    case RodzajPolaFiltru::Data:
        static_cast<PoleDaty&>(pole).ustawDana(w.typ() == Typ::Data ? w.data() : Data());
        return;
    case RodzajPolaFiltru::Liczba:
    case RodzajPolaFiltru::Kwota:
        // An amount field is a PoleZlotowki, reached here through PoleLiczby as its base; the two
        // kinds share this branch.
        static_cast<PoleLiczby&>(pole).ustawDana(w.typ() == Typ::Liczba ? w.liczba() : Liczba());
        return;
    case RodzajPolaFiltru::Kontrahent:
    case RodzajPolaFiltru::FormaPlatnosci:
    case RodzajPolaFiltru::Przedstawiciel:
        static_cast<PoleWyboru&>(pole).ustawDana(w.tekstowa() ? w.tekst() : std::string());
        return;
    case RodzajPolaFiltru::Tekst:
        static_cast<PoleTekstowe&>(pole).ustawDana(w.tekstowa() ? w.tekst() : std::string());
        return;
    }
}

Wartosc odczytaj(const PoleEdycji& pole, RodzajPolaFiltru rodzaj)
{
    switch (rodzaj) {
    case RodzajPolaFiltru::Wybor:
        // Undoes the shift made in ustaw: index 2 reads as item 3. Index -1 reads as 0, which
        // ustaw turns back into -1.
        return {Liczba(static_cast<const PoleZwijane&>(pole).indeks() + 1)};
    case RodzajPolaFiltru::Data:
        return {static_cast<const PoleDaty&>(pole).pobierzDana()};
    case RodzajPolaFiltru::Liczba:
    case RodzajPolaFiltru::Kwota:
        return {static_cast<const PoleLiczby&>(pole).pobierzDana()};
    case RodzajPolaFiltru::Kontrahent:
    case RodzajPolaFiltru::FormaPlatnosci:
    case RodzajPolaFiltru::Przedstawiciel:
        return {static_cast<const PoleWyboru&>(pole).pobierzDana()};
    case RodzajPolaFiltru::Tekst:
        break;
    }
    return {static_cast<const PoleTekstowe&>(pole).pobierzDana()};
}

}   // namespace

std::shared_ptr<OknoFiltru> OknoFiltru::pokaz(const FiltrListy& filtr, Zastosowanie zastosuj, Okno* rodzic,
                                              Kontrolka* lista)
{
    auto okno = std::make_shared<OknoFiltru>();
    okno->zastosuj_ = std::move(zastosuj);
    okno->lista_ = lista;
    // init comes before zbuduj, which adds controls to the drawing area, and the fields are filled
    // before the window is shown.
    okno->init(filtr.opis().rozmiar, "Wybierz filtr", rodzic);
    okno->zbuduj(filtr);
    okno->show();
    return okno;
}

// The callback holds plan by reference, and the plan window must therefore outlive the dialog,
// whose parent it also is.
std::shared_ptr<OknoFiltru> OknoFiltru::pokaz(Plan& plan)
{
    return pokaz(
        plan.filtr,
        [&plan](std::vector<bool> z, std::vector<Wartosc> f) { plan.aktualizujFiltr(std::move(z), std::move(f)); },
        &plan, plan.Przegladarka);
}

void OknoFiltru::zbuduj(const FiltrListy& filtr)
{
    // Kept as a copy because ok() reads the kinds of the fields long after this call, when the
    // caller's filtr need not exist any more.
    opis_ = filtr.opis();
    auto& obszar = drawingArea();
    for (const auto& n : opis_.napisy)
        obszar.dodaj<Napis>(n.miejsce, n.tekst);
    for (std::size_t i = 0; i < opis_.warunki.size(); ++i) {
        const auto& w = opis_.warunki[i];
        auto& z = obszar.dodaj<PoleZaznaczenia>(w.miejsce, w.rozmiarPodpisu, w.podpis);
        if (!w.pomoc.empty())
            z.helplink(w.pomoc);
        auto& p = utworzPole(obszar, w);
        if (!w.pomocPola.empty())
            p.helplink(w.pomocPola);
        p.ustawEtykiete(w.podpis);
        // Filtr and Zaznacznik need an entry for each condition of the table, in the same order.
        // The value is shown even when its condition is not ticked.
        ustaw(p, w.rodzaj, filtr.Filtr[i]);
        z.ustawDana(filtr.Zaznacznik[i]);
        zaznaczenia_.push_back(&z);
        pola_.push_back(&p);
    }
    auto& ok = obszar.dodaj<Przycisk>(opis_.miejsceOK, Rozmiar{100, 25}, "OK", 9);
    ok.helplink("Naciśnij, aby zastosować zaznaczone warunki.");
    ok.activate = [this] { this->ok(); };
    ok.domyslny();
    auto& anuluj = obszar.dodaj<Przycisk>(opis_.miejsceAnuluj, Rozmiar{100, 25}, "Anuluj", 24);
    anuluj.helplink("Naciśnij, aby zostawić filtr bez zmian.");
    anuluj.activate = [this] { destroy(); };
}

void OknoFiltru::ok()
{
    // A date that is no date would filter on the empty date, a number that is none on 0. A
    // picker's value stands as typed: a name no register holds matches nothing.
    for (std::size_t i = 0; i < pola_.size(); ++i) {
        const RodzajPolaFiltru rodzaj = opis_.warunki[i].rodzaj;
        // The tick plays no part here: an unreadable date refuses OK even if its condition is
        // unticked.
        if (rodzaj != RodzajPolaFiltru::Data && rodzaj != RodzajPolaFiltru::Liczba && rodzaj != RodzajPolaFiltru::Kwota)
            continue;
        if (std::string powod; !pola_[i]->poprawna(powod)) {
            Niepowodzenie(powod);
            pola_[i]->setInputFocus();
            return;
        }
    }
    std::vector<bool> zaznacznik;
    std::vector<Wartosc> filtr;
    // Unticked conditions hand over their values too, which keeps both vectors as long as the
    // table and in its order.
    for (std::size_t i = 0; i < pola_.size(); ++i) {
        zaznacznik.push_back(zaznaczenia_[i]->pobierzDana());
        filtr.push_back(odczytaj(*pola_[i], opis_.warunki[i].rodzaj));
    }
    // Both members are copied out because destroy() may free the window. The callback runs before
    // closing, and after it only the local lista is used.
    auto zastosuj = zastosuj_;
    auto* lista = lista_;
    if (zastosuj)
        zastosuj(std::move(zaznacznik), std::move(filtr));
    destroy();
    if (lista)
        lista->setInputFocus();
}
