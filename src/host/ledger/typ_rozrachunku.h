#pragma once
// TypRozrachunku: what a journal row is to the firm's settlements, as ROZL_TYP stores it. A
// receivable is owed to the firm, a payable by it; a row of neither is not settled at all.

#include "host/values/liczba.h"

enum class TypRozrachunku : int { Brak = 0, Naleznosc = 1, Zobowiazanie = 2 };

// ROZL_TYP as stored. A number other than the three keeps its value, so that it equals none of
// them: a list that names "any other value" a payable still sees it so.
inline TypRozrachunku TypRozrachunkuZ(const Liczba& rozlTyp)
{
    return static_cast<TypRozrachunku>(rozlTyp.calkowita());
}

// The number ROZL_TYP stores, for a field, a query's value or a filter's text.
constexpr int NumerTypu(TypRozrachunku typ)
{
    return static_cast<int>(typ);
}
