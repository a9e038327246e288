// Banks' CSV exports read by their headers: the shapes banks write, the columns that fill each
// field, card holds left out, and every message about a file that cannot be taken.

#include "bank/czytnik_csv.h"

#include <gtest/gtest.h>

#include "bank/wyciagi_testowe.h"

namespace {

using namespace std::string_literals;

// Gives the operations of the first statement, or an empty list when there is none, so a refused
// file fails a size check or throws from at(0) instead of reading past the end. The list is static
// because a reference to it is returned. Otherwise the reference points into w, so with a
// temporary it must be used within the same expression.
const std::vector<OperacjaBankowa>& operacje(const OdczytWyciagu& w)
{
    static const std::vector<OperacjaBankowa> brak;
    return w.wyciagi.empty() ? brak : w.wyciagi.front().operacje;
}

// Values are compared as text in normal form: ISO date, amount without trailing zeros. linia is
// the line in the file, not the index of the operation: the card file below yields 2, 3 and 5.
struct Oczekiwana {
    int linia;
    const char* data;
    const char* kwota;
    const char* opis;
    const char* tytul;
    const char* uwagi;
};

// The size check must come before the loop, since it keeps operacje(w)[i] in range. A failed
// ASSERT leaves this function only; the calling test goes on with its next statement.
void sprawdz(const OdczytWyciagu& w, const std::vector<Oczekiwana>& oczekiwane)
{
    ASSERT_TRUE(w.poprawny()) << w.komunikat();
    ASSERT_EQ(operacje(w).size(), oczekiwane.size());
    for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
        SCOPED_TRACE(i);
        const OperacjaBankowa& o = operacje(w)[i];
        EXPECT_EQ(o.linia, oczekiwane[i].linia);
        EXPECT_EQ(o.data.iso(), oczekiwane[i].data);
        EXPECT_EQ(o.kwota.tekst(), oczekiwane[i].kwota);
        EXPECT_EQ(o.opis, oczekiwane[i].opis);
        EXPECT_EQ(o.tytul, oczekiwane[i].tytul);
        EXPECT_EQ(o.uwagi, oczekiwane[i].uwagi);
    }
}

TEST(CzytnikCsv, EksportyBankow)
{
    // UTF-8 with a byte-order mark, a preamble, "#" headers, the title from the remarks, a footer.
    sprawdz(CzytnikCsv::czytaj(WyciagTestowy("historia_operacji.csv")),
            {
                {6, "2026-02-03", "6600", "PRZELEW PRZYCHODZĄCY", "Faktura FV 12/2026",
                 "Nadawca: Hurtownia Zbożex; Treść: FV 12/2026"},
                {7, "2026-02-04", "-400", "PRZELEW WYCHODZĄCY", "Czynsz za luty 2026",
                 "Odbiorca: Spółdzielnia Mieszkaniowa Treść: Czynsz za luty 2026"},
                {8, "2026-02-05", "-10", "OPŁATA", "", "Opłata za prowadzenie rachunku"},
            });

    // Windows-1250 with "," and quotes; the booking date wins where a row has it; holds are left out.
    const OdczytWyciagu karta = CzytnikCsv::czytaj(WyciagTestowy("karta_1250.csv"));
    sprawdz(karta, {
                       {2, "2026-02-04", "-12.99", "Płatność kartą, sklep Pod Lipą", "", "Karta 4***1234"},
                       {3, "2026-02-05", "-2000", "Płatność kartą, stacja paliw", "", "Karta 4***1234"},
                       {5, "2026-02-07", "150", "Zwrot, sklep odzieżowy", "", "Karta 4***1234"},
                   });
    EXPECT_EQ(karta.pominiete, 2U);
    EXPECT_EQ(karta.opisPominietych(), "Pominięto 2 wiersze bez kwoty (blokady na karcie, jeszcze niezaksięgowane).");
    // The encoding chosen instead of found gives the same.
    EXPECT_EQ(operacje(CzytnikCsv::czytaj(WyciagTestowy("karta_1250.csv"), StronaKodowa::Windows1250)).at(0).opis,
              "Płatność kartą, sklep Pod Lipą");

    // Windows-1250 is asked for here on the UTF-8 file, and its three rows must still be found.
    // Only their number is checked, not their letters.
    EXPECT_EQ(operacje(CzytnikCsv::czytaj(WyciagTestowy("historia_operacji.csv"), StronaKodowa::Windows1250)).size(),
              3U);
    // The literal is UTF-8 and ZakodujTekst turns it into OEM 852 bytes, so reading it back must
    // return the same letters.
    const std::string oem = ZakodujTekst("Data;Kwota;Opis\n2026-02-03;1;Żółta Gęś\n", StronaKodowa::Cp852);
    EXPECT_EQ(operacje(CzytnikCsv::czytaj(oem, StronaKodowa::Cp852)).at(0).opis, "Żółta Gęś");

    // Tabs and the fields' own names; the account and balance columns are never taken.
    const OdczytWyciagu pola = CzytnikCsv::czytaj(WyciagTestowy("operacje_pola.csv"));
    sprawdz(pola, {
                      {2, "2026-02-10", "1234.56", "Przelew", "FV 3/2026", ""},
                      {3, "2026-02-10", "-0.01", "Korekta", "", ""},
                  });
    // sprawdz does not compare these two fields, so they are checked apart.
    EXPECT_EQ(operacje(pola)[0].nazwaSkr, "ZBOZEX");
    EXPECT_EQ(operacje(pola)[0].numerDok, "FV 3/2026");
    EXPECT_EQ(pola.opisPominietych(), "");
}

