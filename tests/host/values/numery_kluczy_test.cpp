// Dense numbers for keys: the same key keeps its number, parts of a key never run into each other,
// and the table grows and empties without losing a key.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/values/numery_kluczy.h"

TEST(NumeryKluczy, KluczeZCzesciGdyTabelaRosnieIPoOproznieniu)
{
    NumeryKluczy numery;
    KluczZCzesci k;
    const auto numer = [&](const std::string& a, const std::string& b, int n) {
        k.wyczysc();
        return numery.numer(k.czesc(a).czesc(b).liczba(n).widok());
    };
    for (int runda = 0; runda < 2; ++runda) {
        // "ab" + "c" and "a" + "bc" are two keys, and so are the same texts on another day.
        EXPECT_EQ(numer("ab", "c", 1), std::make_pair(0U, true));
        EXPECT_EQ(numer("a", "bc", 1), std::make_pair(1U, true));
        EXPECT_EQ(numer("a", "bc", 2), std::make_pair(2U, true));
        for (int i = 0; i < 5000; ++i)
            EXPECT_EQ(numer("Firma " + std::to_string(i), "", i), std::make_pair(3U + i, true));
        EXPECT_EQ(numer("ab", "c", 1), std::make_pair(0U, false));
        EXPECT_EQ(numer("Firma 4321", "", 4321), std::make_pair(3U + 4321, false));
        const std::string_view klucz = numery.klucz(1);
        EXPECT_EQ(KluczZCzesci::czesc(klucz, 0), "a");
        EXPECT_EQ(KluczZCzesci::czesc(klucz, 1), "bc");
        EXPECT_EQ(numery.size(), 5003U);
        // A look-up finds what was numbered and adds nothing.
        k.wyczysc();
        EXPECT_EQ(numery.znajdz(k.czesc("Firma 17").czesc("").liczba(17).widok()), std::optional(20U));
        k.wyczysc();
        EXPECT_EQ(numery.znajdz(k.czesc("Firma 17").czesc("").liczba(18).widok()), std::nullopt);
        EXPECT_EQ(numery.size(), 5003U);
        numery.wyczysc();
    }
}
