/*
 * Checks calendar dates held as one day number, where 1 January of year 1 is 1 and 0 is the empty
 * date. The exhaustive walk ties numbers to calendar days in both directions, and the later tests
 * build their expected values with the same zDnia. Reading text has three outcomes that must stay
 * apart: a date, an empty date for blank text, and no value for anything malformed. Arithmetic
 * leaves an empty date empty, but a difference involving one throws.
 */
#include "host/values/data.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Data, NumerDniaIDzienKalendarzaSaWzajemnieOdwrotne)
{
    // Every day of years 1..9999 in turn: the next number is the next calendar day.
    const int ostatni = Data::zDnia(9999, 12, 31).numer();
    // 9999 * 365 = 3649635, plus 2499 - 99 + 24 = 2424 leap days, gives 3652059.
    EXPECT_EQ(ostatni, 3652059);
    int r = 1;
    int m = 1;
    int d = 1;
    for (int n = 1; n <= ostatni; ++n) {
        const Data dzien = Data::zNumeru(n);
        ASSERT_EQ(dzien.rok(), r) << n;
        ASSERT_EQ(dzien.miesiac(), m) << n;
        ASSERT_EQ(dzien.dzien(), d) << n;
        ASSERT_EQ(Data::zDnia(r, m, d).numer(), n);
        // Month lengths come from sprobuj itself: after 28 February 2023 it refuses day 29, so the
        // walk moves to 1 March. A wrong length would shift the numbering and miss the fixed
        // numbers checked around the loop.
        if (Data::sprobuj(r, m, d + 1))
            ++d;
        else if (m < 12)
            ++m, d = 1;
        else
            ++r, m = 1, d = 1;
    }
    EXPECT_EQ(Data::zDnia(1970, 1, 1).numer(), 719163);
    EXPECT_EQ(Data::zDnia(2000, 1, 1).numer(), 730120);
    EXPECT_THROW(Data::zNumeru(ostatni + 1), std::out_of_range);
    EXPECT_THROW(Data::zNumeru(-1), std::out_of_range);
    // Zero is a valid number meaning no date, while -1 just below it throws.
    EXPECT_TRUE(Data::zNumeru(0).pusta());
}

TEST(Data, SprawdzaIstnienieDnia)
{
    struct Przypadek {
        int r, m, d;
        bool istnieje;
    };
    const Przypadek przypadki[] = {
        {2024, 2, 29, true},  {2023, 2, 29, false}, {2000, 2, 29, true},  {1900, 2, 29, false},
        {2024, 4, 31, false}, {2024, 12, 31, true}, {2024, 13, 1, false}, {2024, 0, 1, false},
        {2024, 1, 0, false},  {0, 1, 1, false},     {1, 1, 1, true},      {10000, 1, 1, false},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(Data::sprobuj(p.r, p.m, p.d).has_value(), p.istnieje) << p.r << "-" << p.m << "-" << p.d;
        // Both ways of making a date must agree: where sprobuj gives no value, zDnia throws.
        if (!p.istnieje) {
            EXPECT_THROW(Data::zDnia(p.r, p.m, p.d), std::invalid_argument);
        }
    }
}

TEST(Data, CzytaZapisyDaty)
{
    const Data d = Data::zDnia(2024, 3, 7);
    for (const char* t : {"2024-03-07", "07-03-2024", "07.03.2024", "07/03/2024", "20240307", "  2024-03-07 "})
        EXPECT_EQ(Data::zTekstu(t), d) << t;
    // Blank text yields a value holding the empty date, not a failed read. Eight spaces matter
    // because that is what dtos() writes for an empty date.
    for (const char* t : {"", "   ", "        "})
        EXPECT_EQ(Data::zTekstu(t), Data()) << '"' << t << '"';
    // Day and month need two digits, the year four, and both separators must match. Eight zeros
    // are refused, not read as the empty date.
    for (const char* t : {"2024-02-30", "7-3-2024", "07-03-24", "07.03/2024", "2024/03/07", "2024-3-07", "abcdefgh",
                          "2024030", "202403071", "07-03-2024x", "00000000", "2024-0a-07", "+2024-03-0"})
        EXPECT_FALSE(Data::zTekstu(t)) << t;
}

