/*
 * Tells the home currency from the others and builds amount texts on that answer: kwota takes its
 * suffix from symbol, which asks krajowa.
 */
#include "host/ledger/waluta.h"

#include <algorithm>

#include "host/values/tekst.h"

bool Waluta::krajowa(std::string_view kod)
{
    // Read in place: a long walk asks it of every row.
    const auto od = kod.find_first_not_of(' ');
    if (od == std::string_view::npos)
        return true;
    const std::string_view k = kod.substr(od, kod.find_last_not_of(' ') - od + 1);
    const auto wielka = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    // The lengths are compared first, since std::equal takes its bound from k alone and would read
    // past KodKrajowy on a longer code.
    return k.size() == KodKrajowy.size()
           && std::equal(k.begin(), k.end(), KodKrajowy.begin(), [&](char a, char b) { return wielka(a) == b; });
}

std::string Waluta::symbol(std::string_view kod)
{
    return krajowa(kod) ? std::string("zł") : Przytnij(kod);
}

std::string Waluta::kwota(const Liczba& kwota, std::string_view kod)
{
    return kwota.polski(2) + " " + symbol(kod);
}
