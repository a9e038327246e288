#pragma once
// The filter conditions that the bank and the cash register share, at the same places of their
// dialogs: the date from and to under the label "Data dokumentu", preset to the first and the
// last day of the accounting month and unticked, then the contractor. The registers differ
// only in what their help texts call a row and in how the contractor is compared.

#include <string>
#include <vector>

#include "host/windows/warunek_filtru.h"

// `wiersze`: what the list shows, for the help texts ("operacje", "dokumenty"); `kontrahent`:
// the contractor's fragment. The three conditions, in the order from, to, contractor.
std::vector<WarunekFiltru> WarunkiRejestru(int rok, int miesiac, const std::string& wiersze, FragmentFiltru kontrahent);
// The label above the two dates.
NapisFiltru NapisDatRejestru();
