#pragma once
// The automatic matching of a compensation: the largest compensation the two sides allow.
//
// The cap is the smaller of the receivables' and the payables' outstanding sums over the
// ledger rows. Each side then settles its ledger rows in list order (by due date) until the cap
// is used up: a row takes its whole outstanding amount while the cap covers it, the first row
// it does not cover takes what is left, and every later row takes 0. So both sides reach the
// cap exactly and the compensation balances. Rows that are not ledger rows (stock documents,
// the empty row) take no part and keep their amount; amounts set before are replaced.

#include "compensation/wiersz_kompensaty.h"

void dopasujKompensate(ListyKompensaty& listy);
