// Data made before a field was declared: opening it adds the field, empty, and keeps the rows.

#include <gtest/gtest.h>

#include <filesystem>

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

}   // namespace
