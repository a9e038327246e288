#pragma once
// The rows of the interest note and of the payment reminder, reckoned from plain documents:
// what the windows show and what goes to the letters.
//
// The note: for each document that bears interest, in order of document date, its periods (the
// first carrying the document's number, date, value and due date) and its total row; then,
// when two or more bear interest, the grand total. A document's rows carry its group number,
// its ordinal among the documents that bear interest; the grand total carries 0. Unmarking a
// document negates its group number, and the last row then sums only the marked periods.
//
// The reminder: the documents in order of document date, then one total row per currency, in
// the order the currencies first appeared, for each currency in which something is owed (its
// remainder above zero): a reminder asks for nothing else.

#include <string>
#include <vector>

#include "host/print/drukuj_rozliczenie.h"
#include "interest/okresy_odsetek.h"

struct DokumentNoty {
    std::string numerDok;
    Data data;
    Liczba wartosc;   // settlement value, in złoty
    Data termin;
    std::vector<OkresOdsetek> okresy;
};

std::vector<WierszNoty> WierszeNoty(std::vector<DokumentNoty> dokumenty);
// Unmarks the document of group `grupa` (either sign), or marks it again, and sums the marked periods into
// the last row. Group 0 (the grand total) changes nothing.
void PrzelaczDokument(std::vector<WierszNoty>& wiersze, int grupa);

std::vector<WierszWezwania> WierszeWezwania(std::vector<WierszWezwania> dokumenty);