TEST(CzytnikCsv, KsztaltyDatIKwot)
{
    const OdczytWyciagu w = CzytnikCsv::czytaj("Data transakcji;Kwota\n"
                                               "2026-02-03;-400,00\n"
                                               "03.02.2026;+6600.00\n"
                                               "03-02-2026;-10\n"
                                               "20260203;2 000,00 PLN\n"
                                               "2026-02-03 10:15;\"2\u00A0000,00\"\n"
                                               "2026-02-03;1 234 567,89 zł\n");
    ASSERT_TRUE(w.poprawny()) << w.komunikat();
    std::vector<std::string> kwoty;
    for (const OperacjaBankowa& o : operacje(w)) {
        EXPECT_EQ(o.data.iso(), "2026-02-03");
        kwoty.push_back(o.kwota.tekst());
    }
    // Comparing the whole list also catches a lost row, which the date check inside the loop would
    // miss.
    EXPECT_EQ(kwoty, (std::vector<std::string>{"-400", "6600", "-10", "2000", "2000", "1234567.89"}));
}

TEST(CzytnikCsv, DopasowanieNaglowkow)
{
    struct Przypadek {
        const char* opis;
        std::string plik;
        std::vector<std::string> daty;   // of the rows, in order
        std::vector<std::string> opisy;
    };
    // In the first case the booking date wins although its column comes last: row one gives
    // 2026-02-03, row two has it empty and falls back to the order date 2026-02-02, row three to
    // the transaction date 2026-02-01. In the last case doubled quotes inside a quoted field
    // become one, and the semicolon there does not split it.
    const Przypadek przypadki[] = {
        {"the order of the names decides, row by row, not the order of the columns",
         "DATA TRANSAKCJI;Data zlecenia;DATA KSIĘGOWANIA;KWOTA\n"
         "2026-02-01;2026-02-02;2026-02-03;5\n"
         "2026-02-01;2026-02-02;;6\n"
         "2026-02-01;;;7\n",
         {"2026-02-03", "2026-02-02", "2026-02-01"},
         {"", "", ""}},
        {"case, diacritics and a leading # do not count",
         "#data ksiegowania,# Kwota transakcji (WALUTA rachunku),opis\n"
         "2026-02-03,\"1,50\",Pierwsza\n",
         {"2026-02-03"},
         {"Pierwsza"}},
        {"a repeated header: the first of its columns with a value",
         "Data\tKwota\tOpis\tOpis\n"
         "2026-02-03\t1\t\tdruga kolumna\n"
         "2026-02-04\t1\tpierwsza\tdruga\n",
         {"2026-02-03", "2026-02-04"},
         {"druga kolumna", "pierwsza"}},
        {"an empty header fills nothing",
         ";Data;Kwota;\n"
         "ZBOZEX;2026-02-03;1;FV 1\n",
         {"2026-02-03"},
         {""}},
        {"the misspelt header banks use",
         "Data księgowania;Kwota transkacji;Opis transakcji\n"
         "2026-02-03;-1;\"Opis \"\"w cudzysłowie\"\"; i średnik\"\n",
         {"2026-02-03"},
         {"Opis \"w cudzysłowie\"; i średnik"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const OdczytWyciagu w = CzytnikCsv::czytaj(p.plik);
        ASSERT_TRUE(w.poprawny()) << w.komunikat();
        std::vector<std::string> daty;
        std::vector<std::string> opisy;
        for (const OperacjaBankowa& o : operacje(w)) {
            daty.push_back(o.data.iso());
            opisy.push_back(o.opis);
            // This gives the empty-header case its point: ZBOZEX and FV 1 stand under nameless
            // columns and must not end up in these fields.
            EXPECT_EQ(o.nazwaSkr, "");
            EXPECT_EQ(o.numerDok, "");
        }
        EXPECT_EQ(daty, p.daty);
        EXPECT_EQ(opisy, p.opisy);
    }
}

TEST(CzytnikCsv, KomunikatyOZlymPliku)
{
    struct Przypadek {
        std::string plik;
        std::vector<std::string> bledy;
    };
    const Przypadek przypadki[] = {
        {"Kwota;Opis\n1;a\n",
         {"W pliku brak kolumny DATA (\u201eDATA KSIĘGOWANIA\u201d, \u201eDATA ZLECENIA\u201d, "
          "\u201eDATA TRANSAKCJI\u201d)."}},
        {"Data;Opis\n2026-02-03;a\n",
         {"W pliku brak kolumny KWOTA (\u201eKWOTA TRANSKACJI\u201d, \u201eKWOTA TRANSAKCJI (WALUTA "
          "RACHUNKU)\u201d)."}},
        {"Nazwa;Wartość\nx;1\n", {"W pierwszych 30 liniach pliku nie ma wiersza nagłówka ze znanymi nazwami kolumn."}},
        {"Data;Kwota;Opis\n"
         "2026-02-03;1;dobry\n"
         "31.02.2026;1;zły dzień\n"
         "2026-02-03;1.000,00;zła kwota\n"
         ";2;bez daty\n"
         "2026-02-03;1,234;tysiące czy grosze\n"
         "2026-02-03;99999999999999;za dużo\n"
         "2026-02-03\n"
         "2026-02-03;1;dobry\n",
         {"Linia 3, kolumna 1 (\u201eData\u201d): niepoprawna data \u201e31.02.2026\u201d.",
          ("Linia 4, kolumna 2 (\u201eKwota\u201d): niepoprawna liczba \u201e1.000,00\u201d: kropka i przecinek razem, "
           "nie wiadomo, który oddziela grosze."),
          "Linia 5, kolumna 1 (\u201eData\u201d): brak daty operacji.",
          ("Linia 6, kolumna 2 (\u201eKwota\u201d): niepoprawna liczba \u201e1,234\u201d: nie wiadomo, czy to tysiące, "
           "czy części."),
          "Linia 7, kolumna 2 (\u201eKwota\u201d): kwota \u201e99999999999999\u201d jest za duża.",
          "Linia 8 ma 1 z 3 kolumn; plik jest ucięty albo wiersz niepełny."}},
        {"Data zlecenia;Data transakcji;Kwota\n;;5\n",
         {"Linia 2: brak daty operacji; wszystkie kolumny dat są puste."}},
        // Cut inside its last amount: the row lacks the columns after it, though it has every
        // column that the import takes.
        {"Data;Opis;Kwota;Saldo\n2026-04-01;Przelew;1 000,00;5 000,00\n2026-04-02;Zapłata;10",
         {"Linia 3 ma 3 z 4 kolumn; plik jest ucięty albo wiersz niepełny."}},
        {"Data;Kwota\n2026-04-01;-30,00 EUR\n2026-04-02;12,00 USD\n2026-04-03;1x\n",
         {("Linia 2, kolumna 2 (\u201eKwota\u201d): niepoprawna liczba \u201e-30,00 EUR\u201d: kwota w walucie EUR, "
           "a oczekiwano PLN."),
          ("Linia 3, kolumna 2 (\u201eKwota\u201d): niepoprawna liczba \u201e12,00 USD\u201d: kwota w walucie USD, "
           "a oczekiwano PLN."),
          "Linia 4, kolumna 2 (\u201eKwota\u201d): niepoprawna liczba \u201e1x\u201d."}},
        {"Data;Kwota;Opis\n2026-02-03;1;\"ucięty w cudzysłowie\n",
         {"Linia 2: cudzysłów otwarty w tym wierszu nie jest zamknięty; plik jest ucięty albo uszkodzony."}},
        {"Data;Kwota\n2026-02-03;1\0\n"s, {"Plik nie jest plikiem tekstowym (zawiera bajty zerowe)."}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.plik);
        const OdczytWyciagu w = CzytnikCsv::czytaj(p.plik);
        // The lists must match exactly, so an extra message or another order fails too.
        EXPECT_EQ(w.bledy, p.bledy);
    }
    // A euro account's export may name its own currency, and no other.
    const OdczytWyciagu euro = CzytnikCsv::czytaj("Data;Kwota\n2026-04-01;-30,00 EUR\n", std::nullopt, "EUR");
    // The same row is refused in the table above, where no currency is passed and PLN is expected.
    ASSERT_TRUE(euro.poprawny()) << euro.komunikat();
    EXPECT_EQ(operacje(euro).at(0).kwota.tekst(), "-30");
    EXPECT_FALSE(CzytnikCsv::czytaj("Data;Kwota\n2026-04-01;-30,00 PLN\n", std::nullopt, "EUR").poprawny());
}

TEST(CzytnikCsv, TytulZUwag)
{
    // A title that is not blank is kept, and one of spaces counts as blank. Otherwise the title is
    // what follows the first "Treść: " to the end of the remarks, so a second marker stays in the
    // text: "FV 2  Treść: druga". The marker needs its capital letter and the space after the
    // colon; without it the result is empty, not the whole remarks.
    const struct {
        const char* tytul;
        const char* uwagi;
        const char* wynik;
    } przypadki[] = {
        {"", "Nadawca: Nowak Treść: Zapłata za FV 1/2026", "Zapłata za FV 1/2026"},
        {"   ", "Treść: FV 2  Treść: druga", "FV 2  Treść: druga"},
        {"Tytuł z pliku", "Treść: inny", "Tytuł z pliku"},
        {"", "Zapłata za FV 1/2026", ""},
        {"", "treść: małą literą", ""},
        {"", "Treść:bez odstępu", ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(CzytnikCsv::tytulZUwag(p.tytul, p.uwagi), p.wynik) << p.uwagi;
}

}   // namespace
