#pragma once
// Reads a firm back from the open company data, through the table layer, and tells where its
// books disagree with themselves: a paid amount that is not the sum of its payments, a payment
// without a document, a running balance that does not run, a number out of sequence, an account
// number that fails its check, a contractor that is named but does not exist.

#include <string>
#include <vector>

#include "firmy/wiersze_firmy.h"

// Yearly rows in order 1 of their year, oldest year first; BANK and KASA in order 1.
KsiegiFirmy OdczytajKsiegi();

// Every disagreement found, in words; empty when the books agree.
std::vector<std::string> Niezgodnosci(const KsiegiFirmy& ksiegi, const Data& dzisiaj);
