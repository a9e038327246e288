/*
 * Runs a list window: its layout, its refreshing, the editor and print of its rows, its filter and
 * its row marks. Init() opens the window and utworzPrzegladarke() then makes the list, which most
 * of the other methods work through. The current row is the record the list's work area stands on,
 * so reading the list again or walking its rows moves it. Marks and row numbers are kept by record
 * number, not by place in the list.
 */
#include "host/windows/plan.h"

#include <algorithm>

#include "host/print/wydruk_listy.h"
#include "host/windows/okno_edycji.h"
#include "host/windows/qt_impl.h"

bool Plan::Init(Okno* rodzic, Rozmiar rozmiar, std::string tytul, int gornyMargines, int /*unused*/)
{
    gornyMargines_ = gornyMargines;
    utworz(rodzic, rozmiar, std::move(tytul), true);
    // The frame of buttons is built on the drawing area, so the window has to be made first.
    Ramka = std::make_unique<RamkaPrzyciskow>(drawingArea());
    return true;
}

ProstaPrzegladarka& Plan::utworzPrzegladarke(Pozycja pozycja, ObszarRoboczy tabela)
{
    // The position is kept because each later layout starts from it. In an area of 800 by 600 with
    // the list at (10, 40) and no top margin, the list gets 780 by 555.
    pozycjaPrzegladarki_ = pozycja;
    const Rozmiar obszar = drawingAreaCurrentSize();
    auto& p = drawingArea().dodaj<ProstaPrzegladarka>(
        pozycja, Rozmiar{obszar.szerokosc - 2 * pozycja.x, obszar.wysokosc - pozycja.y - 5 - gornyMargines_},
        std::move(tabela));
    Przegladarka = &p;
    p.czyZaznaczony = [this](std::int64_t rekord) { return zaznaczony(rekord); };
    // The window opens with the focus on its list, whatever was made before it: the arrows,
    // Enter and the search work on its rows at once.
    p.setInputFocus();
    return p;
}

// May run before the list or the buttons exist; what is not there yet is passed over.
void Plan::ulozPrzegladarke()
{
    const Rozmiar obszar = drawingAreaCurrentSize();
    if (Ramka)
        Ramka->rozmiescPonownie();
    if (!Przegladarka)
        return;
    const int szerokosc = obszar.szerokosc - 2 * pozycjaPrzegladarki_.x;
    const int wysokosc = obszar.wysokosc - pozycjaPrzegladarki_.y - 5 - gornyMargines_;
    if (PrzegladarkaDodatkowa && PrzegladarkaDodatkowaAktywna) {
        // The second pane takes the lower third, the list the rest above it.
        const int dolna = std::max(60, wysokosc / 3);
        // With a height of 555 the second pane gets 185 and the list 365, 5 units above it.
        PrzegladarkaDodatkowa->przesun(pozycjaPrzegladarki_, Rozmiar{szerokosc, dolna});
        Przegladarka->przesun({pozycjaPrzegladarki_.x, pozycjaPrzegladarki_.y + dolna + 5},
                              Rozmiar{szerokosc, wysokosc - dolna - 5});
        return;
    }
    Przegladarka->przesun(pozycjaPrzegladarki_, Rozmiar{szerokosc, wysokosc});
}

void Plan::drawingAreaResize(Rozmiar /*stary*/, Rozmiar /*nowy*/)
{
    ulozPrzegladarke();
}

void Plan::setInputFocus()
{
    if (!Przegladarka)
        return;
    // An unchanged count means that nobody has read the list since the focus was lost, so it is
    // read now. With 7 stored, 7 leads to a refresh and 8 does not; with nothing stored the list
    // is read too.
    const bool czytanaOdUtraty = odczytowPrzyUtracie_ && Przegladarka->odczytow() != *odczytowPrzyUtracie_;
    // Cleared so that one stored count decides about one return of the focus only.
    odczytowPrzyUtracie_.reset();
    if (!czytanaOdUtraty)
        Przegladarka->refreshAll();
}

void Plan::utrataFokusu()
{
    if (Przegladarka)
        odczytowPrzyUtracie_ = Przegladarka->odczytow();
}

void Plan::nowy(const std::string& tytul)
{
    if (!oOknoEdycji)
        return;
    auto edytor = oOknoEdycji(tytul, 0);
    if (!edytor)
        return;
    // Set before otworz(), so that the first save already finds it. The record number is taken
    // before refreshAll(), which may move the work area, and the rows are then walked to find it
    // again. If the filter hides the new record, the walk ends on the last row.
    edytor->bPoZapisie = [this] {
        if (Przegladarka) {
            const auto rekord = WorkSpace().rekord();
            Przegladarka->refreshAll();
            for (std::size_t i = 0; i < Przegladarka->liczbaWierszy(); ++i) {
                Przegladarka->ustawWiersz(i);
                if (WorkSpace().rekord() == rekord)
                    break;
            }
        }
    };
    edytor->otworz();
}

