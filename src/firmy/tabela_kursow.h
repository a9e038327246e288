#pragma once
// TabelaKursow: an invented series of daily exchange rates of one currency, one table on each
// working day, numbered "NNN/A/YYYY" from 1 every year, moving a little from day to day. A
// document takes the rate of the last table published before its day, as the law asks of an
// invoice in a foreign currency.

#include <string>
#include <vector>

#include "firmy/losowanie.h"
#include "firmy/wiersze_firmy.h"

class TabelaKursow {
public:
    // Rates from `od` to `doDnia`, starting near `poczatek` and kept between `najnizszy` and
    // `najwyzszy` (all in units of 0.0001 złoty).
    TabelaKursow(const std::string& waluta, const Data& od, const Data& doDnia, long long poczatek, long long najnizszy,
                 long long najwyzszy, Losowanie& los);

    const std::vector<WierszKursu>& wiersze() const { return wiersze_; }
    // The last table published before `dzien`; the first table when there is none earlier.
    const WierszKursu& przed(const Data& dzien) const;

private:
    std::vector<WierszKursu> wiersze_;
};
