// Data made by an older version: opening it adds a field declared since, empty, keeps the rows, and
// drops the indexes that orders without fields were once given.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/sql/polaczenie.h"
#include "support/magazyny.h"

namespace {

namespace fs = std::filesystem;

TEST(Migracja, BrakujacePoleDochodziPrzyOtwarciu)
{
    for (const auto rodzaj : {RodzajMagazynu::BazaSQL, RodzajMagazynu::PlikiTabel}) {
        SCOPED_TRACE(rodzaj == RodzajMagazynu::BazaSQL ? "SQL" : "pliki");
        const fs::path katalog = NowyKatalog();
        Magazyn::otworz(katalog.string(), rodzaj, 2026);
        {
            auto k = OtworzZbior("KASA");
            k.RecAppend();
            k.ustaw(SYMBOL, std::string("KP"));
            k.ustaw(OPIS, std::string("stary opis"));
            k.ustaw(KWOTA, Liczba(5));
            k.RecUnlock();
        }
        Magazyn::zamknij();
        {
            // As an older version of the program left it: KASA without OPIS.
            const fs::path plik =
                rodzaj == RodzajMagazynu::BazaSQL ? katalog / "firma.db" : katalog / "2026" / "rok.db";
            auto baza = PolaczSQLite(plik.string(), false, Kronika::Bez);
            baza->wykonajSkrypt(R"(ALTER TABLE "KASA" DROP COLUMN "OPIS")");
        }
        Magazyn::otworz(katalog.string(), std::nullopt, 2026);
        {
            auto k = OtworzZbior("KASA");
            ASSERT_TRUE(k);
            EXPECT_EQ(k[SYMBOL], "KP");
            EXPECT_EQ(k[KWOTA], Liczba(5));
            EXPECT_EQ(k[OPIS], "");
            ASSERT_TRUE(k.RecLock());
            k.ustaw(OPIS, std::string("nowy opis"));
            k.RecUnlock();
        }
        EXPECT_EQ(OtworzZbior("KASA")[OPIS], "nowy opis");
        Magazyn::zamknij();
        fs::remove_all(katalog);
    }
}

// The journal's orders without fields sort by record number, which needs no index of its own;
// an older version gave each one an index all the same, which every row written had to update.
TEST(Migracja, PorzadekBezPolTraciZbednyIndeks)
{
    for (const auto rodzaj : {RodzajMagazynu::BazaSQL, RodzajMagazynu::PlikiTabel}) {
        SCOPED_TRACE(rodzaj == RodzajMagazynu::BazaSQL ? "SQL" : "pliki");
        const fs::path katalog = NowyKatalog();
        const fs::path plik = rodzaj == RodzajMagazynu::BazaSQL ? katalog / "firma.db" : katalog / "2026" / "rok.db";
        const auto indeksy = [&] {
            auto baza = PolaczSQLite(plik.string(), false, Kronika::Bez);
            std::set<std::string> nazwy;
            baza->zapytaj("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'DZIENNIK'", {},
                          [&](const WierszSql& w) {
                              nazwy.emplace(w.tekst(0));
                              return true;
                          });
            return nazwy;
        };
        Magazyn::otworz(katalog.string(), rodzaj, 2026);
        {
            auto d = OtworzZbior("DZIENNIK");
            d.RecAppend();
            d.ustaw(NUMER_DOK, std::string("FV/1/2026"));
            d.RecUnlock();
        }
        Magazyn::zamknij();
        EXPECT_FALSE(indeksy().contains("DZIENNIK_P5"));
        EXPECT_TRUE(indeksy().contains("DZIENNIK_P4"));
        {
            auto baza = PolaczSQLite(plik.string(), false, Kronika::Bez);
            baza->wykonajSkrypt(R"(CREATE INDEX "DZIENNIK_P5" ON "DZIENNIK" ("RECNO"))");
        }
        Magazyn::otworz(katalog.string(), std::nullopt, 2026);
        {
            auto d = OtworzZbior("DZIENNIK");
            ASSERT_TRUE(d);
            EXPECT_EQ(d[NUMER_DOK], "FV/1/2026");
            d.ustawPorzadek(5);
            EXPECT_TRUE(d.idzNaPoczatek());
        }
        Magazyn::zamknij();
        EXPECT_FALSE(indeksy().contains("DZIENNIK_P5"));
        EXPECT_TRUE(indeksy().contains("DZIENNIK_P4"));
        fs::remove_all(katalog);
    }
}

}   // namespace
