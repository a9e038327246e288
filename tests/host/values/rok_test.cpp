// A year is a real year: "the current year" is resolved before a year is made, so a 0 that
// slipped through is refused instead of naming some table.

#include "host/values/rok.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Rok, TylkoPrawdziwyRok)
{
    for (const int zly : {0, -1, -2026})
        EXPECT_THROW(Rok{zly}, std::invalid_argument) << zly;
    EXPECT_EQ(Rok(2026).numer(), 2026);
    EXPECT_LT(Rok(2025), Rok(2026));
    EXPECT_EQ(Rok(1), Rok(1));
}

}   // namespace
