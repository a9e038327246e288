// An amount with its currency: figures of one currency add up and compare, figures of two
// never meet in silence, and conversion to złoty rounds once.

#include "host/ledger/kwota.h"

#include <gtest/gtest.h>

namespace {

Liczba L(const char* t)
{
    return Liczba::zTekstu(t);
}

TEST(Kwota, WalutaZapisanaTakJakTabeleJaTrzymaja)
{
    struct Przypadek {
        const char* zapisana;
        const char* waluta;
        const char* tekst;
    } const przypadki[] = {
        {"", "PLN", "1 234,50 zł"},     {"PLN", "PLN", "1 234,50 zł"},   {" pln", "PLN", "1 234,50 zł"},
        {"EUR", "EUR", "1 234,50 EUR"}, {"eur ", "EUR", "1 234,50 EUR"}, {"CHF", "CHF", "1 234,50 CHF"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zapisana);
        const Kwota k(L("1234.5"), p.zapisana);
        EXPECT_EQ(k.waluta(), p.waluta);
        EXPECT_EQ(k.tekst(), p.tekst);
        EXPECT_EQ(k.krajowa(), std::string(p.waluta) == "PLN");
    }
    EXPECT_THROW(Kwota(L("1"), "EURO"), BladWaluty);
}

TEST(Kwota, JednaWalutaLiczySieRozneNigdy)
{
    const Kwota eur(L("100.10"), "EUR");
    const Kwota eur2(L("0.90"), "eur");
    EXPECT_EQ(eur + eur2, Kwota(L("101"), "EUR"));
    EXPECT_EQ(eur - eur2, Kwota(L("99.20"), "EUR"));
    EXPECT_LT(eur2, eur);
    EXPECT_EQ(-eur, Kwota(L("-100.10"), "EUR"));
    EXPECT_EQ(eur * Liczba(-1), -eur);

    const Kwota zl = Kwota::zl(L("100.10"));
    EXPECT_THROW((void)(eur + zl), BladWaluty);
    EXPECT_THROW((void)(eur - zl), BladWaluty);
    EXPECT_THROW((void)(eur == zl), BladWaluty) << "100,10 EUR is not 100,10 zł";
    EXPECT_THROW((void)(eur < zl), BladWaluty);

    // The start of a sum takes the currency of what it meets.
    Kwota suma;
    EXPECT_TRUE(suma.bezWaluty());
    suma += eur;
    suma += eur2;
    EXPECT_EQ(suma, Kwota(L("101"), "EUR"));
    EXPECT_THROW(suma += zl, BladWaluty);
    EXPECT_EQ(Kwota(), Kwota(L("0"), "EUR"));
}

TEST(Kwota, WZlotychPoKursieZaokraglaRaz)
{
    struct Przypadek {
        const char* kwota;
        const char* waluta;
        const char* kurs;
        const char* zl;
    } const przypadki[] = {
        {"100", "EUR", "4.3215", "432.15"},
        {"0.01", "EUR", "4.2549", "0.04"},     // 0.042549 rounds half away from zero
        {"-33.33", "EUR", "4.5", "-149.99"},   // -149.985
        {"100", "HUF", "0.011512", "1.15"},
        {"10.01", "EUR", "0", "10.01"},   // no rate: unconverted, never worth nothing
        {"10.01", "", "4", "10.01"},      // the home currency converts to itself
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.kwota) + " " + p.waluta + " @ " + p.kurs);
        const Kwota w = Kwota(L(p.kwota), p.waluta).wZlotych(L(p.kurs));
        EXPECT_TRUE(w.krajowa());
        EXPECT_EQ(w, Kwota::zl(L(p.zl)));
    }
    // A sum of converted parts may differ from the converted sum by a grosz: the figure is
    // converted once, where it is shown or stored, not part by part.
    const Kwota a(L("0.01"), "EUR");
    EXPECT_EQ((a + a + a).wZlotych(L("4.2549")), Kwota::zl(L("0.13")));
    EXPECT_EQ(a.wZlotych(L("4.2549")) + a.wZlotych(L("4.2549")) + a.wZlotych(L("4.2549")), Kwota::zl(L("0.12")));
}

}   // namespace
