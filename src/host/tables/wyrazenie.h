#pragma once
// The expression compiler for filter and column texts such as
//   (.T.).AND.(AllTrim(FIELD->NAZWA_SKR)=="ABC").AND.(FIELD->DATA>=CToD("01-02-2026"))
// A text is compiled once against the fields of a table and then evaluated on its rows.
// It knows only the operators and functions that the module's texts use; anything else
// is a compile error, never a silent false.

#include <memory>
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
    std::size_t pozycja() const { return pozycja_; }   // character position in the text

private:
    std::size_t pozycja_;
};

// One row as the expression sees it: the values in the order of the table's fields.
using Wiersz = std::vector<Wartosc>;

class Wyrazenie {
public:
    // Throws BladWyrazenia with a Polish message.
    static Wyrazenie kompiluj(std::string_view tekst, const OpisTabeli& tabela);

    Typ typ() const;
    Wartosc oblicz(const Wiersz& wiersz) const;
    bool prawda(const Wiersz& wiersz) const;   // throws std::logic_error unless typ() is Logiczna
    const std::string& tekst() const;

    struct Wezel;   // the compiled tree

private:
    std::shared_ptr<const Wezel> korzen_;
    std::string tekst_;
    Typ typ_ = Typ::Logiczna;
};

// BEZPIECZNYSTRING: the text made safe to stand between double quotes in an expression
// text, so that whatever it holds (quotes, backslashes, braces, SQL) is just characters.
std::string BezpiecznyString(std::string_view tekst);
