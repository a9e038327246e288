#include "host/values/tekst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(Tekst, DlugosciIPozycjeLiczaZnaki)
{
    EXPECT_EQ(DlugoscZnakow(""), 0U);
    EXPECT_EQ(DlugoscZnakow("Łódź"), 4U);
    EXPECT_EQ(DlugoscZnakow("a€𝄞b"), 4U);
    EXPECT_EQ(Obetnij("Łódź", 2), "Łó");
    EXPECT_EQ(Obetnij("Łódź", 0), "");
    EXPECT_EQ(Obetnij("Łódź", 10), "Łódź");
    EXPECT_EQ(Podciag("Zażółć gęślą", 2, 4), "żółć");
    EXPECT_EQ(Podciag("Zażółć gęślą", 7), "gęślą");
    EXPECT_EQ(Podciag("Zażółć", 6), "");
    EXPECT_EQ(Podciag("Zażółć", 60, 2), "");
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
    EXPECT_EQ(Wielkie("a\xffz"), "A\uFFFDZ");
}

TEST(Tekst, UsuwaZnakiDiakrytyczne)
{
    EXPECT_EQ(BezDiakrytykow("Łódź"), "Lodz");
    EXPECT_EQ(BezDiakrytykow("ZAŻÓŁĆ gęślą jaźń"), "ZAZOLC gesla jazn");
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
        EXPECT_EQ(PorownajPolsku(porzadek[i], porzadek[i]), 0);
        for (std::size_t j = i + 1; j < porzadek.size(); ++j) {
            EXPECT_LT(PorownajPolsku(porzadek[i], porzadek[j]), 0) << porzadek[i] << " < " << porzadek[j];
            EXPECT_GT(PorownajPolsku(porzadek[j], porzadek[i]), 0) << porzadek[j] << " > " << porzadek[i];
        }
    }
    // Texts the collator holds equal are ordered by their bytes, so only equal texts are equal.
    const std::string zlozone = "\u0105", rozlozone = "a\u0328";
    EXPECT_NE(PorownajPolsku(zlozone, rozlozone), 0);
    EXPECT_EQ(PorownajPolsku(zlozone, rozlozone), -PorownajPolsku(rozlozone, zlozone));
    EXPECT_LT(PorownajPolsku(rozlozone, zlozone), 0);   // 'a' < 0xC4
    EXPECT_NE(PorownajPolsku("a\x01", "a"), 0);
}

}   // namespace

TEST(Tekst, ASplitDzieliNaKawalkiMiedzySeparatorami)
{
    EXPECT_EQ(ASplit("a;;bc;", ";"), (std::vector<std::string>{"a", "", "bc", ""}));
    EXPECT_EQ(ASplit("", ";"), (std::vector<std::string>{""}));
    EXPECT_EQ(ASplit("PL61 1090=>PL27 1140", "=>"), (std::vector<std::string>{"PL61 1090", "PL27 1140"}));
}
