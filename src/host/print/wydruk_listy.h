#pragma once
// WydrukListy: the printout of a list as it stands: the rows it shows, in its order and under
// its filter, in the columns given (all when none are), with the paragraphs above the table
// and the filter in force as the user reads it. When the list ends with its total row, that
// row is printed as the printout's total.
// DrukujListe: the plan window's own print of its list: every row, every column, and the sums
// of the columns that are summed, shown in the preview.

#include <string>
#include <vector>

#include "host/print/wydruk.h"

class PrzegladarkaBazowa;

struct OpisWydrukuListy {
    std::string tytul;
    std::vector<std::string> akapity{};
    std::string filtr{};
    std::vector<std::size_t> kolumny{};   // indexes of the list's columns; empty: all
    bool ostatniWierszSumy = false;
};

Wydruk WydrukListy(PrzegladarkaBazowa& lista, const OpisWydrukuListy& opis);

void DrukujListe(PrzegladarkaBazowa& lista, const std::string& tytul, const std::string& filtr);
