// The Elixir line: the reference example, and the blocks of four 35-character parts.

#include "transfer_export/eksport_elixir.h"

#include <gtest/gtest.h>

#include "host/values/tekst.h"
#include "transfer_export/przelewy_testowe.h"

namespace {

class LiniaElixir : public DanePrzelewow {
protected:
    EksportElixir format;
};

TEST_P(LiniaElixir, PrzykladWzorcowy)
{
    EXPECT_EQ(format.wiersz(WierszPrzykladowy()),
              "110,20200316,123450,0,0,\"12345678901234567890123456\",\"98765432109876543210987654\","
              "\"Biuro Rachunkowe Testowe           Lipowa 7/2                         00-950 Warszawa\","
              "\"Hurtownia Przykładowa Sp. z o.o.   ul. Polna 5                        30-001 Kraków\","
              ",,\"Zapłata za fakturę FV 12/03/2020\",,,51,\r\n");
}

TEST_P(LiniaElixir, BlokiZRejestrowMajaCzesciPo35Znakow)
{
    // A name longer than its part is cut, so the address still starts at character 36.
    dopiszKlienta({.nazwaSkr = "DLUGI",
                   .nazwa = "Przedsiębiorstwo Handlowo-Usługowe Żuraw Spółka Jawna",
                   .adres = "ul. Długa 1",
                   .kod = "",
                   .miasto = "Łódź"});
    auto w = WierszPrzykladowy();
    w.nazwaSkrOdbiorcy = "DLUGI";
    const auto odbiorca = PolaLinii(format.wiersz(w)).at(8);
    // An empty postal code leaves the blank before the town.
    EXPECT_EQ(odbiorca, "\"Przedsiębiorstwo Handlowo-Usługowe ul. Długa 1" + std::string(24, ' ') + " Łódź\"");

    // A filled name in the editor's lines of 35 is the block as it stands; one parted by bars
    // takes the same widths.
    w.nazwaOdbiorcy = Fill("Hurtownia Alfa", 35) + Fill("", 35) + Fill("ul. Polna 5", 35) + "30-001 Kraków";
    EXPECT_EQ(PolaLinii(format.wiersz(w)).at(8), "\"" + w.nazwaOdbiorcy + "\"");
    w.nazwaOdbiorcy = "Hurtownia Alfa||ul. Polna 5|30-001 Kraków";
    EXPECT_EQ(PolaLinii(format.wiersz(w)).at(8),
              "\"" + Fill("Hurtownia Alfa", 35) + Fill("", 35) + Fill("ul. Polna 5", 35) + "30-001 Kraków\"");
    // Its accounts are the 26 digits.
    w.kontoOdbiorcy = "PL98 7654 3210 9876 5432 1098 7654";
    EXPECT_EQ(PolaLinii(format.wiersz(w)).at(6), "\"98765432109876543210987654\"");

    // The title is written whole, whatever its length.
    w.tytul = std::string(150, 'x');
    EXPECT_EQ(PolaLinii(format.wiersz(w)).at(11), "\"" + std::string(150, 'x') + "\"");
}

NA_MAGAZYNACH(LiniaElixir);

}   // namespace
