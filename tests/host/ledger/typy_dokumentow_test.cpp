// The document types: the split-payment rule, the transaction texts of the registers and the
// ledger column a booking account names.

#include "host/ledger/typy_dokumentow.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(TypyDokumentow, PodzielonaPlatnoscITypTransakcji)
{
    struct Przypadek {
        int typ;
        bool podzielona;
        const char* sprzedaz;
        const char* zakup;
    };
    for (const auto& p :
         {Przypadek{0, false, "Sprzedaż krajowa", "Zakup krajowy"}, Przypadek{1, true, "Sprzedaż z MPP", "Zakup z MPP"},
          Przypadek{2, false, "Dostawa wewnątrzwspólnotowa", "Nabycie wewnątrzwspólnotowe"},
          Przypadek{5, false, "Sprzedaż z odwrotnym obciążeniem", "Zakup z odwrotnym obciążeniem"},
          Przypadek{99, false, "", ""}, Przypadek{-1, false, "", ""}}) {
        EXPECT_EQ(FunkcjeMagazynu::MechanizmPodzielonejPlatnosci(p.typ), p.podzielona) << p.typ;
        EXPECT_EQ(PoleTypuTransakcji::typTransakcji(p.typ, 1), p.sprzedaz) << p.typ;
        EXPECT_EQ(PoleTypuTransakcji::typTransakcji(p.typ, 5), p.zakup) << p.typ;
    }
    // Outside the two VAT registers a type is shown by its own name.
    EXPECT_EQ(PoleTypuTransakcji::typTransakcji(1, 0), "Krajowa z MPP");

    // One row per code, and exactly the domestic split-payment type splits.
    std::set<int> kody;
    int podzielone = 0;
    for (const auto& t : TypyDokumentow()) {
        EXPECT_TRUE(kody.insert(t.kod).second) << t.kod;
        EXPECT_FALSE(t.nazwa.empty() || t.sprzedaz.empty() || t.zakup.empty()) << t.kod;
        podzielone += t.podzielona;
    }
    EXPECT_EQ(podzielone, 1);
}

TEST(TypyDokumentow, KolumnaKsiazkiZKsiegiKonta)
{
    struct Przypadek {
        const char* ksiega;
        int kolumna;
    };
    for (const auto& p :
         {Przypadek{"8", 8}, Przypadek{"K8", 8}, Przypadek{"k 13", 13}, Przypadek{" 13 ", 13}, Przypadek{"K17", 17},
          Przypadek{"1", 1}, Przypadek{"", 0}, Przypadek{"K", 0}, Przypadek{"8a", 0}, Przypadek{"18", 0},
          Przypadek{"0", 0}, Przypadek{"-8", 0}, Przypadek{"KK8", 0}, Przypadek{"008", 0}}) {
        EXPECT_EQ(FunkcjeKsiegowe::kolumnaKsiazki(p.ksiega), p.kolumna) << '"' << p.ksiega << '"';
    }
}

}   // namespace
