/*
 * Checks the module's class description, from which the module object is created and its settings
 * are given their defaults. The settings are then read back by name, as numbers or as texts.
 */
#include "module/rozliczenie.h"

#include <gtest/gtest.h>

#include "host/zmienne.h"

TEST(Rozliczenie, KlasaBudowanaRazIModulNosiTytul)
{
    EXPECT_EQ(ROZLICZENIE(), ROZLICZENIE());
    EXPECT_EQ(ROZLICZENIE()->baza, MODUL());
    // The description creates the object through a general type; the cast to Modul relies on the
    // base class checked just above.
    auto modul = ROZLICZENIE()->utworz();
    EXPECT_EQ(static_cast<Modul&>(*modul).tytul(), "Rozrachunki");
}

TEST(Rozliczenie, UstawieniaMajaWartosciDomyslne)
{
    // As the host calls it: through the class description.
    ROZLICZENIE()->inicjalizujZmienne();
    EXPECT_EQ(ZmiennaLiczbowa("IloscDrukowanychKPKW"), Liczba(1));
    EXPECT_EQ(ZmiennaLiczbowa("FormatAdresuKontrahentaSz"), Liczba(210));
    for (const auto* nazwa : {"FormatAdresuKontrahenta", "FormatAdresuKontrahentaWy", "FormatAdresuKontrahentaX",
                              "FormatAdresuKontrahentaY"})
        EXPECT_EQ(ZmiennaLiczbowa(nazwa), Liczba(0)) << nazwa;
    for (const auto* nazwa : {"cWezwanieDoZaplatyMailTemat", "cWezwanieDoZaplatyMailTresc", "cNotaOdsetkowaMailTemat",
                              "cNotaOdsetkowaMailTresc"})
        EXPECT_EQ(ZmiennaTekstowa(nazwa), "") << nazwa;
}
