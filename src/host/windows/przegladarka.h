#pragma once
// Browsers: lists with virtual rows (only the visible ones are read), headers of several
// lines, sorting by a column's order, a frozen first column, row colours, yes/no marks and
// column sums. PROSTAPRZEGLADARKA browses a table's work area; PRZEGLADARKA browses the rows
// of an array that the window keeps, with in-cell editors where a column is editable.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/ledger/blok_pola.h"
#include "host/tables/obszar.h"
#include "host/windows/kolory_wiersza.h"
#include "host/windows/kontrolka.h"
#include "host/windows/menu_podreczne.h"

struct KolumnaPrzegladarki {
    std::function<Wartosc(std::size_t wiersz)> wartoscWiersza;   // array browsers
    BlokKolumny blok;                                            // table browsers
    int szerokosc = 10;                                          // characters
    std::string naglowek;                                        // CR (character 13) between header lines
    Typ typ = Typ::Tekst;                                        // 'L' shows a yes/no mark
    int porzadek = 0;                                            // the table order a click on the header sorts by
    int miejsca = 2;                                             // decimals of a number column
    bool sumowana = false;
    // The fields its block reads, when given: the total of a list without a filter then reads
    // those alone from each row.
    std::vector<int> pola;
    // An editable cell of an array browser: takes the typed value, true when accepted.
    std::function<bool(std::size_t wiersz, const Wartosc& wartosc)> zapisz;
};

struct PrzegladarkaImpl;
class ModelPrzegladarki;

class PrzegladarkaBazowa : public Kontrolka {
public:
    ~PrzegladarkaBazowa() override;
    int Wiersze = 1;                      // header lines
    std::function<void()> itemSelected;   // Enter or double click
    std::function<void()> itemMarked;     // the current row changed
    void refreshAll();
    void skoczNaKoniec();
    void skoczNaPoczatek();
    // The first column stays in place when the list scrolls sideways.
    void zamrozPierwszaKolumne(bool tak = true) { zamrozKolumny(tak ? 1 : 0); }
    // The first n columns stay in place (0: none), and so do the sums under them: a total row
    // keeps its label in sight however far the list scrolls.
    void zamrozKolumny(std::size_t n);
    std::size_t liczbaWierszy() const;
    // How many times the list has been read again (refreshAll) since it was made.
    std::uint64_t odczytow() const;
    std::size_t biezacyWiersz() const;   // 0-based; rows count from the top
    // A list with no row has no current row: what acts on the current row asks this first.
    bool maBiezacy() const;
    void ustawWiersz(std::size_t wiersz);
    // What a cell shows, as text (for printouts and tests), and its value.
    std::string tekstKomorki(std::size_t wiersz, std::size_t kolumna);
    Wartosc wartoscKomorki(std::size_t wiersz, std::size_t kolumna) { return wartosc(wiersz, kolumna); }
    std::string sumaKolumny(std::size_t kolumna);
    const std::vector<KolumnaPrzegladarki>& kolumny() const { return kolumny_; }
    // Widens the columns in proportion to their widths until they fill the list; columns
    // narrower than `najwezsza` characters keep their width.
    void przeskalujProporcjonalnie(int najwezsza = 0);
    // Sorts by a table order, as a click on a column's header does.
    void sortujWedlug(int porzadek) { sortuj(porzadek); }
    // Sums shown under the columns that are summed.
    void kolumnaSumowana(std::size_t kolumna);

