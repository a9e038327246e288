#pragma once
// The running balance of the cash register: SALDO of a document, in date-and-time order over
// every document of the year whatever a list shows, is the SALDO of the document before it plus
// its own KWOTA; the first one's is its KWOTA.
//
// The register is kept year by year, and a year's opening balance, a BO document that opens it,
// carries on the closing balance of the year before: so the balances run on across the years.
//
// PrzeliczSaldaKasy reruns a year from a place to the end: from the first document at that date
// and time, seeded with the SALDO of the one before; from the first document with 0 when the
// place is the first or the second (and with no place at all). Documents before the start keep
// their balances. When that changes the year's closing balance, each later year that carried it
// on (its first document a BO equal to the closing balance the year before had before the write)
// takes the new one as its BO's amount and is rerun from its start, and so on while a year's
// closing balance changes and the next one carried it on. Only what changes is written, all in
// one transaction: all or nothing. It returns how many records were written.
//
// A writer into the register reads the year's closing balance (ZamkniecieKasy) before it writes,
// in the same transaction, and hands it to the run after the write. The run without a year is the
// accounting year's, with nothing written before it.

#include <cstddef>
#include <optional>

#include "cash/dokument_kasowy.h"

// The year's closing balance as stored: the SALDO of its last document in date-and-time order,
// 0 for a year without documents.
Liczba ZamkniecieKasy(int rok);
std::size_t PrzeliczSaldaKasy(int rok, std::optional<MiejsceWKasie> od, Liczba zamkniecieWczesniej);
std::size_t PrzeliczSaldaKasy(std::optional<MiejsceWKasie> od = std::nullopt);

// The balance of a period of the register: the cash held before its first day and after its
// last, summed from the amounts of every document of the year, whatever a list shows and in
// whatever order; so a printout gives the period's balances whatever its rows are sorted by or
// narrowed to. Without a first day the period opens with the year (0), without a last day it
// closes after the last document.
struct SaldaOkresuKasy {
    Liczba poczatkowe;
    Liczba koncowe;
};
SaldaOkresuKasy SaldaOkresu(const std::optional<Data>& od, const std::optional<Data>& do_);
