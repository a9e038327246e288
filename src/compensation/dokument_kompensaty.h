#pragma once
// DokumentKompensaty: a compensation as it is stored, one header in KOMPENS and one line in
// KompensP per row of its two lists (TYP 0 a receivable, 1 a payable), receivables first, each
// list in its order. A line keeps the row's figures as the window showed them at posting
// (without the sign, the year or the contractor, which the header names) and the document's
// currency; the header keeps the amount netted on each side and the currency it is in.

#include <optional>
#include <string>

#include "compensation/wiersz_kompensaty.h"
#include "host/values/data.h"

struct DokumentKompensaty {
    int numer = 0;
    Data data;
    std::string nazwaSkr;
    ListyKompensaty listy;
    // The currency of the rows that carry an amount ("" the home currency).
    std::string waluta;
    // As stored: the receivables' total, equal to the payables' in a posted compensation.
    Liczba wartosc() const { return sumaRozliczen(listy.naleznosci); }
};

// Appends the header and the lines; the caller's transaction makes them one write with the
// payments.
void zapiszKompensate(const DokumentKompensaty& dokument);
// The stored compensation with its rows rebuilt (year 0, sign +1), each list sorted by due date
// and never empty; nothing when no header has the number.
std::optional<DokumentKompensaty> wczytajKompensate(int numer);
// Deletes the header and every line of the number, in one transaction; the payments that
// posting wrote stay. False when no header has the number.
bool usunKompensate(int numer);
