// The Elixir-O line: the reference example, the bank numbers, the barred blocks and the title
// in four parts.

#include "transfer_export/eksport_elixir_o.h"

#include <gtest/gtest.h>

#include "host/values/tekst.h"
#include "transfer_export/przelewy_testowe.h"

namespace {

class LiniaElixirO : public DanePrzelewow {
protected:
    EksportElixirO format;
};

TEST_P(LiniaElixirO, PrzykladWzorcowy)
{
    EXPECT_EQ(format.wiersz(WierszPrzykladowy()),
              "110,20200316,123450,\"34567890\",0,\"12345678901234567890123456\",\"98765432109876543210987654\","
              "\"Biuro Rachunkowe Testowe||Lipowa 7/2|00-950 Warszawa\","
              "\"Hurtownia Przykładowa Sp. z o.o.||ul. Polna 5|30-001 Kraków\",0,\"76543210\","
              "\"Zapłata za fakturę FV 12/03/2020\",,,51,\r\n");
}

TEST_P(LiniaElixirO, TytulWCzterechCzesciach)
{
    const std::string a35(35, 'a');
    const std::string b35(35, 'b');
    const std::string c35(35, 'c');
    const std::string d35(35, 'd');
    struct Przypadek {
        const char* opis;
        std::string tytul, zapisany;
    };
    const Przypadek przypadki[] = {
        {"32 characters: the empty parts' bars go", std::string(32, 't'), std::string(32, 't')},
        {"36 characters", a35 + "b", a35 + "|b"},
        {"150 characters: the first 140", a35 + b35 + c35 + d35 + "0123456789",
         a35 + "|" + b35 + "|" + c35 + "|" + d35},
        {"a blank second part stays between its bars", a35 + std::string(35, ' ') + "c", a35 + "||c"},
        {"parts trimmed, cut before trimming", "  Zapłata" + std::string(26, ' ') + " za FV 1  ", "Zapłata|za FV 1"},
        {"blanks only", "   ", ""},
    };
    for (const auto& p : przypadki) {
        auto w = WierszPrzykladowy();
        w.tytul = p.tytul;
        EXPECT_EQ(PolaLinii(format.wiersz(w)).at(11), "\"" + p.zapisany + "\"") << p.opis;
    }
}

TEST_P(LiniaElixirO, BlokiZRejestrowIZWiersza)
{
    // A full name of 40 characters: its first 35, then the last 5; an empty postal code's blank
    // is trimmed from its part.
    dopiszKlienta({.nazwaSkr = "DLUGI",
                   .nazwa = std::string(34, 'n') + " KONIEC",
                   .adres = "ul. Długa 1",
                   .kod = "",
                   .miasto = "Łódź"});
    zapiszFirme({.ulica = "Lipowa", .nrDomu = "", .nrLokalu = "2"});
    auto w = WierszPrzykladowy();
    w.nazwaSkrOdbiorcy = "DLUGI";
    auto pola = PolaLinii(format.wiersz(w));
    EXPECT_EQ(pola.at(8), "\"" + std::string(34, 'n') + "|KONIEC|ul. Długa 1|Łódź\"");
    EXPECT_EQ(pola.at(7), "\"Biuro Rachunkowe Testowe||Lipowa2|00-950 Warszawa\"");

    // Filled names are parted in their lines of 35 characters, as the transfer-order editor
    // stores them; one parted by bars already stays as it is.
    w.nazwaOdbiorcy = "  " + std::string(80, 'o') + " ul. X 1  ";
    w.nazwaZleceniodawcy = " Firma Sp. z o.o., Warszawa ";
    pola = PolaLinii(format.wiersz(w));
    EXPECT_EQ(pola.at(8),
              "\"" + std::string(33, 'o') + "|" + std::string(35, 'o') + "|" + std::string(12, 'o') + " ul. X 1|\"");
    EXPECT_EQ(pola.at(7), "\"Firma Sp. z o.o., Warszawa|||\"");
    w.nazwaOdbiorcy = Fill("Hurtownia Alfa", 35) + Fill("Sp. z o.o.", 35) + Fill("ul. Polna 5", 35) + "30-001 Kraków";
    w.nazwaZleceniodawcy = "Firma|ul. Krótka 2|00-001 Warszawa";
    pola = PolaLinii(format.wiersz(w));
    EXPECT_EQ(pola.at(8), "\"Hurtownia Alfa|Sp. z o.o.|ul. Polna 5|30-001 Kraków\"");
    EXPECT_EQ(pola.at(7), "\"Firma|ul. Krótka 2|00-001 Warszawa\"");

    // A contractor that is not there gives an empty block.
    w.nazwaOdbiorcy = "";
    w.nazwaSkrOdbiorcy = "BRAK";
    EXPECT_EQ(PolaLinii(format.wiersz(w)).at(8), "\"\"");
}

// Accounts are taken as their 26 digits, blanks and the country code dropped, for the account
// fields and the bank numbers alike.
TEST_P(LiniaElixirO, NumeryBankowZCyfrKonta)
{
    auto w = WierszPrzykladowy();
    w.kontoZleceniodawcy = " 12 3456 7890 1234 5678 9012 3456 ";
    w.kontoOdbiorcy = "PL98765432109876543210987654";
    auto pola = PolaLinii(format.wiersz(w));
    EXPECT_EQ(pola.at(3), "\"34567890\"");
    EXPECT_EQ(pola.at(5), "\"12345678901234567890123456\"");
    EXPECT_EQ(pola.at(10), "\"76543210\"");
    EXPECT_EQ(pola.at(6), "\"98765432109876543210987654\"");
    w.kontoZleceniodawcy = "PL19 1940 0011 0000 0000 1234 5678";
    pola = PolaLinii(format.wiersz(w));
    EXPECT_EQ(pola.at(3), "\"19400011\"");
    EXPECT_EQ(pola.at(5), "\"19194000110000000012345678\"");
}

NA_MAGAZYNACH(LiniaElixirO);

}   // namespace
