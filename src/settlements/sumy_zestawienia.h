#pragma once
// The sums of the statements, per contractor and currency, apart for every currency and never
// converted; the home currency, whatever code a document stores for it, is the empty code.
// Beside them each remainder in złoty (each document's, or row's, at its own rate, as the
// settlement functions convert it), which a bound in złoty is compared with.
//
// SumyOtwartych (the statements of receivables and payables): for receivables, each journal
// document of every year (its rows of that year in DZIENNIK and WPISY summed, as the settlement
// functions sum them by key) that is an underpaid receivable, or an overpaid payable dated after
// 1 January 2018, and each open sales stock document whose key no receivable of its year has in
// the journal (that document's journal figures stand for it, as in the schedules); for payables
// the same with the sides exchanged and the purchase stock documents. So one document counts
// once, whatever tables hold it. The overpaid documents of the other side are added with their
// value and paid amount, signs unchanged. A row's year is that of the last document added to it
// (a stock document's: its invoice year); the years are walked oldest first.
//
// SumyRozrachunkow (the statement of settlements): each journal row of a settlement type dated
// within the period (either end may be open; both inclusive), receivables and payables apart.
// The tables of one year beyond each given end are read too, since a document of the period may
// be booked in them. A row's year is that of the first document that made it; a row of another
// settlement type makes a row with no amounts.

#include <optional>
#include <string>
#include <vector>

#include "host/ledger/typ_rozrachunku.h"
#include "host/values/data.h"
#include "host/values/liczba.h"

struct SumaOtwartych {
    int rok = 0;
    std::string nazwaSkr;
    std::string waluta;
    Liczba wartosc;
    Liczba zaplacono;
    Liczba pozostaloZl;
};

struct SumaRozrachunkow {
    int rok = 0;
    std::string nazwaSkr;
    std::string waluta;
    Liczba nWartosc, nZaplacono;
    Liczba zWartosc, zZaplacono;
    Liczba nPozostaloZl, zPozostaloZl;
};

// Receivables or payables. In the order the documents first came.
std::vector<SumaOtwartych> SumyOtwartych(TypRozrachunku rozlTyp);
std::vector<SumaRozrachunkow> SumyRozrachunkow(std::optional<Data> od, std::optional<Data> do_);
