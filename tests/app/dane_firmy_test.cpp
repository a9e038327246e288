// A new firm, made by the program as --data names it, starts with the payment forms every firm
// has, so that the payment window offers them before anything is imported; data already there,
// and a new firm whose own forms are being imported, get none.

#include "app/dane_firmy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/import_polecenia.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "payments/nowa_zaplata.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/sterownik.h"

namespace fs = std::filesystem;

namespace {

struct Forma {
    std::string nazwa;
    int termin;
    int dokument;
    bool calosc;
    bool operator==(const Forma&) const = default;
};

std::vector<Forma> formy()
{
    std::vector<Forma> w;
    auto f = OtworzZbior("FZAPLATY");
    for (bool jest = f.idzNaPoczatek(); jest; jest = f.pomin())
        w.push_back({Przytnij(f[NAZWA]), static_cast<int>(f[FZAPLATY_TERMIN].calkowita()),
                     static_cast<int>(f[DOKUMENT].calkowita()), f[ROZL_CAL]});
    return w;
}

class NowaFirma : public testing::TestWithParam<RodzajTestu> {
protected:
    void SetUp() override
    {
        if (GetParam() == RodzajTestu::PostgreSQL) {
            adres_ = NowySchematPG(schemat_);
            if (adres_.empty())
                GTEST_SKIP() << "ROZ_TEST_PG is not set";
        }
    }
    void TearDown() override
    {
        Magazyn::zamknij();
        if (!schemat_.empty())
            UsunSchematPG(schemat_);
        fs::remove_all(katalog_);
    }
    // The same new data each time it is asked for.
    Opcje opcje()
    {
        Opcje o;
        o.dane = GetParam() == RodzajTestu::PostgreSQL ? adres_ : (katalog_ / "firma").string();
        o.pliki = GetParam() == RodzajTestu::Pliki;
        o.rok = Rok(2026);
        return o;
    }
    fs::path katalog_ = NowyKatalog();
    std::string adres_;
    std::string schemat_;
};

TEST_P(NowaFirma, ZaczynaZFormamiPlatnosciKtoreMaKazdaFirma)
{
    OtworzDaneFirmy(opcje());
    const auto poczatkowe = formy();
    for (const auto& f : {Forma{"gotówka", 0, 2, true}, Forma{"przelew 7 dni", 7, 1, false},
                          Forma{"przelew 14 dni", 14, 1, false}, Forma{"przelew 30 dni", 30, 1, false},
                          Forma{"karta płatnicza", 0, 0, true}, Forma{"kompensata", 0, 0, false}})
        EXPECT_NE(std::find(poczatkowe.begin(), poczatkowe.end(), f), poczatkowe.end()) << f.nazwa;

    // The payment window offers them at once.
    {
        SterownikTestowy u;
        UstawDzisiaj(Data::zDnia(2026, 3, 10));
        DopiszKlienta("ALFA", "Alfa", "Kraków");
        DopiszWiersz("DZIENNIK", {.numerDok = "FV/1", .brutto = L("100"), .wartoscR = L("100")});
        auto okno = NowaZaplata::nowy("ALFA", "FV/1", Data::zDnia(2026, 3, 2), Rok(2026));
        ASSERT_TRUE(okno && okno->Pole.forma);
        const auto& wartosci = okno->Pole.forma->wartosci();
        EXPECT_NE(std::find(wartosci.begin(), wartosci.end(), "przelew 14 dni"), wartosci.end());
        okno->destroy();
        UstawDzisiaj(std::nullopt);
    }

    // Opened again it is no new firm: nothing is added, and forms the user removed stay removed.
    auto f = OtworzZbior("FZAPLATY");
    while (f.idzNaPoczatek())
        f.UsunRekord();
    f.ZamknijZbior();
    Magazyn::zamknij();
    OtworzDaneFirmy(opcje());
    EXPECT_TRUE(formy().empty());
}

TEST_P(NowaFirma, ImportFormDoNowejFirmyZastepujePoczatkowe)
{
    std::ofstream(katalog_ / "formy.csv") << "NAZWA;TERMIN;DOKUMENT\nprzelew 21 dni;21;1\n";
    auto o = opcje();
    o.import = Opcje::Import{"fzaplaty", (katalog_ / "formy.csv").string()};
    ImportujTabele("FZAPLATY", o.import->plik, [&] { OtworzDaneFirmy(o); });
    EXPECT_EQ(formy(), (std::vector<Forma>{{"przelew 21 dni", 21, 1, false}}));
}

NA_MAGAZYNACH(NowaFirma);

}   // namespace
