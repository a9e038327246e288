/*
 * Carries one record from a work area into a form and back, with every refusal found inside the
 * write's transaction shown only after that transaction has ended. An init must run before
 * otworz(), which takes a copy of the row, builds the form and adds its two buttons. zapisz() then
 * compares three rows: that copy, the row under the lock and the row about to be written. Until
 * the save succeeds, the window stays open and Rekord keeps its value, so OK can be pressed again.
 */
#include "host/windows/okno_edycji.h"

#include <utility>

#include "host/tables/sql/polaczenie.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"
#include "host/windows/pola.h"
#include "host/windows/przycisk.h"
#include "host/windows/qt_impl.h"

// Keeps only the address of obszar, so the work area must outlive the editor.
void OknoEdycji::init(std::string tytul, ObszarRoboczy& obszar, std::int64_t rekord, Okno* rodzic)
{
    tytul_ = std::move(tytul);
    obszar_ = &obszar;
    Rekord = rekord;
    rodzic_ = rodzic;
}

void OknoEdycji::init(std::string tytul, Okno* rodzic)
{
    tytul_ = std::move(tytul);
    obszar_ = nullptr;
    Rekord = 0;
    rodzic_ = rodzic;
}

bool OknoEdycji::otworz()
{
    // Once: a second call would build a second dialog and leave the first one behind.
    if (utworzone())
        throw std::logic_error("Okno edycji jest już otwarte.");
    // Asked to edit with no current record, it does not open.
    if (obszar_ && Rekord != 0 && !obszar_->idzDo(Rekord))
        return false;
    // Taken before the form is filled: it is the row that nadpisuje() later measures other
    // workstations' changes against.
    if (obszar_ && Rekord != 0)
        pokazany_ = obszar_->wiersz();
    OknoModalne::init({Rozmiar_.szerokosc, Rozmiar_.wysokosc}, tytul_, rodzic_);
    // After the init without a work area, obszar_ is still null here, so TworzPola must not call
    // WorkSpace(); WypelnijPola may.
    TworzPola();
    if (!obszar_) {
        if (WewnetrznyZbior.empty())
            throw std::logic_error("Okno edycji bez obszaru roboczego nie podało tabeli.");
        wlasny_ = OtworzZbior(WewnetrznyZbior);
        // From here on both ways of opening share one path; the pointer stays good because wlasny_
        // is a member of the editor.
        obszar_ = &wlasny_;
    }
    // TworzPola may give the window another size.
    if (Rozmiar_.szerokosc != drawingAreaCurrentSize().szerokosc
        || Rozmiar_.wysokosc != drawingAreaCurrentSize().wysokosc) {
        impl().dialog->setFixedSize(NaPiksele(Rozmiar_.szerokosc), NaPiksele(Rozmiar_.wysokosc));
        impl().obszar->rozmiar = Rozmiar_;
        for (auto& k : impl().obszar->kontrolki)
            k->przesun(k->pozycja(), k->rozmiar());
    }
    WypelnijPola();
    auto& obszar = drawingArea();
    // Two buttons of 100 and a gap of 10 make 210. At the default width of 350, x is 70: OK spans
    // 70 to 170, Anuluj 180 to 280, leaving 70 on each side.
    const int x = (Rozmiar_.szerokosc - 210) / 2;
    auto& ok = obszar.dodaj<Przycisk>(Pozycja{x, 5}, Rozmiar{100, 25}, "OK", 9);
    ok.activate = [this] { zapisz(); };
    ok.skrotKlawiszowy(Klawisz::F2);
    auto& nie = obszar.dodaj<Przycisk>(Pozycja{x + 110, 5}, Rozmiar{100, 25}, "Anuluj", 24);
    nie.activate = [this] { anuluj(); };
    if (!Poruszanie && rodzic_ && rodzic_->impl().dialog) {
        auto* d = impl().dialog.data();
        const QRect r = rodzic_->impl().dialog->frameGeometry();
        d->move(r.center() - QPoint(d->width() / 2, d->height() / 2));
    }
    show();
    return true;
}

void OknoEdycji::NieprawidlowePole(const std::string& komunikat, PoleEdycji& pole)
{
    Niepowodzenie(komunikat);
    pole.setInputFocus();
}