    // A cursor that moves cell by cell rather than row by row. An editable cell opens its editor
    // as soon as the cursor comes to it and whenever the list gets the focus; a cell that cannot
    // be edited shows greyed. Tab and Shift+Tab walk the cells across row ends, from the last
    // cell of a row to the first of the next and back; past the last cell of the list, or
    // before its first, the focus leaves the list as Tab leaves any control.
    void kursorKomorkowy(bool tak = true);
    bool komorkowy() const { return komorkowy_; }
    std::size_t biezacaKolumna() const;   // 0-based
    void ustawKomorke(std::size_t wiersz, std::size_t kolumna);
    // A key pressed in the list (not inside an open cell editor), before the list's own handling,
    // as the module names keys (a character by its code). True when the key was taken.
    std::function<bool(Klawisz klawisz)> keyboard;
    // The list's popup menu, opened by the right mouse button, the Menu key or Shift+F10 on the
    // list: its items are asked for each time, so that they fit the row the list stands on.
    std::function<std::vector<PozycjaMenu>()> menuPodreczne;
    void pokazMenuPodreczne();

protected:
    PrzegladarkaBazowa(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar);
    virtual std::size_t policzWiersze() = 0;
    virtual Wartosc wartosc(std::size_t wiersz, std::size_t kolumna) = 0;
    virtual std::optional<KoloryWiersza> kolory(std::size_t wiersz) = 0;
    virtual void przejdzDo(std::size_t wiersz) = 0;
    // The row of the record the list stands on, when it still shows it after a refill.
    virtual std::optional<std::size_t> wierszBiezacego() const { return std::nullopt; }
    virtual void sortuj(int porzadek) = 0;
    // The totals of the given columns over all rows, in one walk.
    virtual std::vector<Liczba> policzSumy(const std::vector<std::size_t>& kolumny);
    void zbuduj();
    void odswiezSumy();
    // Fits the columns to the list by the rows it has, until once they fit (see dopasujKolumny).
    void dopasuj();

public:
    void ulozZamrozona();

protected:
    friend struct PrzegladarkaImpl;
    friend class ModelPrzegladarki;
    std::vector<KolumnaPrzegladarki> kolumny_;
    std::unique_ptr<PrzegladarkaImpl> p_;
    bool komorkowy_ = false;
};

// PROSTAPRZEGLADARKA over a table: the browser opens it (or takes an area it is given) and
// keeps the work area current on the selected row.
class ProstaPrzegladarka : public PrzegladarkaBazowa {
public:
    // addColumn: data block, width, header, type, the order to sort by (0: none).
    KolumnaPrzegladarki& addColumn(BlokKolumny blok, int szerokosc, std::string naglowek, Typ typ, int porzadek = 0);
    void create();
    ObszarRoboczy& WorkSpace() { return obszar_; }
    std::function<KoloryWiersza(const ObszarRoboczy&)> ColorBlock;
    // The record numbers of the rows, top to bottom, as the last refresh read them.
    const std::vector<std::int64_t>& rekordy() const { return rekordy_; }
    // Runs after the rows were read again in another order.
    std::function<void()> poSortowaniu;
    // Marked rows show on a background of their own.
    std::function<bool(std::int64_t rekord)> czyZaznaczony;
    // A total row: the record it gives (0: none) is the last row under every order and filter.
    std::function<std::int64_t()> rekordNaKoncu;

private:
    friend class ObszarRysowania;
    ProstaPrzegladarka(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar, ObszarRoboczy tabela);
    std::size_t policzWiersze() override;
    Wartosc wartosc(std::size_t wiersz, std::size_t kolumna) override;
    std::optional<KoloryWiersza> kolory(std::size_t wiersz) override;
    void przejdzDo(std::size_t wiersz) override;
    std::optional<std::size_t> wierszBiezacego() const override;
    void sortuj(int porzadek) override;
    std::vector<Liczba> policzSumy(const std::vector<std::size_t>& kolumny) override;
    bool naWierszu(std::size_t wiersz);

    ObszarRoboczy obszar_;
    ObszarRoboczy odczyt_;                // a second area over the same rows, for drawing
    std::vector<std::int64_t> rekordy_;   // record numbers of the rows, in order
};

// PRZEGLADARKA over the rows of an array the window keeps.
class Przegladarka : public PrzegladarkaBazowa {
public:
    KolumnaPrzegladarki& addColumn(std::function<Wartosc(std::size_t)> wartosc, int szerokosc, std::string naglowek,
                                   Typ typ);
    void create();
    // How many rows there are now; the window calls refreshAll() after changing them.
    std::function<std::size_t()> liczba;
    std::function<std::optional<KoloryWiersza>(std::size_t)> ColorBlock;
    std::size_t nPos() const { return biezacyWiersz(); }

private:
    friend class ObszarRysowania;
    Przegladarka(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar);
    std::size_t policzWiersze() override;
    Wartosc wartosc(std::size_t wiersz, std::size_t kolumna) override;
    std::optional<KoloryWiersza> kolory(std::size_t wiersz) override;
    void przejdzDo(std::size_t /*wiersz*/) override {}
    void sortuj(int /*porzadek*/) override {}
};
