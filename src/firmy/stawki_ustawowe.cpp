/*
 * Keeps the interest rates in a constant table and hands them out as rows. ostatnie filters the
 * full list by day and then keeps its tail, which is right only while the table stays in date
 * order, so a new rate belongs at the end.
 */
#include "firmy/stawki_ustawowe.h"

#include <stdexcept>

namespace {

// The rate is kept as text, so 12.25 reaches Liczba without passing through floating point.
struct Stawka {
    int rok, miesiac, dzien;
    const char* procent;
};

// From the announcements of the minister of justice; after 2015 they follow the reference rate.
constexpr Stawka stawki[] = {
    {2001, 12, 15, "20"},   {2002, 7, 25, "16"},  {2003, 2, 1, "13"},    {2003, 9, 25, "12.25"}, {2005, 1, 10, "13.5"},
    {2005, 10, 15, "11.5"}, {2008, 12, 15, "13"}, {2014, 12, 23, "8"},   {2016, 1, 1, "7"},      {2020, 3, 18, "6.5"},
    {2020, 4, 9, "6"},      {2020, 5, 29, "5.6"}, {2021, 10, 7, "6"},    {2021, 11, 4, "6.75"},  {2021, 12, 9, "7.25"},
    {2022, 1, 5, "7.75"},   {2022, 2, 9, "8.25"}, {2022, 3, 9, "9"},     {2022, 4, 7, "10"},     {2022, 5, 6, "10.75"},
    {2022, 6, 9, "11.5"},   {2022, 7, 8, "12"},   {2022, 9, 8, "12.25"}, {2023, 9, 7, "11.5"},   {2023, 10, 5, "11.25"},
    {2025, 5, 8, "10.75"},  {2025, 7, 3, "10.5"}, {2025, 9, 4, "10.25"}, {2025, 10, 9, "10"},    {2025, 11, 6, "9.75"},
};

}   // namespace

std::vector<WierszStawki> StawkiUstawowe::wszystkie()
{
    std::vector<WierszStawki> w;
    for (const auto& s : stawki)
        w.push_back({Data::zDnia(s.rok, s.miesiac, s.dzien), Liczba::zTekstu(s.procent)});
    return w;
}

std::vector<WierszStawki> StawkiUstawowe::ostatnie(int ile, const Data& dzien)
{
    std::vector<WierszStawki> w;
    for (const auto& s : wszystkie())
        if (s.data <= dzien)
            w.push_back(s);
    // A negative count is tested first, since the cast would turn it into a huge one.
    if (ile < 0 || static_cast<std::size_t>(ile) > w.size())
        throw std::invalid_argument("Nie ma tylu stawek odsetek ustawowych");
    // For the last day of 2002 two rates remain, 20 and 16; asking for one leaves 16, and asking
    // for three has already thrown.
    w.erase(w.begin(), w.end() - ile);
    return w;
}
