/*
 * Pins down the text helpers, which take UTF-8 byte strings but count, cut and pad in whole
 * characters. Most cases are literal pairs of input and expected text. The Polish ordering is
 * checked twice: first against a hand-written list, then against ICU's own Polish collator on
 * random texts. The tests share no state, so they can run in any order.
 */
#include "host/values/tekst.h"

#include <gtest/gtest.h>
#include <unicode/ucol.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(Tekst, DlugosciIPozycjeLiczaZnaki)
{
    EXPECT_EQ(DlugoscZnakow(""), 0U);
    EXPECT_EQ(DlugoscZnakow("Łódź"), 4U);
    // The text has 1 + 3 + 4 + 1 = 9 bytes but 4 code points; the clef counts once although UTF-16
    // would need two units for it.
    EXPECT_EQ(DlugoscZnakow("a€𝄞b"), 4U);
    EXPECT_EQ(Obetnij("Łódź", 2), "Łó");
    EXPECT_EQ(Obetnij("Łódź", 0), "");
    EXPECT_EQ(Obetnij("Łódź", 10), "Łódź");
    // Positions start at 0, so 2 is "ż" and four characters run to the end of the word.
    EXPECT_EQ(Podciag("Zażółć gęślą", 2, 4), "żółć");
    EXPECT_EQ(Podciag("Zażółć gęślą", 7), "gęślą");
    // Position 6 is one past the last character; it gives an empty text, as does a start far
    // beyond the end, and neither throws.
    EXPECT_EQ(Podciag("Zażółć", 6), "");
    EXPECT_EQ(Podciag("Zażółć", 60, 2), "");
    // The width is exact in characters: a shorter text gets spaces, a longer one is cut. "Łódź"
    // has 7 bytes, so a byte count would cut it here instead of adding two spaces.
    EXPECT_EQ(Fill("Łódź", 6), "Łódź  ");
    EXPECT_EQ(Fill("Łódź", 3), "Łód");
    EXPECT_EQ(Fill("", 2), "  ");
    EXPECT_EQ(DlugoscZnakow(Fill("ąę€", 5)), 5U);
}

TEST(Tekst, PrzycinaSpacje)
{
    EXPECT_EQ(PrzytnijPrawo("  ala ma  "), "  ala ma");
    EXPECT_EQ(PrzytnijLewo("  ala ma  "), "ala ma  ");
    EXPECT_EQ(Przytnij("  ala ma  "), "ala ma");
    EXPECT_EQ(Przytnij("\tala\t"), "\tala\t");   // only a space is a blank
    for (const char* t : {"", "    "}) {
        EXPECT_EQ(PrzytnijPrawo(t), "");
        EXPECT_EQ(PrzytnijLewo(t), "");
        EXPECT_EQ(Przytnij(t), "");
    }
}

