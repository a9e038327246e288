#pragma once
// WydrukListy: the printout of a list as it stands: the rows it shows, in its order and under
// its filter, in the columns given (all when none are) under the heads the list gives them,
// with the paragraphs above the table and the filter in force as the user reads it (never its
// expression). When the list ends with its total row, that row is printed as the printout's
// total. The total rows given come next (an opening balance), and then, when columns are given
// as summed, their total row, one for each currency when a column tells a row's currency, since
// amounts of two currencies are never added.
// DrukujListe: the plan window's own print of its list: that printout with the sums of the
// columns that the list sums under it, shown in the preview.

#include <optional>
#include <string>
#include <vector>

#include "host/print/wydruk.h"

class PrzegladarkaBazowa;

struct OpisWydrukuListy {
    std::string tytul{};
    std::vector<std::string> akapity{};
    std::string filtr{};
    std::vector<std::size_t> kolumny{};   // indexes of the list's columns; empty: all
    bool ostatniWierszSumy = false;
    std::vector<std::size_t> zawijane{};   // list columns whose values may wrap (names, remarks)
    std::vector<std::size_t> sumowane{};   // list columns totalled under the rows
    std::optional<std::size_t> waluta{};   // the list column of a row's currency code
    // List columns that show a symbol, blanks and a number ("KP     12/2026"): each printed as
    // two columns, the symbol and the number right-aligned, so that the numbers line up.
    std::vector<std::size_t> symbolINumer{};
    // Total rows printed under the rows, before the summed columns' totals; a cell for each
    // printed column.
    std::vector<std::vector<std::string>> sumyPrzed{};
};

// The characters of the symbol's column of a symbol-and-number column; the number's column has
// the rest of the list column's width.
inline constexpr int SzerokoscSymbolu = 3;

Wydruk WydrukListy(PrzegladarkaBazowa& lista, const OpisWydrukuListy& opis);

void DrukujListe(PrzegladarkaBazowa& lista, const OpisWydrukuListy& opis);