TEST(Data, PiszeDzienIPustaDate)
{
    const Data d = Data::zDnia(987, 6, 5);
    EXPECT_EQ(d.tekst(), "05-06-0987");
    EXPECT_EQ(d.iso(), "0987-06-05");
    EXPECT_EQ(d.dtos(), "09870605");
    EXPECT_EQ(Data().tekst(), "");
    EXPECT_EQ(Data().iso(), "");
    EXPECT_EQ(Data().dtos(), "        ");
    EXPECT_EQ(Data::zTekstu(d.dtos()), d);
    EXPECT_EQ(Data::zTekstu(Data().dtos()), Data());
}

TEST(Data, LiczyDniITydzien)
{
    const Data d = Data::zDnia(2024, 2, 28);
    EXPECT_EQ(d + 1, Data::zDnia(2024, 2, 29));
    EXPECT_EQ(d + 2, Data::zDnia(2024, 3, 1));
    // 28 February is day 59 of the year, so going back 59 days lands on the last day of the year
    // before.
    EXPECT_EQ(d - 59, Data::zDnia(2023, 12, 31));
    EXPECT_EQ(Data::zDnia(2025, 1, 1) - Data::zDnia(2024, 1, 1), 366);
    EXPECT_EQ(Data::zDnia(2024, 1, 1) - Data::zDnia(2025, 1, 1), -366);
    Data e = d;
    e += 366;
    e -= 1;
    // The 366 days cross 29 February 2024 and reach 28 February 2025; taking one off gives the
    // 27th.
    EXPECT_EQ(e, Data::zDnia(2025, 2, 27));
    EXPECT_EQ(Data() + 5, Data());
    EXPECT_EQ(Data() - 5, Data());
    EXPECT_THROW((void)(Data() - d), std::invalid_argument);
    EXPECT_THROW((void)(d - Data()), std::invalid_argument);
    // One day earlier would be number 0, the empty date, so the step has to throw instead of
    // quietly losing the date.
    EXPECT_THROW((void)(Data::zDnia(1, 1, 1) - 1), std::out_of_range);
    EXPECT_THROW((void)(Data::zDnia(9999, 12, 31) + 1), std::out_of_range);

    // Monday is 1 and Sunday 7, which leaves 0 free for the empty date.
    EXPECT_EQ(Data::zDnia(1, 1, 1).dzienTygodnia(), 1);
    EXPECT_EQ(Data::zDnia(2024, 2, 29).dzienTygodnia(), 4);
    EXPECT_EQ(Data::zDnia(2026, 4, 5).dzienTygodnia(), 7);
    EXPECT_EQ(Data().dzienTygodnia(), 0);
    EXPECT_EQ(Data().rok(), 0);

    EXPECT_LT(Data(), Data::zDnia(1, 1, 1));
    EXPECT_LT(Data::zDnia(2024, 12, 31), Data::zDnia(2025, 1, 1));
}

TEST(Data, PoczatkiIKonceMiesiecyILat)
{
    EXPECT_EQ(PierwszyDzienMiesiaca(2024, 2), Data::zDnia(2024, 2, 1));
    EXPECT_EQ(OstatniDzienMiesiaca(2024, 2), Data::zDnia(2024, 2, 29));
    EXPECT_EQ(OstatniDzienMiesiaca(2023, 2), Data::zDnia(2023, 2, 28));
    EXPECT_EQ(OstatniDzienMiesiaca(2023, 4), Data::zDnia(2023, 4, 30));
    EXPECT_EQ(OstatniDzienMiesiaca(2023, 12), Data::zDnia(2023, 12, 31));
    EXPECT_EQ(PierwszyDzienRoku(2025), Data::zDnia(2025, 1, 1));
    EXPECT_EQ(OstatniDzienRoku(2025), Data::zDnia(2025, 12, 31));
    EXPECT_THROW(OstatniDzienMiesiaca(2023, 13), std::invalid_argument);
    EXPECT_THROW(PierwszyDzienMiesiaca(2023, 0), std::invalid_argument);
}

}   // namespace
