#pragma once
// The benchmark's unit, the scan: the time to step one plain SELECT * over all the journal
// documents (DZIENNIK, every year) through the storage's own C API, with no table layer between.
// With table files that is one such statement in each year's file.

#include "magazyny_pomiaru.h"

struct WynikSkanu {
    double milisekundy = 0;
    long long wierszy = 0;
};

WynikSkanu Skanuj(const MagazynPomiaru& magazyn);
// For comparison only, never the unit: the same statement with every column of every row read
// through the C API, as any reader of whole rows must (PostgreSQL: the values are fetched anyway).
WynikSkanu SkanujZKolumnami(const MagazynPomiaru& magazyn);
