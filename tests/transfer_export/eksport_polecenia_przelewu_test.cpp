// What both line formats share: the values, the firm's street line, the line's shape, the
// quoted values made safe for the bank's reader, and the class functions.

#include "transfer_export/eksport_polecenia_przelewu.h"

#include <gtest/gtest.h>

#include <memory>

#include "host/values/tekst.h"
#include "transfer_export/eksport_elixir.h"
#include "transfer_export/eksport_elixir_o.h"
#include "transfer_export/przelewy_testowe.h"

namespace {

// Each check takes the sample row, changes some of its values, has a formatter render it and looks
// at single fields cut out by PolaLinii, counted from zero. The fixture holds one formatter of
// each kind, and formaty points at both through their common base, so one loop can hold them to
// the same result. What the sender and recipient blocks take from the registers is stored with
// zapiszFirme and dopiszKlienta before the line is rendered, as a row with empty names is filled
// from there.
class LiniaPrzelewu : public DanePrzelewow {
protected:
    EksportElixir elixir;
    EksportElixirO elixirO;
    const EksportPoleceniaPrzelewu* formaty[2] = {&elixir, &elixirO};
};

TEST_P(LiniaPrzelewu, KwotaWGroszachIDataJakoOsiemCyfr)
{
    struct Przypadek {
        const char* kwota;
        const char* grosze;
    };
    // Half a grosz rounds away from zero on either side: 0.005 gives 1 and -0.005 gives -1.
    // Amounts carry no leading zeros, so 0.07 is plain 7.
    const Przypadek kwoty[] = {
        {"1234.50", "123450"}, {"100", "10000"}, {"0", "0"},         {"0.07", "7"},
        {"0.005", "1"},        {"-0.005", "-1"}, {"-12.3", "-1230"}, {"12345678.9", "1234567890"}};
    auto w = WierszPrzykladowy();
    for (const auto& k : kwoty) {
        w.kwota = Liczba::zTekstu(k.kwota);
        for (const auto* f : formaty)
            EXPECT_EQ(PolaLinii(f->wiersz(w)).at(2), k.grosze) << k.kwota;
    }
    w.data = Data::zDnia(2026, 1, 2);
    EXPECT_EQ(PolaLinii(elixir.wiersz(w)).at(1), "20260102");
    // An unset date leaves its field empty but keeps the comma, so the later fields stay in place.
    w.data = Data();
    for (const auto* f : formaty)
        EXPECT_EQ(PolaLinii(f->wiersz(w)).at(1), "");
}

TEST_P(LiniaPrzelewu, LiniaUlicyFirmy)
{
    struct Przypadek {
        const char *ulica, *nrDomu, *nrLokalu, *linia;
    };
    // The parts are trimmed before they are joined: " Lipowa " and " 7 " give "Lipowa 7", and a
    // flat number of a lone tab counts as none, so no slash is written.
    const Przypadek przypadki[] = {{"Lipowa", "7", "2", "Lipowa 7/2"}, {"Lipowa", "7", "", "Lipowa 7"},
                                   {"Lipowa", "", "2", "Lipowa2"},     {"", "7", "2", "7/2"},
                                   {"Lipowa", "", "", "Lipowa"},       {" Lipowa ", " 7 ", "\t", "Lipowa 7"}};
    for (const auto& p : przypadki) {
        zapiszFirme({.ulica = p.ulica, .nrDomu = p.nrDomu, .nrLokalu = p.nrLokalu});
        EXPECT_EQ(PolaLinii(elixirO.wiersz(WierszPrzykladowy())).at(7),
                  std::string("\"Biuro Rachunkowe Testowe||") + p.linia + "|00-950 Warszawa\"")
            << p.ulica << "," << p.nrDomu << "," << p.nrLokalu;
        // Character 0 is the opening quote and 1 to 35 the padded name, so the street's part
        // starts at 36. Counting bytes with substr works because these names are plain ASCII.
        EXPECT_EQ(PolaLinii(elixir.wiersz(WierszPrzykladowy())).at(7).substr(36, 35),
                  std::string(p.linia) + std::string(35 - std::string(p.linia).size(), ' '));
    }
}

TEST_P(LiniaPrzelewu, WartosciWCudzyslowieNieKonczaPolaAniLinii)
{
    // Quotes and line breaks from every source of text: the row's elements and both registers.
    dopiszKlienta({.nazwaSkr = "ZLY",
                   .nazwa = "Hurt \"Pod Lipą\"\r\nSp. j.",
                   .adres = "ul. Polna 5|7",
                   .kod = "30-001",
                   .miasto = "Kraków\u0085"});
    zapiszFirme({.nazwa = "Biuro \"Rachunki\"", .ulica = "Lipowa\u2028Nowa"});
    auto w = WierszPrzykladowy();
    w.nazwaSkrOdbiorcy = "ZLY";
    w.tytul = "FV \"12\"\n\tmarzec\x7f";
    w.kontoOdbiorcy = "98765432109876543210987654\"\r\n";

    for (const auto* f : formaty) {
        const std::string linia = f->wiersz(w);
        // The first control character found must be the line's own ending, two from the end, which
        // proves that none came through from the values.
        EXPECT_EQ(linia.find_first_of("\r\n\t\x7f"), linia.size() - 2) << linia;
        const auto pola = PolaLinii(linia);
        ASSERT_EQ(pola.size(), 16U) << linia;
        // The quote has become an apostrophe, while the line break at the end of the value is gone
        // and not turned into blanks.
        EXPECT_EQ(pola[6], "\"98765432109876543210987654'\"");
        EXPECT_EQ(pola[14], "51");
        EXPECT_EQ(pola[15], "");
    }
    const auto o = PolaLinii(elixirO.wiersz(w));
    // Inside a value each control character becomes one blank, so the newline and tab give two;
    // the one at the end is dropped.
    EXPECT_EQ(o[11], "\"FV '12'  marzec\"");
    // In Elixir-O a bar from a register would start a part of its own.
    EXPECT_EQ(o[8], "\"Hurt 'Pod Lipą'  Sp. j.||ul. Polna 5 7|30-001 Kraków\"");
    EXPECT_EQ(o[7], "\"Biuro 'Rachunki'||Lipowa Nowa 7/2|00-950 Warszawa\"");
    const auto e = PolaLinii(elixir.wiersz(w));
    EXPECT_EQ(e[11], "\"FV '12'  marzec\"");
    // The quote and one 35-character part: the cleaned name has 23 characters, so 12 blanks
    // follow. Podciag counts characters, which matters here as "ą" takes two bytes.
    EXPECT_EQ(Podciag(e[8], 0, 36), "\"Hurt 'Pod Lipą'  Sp. j." + std::string(12, ' '));

    // The row's own names keep their bars: the payables export refuses them before this.
    w.nazwaOdbiorcy = "A|B \"C\"\n";
    EXPECT_EQ(PolaLinii(elixirO.wiersz(w)).at(8), "\"A|B 'C'\"");
}

TEST(KlasyFormatow, FunkcjeKlasTworzaFormatyPodWspolnaBaza)
{
    const OpisKlasy* baza = EKSPORTPOLECENIAPRZELEWU();
    EXPECT_EQ(baza->nazwa, "EksportPoleceniaPrzelewu");
    EXPECT_EQ(baza->utworz(), nullptr);   // abstract
    for (const OpisKlasy* opis : {EKSPORTELIXIR(), EKSPORTELIXIRO()}) {
        EXPECT_EQ(opis->baza, baza);
        const auto format = std::dynamic_pointer_cast<EksportPoleceniaPrzelewu>(opis->utworz());
        ASSERT_NE(format, nullptr) << opis->nazwa;
        // There is no fixture and no stored register here, so both names are filled in and neither
        // block has to be looked up.
        WierszPrzelewu w = WierszPrzykladowy();
        w.nazwaOdbiorcy = "Odbiorca";
        w.nazwaZleceniodawcy = "Zleceniodawca";
        EXPECT_EQ(PolaLinii(format->wiersz(w)).size(), 16U);
    }
    // Each call gives the same description object, which is why the base can be compared by
    // pointer above.
    EXPECT_EQ(EKSPORTELIXIR(), EKSPORTELIXIR());
    EXPECT_EQ(EKSPORTELIXIR()->nazwa, "EksportElixir");
    EXPECT_EQ(EKSPORTELIXIRO()->nazwa, "EksportElixirO");
}

NA_MAGAZYNACH(LiniaPrzelewu);

}   // namespace
