// The reader the bank register calls: the file and its encoding, the account check, and the
// texts of its questions and notice.

#include "bank/mt940.h"

#include <gtest/gtest.h>

#include "bank/wyciagi_testowe.h"

namespace {

TEST(MT940, RachunekZPlikuZgodnyZWybranym)
{
    const MT940 czytnik(RachunekFirmy);
    const struct {
        const char* zPliku;
        bool zgodny;
    } przypadki[] = {
        {"PL24199004230000123456780001", true},
        {"/PL24199004230000123456780001", true},
        {"/24199004230000123456780001", true},
        {"  PL24 1990 0423 0000 1234 5678 0001 ", true},
        {"24199004230000", true},   // the beginning of the number
        {"", true},
        {"/", true},
        {"PL67213007720000987600002222", false},
        {"19900423/0000123456780001", false},
        {"24199004230000123456780001PLN", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(czytnik.zgodnyRachunek(p.zPliku), p.zgodny) << p.zPliku;
    EXPECT_EQ(czytnik.pytanieORachunek(" PL67213007720000987600002222 "),
              "Numer wybranego rachunku \"24 1990 0423 0000 1234 5678 0001\" jest inny niż numer rachunku z "
              "importowanego pliku \"PL67213007720000987600002222\".\r\n\r\nCzy chcesz kontynuować?");
}

TEST(MT940, WczytujeWWybranymKodowaniu)
{
    MT940 czytnik(RachunekFirmy);
    EXPECT_EQ(czytnik.encoding, "UTF-8");
    czytnik.encoding = "OEM 852";
    ASSERT_TRUE(czytnik.wczytaj(SciezkaWyciagu("wyciag_oem.sta"))) << czytnik.error;
    EXPECT_EQ(czytnik.error, "");
    EXPECT_EQ(czytnik.odczyt().wyciagi.at(0).operacje.at(0).uwagi, "Żółta Gęś Sp. j.");
    EXPECT_TRUE(czytnik.inneRachunki().empty());

    // The same bytes taken as Windows-1250 give other letters, never broken text.
    czytnik.encoding = "Windows-1250";
    ASSERT_TRUE(czytnik.wczytaj(SciezkaWyciagu("wyciag_oem.sta")));
    EXPECT_NE(czytnik.odczyt().wyciagi.at(0).operacje.at(0).uwagi, "Żółta Gęś Sp. j.");

    czytnik.encoding = "cp852";
    EXPECT_FALSE(czytnik.wczytaj(SciezkaWyciagu("wyciag_oem.sta")));
    EXPECT_EQ(czytnik.error, "Nieobsługiwane kodowanie cp852");
    EXPECT_EQ(czytnik.odczyt().liczbaOperacji(), 0U);
}

TEST(MT940, PlikNieczytelnyLubZly)
{
    MT940 czytnik(RachunekFirmy);
    const std::string brak = (std::filesystem::temp_directory_path() / "brak-takiego-wyciagu.sta").string();
    EXPECT_FALSE(czytnik.wczytaj(brak));
    EXPECT_EQ(czytnik.error, "Nie można wczytać pliku " + brak);

    const auto pusty = std::filesystem::temp_directory_path() / "pusty-wyciag.sta";
    std::ofstream(pusty).close();
    EXPECT_FALSE(czytnik.wczytaj(pusty.string()));
    EXPECT_EQ(czytnik.error, "Nie można wczytać pliku " + pusty.string());
    std::filesystem::remove(pusty);

    EXPECT_FALSE(czytnik.wczytajTekst(":20:1\n:25:PL67213007720000987600002222\n:61:260203C1.000,00NTRF\n"));
    EXPECT_EQ(czytnik.error, "Linia 3: niepoprawna kwota \u201e1.000,00\u201d.");

    ASSERT_TRUE(czytnik.wczytajTekst(":20:1\n:25:PL67213007720000987600002222\n:61:260203C1,00NTRF\n"));
    ASSERT_EQ(czytnik.inneRachunki().size(), 1U);
    EXPECT_EQ(czytnik.inneRachunki()[0]->konto, "PL67213007720000987600002222");
}

TEST(MT940, Komunikaty)
{
    EXPECT_EQ(MT940::pytanieODacie(Data::zDnia(2026, 3, 9)),
              "Wczytana data jest z przyszłości 09-03-2026. Czy chcesz kontynuować?");
    // The noun takes the form its count asks for.
    EXPECT_EQ(MT940::powiadomienie(1), "Zaimportowano 1 operację");
    EXPECT_EQ(MT940::powiadomienie(2), "Zaimportowano 2 operacje");
    EXPECT_EQ(MT940::powiadomienie(5), "Zaimportowano 5 operacji");
    EXPECT_EQ(MT940::powiadomienie(12), "Zaimportowano 12 operacji");
    EXPECT_EQ(MT940::powiadomienie(22), "Zaimportowano 22 operacje");
    EXPECT_EQ(MT940::powiadomienie(50000), "Zaimportowano 50000 operacji");
}

}   // namespace
