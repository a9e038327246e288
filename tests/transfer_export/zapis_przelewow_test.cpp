// Transfer files as written: the reference lines byte for byte in each code page, and a text
// the page cannot hold keeping every part's width.

#include "transfer_export/zapis_przelewow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/pliki/blad_pliku.h"
#include "host/pliki/odczyt_pliku.h"
#include "transfer_export/eksport_elixir.h"
#include "transfer_export/eksport_elixir_o.h"
#include "transfer_export/przelewy_testowe.h"

namespace {

const std::string Elixir = "110,20200316,123450,0,0,\"12345678901234567890123456\",\"98765432109876543210987654\","
                           "\"Biuro Rachunkowe Testowe           Lipowa 7/2                         00-950 Warszawa\","
                           "\"Hurtownia Przykładowa Sp. z o.o.   ul. Polna 5                        30-001 Kraków\","
                           ",,\"Zapłata za fakturę FV 12/03/2020\",,,51,\r\n";
const std::string ElixirO =
    "110,20200316,123450,\"34567890\",0,\"12345678901234567890123456\",\"98765432109876543210987654\","
    "\"Biuro Rachunkowe Testowe||Lipowa 7/2|00-950 Warszawa\","
    "\"Hurtownia Przykładowa Sp. z o.o.||ul. Polna 5|30-001 Kraków\",0,\"76543210\","
    "\"Zapłata za fakturę FV 12/03/2020\",,,51,\r\n";

// The reference text with its three Polish letters as the page's bytes.
std::string wStronie(std::string tekst, const char* l, const char* o, const char* e)
{
    for (const auto& [litera, bajt] : {std::pair{"ł", l}, std::pair{"ó", o}, std::pair{"ę", e}})
        for (auto i = tekst.find(litera); i != std::string::npos; i = tekst.find(litera))
            tekst.replace(i, std::string(litera).size(), bajt);
    return tekst;
}

class PlikPrzelewow : public DanePrzelewow {
protected:
    std::string zapisz(const EksportPoleceniaPrzelewu& format, const std::vector<WierszPrzelewu>& wiersze,
                       StronaKodowa strona)
    {
        ZapiszPlikPrzelewow(plik_, format, wiersze, strona);
        return CzytajPlik(plik_);
    }
    std::string plik_ = (NowyKatalog() / "przelewy.txt").string();
};

TEST_P(PlikPrzelewow, PrzykladWzorcowyWKazdejStronieKodowej)
{
    const EksportElixir elixir;
    const EksportElixirO elixirO;
    const std::vector<WierszPrzelewu> dwa{WierszPrzykladowy(), WierszPrzykladowy()};
    struct Przypadek {
        StronaKodowa strona;
        std::string elixir, elixirO;
    };
    const Przypadek przypadki[] = {
        {StronaKodowa::Utf8, Elixir, ElixirO},
        {StronaKodowa::Windows1250, wStronie(Elixir, "\xB3", "\xF3", "\xEA"),
         wStronie(ElixirO, "\xB3", "\xF3", "\xEA")},
        {StronaKodowa::Cp852, wStronie(Elixir, "\x88", "\xA2", "\xA9"), wStronie(ElixirO, "\x88", "\xA2", "\xA9")},
    };
    for (const auto& p : przypadki) {
        // One line per row, no header and no byte-order mark.
        EXPECT_EQ(zapisz(elixir, dwa, p.strona), p.elixir + p.elixir) << NazwaStrony(p.strona);
        EXPECT_EQ(zapisz(elixirO, dwa, p.strona), p.elixirO + p.elixirO) << NazwaStrony(p.strona);
    }
    EXPECT_EQ(zapisz(elixir, {}, StronaKodowa::Utf8), "");
}

TEST_P(PlikPrzelewow, ZnakSpozaStronyZachowujeSzerokoscCzesci)
{
    // A euro sign and CJK characters exist in neither 8-bit page (the euro is in Windows-1250);
    // a letter typed with a combining mark is one composed letter, and a character beyond the
    // first 65536 is one character too.
    dopiszKlienta({.nazwaSkr = "OBCY",
                   .nazwa = "Na\u0328ród 日本 €𝄞 Sp. z o.o.",
                   .adres = "ul. Polna 5",
                   .kod = "30-001",
                   .miasto = "Kraków"});
    auto w = WierszPrzykladowy();
    w.nazwaSkrOdbiorcy = "OBCY";
    const EksportElixir elixir;

    const auto w1250 = PolaLinii(zapisz(elixir, {w}, StronaKodowa::Windows1250)).at(8);
    EXPECT_EQ(w1250, "\"N\xB9r\xF3\x64 __ \x80_ Sp. z o.o." + std::string(13, ' ') + "ul. Polna 5"
                         + std::string(24, ' ') + "30-001 Krak\xF3w\"");
    const auto w852 = PolaLinii(zapisz(elixir, {w}, StronaKodowa::Cp852)).at(8);
    EXPECT_EQ(w852, "\"N\xA5r\xA2\x64 __ __ Sp. z o.o." + std::string(13, ' ') + "ul. Polna 5" + std::string(24, ' ')
                        + "30-001 Krak\xA2w\"");
    // The stand-in is never a quote or a bar, so the line keeps its fields.
    EXPECT_EQ(PolaLinii(zapisz(EksportElixirO(), {w}, StronaKodowa::Cp852)).at(8),
              "\"N\xA5r\xA2\x64 __ __ Sp. z o.o.||ul. Polna 5|30-001 Krak\xA2w\"");
}

TEST_P(PlikPrzelewow, WieluOdbiorcowWJednymPrzejsciuJakPoJednym)
{
    // Enough contractors for the register to be read in one pass; the lines must be those that
    // a look-up for each row gives, missing and blank names included.
    std::vector<WierszPrzelewu> wiersze;
    for (int i = 0; i < 80; ++i) {
        const std::string n = "K" + std::to_string(i);
        if (i % 10 != 3)
            dopiszKlienta({.nazwaSkr = n, .nazwa = "Klient " + n, .adres = "ul. " + n, .kod = "", .miasto = "Łódź"});
        auto w = WierszPrzykladowy();
        w.nazwaSkrOdbiorcy = i == 5 ? "" : n;
        wiersze.push_back(w);
        wiersze.push_back(w);
    }
    wiersze.back().nazwaOdbiorcy = "Podany";
    const EksportElixirO format;
    std::string osobno;
    for (const auto& w : wiersze)
        osobno += format.wiersz(w);
    EXPECT_EQ(zapisz(format, wiersze, StronaKodowa::Utf8), osobno);
    EXPECT_NE(osobno.find("\"Klient K7||ul. K7|Łódź\""), std::string::npos);
}

TEST_P(PlikPrzelewow, BladWTrakcieZostawiaStaryPlik)
{
    ZapiszPlikPrzelewow(plik_, EksportElixir(), {WierszPrzykladowy()}, StronaKodowa::Utf8);
    // The second row's amount has no grosze that fit, after the first line was already made.
    __int128 duza = 1;
    for (int i = 0; i < 37; ++i)
        duza *= 10;
    auto w = WierszPrzykladowy();
    w.kwota = Liczba::zMantysy(duza, 0);
    EXPECT_THROW(ZapiszPlikPrzelewow(plik_, EksportElixirO(), {WierszPrzykladowy(), w}, StronaKodowa::Utf8),
                 BladLiczby);
    EXPECT_EQ(CzytajPlik(plik_), Elixir);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(plik_).parent_path()),
                            std::filesystem::directory_iterator()),
              1);
}

NA_MAGAZYNACH(PlikPrzelewow);

}   // namespace
