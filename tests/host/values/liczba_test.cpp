/*
 * Checks decimal numbers kept as a signed 128-bit mantissa with a scale of 0 to 18 places. Text is
 * read into that form, worked on and written back, so most expectations compare text and thereby
 * fix the digits and the dropped trailing zeros as well as the value. Results that need more than
 * 18 places are rounded half away from zero, and a value that cannot fit throws BladLiczby.
 * Comparison goes by value, whatever the scale of the two sides.
 */
#include "host/values/liczba.h"

#include <gtest/gtest.h>

namespace {

// Test values are given as text because a floating-point literal such as 0.1 would already be
// inexact.
Liczba L(const char* t)
{
    return Liczba::zTekstu(t);
}

TEST(Liczba, CzytaTekstWPolskimIZwyklymZapisie)
{
    struct Przypadek {
        const char* wejscie;
        const char* tekst;
    };
    // The 39-digit entry is 2^127 - 1, the largest mantissa. In the last row the digits past the
    // 18th are 4999, below half, so the text rounds down; rounding one digit at a time would carry
    // upwards and wrongly end in 679.
    const Przypadek przypadki[] = {
        {"1234,56", "1234.56"},
        {"-1234.56", "-1234.56"},
        {"+7", "7"},
        {"2 000,00", "2000"},
        {"2\u00a0000,00", "2000"},
        {"1\u202f234\u202f567,5", "1234567.5"},
        {"  12,5  ", "12.5"},
        {"\u00a0-3\u00a0", "-3"},
        {"0,000", "0"},
        {"-0", "0"},
        {".5", "0.5"},
        {"5.", "5"},
        {"007", "7"},
        {"170141183460469231731687303715884105727", "170141183460469231731687303715884105727"},
        // Past 18 places the text is rounded half away from zero.
        {"0.1234567890123456785", "0.123456789012345679"},
        {"-0.1234567890123456784999", "-0.123456789012345678"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(L(p.wejscie).tekst(), p.tekst) << p.wejscie;
}

TEST(Liczba, OdrzucaTekstNieBedacyLiczba)
{
    // A space may stand between digits only singly and before the decimal mark, so "2  000" and
    // "1,5 0" both fail. Each text must be refused the same way by the throwing and the
    // non-throwing reader.
    for (const char* t : {"", "   ", "1,2,3", "1.2,3", "abc", "1e3", "-", "+", ",", "12a", "1 2 3 ,", "--1", "1-",
                          "2  000", "1,5 0", "0x10", "1\t\t2"}) {
        EXPECT_THROW(Liczba::zTekstu(t), BladLiczby) << '"' << t << '"';
        EXPECT_FALSE(Liczba::sprobuj(t)) << '"' << t << '"';
    }
    // This is 2^127, one more than the largest mantissa.
    EXPECT_THROW(Liczba::zTekstu("170141183460469231731687303715884105728"), BladLiczby);
    EXPECT_FALSE(Liczba::sprobuj("170141183460469231731687303715884105728"));
    EXPECT_EQ(Liczba::sprobuj("3,25"), Liczba::zMantysy(325, 2));
}

TEST(Liczba, DzialaniaSaDokladne)
{
    struct Przypadek {
        const char *a, *b, *suma, *roznica, *iloczyn, *iloraz;
    };
    // Columns after the operands are sum, difference, product and quotient. The product
    // 0.000000000000000001 * 0.5 is exactly half of the last place and rounds up to a whole one,
    // while 0.000000001 * 0.0000000004 is under half and becomes 0.
    const Przypadek przypadki[] = {
        {"0.1", "0.2", "0.3", "-0.1", "0.02", "0.5"},
        {"1234.56", "-0.01", "1234.55", "1234.57", "-12.3456", "-123456"},
        {"10", "4", "14", "6", "40", "2.5"},
        {"1", "3", "4", "-2", "3", "0.333333333333333333"},
        {"2", "3", "5", "-1", "6", "0.666666666666666667"},
        {"-2", "3", "1", "-5", "-6", "-0.666666666666666667"},
        {"0.000000000000000001", "0.5", "0.500000000000000001", "-0.499999999999999999", "0.000000000000000001",
         "0.000000000000000002"},
        // A product past 18 places is rounded there, half away from zero.
        {"0.000000001", "-0.0000000005", "0.0000000005", "0.0000000015", "-0.000000000000000001", "-2"},
        {"0.000000001", "0.0000000004", "0.0000000014", "0.0000000006", "0", "2.5"},
    };
    for (const auto& p : przypadki) {
        const Liczba a = L(p.a);
        const Liczba b = L(p.b);
        EXPECT_EQ((a + b).tekst(), p.suma) << p.a << " + " << p.b;
        EXPECT_EQ((a - b).tekst(), p.roznica) << p.a << " - " << p.b;
        EXPECT_EQ((a * b).tekst(), p.iloczyn) << p.a << " * " << p.b;
        EXPECT_EQ((a / b).tekst(), p.iloraz) << p.a << " / " << p.b;
    }
    Liczba x = 10;
    x += L("0.5");
    x -= 1;
    x *= 2;
    x /= 4;
    // Step by step: 10.5, 9.5, 19, 4.75.
    EXPECT_EQ(x, L("4.75"));
    EXPECT_EQ(-L("1.5"), L("-1.5"));
}

TEST(Liczba, WynikPonad128BitowPrzedZaokragleniemJestDokladny)
{
    // The exact products and dividends below pass 2^128; the results fit.
    const Liczba duza = L("100.000000000000000001");
    EXPECT_EQ((duza * L("100.000000000000000000")).tekst(), "10000.0000000000000001");
    // The mantissa is about 10^20, so its square is about 10^40, past 2^128 (about 3.4 * 10^38).
    // The intermediate therefore needs more than 128 bits, even though the rounded result fits
    // easily.
    EXPECT_EQ((duza * duza).tekst(), "10000.0000000000000002");
    EXPECT_EQ((L("99999999999999999999.999999999999999999") * L("1.000000000000000000")).tekst(),
              "99999999999999999999.999999999999999999");
    EXPECT_EQ((L("-12345678901234567890.123456789012345678") * L("0.000000000000000005")).tekst(),
              "-61.728394506172839451");
    EXPECT_EQ((L("100000000000000000000.000000000000000000") / L("3.000000000000000000")).tekst(),
              "33333333333333333333.333333333333333333");
    EXPECT_EQ((L("1.000000000000000000") / L("7.000000000000000000")).tekst(), "0.142857142857142857");
    // Each quotient is rounded to 18 places before the next division uses it. The exact value
    // 13000013/21 is 619048.238095238095238..., so the expected last digits include the error
    // carried from the two rounded quotients.
    EXPECT_EQ((Liczba(1000001) / 7 / (Liczba(3) / 13)).tekst(), "619048.238095238095857142");
    EXPECT_EQ((L("98765432109876543210.987654321098765432") / L("12345678901234567890.123456789012345678")).tekst(),
              "8.000000072900000663");
    // An exact sum that fits only without its trailing zeros.
    EXPECT_EQ((L("10000000000000000000000000000000000000") + L("0.50000000000000000000")).tekst(),
              "10000000000000000000000000000000000000.5");
    // A quotient too large for 18 places keeps as many as fit.
    EXPECT_EQ((L("1000000000000000000000") / 3).tekst(), "333333333333333333333.33333333333333333");
    EXPECT_EQ((L("1000000000000000000000") / 1).tekst(), "1000000000000000000000");
}

TEST(Liczba, PrzepelnienieJestBledem)
{
    // Clearing the top bit of an all-ones pattern gives 2^127 - 1.
    const Liczba maks = Liczba::zMantysy(~(static_cast<unsigned __int128>(1) << 127), 0);
    EXPECT_THROW(maks + 1, BladLiczby);
    // Subtracting 1 would still fit, because the lowest mantissa is -2^127; only 2 goes past it.
    EXPECT_THROW(-maks - 2, BladLiczby);
    EXPECT_THROW(maks * 2, BladLiczby);
    EXPECT_THROW(maks / L("0.5"), BladLiczby);
    // Holding the tenth would need a scale of 1 and ten times the mantissa. The sum throws and is
    // not rounded back to a whole number.
    EXPECT_THROW(maks + L("0.1"), BladLiczby);
    EXPECT_THROW(L("100000000000000000000.000000000000000001") * L("100000000000000000000.000000000000000001"),
                 BladLiczby);
    EXPECT_THROW(Liczba(1) / 0, BladLiczby);
    EXPECT_THROW(Liczba(0) / L("0.00"), BladLiczby);
    // The value has no fraction to lose, so this throw shows that the whole-number result has a
    // narrower range than the mantissa.
    EXPECT_THROW(maks.calkowita(), BladLiczby);
    EXPECT_THROW(maks.mantysaWSkali(1), BladLiczby);
    EXPECT_THROW(Liczba::zMantysy(1, 19), BladLiczby);
    EXPECT_THROW(Liczba::zMantysy(1, -1), BladLiczby);
    try {
        (void)(maks * maks);
        FAIL();
    } catch (const BladLiczby& e) {
        // The message is part of what is checked, so rewording it breaks this test.
        EXPECT_STREQ(e.what(), "Przekroczenie zakresu liczby");
    }
}

TEST(Liczba, PorownujeWartosciNiezaleznieOdSkali)
{
    EXPECT_EQ(L("1.50"), L("1.5"));
    EXPECT_EQ(L("0.000"), 0);
    EXPECT_NE(L("1.000000000000000001"), 1);
    EXPECT_LT(L("-2.5"), L("-2.49"));
    EXPECT_LT(L("1.999999999999999999"), 2);
    EXPECT_GT(L("0.01"), L("-100"));
    EXPECT_EQ(L("2") <=> L("2.000"), std::strong_ordering::equal);
    // Scaling the smaller scale up overflows: the magnitude decides.
    const Liczba duza = L("1000000000000000000000000000");
    // Bringing 10^27 to 18 places would take a mantissa of 10^45. The four checks cover both signs
    // and both operand orders, since the larger magnitude is the smaller number when both are
    // negative.
    const Liczba mala = L("0.000000000000000001");
    EXPECT_GT(duza, mala);
    EXPECT_LT(-duza, -mala);
    EXPECT_LT(mala, duza);
    EXPECT_GT(-mala, -duza);
}

TEST(Liczba, ZaokraglaOdZeraIObcina)
{
    struct Przypadek {
        const char* x;
        int miejsca;
        const char *zaokraglona, *obcieta;
    };
    // Negative places work left of the decimal point: -1250 at -2 is 12.5 hundreds, which rounds
    // away from zero to -1300 and cuts to -1200. Asking for more places than the number has adds
    // nothing, and a cut to zero leaves no minus sign.
    const Przypadek przypadki[] = {
        {"2.345", 2, "2.35", "2.34"},
        {"-2.345", 2, "-2.35", "-2.34"},
        {"2.344999", 2, "2.34", "2.34"},
        {"0.5", 0, "1", "0"},
        {"-0.5", 0, "-1", "0"},
        {"1.5", 5, "1.5", "1.5"},
        {"1234.5", -1, "1230", "1230"},
        {"1235", -1, "1240", "1230"},
        {"-1250", -2, "-1300", "-1200"},
        {"49.99", -2, "0", "0"},
        {"7", -40, "0", "0"},
        {"0.000000000000000005", 17, "0.00000000000000001", "0"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(L(p.x).zaokraglij(p.miejsca).tekst(), p.zaokraglona) << p.x << " " << p.miejsca;
        EXPECT_EQ(L(p.x).obetnij(p.miejsca).tekst(), p.obcieta) << p.x << " " << p.miejsca;
    }
    EXPECT_EQ(Zaokraglij(L("0.125")), L("0.13"));
    // Without an argument, rounding is to two places.
    EXPECT_EQ(L("0.125").zaokraglij().skala(), 2);
    EXPECT_EQ(L("-7.9").calkowita(), -7);
    // The result is the value times 10 to the given scale, rounded where places are lost (12.345
    // gives 1235) and filled with zeros where they are added (12.3 at 4 gives 123000).
    EXPECT_EQ(L("12.345").mantysaWSkali(2), 1235);
    EXPECT_EQ(L("-12.345").mantysaWSkali(2), -1235);
    EXPECT_EQ(L("12.3").mantysaWSkali(4), 123000);
    EXPECT_EQ(L("-3.2").bezwzgledna(), L("3.2"));
    EXPECT_EQ(L("-3.2").znak(), -1);
    EXPECT_EQ(L("0.00").znak(), 0);
    EXPECT_TRUE(L("0.00").zero());
}

TEST(Liczba, PiszePoPolskuIZwyczajnie)
{
    struct Przypadek {
        const char* x;
        int miejsca;
        const char *polski, *bezGrup, *zwykly;
    };
    // Rounding comes before the sign and the grouping are settled: -0.004 prints without a minus,
    // and -999999.995 grows to a seventh digit and so gains another group.
    const Przypadek przypadki[] = {
        {"1234.5", 2, "1 234,50", "1234,50", "1234.50"},
        {"-0.5", 2, "-0,50", "-0,50", "-0.50"},
        {"-0.004", 2, "0,00", "0,00", "0.00"},
        {"1234567.891", 2, "1 234 567,89", "1234567,89", "1234567.89"},
        {"-999999.995", 2, "-1 000 000,00", "-1000000,00", "-1000000.00"},
        {"123", 0, "123", "123", "123"},
        {"123456.5", 0, "123 457", "123457", "123457"},
        {"0.1", 4, "0,1000", "0,1000", "0.1000"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(L(p.x).polski(p.miejsca), p.polski) << p.x;
        EXPECT_EQ(L(p.x).polski(p.miejsca, false), p.bezGrup) << p.x;
        EXPECT_EQ(L(p.x).tekst(p.miejsca), p.zwykly) << p.x;
    }
    EXPECT_EQ(Liczba(0).tekst(), "0");
    EXPECT_EQ(L("-1234.50").tekst(), "-1234.5");
    EXPECT_EQ(L("0.000000000000000001").tekst(), "0.000000000000000001");
    // The lowest mantissa, -2^127, has no positive counterpart in a signed 128-bit type, so
    // writing it cannot rely on plain negation.
    EXPECT_EQ(Liczba::zMantysy(static_cast<__int128>(static_cast<unsigned __int128>(1) << 127), 0).tekst(),
              "-170141183460469231731687303715884105728");
    // What is written reads back the same.
    for (const char* t : {"1 234,50", "-0,000001", "987 654 321 987 654 321,123"})
        EXPECT_EQ(L(L(t).polski(6).c_str()), L(t)) << t;
}

}   // namespace
