#pragma once
// KolumnaListy: a column of a register's list declared as data: what the list shows (its head,
// width, type, the order a click on its head sorts by, and what it shows for a row) and how the
// register's listing prints it (whether at all, wrapped, totalled), so that the window and its
// printout read one table. DodajKolumny adds the columns to the list in the table's order;
// KolumnyWydruku gives a listing the printed ones, by their place in the list.

#include <vector>

#include "host/print/wydruk_listy.h"
#include "host/windows/przegladarka.h"

struct KolumnaListy {
    const char* naglowek;   // CR between its lines
    int szerokosc;
    Typ typ;
    BlokKolumny blok;
    int porzadek = 0;
    bool zawijana = false;   // on the listing: a text of many words
    bool sumowana = false;   // the listing totals it
    bool drukowana = true;
};

void DodajKolumny(ProstaPrzegladarka& lista, const std::vector<KolumnaListy>& kolumny);
void KolumnyWydruku(OpisWydrukuListy& opis, const std::vector<KolumnaListy>& kolumny);
