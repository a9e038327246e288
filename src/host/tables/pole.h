#pragma once
// Typed field constants. Reading `obszar[KWOTA]` gives a Liczba and `obszar[NAZWA_SKR]` a text;
// a misspelt field does not compile. The constants themselves stand in pola.h.

#include <string_view>

#include "host/values/wartosc.h"

// A field name interned once: the same name always gives the same small number, so a table
// finds its column by an index instead of a text comparison.
int IdentyfikatorPola(std::string_view nazwa);

template <Typ T>
struct PoleTypowane {
    explicit PoleTypowane(const char* nazwa_) : nazwa(nazwa_), id(IdentyfikatorPola(nazwa_)) {}
    static constexpr Typ typ = T;
    const char* nazwa;
    int id;
};

using PoleC = PoleTypowane<Typ::Tekst>;
using PoleM = PoleTypowane<Typ::Memo>;
using PoleN = PoleTypowane<Typ::Liczba>;
using PoleD = PoleTypowane<Typ::Data>;
using PoleL = PoleTypowane<Typ::Logiczna>;
