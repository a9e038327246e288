// Cells of delimited files read as field values: the dates and amounts banks write, and the
// texts that must be refused rather than guessed.

#include "host/tables/komorka_dsv.h"

#include <gtest/gtest.h>

namespace {

const OpisPola Kwota{"KWOTA", Typ::Liczba, 15, 2};
const OpisPola Kurs{"KURS", Typ::Liczba, 12, 6};
const OpisPola Dzien{"DATA", Typ::Data};
const OpisPola Znacznik{"CZY_VAT", Typ::Logiczna};

struct Przypadek {
    const OpisPola& pole;
    const char* komorka;
    const char* wynik;                  // the value shown (Wartosc::pokaz), or nullptr when the cell is an error
    const char* powod = "niepoprawn";   // part of the error's message
};

TEST(KomorkaDsv, DatyKwotyIZnaczniki)
{
    const Przypadek przypadki[] = {
        {Dzien, "2026-02-03", "03-02-2026"},
        {Dzien, "03.02.2026", "03-02-2026"},
        {Dzien, " 03-02-2026 ", "03-02-2026"},
        {Dzien, "20260203", "03-02-2026"},
        {Dzien, "2026-02-03 14:05:00", "03-02-2026"},
        {Dzien, "", ""},
        {Dzien, "2026-02-30", nullptr},
        {Dzien, "3.2.2026", nullptr},
        {Dzien, "2026-02-03 rano", nullptr},
        {Dzien, "Saldo", nullptr},
        {Kwota, "-400,00", "-400"},
        {Kwota, "+6600.00", "6600"},
        {Kwota, "-10", "-10"},
        {Kwota, "2 000,00 PLN", "2000"},
        {Kwota, "2\u00A0000,50\u00A0zł", "2000.5"},
        {Kwota, "\u22121\u202F234\u202F567,89", "-1234567.89"},
        {Kwota, "- 12,5 pln", "-12.5"},
        // Only the currency the amounts are kept in may follow them: another one, or any other
        // letters, make no amount.
        {Kwota, "- 12,5 EUR", nullptr, "kwota w walucie EUR, a oczekiwano PLN"},
        {Kwota, "12,00 USD", nullptr, "kwota w walucie USD"},
        {Kwota, "12,00USD", nullptr, "kwota w walucie USD"},
        {Kwota, "1x", nullptr},
        {Kwota, "12abc", nullptr},
        {Kwota, "7 dni", nullptr},
        {Kwota, "5 zł zł", nullptr},
        {Kwota, "", "0"},
        {Kwota, "1.000,00", nullptr, "kropka i przecinek"},
        {Kwota, "1,234", nullptr, "tysiące"},
        {Kwota, "1.000", nullptr, "tysiące"},
        {Kwota, "12,345", nullptr, "tysiące"},
        {Kwota, "12,3456", nullptr, "więcej miejsc po przecinku niż 2"},
        {Kwota, "1234,567", nullptr, "więcej miejsc"},
        {Kwota, "12,5000", "12.5"},
        {Kwota, "1 23,00", nullptr, "grupy cyfr"},
        {Kwota, "1234 567", nullptr, "grupy cyfr"},
        {Kwota, "12,50 złotych", nullptr},
        {Kwota, "PLN", nullptr},
        {Kwota, "-", nullptr},
        {Kwota, "1e3", nullptr},
        {Kwota, "99999999999999999999999999999999999999999", nullptr},
        {Kurs, "4,123", "4.123"},
        {Znacznik, "T", ".T."},
        {Znacznik, "nie", ".F."},
        {Znacznik, "", ".F."},
        {Znacznik, "może", nullptr},
    };
    for (const auto& p : przypadki) {
        const OdczytKomorki o = OdczytajKomorke(p.pole, p.komorka);
        if (!p.wynik) {
            EXPECT_FALSE(o.poprawny()) << p.komorka << " read as " << o.wartosc.pokaz();
            EXPECT_NE(o.blad.find(p.powod), std::string::npos) << o.blad;
            continue;
        }
        ASSERT_TRUE(o.poprawny()) << p.komorka << ": " << o.blad;
        EXPECT_EQ(o.wartosc.typ(), p.pole.typ) << p.komorka;
        EXPECT_EQ(o.wartosc.pokaz(), p.wynik) << p.komorka;
        EXPECT_EQ(o.pusta, std::string_view(p.komorka).empty()) << p.komorka;
    }
}

// An amount of a foreign-currency account may be followed by that currency alone.
TEST(KomorkaDsv, KwotaWWalucieKonta)
{
    const struct {
        const char* waluta;
        const char* komorka;
        const char* wynik;   // nullptr: an error
    } przypadki[] = {
        {"EUR", "-30,00 EUR", "-30"},  {"EUR", "-30,00 eur", "-30"}, {"EUR", "30,00", "30"},
        {"EUR", "30,00 PLN", nullptr}, {"EUR", "30,00 zł", nullptr}, {"PLN", "30,00 zł", "30"},
        {"PLN", "30,00 EUR", nullptr}, {" ", "30,00 PLN", "30"},
    };
    for (const auto& p : przypadki) {
        const OdczytKomorki o = OdczytajKomorke(Kwota, p.komorka, p.waluta);
        if (!p.wynik) {
            EXPECT_FALSE(o.poprawny()) << p.komorka << " read as " << o.wartosc.pokaz();
            continue;
        }
        ASSERT_TRUE(o.poprawny()) << p.komorka << ": " << o.blad;
        EXPECT_EQ(o.wartosc.pokaz(), p.wynik) << p.komorka;
    }
}

TEST(KomorkaDsv, TekstBezOtaczajacychOdstepowZWnetrzemJakWPliku)
{
    const OpisPola opis{"OPIS", Typ::Tekst, 100};
    const OdczytKomorki o = OdczytajKomorke(opis, "  Zapłata  za \"FV 1\"\nlinia 2 \u00A0");
    ASSERT_TRUE(o.poprawny());
    EXPECT_EQ(o.wartosc.tekst(), "Zapłata  za \"FV 1\"\nlinia 2");
}

}   // namespace
