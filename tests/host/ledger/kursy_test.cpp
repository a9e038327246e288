// Currencies and rates: the home currency, conversion, and the last rate before a day.

#include "host/ledger/kursy.h"

#include <gtest/gtest.h>

#include "host/ledger/waluta.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"

namespace {

TEST(Waluta, KrajowaIPrzeliczenie)
{
    // An empty or all-blank code counts as the home currency, and letter case and surrounding
    // blanks are ignored.
    for (const char* kod : {"", "   ", "PLN", "pln", " PLN "})
        EXPECT_TRUE(Waluta::krajowa(kod)) << '"' << kod << '"';
    // "PL" is foreign because the code must match whole, not by its beginning.
    for (const char* kod : {"EUR", "USD", "PL"})
        EXPECT_TRUE(Waluta::obca(kod)) << kod;
    EXPECT_EQ(Waluta::symbol(""), "zł");
    EXPECT_EQ(Waluta::symbol("EUR"), "EUR");

    EXPECT_EQ(Kursy::przelicz(L("10.005"), L("4.2"), "EUR"), L("42.02"));   // 42.021
    // The sign does not change the rounding: -42.021 loses the same 0.001 as its positive twin.
    EXPECT_EQ(Kursy::przelicz(L("-10.005"), L("4.2"), "EUR"), L("-42.02"));
    EXPECT_EQ(Kursy::przelicz(L("0.125"), L("1"), "EUR"), L("0.13"));   // half away from zero
    // A zero rate means no conversion, and the amount comes back as given, not even rounded to two
    // places. The home currency does the same whatever rate is passed.
    EXPECT_EQ(Kursy::przelicz(L("10.005"), L("0"), "EUR"), L("10.005"));
    EXPECT_EQ(Kursy::przelicz(L("10.005"), L("4.2"), "PLN"), L("10.005"));
}

class KursyZTabeli : public NaMagazynach {};

TEST_P(KursyZTabeli, OstatniKursPrzedDniem)
{
    // EUR has no rate for 4 and 5 March, which makes the gap. In order of currency and date, the
    // row before EUR's first is CHF's and the row before USD's is EUR's of 6 March, so a lookup
    // that steps back without checking the currency fails here.
    DopiszKurs("EUR", Data::zDnia(2026, 3, 2), L("4.30"), "41/A/NBP/2026");
    DopiszKurs("EUR", Data::zDnia(2026, 3, 3), L("4.31"), "42/A/NBP/2026");
    DopiszKurs("EUR", Data::zDnia(2026, 3, 6), L("4.35"), "45/A/NBP/2026");
    DopiszKurs("USD", Data::zDnia(2026, 3, 5), L("3.90"), "44/A/NBP/2026");
    DopiszKurs("CHF", Data::zDnia(2026, 3, 1), L("4.50"), "40/A/NBP/2026");
    struct Przypadek {
        const char* waluta;
        Data dzien;
        const char* kurs;   // nullptr: none
        Data data;
    };
    const Przypadek przypadki[] = {
        {"EUR", Data::zDnia(2026, 3, 3), "4.30", Data::zDnia(2026, 3, 2)},   // the day itself does not count
        {"EUR", Data::zDnia(2026, 3, 4), "4.31", Data::zDnia(2026, 3, 3)},
        {"EUR", Data::zDnia(2026, 3, 6), "4.31", Data::zDnia(2026, 3, 3)},   // over a gap
        {"EUR", Data::zDnia(2027, 1, 1), "4.35", Data::zDnia(2026, 3, 6)},   // after the last rate of all
        {"eur", Data::zDnia(2026, 3, 4), "4.31", Data::zDnia(2026, 3, 3)},
        {"EUR", Data::zDnia(2026, 3, 2), nullptr, Data()},   // nothing before the first
        {"USD", Data::zDnia(2026, 3, 5), nullptr, Data()},   // not CHF's rate of an earlier day
        {"GBP", Data::zDnia(2026, 3, 5), nullptr, Data()},
        {"PLN", Data::zDnia(2026, 3, 5), nullptr, Data()},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.waluta) + " " + p.dzien.tekst());
        const auto k = Kursy::kursPrzed(p.waluta, p.dzien);
        // Cases without a rate end here, before the null text could reach L.
        if (!p.kurs) {
            EXPECT_FALSE(k);
            continue;
        }
        // Stops the test on a missing rate, since the next lines dereference it.
        ASSERT_TRUE(k);
        EXPECT_EQ(k->kurs, L(p.kurs));
        EXPECT_EQ(k->data, p.data);
    }
    // The table number comes from the same row as the rate: asking for 4 March gives the row of 3
    // March.
    EXPECT_EQ(Kursy::kursPrzed("EUR", Data::zDnia(2026, 3, 4))->tabela, "42/A/NBP/2026");
}

NA_MAGAZYNACH(KursyZTabeli);

}   // namespace