void Plan::edytuj(const std::string& tytul)
{
    if (!oOknoEdycji || !Przegladarka || WorkSpace().eof())
        return;
    auto edytor = oOknoEdycji(tytul, WorkSpace().rekord());
    if (!edytor)
        return;
    edytor->bPoZapisie = [this] {
        if (Przegladarka)
            Przegladarka->refreshAll();
    };
    edytor->otworz();
}

void Plan::drukuj()
{
    if (!Przegladarka)
        return;
    // A copy, so the title and the filter text of this print do not stay in opisWydruku.
    OpisWydrukuListy opis = opisWydruku;
    opis.tytul = title();
    opis.filtr = filtr.opisWarunkow();
    DrukujListe(*Przegladarka, opis);
}

// The list must exist already, since WorkSpace() goes through it. The filter is set before the
// reading, and poFiltrze runs last, when the list stands on its final row.
void Plan::aktualizujFiltr(std::optional<std::vector<bool>> zaznacznik, std::optional<std::vector<Wartosc>> wartosci)
{
    WorkSpace().ustawFiltr(filtr.aktualizuj(std::move(zaznacznik), std::move(wartosci)));
    Przegladarka->refreshAll();
    if (filtrNaKoniec)
        Przegladarka->skoczNaKoniec();
    else
        Przegladarka->skoczNaPoczatek();
    if (poFiltrze)
        poFiltrze();
}

void Plan::utworzZakladke(PrzegladarkaBazowa& dodatkowa)
{
    PrzegladarkaDodatkowa = &dodatkowa;
    PrzegladarkaDodatkowaAktywna = true;
    ulozPrzegladarke();
    if (Przegladarka) {
        // The handler set earlier is kept and runs first. The active flag is tested at each call,
        // so hiding the pane stops its updates without unhooking anything.
        auto poprzedni = Przegladarka->itemMarked;
        Przegladarka->itemMarked = [this, poprzedni] {
            if (poprzedni)
                poprzedni();
            if (PrzegladarkaDodatkowaAktywna && aktualizujPrzegladarkeDodatkowa)
                aktualizujPrzegladarkeDodatkowa();
        };
    }
}

void Plan::zmienAktywacjePrzegladarkiDodatkowej()
{
    if (!PrzegladarkaDodatkowa)
        return;
    PrzegladarkaDodatkowaAktywna = !PrzegladarkaDodatkowaAktywna;
    ulozPrzegladarke();
    if (PrzegladarkaDodatkowaAktywna) {
        PrzegladarkaDodatkowa->pokaz();
        if (aktualizujPrzegladarkeDodatkowa)
            aktualizujPrzegladarkeDodatkowa();
    } else {
        PrzegladarkaDodatkowa->ukryj();
    }
}

// A snapshot of the present order: records 40, 12, 77 get 1, 2, 3. It has to be made again after
// the list's rows change.
void Plan::ustawNumeracje()
{
    Numeracja.clear();
    if (!Przegladarka)
        return;
    const auto& r = Przegladarka->rekordy();
    Numeracja.reserve(r.size());
    for (std::size_t i = 0; i < r.size(); ++i)
        Numeracja.emplace(r[i], i + 1);
}

void Plan::Zaznacz()
{
    if (!Przegladarka || WorkSpace().eof())
        return;
    zaznaczone_.insert(WorkSpace().rekord());
    Przegladarka->refreshAll();
}

bool Plan::zaznaczony(std::int64_t rekord) const
{
    // The set is asked first, so the walk over all the shown records is made only for a marked
    // one.
    if (!zaznaczone_.contains(rekord) || !Przegladarka)
        return false;
    const auto& r = Przegladarka->rekordy();
    return std::find(r.begin(), r.end(), rekord) != r.end();
}

bool Plan::naPokazanymWierszu() const
{
    if (!Przegladarka || WorkSpace().eof() || Przegladarka->liczbaWierszy() == 0)
        return false;
    const auto& r = Przegladarka->rekordy();
    return std::find(r.begin(), r.end(), WorkSpace().rekord()) != r.end();
}

// Leaves the stored marks as they are: with 3 and 8 marked and rows 8 and 9 shown, the result
// holds 8 alone.
std::set<std::int64_t> Plan::zaznaczone() const
{
    std::set<std::int64_t> widoczne;
    if (zaznaczone_.empty() || !Przegladarka)
        return widoczne;
    for (const std::int64_t rekord : Przegladarka->rekordy())
        if (zaznaczone_.contains(rekord))
            widoczne.insert(rekord);
    return widoczne;
}

void Plan::ZmienZaznaczenie()
{
    if (!Przegladarka || WorkSpace().eof())
        return;
    const auto r = WorkSpace().rekord();
    // erase() returns 0 when the record had no mark, and only then is one put in.
    if (!zaznaczone_.erase(r))
        zaznaczone_.insert(r);
    Przegladarka->refreshAll();
}
