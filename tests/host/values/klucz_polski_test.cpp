#include "host/values/klucz_polski.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "host/values/tekst.h"

namespace {

int znak(int n)
{
    return (n > 0) - (n < 0);
}

// The keys' byte order, the shorter first when one begins the other.
int porownajKlucze(const std::string& a, const std::string& b)
{
    return znak(a.compare(b));
}

// Sorting by keys must give exactly the order the lists showed when they compared texts: every
// pair of these texts orders the same both ways.
TEST(KluczPolski, KolejnoscKluczyJakPorownaniaTekstow)
{
    // clang-format off
    const std::vector<std::string> teksty = {
        "", " ", "  a", "a", "A", "a ", "a b", "a-b", "a_b", "a/b", "a.b", "ab", "aB", "AB", "Ab",
        "ą", "Ą", "ąb", "a\u0328", "\u0105\u0328", "b", "c", "ć", "Ć", "ĆMA", "ćma", "e", "ę", "Ę", "l",
        "ł", "Ł", "Lodz", "lodz", "Łódź", "ŁÓDŹ", "łódź", "n", "ń", "o", "ó", "Ó", "s", "ś", "Ś", "z", "ź",
        "ż", "Ź", "Ż", "Żaba", "ŻABA", "Źdźbło", "0", "00", "01", "1", "10", "2", "9", "09", "1 000",
        "FV/1/01/2026", "FV/10/01/2026", "FV/2/01/2026", "F/2026/000001", "KOR/2026/000001",
        "é", "É", "e\u0301", "école", "Ecole", "ü", "ß", "ss", "æ", "ae", "ø", "Å", "\u212b",
        "a\x01", ("\x01" "a"), "a\tb", "a\u00adb", "ab\x01", "中", "中文", "😀", "\xff", "a\xc3", "a\xc3z",
        std::string("a\0b", 3), std::string("a\0", 2), std::string("\0", 1),
    };
    // clang-format on
    std::vector<std::string> klucze;
    klucze.reserve(teksty.size());
    for (const auto& t : teksty)
        klucze.push_back(KluczPolski(t));
    for (std::size_t i = 0; i < teksty.size(); ++i)
        for (std::size_t j = 0; j < teksty.size(); ++j)
            ASSERT_EQ(porownajKlucze(klucze[i], klucze[j]), znak(PorownajPolsku(teksty[i], teksty[j])))
                << '"' << teksty[i] << "\" vs \"" << teksty[j] << '"';
}

// Texts made at random of the characters that are weighed by table, of others that the collator
// weighs, of those it ignores, of zero bytes and of broken bytes, the keys of two fields joined
// one after the other: the joined keys order by the first field, then by the second.
TEST(KluczPolski, KluczeDowolnychTekstowIZlaczonychPol)
{
    const std::vector<std::string> znaki = {"a",
                                            "A",
                                            "b",
                                            "z",
                                            "Z",
                                            "0",
                                            "9",
                                            " ",
                                            "-",
                                            "/",
                                            ".",
                                            "\u0105",
                                            "\u0104",
                                            "\u0142",
                                            "\u0141",
                                            "\u00f3",
                                            "\u017c",
                                            "\u017a",
                                            "\u0328",
                                            "\u0301",
                                            "\u00e9",
                                            "\u00df",
                                            "\x01",
                                            "\t",
                                            "\u00ad",
                                            "\u4e2d",
                                            "\xc3",
                                            "~",
                                            std::string(1, '\0')};
    std::mt19937 los(20260611);
    const auto tekst = [&] {
        std::string t;
        for (auto n = los() % 5; n > 0; --n)
            t += znaki[los() % znaki.size()];
        return t;
    };
    for (int i = 0; i < 20000; ++i) {
        const std::string a1 = tekst();
        const std::string a2 = tekst();
        const std::string b1 = los() % 3 ? tekst() : a1;
        const std::string b2 = tekst();
        std::string ka = KluczPolski(a1);
        std::string kb = KluczPolski(b1);
        ASSERT_EQ(porownajKlucze(ka, kb), znak(PorownajPolsku(a1, b1))) << '"' << a1 << "\" vs \"" << b1 << '"';
        DopiszKluczPolski(a2, ka);
        DopiszKluczPolski(b2, kb);
        const int wzor = a1 != b1 ? znak(PorownajPolsku(a1, b1)) : znak(PorownajPolsku(a2, b2));
        ASSERT_EQ(porownajKlucze(ka, kb), wzor)
            << '"' << a1 << "\"+\"" << a2 << "\" vs \"" << b1 << "\"+\"" << b2 << '"';
        // Byte keys, as dates have, join the same way and order as the texts' bytes do.
        std::string ba;
        std::string bb;
        DopiszKluczBajtow(a1, ba);
        DopiszKluczBajtow(a2, ba);
        DopiszKluczBajtow(b1, bb);
        DopiszKluczBajtow(b2, bb);
        ASSERT_EQ(porownajKlucze(ba, bb), znak(a1 != b1 ? a1.compare(b1) : a2.compare(b2)));
    }
}

}   // namespace