void OknoEdycji::NieprawidlowePoleWTransakcji(std::string komunikat, PoleEdycji& pole)
{
    odlozonyKomunikat_ = std::move(komunikat);
    odlozonePole_ = &pole;
}

bool OknoEdycji::polaPoprawne()
{
    for (auto* p : Pole) {
        if (!p)
            continue;
        std::string powod;
        if (!p->poprawna(powod)) {
            NieprawidlowePole(powod, *p);
            return false;
        }
        if (p->czyWymagane() && p->pusta()) {
            NieprawidlowePole(p->etykieta().empty() ? "To pole musi być wypełnione."
                                                    : "Pole \"" + p->etykieta() + "\" musi być wypełnione.",
                              *p);
            return false;
        }
    }
    return true;
}

bool OknoEdycji::kluczNiepowtorzony()
{
    // Without a complete description of the key there is nothing to compare, and the key passes.
    // The same goes for a null entry or one that is not a text field.
    if (KluczPowtarzalny || !NumerIndeksu || !PozycjaKlucza || *PozycjaKlucza >= Pole.size())
        return true;
    PoleEdycji* polePozycji = Pole[*PozycjaKlucza];
    auto* tekst = dynamic_cast<PoleTekstowe*>(polePozycji);
    if (!tekst)
        return true;
    auto inny = obszar_->drugi();
    inny.ustawPorzadek(*NumerIndeksu);
    const std::string wartosc = tekst->pobierzDana();
    // Walks the run of equal keys, since the first match may be the edited record itself. Editing
    // record 7 with key "A1" when records 7 and 12 hold it: 7 is stepped over, 12 stops the save.
    // For a new record Rekord is 0, so a match on an existing record counts as a duplicate.
    for (bool jest = inny.szukaj({Wartosc(wartosc)}); jest; jest = inny.pomin()) {
        const auto& k = inny.wartoscKolumny(
            inny.opis().indeksPola(inny.opis().porzadki[static_cast<std::size_t>(*NumerIndeksu - 1)].pola[0]));
        if (!k.tekstowa() || PrzytnijPrawo(k.tekst()) != PrzytnijPrawo(wartosc))
            break;
        if (inny.rekord() != Rekord) {
            NieprawidlowePoleWTransakcji(KomunikatKluczaPowtorzonego, *polePozycji);
            return false;
        }
    }
    return true;
}

namespace {

// Whether the save would undo another workstation's change: a field that changed since the
// form was filled (pokazany, now teraz) and that the save sets to something else again.
bool nadpisuje(const Wiersz& pokazany, const Wiersz& teraz, const Wiersz& zapisywany)
{
    // Shown "A", now "B": saving "A" or "C" is a conflict, even if the user never touched the
    // field, while saving "B" is not. A field that nobody else changed may be saved with anything.
    for (std::size_t i = 0; i < teraz.size() && i < pokazany.size() && i < zapisywany.size(); ++i)
        if (!(teraz[i] == pokazany[i]) && !(zapisywany[i] == teraz[i]))
            return true;
    return false;
}

}   // namespace

