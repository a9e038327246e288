#pragma once
// PLAN: a list window that may be resized, with a browser, a frame of buttons and an editor
// class for its rows, and the list's filter: its conditions' state, its application and the
// walk over the rows it leaves. PLANZAZNACZANIE adds row marking, PLANNUMERACJA row numbers,
// and PLANPODWOJNY a second pane under the list that follows its current row.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "host/print/wydruk_listy.h"
#include "host/windows/filtr_listy.h"
#include "host/windows/okno.h"
#include "host/windows/przegladarka.h"
#include "host/windows/przycisk.h"

class OknoEdycji;
class Plan;

// The plan window's extensions are part of it: the second pane, the row numbers and the row
// marking; these names let a list say which of them it uses. They belong to the host's interface
// for module code, so they stay though one window alone uses one of them.
using PlanPodwojny = Plan;
using PlanNumeracja = Plan;
using PlanZaznaczanie = Plan;

class Plan : public Okno {
public:
    // Init: parent, size, title, the space above the list or 0, the window's number.
    // False when the window cannot open; the caller then builds nothing. The base's opening is
    // `Init` and a window's own is `init`, as the module's interface names them, so that a
    // window's `init` reads as the call of its base's `Init`.
    bool Init(Okno* rodzic, Rozmiar rozmiar, std::string tytul, int gornyMargines = 0, int numer = 0);

    // The list. The interface names this member `Przegladarka`, as the browser class is named;
    // inside a plan window the name is the member.
    ProstaPrzegladarka* Przegladarka = nullptr;
    std::unique_ptr<RamkaPrzyciskow> Ramka;
    // The editor of a row: makes one for the given title and record number (0: new).
    std::function<std::shared_ptr<OknoEdycji>(const std::string& tytul, std::int64_t rekord)> oOknoEdycji;

    ObszarRoboczy& WorkSpace() const { return Przegladarka->WorkSpace(); }
    // The work area stands on a row the list shows: not at its end, nor on a record that the
    // list's filter hides. What acts on the current row asks this first.
    bool naPokazanymWierszu() const;
    // nowy, edytuj: the editor for a new record or the current one; the list is redrawn after a save.
    virtual void nowy(const std::string& tytul);
    virtual void edytuj(const std::string& tytul);
    // The plan's own print of its list: every row, the visible columns, sums, and what the
    // window adds in `opisWydruku`; the filter in force as its ticked conditions put it in
    // words (its expression is never printed: with none ticked, no filter line).
    virtual void drukuj();
    OpisWydrukuListy opisWydruku;

    // The list's filter: the window's condition table with the ticks and values kept across
    // applications (Zaznacznik, Filtr). aktualizujFiltr keeps the given arrays (an omitted one
    // stays), gives their text to the list's work area and reads the list again, which then
    // stands on its first row, or its last with `filtrNaKoniec` (a register whose newest rows
    // come last), and runs `poFiltrze` for what the window shows beside the list.
    FiltrListy filtr;
    bool filtrNaKoniec = false;
    std::function<void()> poFiltrze;
    void aktualizujFiltr(std::optional<std::vector<bool>> zaznacznik = std::nullopt,
                         std::optional<std::vector<Wartosc>> wartosci = std::nullopt);

    // Keeps the browser filling the window between its top space and the buttons.
    void drawingAreaResize(Rozmiar stary, Rozmiar nowy) override;
    // The list is read again when the window gets the focus back, unless it was read since the
    // window lost it: the window's own work under a wait window, or a row read again when the
    // window opened from it closed, has shown it already.
    void setInputFocus() override;
    void utrataFokusu() override;
    // Makes the table browser over the given area at the place the layout gives it.
    ProstaPrzegladarka& utworzPrzegladarke(Pozycja pozycja, ObszarRoboczy tabela);

    // The second pane (PLANPODWOJNY): a browser under the list that follows its current row
    // through aktualizujPrzegladarkeDodatkowa. It takes the lower third of the list's place.
    void utworzZakladke(PrzegladarkaBazowa& dodatkowa);
    PrzegladarkaBazowa* PrzegladarkaDodatkowa = nullptr;
    std::function<void()> aktualizujPrzegladarkeDodatkowa;
    bool PrzegladarkaDodatkowaAktywna = false;
    void zmienAktywacjePrzegladarkiDodatkowej();

    // Row numbers (PLANNUMERACJA): by record number, the row's place in the list's order.
    std::unordered_map<std::int64_t, std::size_t> Numeracja;
    void ustawNumeracje();

    // Row marking. A mark stays with its record while a filter, or another account in the same
    // list, hides it, but only the marks of rows the list shows count: nothing acts on a row the
    // user does not see.
    void Zaznacz();
    void ZmienZaznaczenie();
    // Forgets every mark (after the marked rows were deleted).
    void odznaczWszystkie() { zaznaczone_.clear(); }
    bool przynajmniejJedenZaznaczony() const { return !zaznaczone().empty(); }
    bool zaznaczony(std::int64_t rekord) const;
    // The marked rows the list shows, by record number.
    std::set<std::int64_t> zaznaczone() const;

private:
    void ulozPrzegladarke();
    std::set<std::int64_t> zaznaczone_;
    int gornyMargines_ = 0;
    Pozycja pozycjaPrzegladarki_;
    // The list's read count when the window lost the focus; none before it first did.
    std::optional<std::uint64_t> odczytowPrzyUtracie_;
};
