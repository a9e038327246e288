/*
 * Checks that a day set by UstawDzisiaj is returned until nullopt clears it, after which Dzisiaj
 * follows the system's local date.
 */
#include "host/values/zegar.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(Zegar, DzisiajJestUstawionymDniemAlboDniemSystemu)
{
    const Data dzien = Data::zDnia(2026, 3, 15);
    UstawDzisiaj(dzien);
    EXPECT_EQ(Dzisiaj(), dzien);
    UstawDzisiaj(std::nullopt);

    const std::time_t teraz = std::time(nullptr);
    std::tm tm{};
    localtime_r(&teraz, &tm);
    // tm counts years from 1900 and months from 0, so March 2026 arrives as 126 and 2.
    const Data systemowy = Data::zDnia(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    const Data dzisiaj = Dzisiaj();
    // Midnight may pass between the two readings.
    EXPECT_TRUE(dzisiaj == systemowy || dzisiaj == systemowy + 1) << dzisiaj.tekst();

    const Godzina g = Teraz();
    EXPECT_TRUE(g.godzina >= 0 && g.godzina < 24 && g.minuta >= 0 && g.minuta < 60 && g.sekunda >= 0 && g.sekunda < 60);
}

}   // namespace
