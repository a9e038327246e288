/*
 * Checks Polish public holidays and the search for the next working day. Movable feasts are tested
 * by their distance from known Easter dates, fixed ones by a table that includes the years in
 * which a day became a holiday. The working day search combines both kinds with weekends. An empty
 * date is not a holiday and has no working day other than itself.
 */
#include "host/values/dni_robocze.h"

#include <gtest/gtest.h>

namespace {

Data D(int r, int m, int d)
{
    return Data::zDnia(r, m, d);
}

TEST(DniRobocze, SwietaRuchomeOdWielkanocy)
{
    struct Rok {
        int rok;
        Data wielkanoc;
    };
    // Including the earliest (22 March) and latest (25 April) possible Easter.
    const Rok lata[] = {
        {2024, D(2024, 3, 31)}, {2025, D(2025, 4, 20)}, {2026, D(2026, 4, 5)},  {2019, D(2019, 4, 21)},
        {2000, D(2000, 4, 23)}, {2008, D(2008, 3, 23)}, {2038, D(2038, 4, 25)}, {2285, D(2285, 3, 22)},
        {1943, D(1943, 4, 25)}, {2100, D(2100, 3, 28)},
    };
    for (const auto& l : lata) {
        EXPECT_TRUE(SwietoPanstwowe(l.wielkanoc)) << l.rok;
        EXPECT_TRUE(SwietoPanstwowe(l.wielkanoc + 1)) << l.rok;    // Easter Monday
        EXPECT_TRUE(SwietoPanstwowe(l.wielkanoc + 49)) << l.rok;   // Pentecost
        EXPECT_TRUE(SwietoPanstwowe(l.wielkanoc + 60)) << l.rok;   // Corpus Christi
        // The days beside each feast must stay ordinary. With Easter between 22 March and 25 April
        // these offsets fall within 20 March to 27 April or 9 May to 25 June, so no fixed holiday
        // such as 1 or 3 May can disturb the result.
        for (int dni : {-2, -1, 2, 48, 50, 59, 61})
            EXPECT_FALSE(SwietoPanstwowe(l.wielkanoc + dni)) << l.rok << " " << dni;
    }
    // Written out as calendar dates, so these do not lean on date addition: 31 March 2024 plus 60
    // days is 30 May.
    EXPECT_TRUE(SwietoPanstwowe(D(2024, 5, 30)));
    EXPECT_TRUE(SwietoPanstwowe(D(2024, 5, 19)));
    EXPECT_TRUE(SwietoPanstwowe(D(2025, 4, 21)));
}

TEST(DniRobocze, SwietaStale)
{
    struct Przypadek {
        Data dzien;
        bool swieto;
    };
    // Two holidays depend on the year: 6 January counts in 2011 but not in 2010, and 24 December
    // in 2025 but not in 2024.
    const Przypadek przypadki[] = {
        {D(2024, 1, 1), true},   {D(2010, 1, 6), false},  {D(2011, 1, 6), true},    {D(2024, 5, 1), true},
        {D(2024, 5, 2), false},  {D(2024, 5, 3), true},   {D(2024, 8, 15), true},   {D(2024, 11, 1), true},
        {D(2024, 11, 2), false}, {D(2024, 11, 11), true}, {D(2024, 12, 24), false}, {D(2025, 12, 24), true},
        {D(2024, 12, 25), true}, {D(2024, 12, 26), true}, {D(2024, 12, 27), false}, {D(2024, 12, 31), false},
        {Data(), false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(SwietoPanstwowe(p.dzien), p.swieto) << p.dzien.tekst();
}

TEST(DniRobocze, PierwszyDzienRoboczyOdDanego)
{
    struct Przypadek {
        Data od, roboczy;
    };
    // A day that already works is returned unchanged, as 18 March 2026 is. Otherwise the search
    // passes over holidays and weekends in one run, so Saturday 3 January 2026 gives Monday the
    // 5th.
    const Przypadek przypadki[] = {
        {D(2024, 12, 24), D(2024, 12, 24)},   // a Tuesday, still a working day in 2024
        {D(2025, 12, 24), D(2025, 12, 29)},   // 24-26 December, then a weekend
        {D(2026, 4, 4), D(2026, 4, 7)},       // Saturday, Easter Sunday and Monday
        {D(2024, 5, 30), D(2024, 5, 31)},     // Corpus Christi
        {D(2025, 11, 1), D(2025, 11, 3)},     // All Saints on a Saturday
        {D(2025, 11, 11), D(2025, 11, 12)}, {D(2026, 1, 1), D(2026, 1, 2)},   {D(2026, 1, 3), D(2026, 1, 5)},
        {D(2025, 1, 6), D(2025, 1, 7)},     {D(2026, 3, 18), D(2026, 3, 18)}, {Data(), Data()},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(DzienRoboczy(p.od), p.roboczy) << p.od.tekst();
}

}   // namespace
