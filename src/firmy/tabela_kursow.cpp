/*
 * Builds the whole series in the constructor, one bounded random step per working day, and leaves
 * it sorted by date, which the binary search in przed relies on. An empty series throws, so przed
 * always has a first row to fall back on.
 */
#include "firmy/tabela_kursow.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "host/values/dni_robocze.h"

TabelaKursow::TabelaKursow(const std::string& waluta, const Data& od, const Data& doDnia, long long poczatek,
                           long long najnizszy, long long najwyzszy, Losowanie& los)
{
    long long kurs = poczatek;
    int rok = 0;
    int numer = 0;
    for (Data d = DzienRoboczy(od); d <= doDnia; d = DzienRoboczy(d + 1)) {
        if (d.rok() != rok) {
            rok = d.rok();
            numer = 0;
        }
        // A start of 43000 puts the first rate between 4.2880 and 4.3120, if the limits allow.
        kurs = std::clamp(kurs + los.zakres(-120, 120), najnizszy, najwyzszy);
        char tabela[24];
        std::snprintf(tabela, sizeof tabela, "%03d/A/%04d", ++numer, rok);
        wiersze_.push_back({waluta, d, Liczba::zMantysy(kurs, 4), tabela});
    }
    if (wiersze_.empty())
        throw std::invalid_argument("Tabela kursów bez jednego dnia roboczego");
}

const WierszKursu& TabelaKursow::przed(const Data& dzien) const
{
    auto it = std::lower_bound(wiersze_.begin(), wiersze_.end(), dzien,
                               [](const WierszKursu& w, const Data& d) { return w.data < d; });
    // The search stops at the first table dated dzien or later, so the one before it is strictly
    // earlier.
    return it == wiersze_.begin() ? wiersze_.front() : *(it - 1);
}
