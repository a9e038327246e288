/*
 * Turns one column table into the list's columns and into the printout's lists of column
 * positions.
 */
#include "common/kolumny_listy.h"

void DodajKolumny(ProstaPrzegladarka& lista, const std::vector<KolumnaListy>& kolumny)
{
    for (const auto& k : kolumny)
        lista.addColumn(k.blok, k.szerokosc, k.naglowek, k.typ, k.porzadek);
}

void KolumnyWydruku(OpisWydrukuListy& opis, const std::vector<KolumnaListy>& kolumny)
{
    // Positions count unprinted columns too: of three columns with the second unprinted,
    // opis.kolumny gets 0 and 2. They fit only a list whose columns begin with this table.
    for (std::size_t i = 0; i < kolumny.size(); ++i) {
        if (!kolumny[i].drukowana)
            continue;
        opis.kolumny.push_back(i);
        if (kolumny[i].zawijana)
            opis.zawijane.push_back(i);
        if (kolumny[i].sumowana)
            opis.sumowane.push_back(i);
    }
}
