// The sample firm: made once in a fresh directory, its books agree, and it shows every kind of
// settlement the module handles, whatever day it is made on.

#include "app/firma_przykladowa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "host/ledger/typy_dokumentow.h"
#include "host/registers/klienci_specjalni.h"
#include "host/tables/magazyn.h"
#include "host/values/zegar.h"
#include "ksiegi_testowe.h"
#include "support/magazyny.h"

namespace {

class FirmaPrzykladowaTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        dzis_ = *Data::zTekstu(GetParam());
        UstawDzisiaj(dzis_);
        katalog_ = NowyKatalog() / "firma";
    }
    void TearDown() override
    {
        Magazyn::zamknij();
        UstawDzisiaj(std::nullopt);
        std::filesystem::remove_all(katalog_.parent_path());
    }
    Data dzis_;
    std::filesystem::path katalog_;
};

TEST_P(FirmaPrzykladowaTest, PowstajeRazIKsiegiSieZgadzaja)
{
    ASSERT_TRUE(UtworzFirmePrzykladowa(katalog_.string() + "/"));
    EXPECT_FALSE(UtworzFirmePrzykladowa(katalog_.string())) << "existing data is left alone";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(katalog_.parent_path()),
                            std::filesystem::directory_iterator()),
              1)
        << "nothing is left beside the firm";

    auto& m = Magazyn::otworz(katalog_.string(), std::nullopt, dzis_.rok());
    EXPECT_TRUE(m.sql());
    const int Y = dzis_.rok();
    EXPECT_EQ(m.lata(), (std::vector<int>{Y - 2, Y - 1, Y}));

    const KsiegiFirmy k = OdczytajKsiegi();
    for (const auto& blad : Niezgodnosci(k, dzis_))
        ADD_FAILURE() << blad;
    EXPECT_GE(k.kontrahenci.size(), 12U);
    EXPECT_GE(k.stawki.size(), 3U);
}

TEST_P(FirmaPrzykladowaTest, PokazujeKazdyRodzajRozrachunku)
{
    ASSERT_TRUE(UtworzFirmePrzykladowa(katalog_.string()));
    Magazyn::otworz(katalog_.string(), std::nullopt, dzis_.rok());
    const KsiegiFirmy k = OdczytajKsiegi();

    int czesciowo = 0;
    int przeterminowane = 0;
    int nadplacone = 0;
    int ujemne = 0;
    int wprowadzone = 0;
    int euro = 0;
    std::set<std::string> obaKierunki[3];
    for (const auto& w : k.dziennik) {
        if (w.rozlTyp == 0)
            continue;
        obaKierunki[w.rozlTyp].insert(w.nazwaSkr);
        const bool zWartoscia = w.wartoscR.znak() > 0;
        czesciowo += zWartoscia && w.wartoscZ > 0 && w.wartoscZ < w.wartoscR;
        przeterminowane += w.wartoscZ != w.wartoscR && w.terminP < dzis_;
        nadplacone += zWartoscia && w.wartoscZ > w.wartoscR;
        ujemne += w.wartoscR < 0;
        wprowadzone += !w.zaksiegowany;
        euro += w.waluta == "EUR" && w.kurs > 0;
    }
    EXPECT_GE(czesciowo, 2);
    EXPECT_GE(przeterminowane, 2);
    EXPECT_GE(nadplacone, 1);
    EXPECT_GE(ujemne, 3);
    EXPECT_GE(wprowadzone, 2);
    EXPECT_GE(euro, 5);
    int obaRazem = 0;
    for (const auto& kto : obaKierunki[1])
        obaRazem += obaKierunki[2].contains(kto);
    EXPECT_GE(obaRazem, 1) << "one contractor both buys and sells";
    // And one has an invoice each way still open, to be set off today.
    std::set<std::string> otwarte[3];
    for (const auto& w : k.dziennik)
        if ((w.rozlTyp == 1 || w.rozlTyp == 2) && w.wartoscZ != w.wartoscR)
            otwarte[w.rozlTyp].insert(w.nazwaSkr);
    EXPECT_TRUE(std::any_of(otwarte[1].begin(), otwarte[1].end(), [&](const std::string& kto) {
        return otwarte[2].contains(kto);
    })) << "a contractor to set off";

    int magazynoweOtwarte = 0;
    int magazynoweZaksiegowane = 0;
    for (const auto& w : k.magazyn) {
        magazynoweOtwarte += w.stan == 0 && !w.faktura.empty();
        magazynoweZaksiegowane += w.stan == 1;
    }
    EXPECT_GE(magazynoweOtwarte, 2);
    EXPECT_GE(magazynoweZaksiegowane, 1);
    int kasaBiezaca = 0;
    for (const auto& w : k.kasa)
        kasaBiezaca += w.rok == dzis_.rok();
    EXPECT_GE(kasaBiezaca, 1) << "every year opens its cash register";
    EXPECT_GE(k.bank.size(), 100U);

    // Split payment, paid and open; the accounts exchange differences are posted to; the
    // contractor they are posted under.
    int mppZaplacone = 0;
    int mppOtwarte = 0;
    for (const auto& w : k.dziennik)
        if (w.rozlTyp != 0 && FunkcjeMagazynu::MechanizmPodzielonejPlatnosci(w.typFakt))
            (w.wartoscZ == w.wartoscR ? mppZaplacone : mppOtwarte)++;
    EXPECT_GE(mppZaplacone, 1);
    EXPECT_GE(mppOtwarte, 1);
    for (int kolumna : {8, 13})
        EXPECT_TRUE(std::any_of(k.kontaKsiegowe.begin(), k.kontaKsiegowe.end(), [&](const WierszKontaKsiegowego& w) {
            return FunkcjeKsiegowe::kolumnaKsiazki(w.ksiega) == kolumna && w.rejestr == 0;
        })) << kolumna;
    EXPECT_FALSE(PlanKlientowSpecjalnych::pobierz("Księgowanie różnic kursowych", false).empty());
}

// Late in the year, on its first day (the current year has hardly begun) and in the middle.
INSTANTIATE_TEST_SUITE_P(, FirmaPrzykladowaTest, testing::Values("2026-12-29", "2027-01-01", "2025-06-16"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string n = info.param;
                             std::erase(n, '-');
                             return "Dzien" + n;
                         });

}   // namespace
