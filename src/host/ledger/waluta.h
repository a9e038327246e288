#pragma once
// Waluta: which currency codes are the home currency. An empty code or the home code "PLN"
// (in any case, blanks ignored) means the home currency, shown "zł" and named "PLN" in totals;
// every other code is foreign. Rates and conversion are Kursy's (kursy.h, included here).

#include <string>
#include <string_view>

#include "host/ledger/kursy.h"

class Waluta {
public:
    static constexpr std::string_view KodKrajowy = "PLN";

    static bool krajowa(std::string_view kod);
    static bool obca(std::string_view kod) { return !krajowa(kod); }
    // "zł" for the home currency, else the code.
    static std::string symbol(std::string_view kod);
    // An amount as a message names it, the way the amount fields show it: "17 398,65 zł",
    // "-2 000,00 EUR".
    static std::string kwota(const Liczba& kwota, std::string_view kod = {});
};
