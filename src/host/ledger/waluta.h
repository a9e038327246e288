#pragma once
// Currencies and rates. An empty code or the home code means the home currency, shown "zł"
// and named "PLN" in totals.

#include <optional>
#include <string>
#include <string_view>

#include "host/values/data.h"
#include "host/values/liczba.h"

class Waluta {
public:
    static bool krajowa(std::string_view kod);
    static bool obca(std::string_view kod) { return !krajowa(kod); }
    // "zł" for the home currency, else the code.
    static std::string symbol(std::string_view kod);
};

struct KursWaluty {
    Liczba kurs;
    std::string tabela;   // number of the rate table
    Data data;            // date of the rate table
};

class Kursy {
public:
    // The amount in home currency: amount times rate, rounded to 2 places; unconverted for
    // the home currency or at rate 0.
    static Liczba przelicz(const Liczba& kwota, const Liczba& kurs, std::string_view waluta);
    // The last rate of the host's rate table published before `dzien`.
    static std::optional<KursWaluty> kursPrzed(std::string_view waluta, const Data& dzien);
};
