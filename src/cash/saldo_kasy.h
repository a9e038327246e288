#pragma once
// The running balance of the cash register: SALDO of a document, in date-and-time order over
// every document of the year whatever a list shows, is the SALDO of the document before it plus
// its own KWOTA; the first one's is its KWOTA.
//
// PrzeliczSaldaKasy reruns it from a place to the end: from the first document at that date
// and time, seeded with the SALDO of the one before; from the first document with 0 when the
// place is the first or the second (and with no place at all). Documents before the start keep
// their balances. Only balances that change are written, each under its record lock, all in one
// transaction: all or nothing. It returns how many were written.

#include <cstddef>
#include <optional>

#include "cash/dokument_kasowy.h"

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
