// Column blocks: fields, expressions and the settlement columns.

#include "host/ledger/blok_pola.h"

#include <gtest/gtest.h>

#include "host/tables/pola.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"

namespace {

class BlokiKolumn : public NaMagazynach {};

TEST_P(BlokiKolumn, PoleWyrazenieIKolumnyRozrachunkow)
{
    // Today is 29-12-2026; due eleven days ago.
    DopiszWiersz("DZIENNIK", {.brutto = L("430"),
                              .wartoscR = L("100"),
                              .wartoscZ = L("25"),
                              .waluta = "EUR",
                              .kurs = L("4.3"),
                              .terminP = Data::zDnia(2026, 12, 18)});
    auto d = OtworzZbior("DZIENNIK");
    EXPECT_EQ(BLOKPOLA(d, "NUMER_DOK")(d), Wartosc("FV/1"));
    EXPECT_EQ(BLOKPOLA(d, "AllTrim(NAZWA_SKR)+\"/\"+NUMER_DOK")(d), Wartosc("ALFA/FV/1"));
    // The error comes while the block is being built, before it is given a row.
    EXPECT_THROW(BLOKPOLA(d, "NIEMA_POLA+1"), BladWyrazenia);

    struct Kolumna {
        const char* nazwa;
        Wartosc wartosc;
    };
    // Amounts are in złoty: 25 EUR paid at 4.3 is 107.5, and 430 less 107.5 leaves 322.5. With
    // eleven days of delay there is no time left, so CZAS_DO_Z is 0 and not -11.
    const Kolumna kolumny[] = {
        {"BRUTTO", L("430")}, {"WARTOSC_Z", L("107.5")}, {"DO_ZAPLATY", L("322.5")}, {"ROZLICZONY", false},
        {"ZWLOKA", 11},       {"ZWLOKA_S", 11},          {"CZAS_DO_Z", 0},           {"OPOZNIENIE_S", 11},
    };
    for (const auto& k : kolumny)
        EXPECT_EQ(BLOKPOLAR(k.nazwa)(d), k.wartosc) << k.nazwa;
    EXPECT_THROW(BLOKPOLAR("NIEMA"), std::invalid_argument);

    // A list's row without KURS is shown as stored; its stored delay stands.
    auto t = ObszarRoboczy::tymczasowa("RozliczK");
    // This row is fully paid although its due date is long past, and its stored delay of 3 differs
    // from what any calculation here would give. That separates the two delay columns: ZWLOKA is
    // worked out and gives 0 for a settled row, while OPOZNIENIE_S returns the stored 3.
    t.RecAppend();
    t.ustaw(BRUTTO, L("100"));
    t.ustaw(WARTOSC_Z, L("100"));
    t.ustaw(TERMIN_P, Data::zDnia(2026, 1, 1));
    t.ustaw(OPOZNIENIE, 3);
    t.RecUnlock();
    EXPECT_EQ(BLOKPOLAR("DO_ZAPLATY")(t), Wartosc(L("0")));
    EXPECT_EQ(BLOKPOLAR("ROZLICZONY")(t), Wartosc(true));
    EXPECT_EQ(BLOKPOLAR("ZWLOKA")(t), Wartosc(0));
    EXPECT_EQ(BLOKPOLAR("OPOZNIENIE_S")(t), Wartosc(L("3")));
}

NA_MAGAZYNACH(BlokiKolumn);

}   // namespace