void OknoEdycji::zapisz()
{
    // Both run before the transaction opens, because polaPoprawne() shows its message at once.
    if (!polaPoprawne() || !PolaWypelnione())
        return;
    auto& obszar = *obszar_;
    odlozonePole_ = nullptr;
    // What kept the record from being written; every message waits for the end of the
    // transaction.
    enum class Przeszkoda { Brak, Sprawdzenie, Otwierajacy, Zajety, Usuniety, Zmieniony };
    Przeszkoda przeszkoda = Przeszkoda::Brak;
    std::string powod;
    try {
        // Lives only to the end of the try block: every path that misses zatwierdz() leaves the
        // data unwritten, and the switch below can open dialogs with no transaction pending.
        Transakcja transakcja;
        // The checks run inside the transaction, so that what they found still holds at its
        // commit: a key another workstation saved a moment ago is seen.
        if (!kluczNiepowtorzony() || !SprawdzWTransakcji()) {
            przeszkoda = Przeszkoda::Sprawdzenie;
        } else if (auto p = bSprawdzWTransakcji ? bSprawdzWTransakcji() : std::nullopt) {
            przeszkoda = Przeszkoda::Otwierajacy;
            powod = std::move(*p);
        } else if (Rekord == 0) {
            obszar.RecAppend();
        } else if (!obszar.idzDo(Rekord)) {
            przeszkoda = Przeszkoda::Usuniety;
        } else if (!obszar.RecLock()) {
            // A failed lock has two causes; eof() tells a record that is gone from one held
            // elsewhere.
            przeszkoda = obszar.eof() ? Przeszkoda::Usuniety : Przeszkoda::Zajety;
        }
        if (przeszkoda == Przeszkoda::Brak) {
            // The record as it is now, read by the lock, against the one the form was filled from.
            const Wiersz teraz = Rekord == 0 ? Wiersz() : obszar.wiersz();
            // Must come before the comparison, which needs the row as it would be stored, and
            // after teraz is copied, or the two would be the same.
            ZapiszZmiany();
            if (Rekord != 0 && nadpisuje(pokazany_, teraz, obszar.wiersz())) {
                przeszkoda = Przeszkoda::Zmieniony;
                obszar.porzucZmiany();
            } else {
                obszar.RecUnlock();
                // If this throws BladMagazynu, the commit is skipped and the record's own write
                // falls with it.
                ZapisanoWTransakcji();
                transakcja.zatwierdz();
                // Set only after the commit: a failed attempt at a new record leaves 0, so the
                // next OK appends again instead of looking for a record that was rolled back.
                Rekord = obszar.rekord();
            }
        }
    } catch (const BladMagazynu& blad) {
        obszar.odswiez();
        Niepowodzenie(std::string("Nie udało się zapisać zmian: ") + blad.what());
        return;
    }
    switch (przeszkoda) {
    case Przeszkoda::Brak:
        break;
    case Przeszkoda::Sprawdzenie:
        // A check that returned false without naming a field ends the save with no message.
        if (auto* pole = std::exchange(odlozonePole_, nullptr))
            NieprawidlowePole(odlozonyKomunikat_, *pole);
        return;
    case Przeszkoda::Otwierajacy:
        Niepowodzenie(powod);
        return;
    case Przeszkoda::Zajety:
        Niepowodzenie("Rekord jest w tej chwili używany na innym stanowisku. Zmiany nie zostały zapisane; "
                      "spróbuj ponownie za chwilę.");
        return;
    case Przeszkoda::Usuniety:
        Niepowodzenie("Rekord został w międzyczasie usunięty na innym stanowisku. Zmiany nie zostały zapisane.");
        return;
    case Przeszkoda::Zmieniony:
        // On "no", the typed values and pokazany_ both stay, so another OK meets the same conflict
        // while the record stays as it is. On "yes", both are renewed together, and the next save
        // is compared with what the user now sees.
        if (Pytanie(
                "Rekord został w międzyczasie zmieniony na innym stanowisku, więc zmiany nie zostały zapisane. "
                "Czy chcesz zobaczyć go w obecnej postaci? Swoje zmiany trzeba będzie wtedy wprowadzić ponownie.")) {
            if (!obszar.idzDo(Rekord)) {
                Niepowodzenie("Rekord został w międzyczasie usunięty na innym stanowisku.");
                return;
            }
            pokazany_ = obszar.wiersz();
            WypelnijPola();
        }
        return;
    }
    // Set before the hooks and blocks below, so that they can already ask zapisany().
    zapisany_ = true;
    PoZapisaniu();
    auto poZapisie = bPoZapisie;
    auto naOK = bNaOK;
    // bNaKoniec comes last, after what follows the save.
    auto naKoniec = std::move(bNaKoniec);
    // destroy() runs poZamknieciu(), which would call bNaKoniec ahead of bPoZapisie and bNaOK. A
    // moved-from std::function is not guaranteed to be empty, hence the explicit nullptr.
    bNaKoniec = nullptr;
    destroy();
    if (poZapisie)
        poZapisie();
    if (naOK)
        naOK();
    if (naKoniec)
        naKoniec();
}

void OknoEdycji::poZamknieciu()
{
    // Serves the ways of closing other than a save; after a save the block has already been taken
    // by zapisz().
    if (auto naKoniec = std::move(bNaKoniec))
        naKoniec();
}

void OknoEdycji::anuluj()
{
    // zamkniete() is tested first, so a window already closed asks no question.
    if (!zamkniete() && SaZmiany() && !Pytanie("Czy chcesz zrezygnować z wprowadzonych zmian?"))
        return;
    destroy();
}
