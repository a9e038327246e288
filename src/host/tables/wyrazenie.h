#pragma once
// The expression compiler for filter and column texts such as
//   (.T.).AND.(AllTrim(FIELD->NAZWA_SKR)=="ABC").AND.(FIELD->DATA>=CToD("01-02-2026"))
// A text is compiled once against the fields of a table and then evaluated on its rows.
// It knows only the operators and functions that the module's texts use; anything else
// is a compile error, never a silent false.
//
// Operands: fields (NAME, FIELD->NAME, TABLE->NAME), public variables (MEMVAR->Name), numbers
// with a point, "text" or 'text', .T. and .F. Operators, loosest first: .OR.; .AND.; .NOT. and !;
// = == != <> # < <= > >= $; + -; * /; unary - +. Texts compare without trailing blanks: `=` is
// true when the left text begins with the right one, `==` when they are equal, `!=` (<> #) is
// the negation of `=`, and the order is the Polish alphabet. `a $ b`: a occurs in b. A date plus
// or minus days is a date, a date minus a date is days (the empty date counting as day 0, so
// that today minus an empty date is a very large number, as in the table engine).
// Functions, named without case: AllTrim Trim RTrim LTrim Upper Lower Left Right SubStr Len
// PadL PadR Val Str StrZero StrTrim Empty CToD DToC DToS SToD Date Year Month Day Abs Int Round
// IIf, and those registered below.
// No text that an expression makes is longer than MaksDlugoscTekstu bytes: a longer one is an
// error of its value, so that a short text cannot make gigabytes by adding texts to themselves.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/values/wartosc.h"

struct OpisTabeli;

class BladWyrazenia : public std::runtime_error {
public:
    BladWyrazenia(const std::string& komunikat, std::size_t pozycja) : std::runtime_error(komunikat), pozycja_(pozycja)
    {}
    // Character position in the text, counted from 0 (the message counts from 1).
    std::size_t pozycja() const { return pozycja_; }

private:
    std::size_t pozycja_;
};

// One row as the expression sees it: the values in the order of the table's fields.
using Wiersz = std::vector<Wartosc>;

class Wyrazenie {
public:
    static constexpr std::size_t MaksDlugoscTekstu = 1U << 20;

    // Throws BladWyrazenia with a Polish message.
    static Wyrazenie kompiluj(std::string_view tekst, const OpisTabeli& tabela);

    Typ typ() const;   // Tekst, Liczba, Data or Logiczna
    // A row has at least the fields up to the last one the text reads (std::logic_error if not).
    // An error of a value, such as a division by zero, is a BladWyrazenia naming its position.
    Wartosc oblicz(const Wiersz& wiersz) const;
    bool prawda(const Wiersz& wiersz) const;   // throws std::logic_error unless typ() is Logiczna
    const std::string& tekst() const;
    // The indexes of the fields the value depends on, in no order; nothing when a function lent
    // by the host takes part, which may read any.
    const std::optional<std::vector<int>>& czytanePola() const;

    struct Wezel;   // the compiled tree

private:
    std::shared_ptr<const Wezel> korzen_;
    std::string tekst_;
    Typ typ_ = Typ::Logiczna;
    std::size_t polaWiersza_ = 0;   // the row must hold this many values
    std::optional<std::vector<int>> czytane_;

    void sprawdzWiersz(const Wiersz& wiersz) const;
};

// A function that another part of the host lends to expressions, such as the settlement
// functions asked about a row: "FunkcjeRozliczenia():nierozliczony()". It is registered under
// its name as written, "FunkcjeRozliczenia():nierozliczony" or a plain "Nazwa", compared without
// case, and takes no arguments. `przygotuj` runs once for each compiled text, with its table, so
// that it finds the fields it needs then; a std::runtime_error from it (the table lacks them)
// fails the compile at the call. What it returns is evaluated on every row and gives a value of
// type `typ`. A later registration of a name replaces the earlier one for texts compiled after.
using FunkcjaWiersza = std::function<Wartosc(const Wiersz&)>;
using PrzygotowanieFunkcji = std::function<FunkcjaWiersza(const OpisTabeli&)>;
void ZarejestrujFunkcjeWyrazen(std::string_view nazwa, Typ typ, PrzygotowanieFunkcji przygotuj);

// BEZPIECZNYSTRING: the text made safe to stand between double quotes in an expression
// text, so that whatever it holds (quotes, backslashes, braces, SQL) is just characters.
// It writes \" for a double quote, \\ for a backslash and \r \n \t for those control
// characters (so that a filter text stays on one line); every other byte stays as it is.
std::string BezpiecznyString(std::string_view tekst);