TEST(Tekst, WielkieIMaleLitery)
{
    EXPECT_EQ(Wielkie("zażółć gęślą jaźń, 12 kg!"), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ, 12 KG!");
    EXPECT_EQ(Male("ZAŻÓŁĆ GĘŚLĄ JAŹŃ, 12 KG!"), "zażółć gęślą jaźń, 12 kg!");
    EXPECT_EQ(Wielkie("ąćęłńóśźż"), "ĄĆĘŁŃÓŚŹŻ");
    EXPECT_EQ(Male("ĄĆĘŁŃÓŚŹŻ"), "ąćęłńóśźż");
    // Beyond Polish letters the Unicode rules apply.
    EXPECT_EQ(Wielkie("Müller straße čř"), "MÜLLER STRASSE ČŘ");
    EXPECT_EQ(Male("ÉCOLE ĄŽ"), "école ąž");
    // A byte that is not UTF-8 becomes U+FFFD and does not stop the conversion: the letters on
    // both sides are still raised.
    EXPECT_EQ(Wielkie("a\xffz"), "A\uFFFDZ");
}

TEST(Tekst, UsuwaZnakiDiakrytyczne)
{
    // Unicode gives "Ł" no decomposition into "L" and a mark, so dropping combining marks alone
    // would leave it unchanged.
    EXPECT_EQ(BezDiakrytykow("Łódź"), "Lodz");
    EXPECT_EQ(BezDiakrytykow("ZAŻÓŁĆ gęślą jaźń"), "ZAZOLC gesla jazn");
    // The last word is a plain "e" followed by a combining accent, which must go just as the
    // precomposed forms do.
    EXPECT_EQ(BezDiakrytykow("Müller, Škoda, café, e\u0301"), "Muller, Skoda, cafe, e");
    EXPECT_EQ(BezDiakrytykow("€ 100"), "€ 100");
}

TEST(Tekst, SprawdzaINaprawiaUtf8)
{
    struct Przypadek {
        std::string bajty;
        bool poprawny;
        std::string naprawiony;
    };
    const std::string R = "\uFFFD";
    // The number of replacement characters matters. A valid beginning of a sequence is replaced as
    // one piece, so E2 82 gives one. In E0 80 AF the 80 cannot follow E0, so each of the three
    // bytes is a piece of its own.
    const Przypadek przypadki[] = {
        {"Łódź €𝄞", true, "Łódź €𝄞"},
        {"\uFFFD", true, "\uFFFD"},
        {"a\x80z", false, "a" + R + "z"},
        {"\xC3", false, R},                           // cut at the end
        {"\xC0\xAF", false, R + R},                   // overlong
        {"\xE0\x80\xAF", false, R + R + R},           // overlong, three bytes
        {"\xED\xA0\x80", false, R + R + R},           // a surrogate
        {"\xF4\x90\x80\x80", false, R + R + R + R},   // above U+10FFFF
        {"\xE2\x82x", false, R + "x"},                // a cut sequence is one piece
        {"\xF0\x9D\x84Z", false, R + "Z"},
        {"\xFF\xFE", false, R + R},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(PoprawnyUtf8(p.bajty), p.poprawny) << p.naprawiony;
        EXPECT_EQ(NaprawUtf8(p.bajty), p.naprawiony);
        EXPECT_TRUE(PoprawnyUtf8(NaprawUtf8(p.bajty)));
    }
}

TEST(Tekst, PorzadekPolskiegoAlfabetu)
{
    // clang-format off
    const std::vector<std::string> porzadek = {
        "", "1", "a", "A", "ą", "Ą", "b", "c", "ć", "Ćma", "d", "e", "ę", "Kowalski", "Kowalski Jan", "Lodz",
        "Lublin", "Łódź", "n", "ń", "o", "Opole", "ó", "Ósemka", "p", "s", "ś", "Zebra", "Źdźbło", "Żaba",
    };
    // clang-format on
    for (std::size_t i = 0; i < porzadek.size(); ++i) {
        // Every pair is compared in both directions, not just neighbours, so an order that is not
        // transitive fails too. The list is strictly ascending: small letters precede their
        // capitals, and "ó" comes after "Opole" because it is a separate letter.
        EXPECT_EQ(PorownajPolsku(porzadek[i], porzadek[i]), 0);
        for (std::size_t j = i + 1; j < porzadek.size(); ++j) {
            EXPECT_LT(PorownajPolsku(porzadek[i], porzadek[j]), 0) << porzadek[i] << " < " << porzadek[j];
            EXPECT_GT(PorownajPolsku(porzadek[j], porzadek[i]), 0) << porzadek[j] << " > " << porzadek[i];
        }
    }
    // Texts the collator holds equal are ordered by their bytes, so only equal texts are equal.
    const std::string zlozone = "\u0105";
    const std::string rozlozone = "a\u0328";
    EXPECT_NE(PorownajPolsku(zlozone, rozlozone), 0);
    EXPECT_EQ(PorownajPolsku(zlozone, rozlozone), -PorownajPolsku(rozlozone, zlozone));
    EXPECT_LT(PorownajPolsku(rozlozone, zlozone), 0);   // 'a' < 0xC4
    // The collator ignores the control character, so the texts tie and only the byte comparison,
    // by length, tells them apart.
    EXPECT_NE(PorownajPolsku("a\x01", "a"), 0);
}

// The comparison takes a short cut for texts that differ first in plain ASCII characters; the
// order must still be the collator's, ties by bytes, for every kind of text.
TEST(Tekst, PorzadekPolskiTakiJakKolatoraDlaKazdegoTekstu)
{
    UErrorCode blad = U_ZERO_ERROR;
    UCollator* kolator = ucol_open("pl", &blad);
    ASSERT_FALSE(U_FAILURE(blad));
    // The reference result, always -1, 0 or 1. The collator decides first; on a tie the common
    // bytes are compared as unsigned, and then the shorter text goes first: "a" against "a\x01"
    // gives -1.
    const auto wzor = [&](const std::string& a, const std::string& b) {
        const auto r = ucol_strcollUTF8(kolator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                        static_cast<int32_t>(b.size()), &blad);
        if (r != UCOL_EQUAL)
            return r == UCOL_LESS ? -1 : 1;
        const int c = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
        return c != 0 ? (c < 0 ? -1 : 1) : a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
    };
    // Letters of both cases, digits, blanks, punctuation, an ignored control character, Polish
    // letters precomposed and as a letter with a combining ogonek.
    const std::vector<std::string> znaki = {"a",    "A",      "b",      "B",      "c",      "l",      "L",     "z", "Z",
                                            "0",    "1",      "9",      " ",      "\t",     "-",      "/",     ".", "_",
                                            "\x01", "\u0105", "\u0104", "\u0142", "\u017c", "\u0328", "\u00e9"};
    // The fixed seed makes the same texts on every run, so a failure can be repeated.
    std::mt19937 los(20240611);
    // Half of the texts share a prefix, which moves the first difference deeper into the text;
    // zero to four random pieces follow.
    const auto tekst = [&] {
        std::string t = los() % 2 ? "FV/2019/" : "";
        for (auto n = los() % 5; n > 0; --n)
            t += znaki[los() % znaki.size()];
        return t;
    };
    for (int i = 0; i < 20000; ++i) {
        const std::string a = tekst();
        // In one case of four, b is a with one more piece. An added combining ogonek can then turn
        // a's final "a" into "ą", so the difference is not merely one of length.
        const std::string b = los() % 4 ? tekst() : a + znaki[los() % znaki.size()];
        ASSERT_EQ(PorownajPolsku(a, b), wzor(a, b)) << '"' << a << "\" vs \"" << b << '"';
    }
    ucol_close(kolator);
}

// The noun of a count takes the form Polish gives that count.
TEST(Tekst, LiczebnikOdmieniaRzeczownik)
{
    // Only 1 takes the first form. A last digit of 2 to 4 takes the second unless the last two
    // digits are 12 to 14, so 112 takes the third and 1024 the second. The rest, 0 and 21
    // included, take the third.
    const struct {
        long long n;
        const char* tekst;
    } przypadki[] = {{0, "0 wierszy"},   {1, "1 wiersz"},      {2, "2 wiersze"},      {4, "4 wiersze"},
                     {5, "5 wierszy"},   {12, "12 wierszy"},   {14, "14 wierszy"},    {21, "21 wierszy"},
                     {22, "22 wiersze"}, {112, "112 wierszy"}, {1024, "1024 wiersze"}};
    for (const auto& p : przypadki)
        EXPECT_EQ(Liczebnik(p.n, "wiersz", "wiersze", "wierszy"), p.tekst) << p.n;
}

}   // namespace

TEST(Tekst, ASplitDzieliNaKawalkiMiedzySeparatorami)
{
    // Three separators give four pieces; empty ones are kept, also at the end.
    EXPECT_EQ(ASplit("a;;bc;", ";"), (std::vector<std::string>{"a", "", "bc", ""}));
    // An empty text gives one empty piece, not an empty list.
    EXPECT_EQ(ASplit("", ";"), (std::vector<std::string>{""}));
    // The separator is matched as a whole string.
    EXPECT_EQ(ASplit("PL61 1090=>PL27 1140", "=>"), (std::vector<std::string>{"PL61 1090", "PL27 1140"}));
}
