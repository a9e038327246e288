#pragma once
// The open items of a contractor as of a day, the rows of the balance confirmation, in złoty:
// receivables positive, payables negative.
//
// - A journal document (DZIENNIK, then WPISY, every year) of settlement type 1 or 2 dated on or
//   before the day is open by what remained to pay on it that day: what remains now plus its
//   payments dated after the day. That is reckoned in the document's currency, as its payments
//   are, and a foreign document's amount is then converted at the document's rate and rounded to
//   the grosz; a home one keeps its amount unrounded. An amount that rounds to 0.00 gives no row.
//   A row equal in number, date and amount to one already listed (the same document found in
//   both tables or in two years) is listed once.
// - An open sales stock document (see OtwartyDokumentMagazynowy) with its invoice dated on or
//   before the day gives its value less its paid amount, converted at its rate when it names a
//   foreign currency and its rate is not 0; one whose key is a receivable of the journal in its
//   year is that journal document, listed once by its journal figures.
// Only the contractor's own documents count: a seek by name also meets longer names that begin
// with it. Sorted by date; with no row the list holds the one empty row.

#include <string>
#include <vector>

#include "host/values/data.h"
#include "host/values/liczba.h"

struct PozycjaSalda {
    std::string numer;
    Data data;
    Liczba kwota;
    friend bool operator==(const PozycjaSalda&, const PozycjaSalda&) = default;
};

std::vector<PozycjaSalda> PozycjeSalda(const std::string& nazwaSkr, const Data& naDzien);
// The total of the rows, unrounded.
Liczba SaldoPozycji(const std::vector<PozycjaSalda>& pozycje);
