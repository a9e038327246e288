#pragma once
// FirmaPrzykladowa: a small, believable furniture maker with three years of books, made to show
// every kind of settlement the module handles: documents paid in full, in part, late, twice
// over or not at all; corrections with negative values; entered but unposted documents and an
// unposted stock invoice; documents in euro with their rates; a compensation; cash and bank
// registers with running balances. Every name, number and address is invented; account
// numbers and tax numbers carry valid check digits; e-mail addresses use a reserved domain.
//
// The books agree with themselves: each document's paid amount is the sum of its payments, in
// its currency; every payment, cash document and bank operation names a contractor that exists;
// nothing is dated after `dzisiaj`.

#include "firmy/wiersze_firmy.h"

class FirmaPrzykladowa {
public:
    // The books as of `dzisiaj`: its year and the two before.
    static KsiegiFirmy ksiegi(const Data& dzisiaj);
};
