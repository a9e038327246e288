/*
 * Fills the firm and contractor tables before each test and splits an exported line back into
 * fields, so tests can compare single fields.
 */
#include "transfer_export/przelewy_testowe.h"

#include <gtest/gtest.h>

#include "host/tables/obszar.h"
#include "host/tables/pola.h"

void DanePrzelewow::SetUp()
{
    NaMagazynach::SetUp();
    // A skip in the base SetUp only returns from that function; without this check the writes
    // below would still run.
    if (IsSkipped())
        return;
    zapiszFirme({});
    dopiszKlienta({});
}

void DanePrzelewow::zapiszFirme(const Firma& f)
{
    auto o = OtworzZbior("FIRMA");
    // Deleting first keeps the table at one record when a test writes another firm.
    if (o)
        o.UsunRekord();
    o.RecAppend();
    o.ustaw(NAZWAPELNA, f.nazwa);
    o.ustaw(ULICA, f.ulica);
    o.ustaw(NRDOMU, f.nrDomu);
    o.ustaw(NRLOKALU, f.nrLokalu);
    o.ustaw(KOD, f.kod);
    o.ustaw(MIEJSCOWOS, f.miejscowosc);
    o.RecUnlock();
}

void DanePrzelewow::dopiszKlienta(const Klient& k)
{
    auto o = OtworzZbior("KLIENT");
    o.RecAppend();
    o.ustaw(NAZWA_SKR, k.nazwaSkr);
    o.ustaw(NAZWA_PEL, k.nazwa);
    o.ustaw(ADRES, k.adres);
    o.ustaw(KOD, k.kod);
    o.ustaw(MIASTO, k.miasto);
    o.RecUnlock();
}

WierszPrzelewu WierszPrzykladowy()
{
    // The expected lines in zapis_przelewow_test.cpp spell out these values, 1234.50 as 123450, so
    // change both together.
    return {.data = Data::zDnia(2020, 3, 16),
            .kwota = Liczba::zTekstu("1234.50"),
            .tytul = "Zapłata za fakturę FV 12/03/2020",
            .nazwaSkrOdbiorcy = "HURT",
            .kontoOdbiorcy = "98765432109876543210987654",
            .kontoZleceniodawcy = "12345678901234567890123456"};
}

std::vector<std::string> PolaLinii(const std::string& linia)
{
    EXPECT_TRUE(linia.size() >= 2 && linia.substr(linia.size() - 2) == "\r\n") << linia;
    const std::string tresc = linia.substr(0, linia.size() - 2);
    // Starting with one empty field keeps back() valid; a,"b,c", gives three fields, the last
    // empty.
    std::vector<std::string> pola(1);
    bool wCudzyslowie = false;
    for (const char c : tresc) {
        if (c == '"')
            wCudzyslowie = !wCudzyslowie;
        if (c == ',' && !wCudzyslowie)
            pola.emplace_back();
        else
            pola.back().push_back(c);
    }
    EXPECT_FALSE(wCudzyslowie) << linia;
    return pola;
}
