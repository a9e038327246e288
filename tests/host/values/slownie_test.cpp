// The amount in Polish words of a cash document.

#include "host/values/slownie.h"

#include <gtest/gtest.h>

namespace {

// Covers the noun endings, the groups of three digits and the rounding, with grosze always as two
// digits over 100.
TEST(KwotaSlownie, Tablica)
{
    struct Przypadek {
        const char* kwota;
        const char* slownie;
    };
    // The word for the currency follows the whole amount: "złoty" only for exactly 1, "złote" when
    // it ends in 2 to 4 but not 12 to 14, otherwise "złotych". So 22 takes "złote", while 12, 21
    // and 1001 take "złotych". Thousands and higher groups choose their own endings by the same
    // pattern, and a group of zeros is left out, as the millions are in 1000001000. Rounding has
    // to come first: 1.999 becomes 2 and needs "dwa złote".
    const Przypadek przypadki[] = {
        {"0", "zero złotych 00/100"},
        {"0.07", "zero złotych 07/100"},
        {"1", "jeden złoty 00/100"},
        {"2", "dwa złote 00/100"},
        {"5", "pięć złotych 00/100"},
        {"11", "jedenaście złotych 00/100"},
        {"12", "dwanaście złotych 00/100"},
        {"14", "czternaście złotych 00/100"},
        {"21", "dwadzieścia jeden złotych 00/100"},
        {"22", "dwadzieścia dwa złote 00/100"},
        {"112", "sto dwanaście złotych 00/100"},
        {"123.45", "sto dwadzieścia trzy złote 45/100"},
        {"200", "dwieście złotych 00/100"},
        {"999.99", "dziewięćset dziewięćdziesiąt dziewięć złotych 99/100"},
        {"1000", "jeden tysiąc złotych 00/100"},
        {"1001", "jeden tysiąc jeden złotych 00/100"},
        {"2004", "dwa tysiące cztery złote 00/100"},
        {"5000", "pięć tysięcy złotych 00/100"},
        {"12000", "dwanaście tysięcy złotych 00/100"},
        {"22000", "dwadzieścia dwa tysiące złotych 00/100"},
        {"115300.10", "sto piętnaście tysięcy trzysta złotych 10/100"},
        {"1000000", "jeden milion złotych 00/100"},
        {"3000015", "trzy miliony piętnaście złotych 00/100"},
        {"25000000", "dwadzieścia pięć milionów złotych 00/100"},
        {"1000001000", "jeden miliard jeden tysiąc złotych 00/100"},
        {"4002000003", "cztery miliardy dwa miliony trzy złote 00/100"},
        {"999999999999.99",
         "dziewięćset dziewięćdziesiąt dziewięć miliardów dziewięćset dziewięćdziesiąt dziewięć milionów dziewięćset "
         "dziewięćdziesiąt dziewięć tysięcy dziewięćset dziewięćdziesiąt dziewięć złotych 99/100"},
        {"2000000000000", "dwa biliony złotych 00/100"},
        {"-100.5", "minus sto złotych 50/100"},
        // Rounded to grosze first, half away from zero.
        {"10.005", "dziesięć złotych 01/100"},
        {"1.999", "dwa złote 00/100"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(KwotaSlownie(Liczba::zTekstu(p.kwota)), p.slownie) << p.kwota;
}

TEST(KwotaSlownie, PozaZakresemJestBledem)
{
    // Fifteen whole digits are the most that can be put into words; 10^15 would need a group above
    // "biliony" and throws.
    EXPECT_NO_THROW(KwotaSlownie(Liczba::zTekstu("999999999999999.99")));
    EXPECT_THROW(KwotaSlownie(Liczba::zTekstu("1000000000000000")), BladLiczby);
}

}   // namespace
