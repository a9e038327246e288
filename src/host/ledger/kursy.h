#pragma once
// Kursy: exchange rates and conversion to the home currency. A rate is złoty per unit of the
// currency, as the host's rate table KURSY holds it. Conversion multiplies and rounds once, to
// 2 places; it leaves the amount as it is for the home currency and at rate 0, so that a
// document without a rate is never shown as worth nothing.

#include <optional>
#include <string>
#include <string_view>

#include "host/values/data.h"
#include "host/values/liczba.h"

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
    // The last rate of the host's rate table published before `dzien` (the day itself not
    // included); none for the home currency or when the table has no earlier rate.
    static std::optional<KursWaluty> kursPrzed(std::string_view waluta, const Data& dzien);
};
