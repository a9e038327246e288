// The delimited-file importer on all three storages: banks' CSV exports as they come, files
// that must be refused with their line and column, all or nothing, years, and a large batch.

#include "host/tables/dsv_import.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iostream>

#include "host/tables/pola.h"
#include "support/magazyny.h"

using namespace std::string_literals;

namespace {

// Written to each imported bank row by the callback in jakRejestrBanku and expected again by
// wierszeBanku.
const std::string KontoRejestru = "PL61109010140000071219812874";

// Each test gets its own directory for input files, separate from the storage that the base class
// prepares, and removes it when it ends.
class ImportDsv : public NaMagazynach {
protected:
    void TearDown() override
    {
        std::filesystem::remove_all(pliki_);
        // The override replaces the base version, so the base has to be called explicitly.
        NaMagazynach::TearDown();
    }

    std::string plik(std::string_view tresc)
    {
        const auto sciezka = pliki_ / ("plik" + std::to_string(licznik_++) + ".csv");
        // Binary mode keeps line ends and odd bytes exactly as the test gives them. The temporary
        // stream closes at the end of the statement, so the file is complete before its path is
        // returned.
        std::ofstream(sciezka, std::ios::binary) << tresc;
        return sciezka.string();
    }

    // The importer as the bank register sets it up.
    static void jakRejestrBanku(DsvImport& i, ObszarRoboczy& bank)
    {
        i.toWorkspace(bank);
        i.toTable("BANK");
        // The file's own KONTO column is ignored below, so the account comes from here, set on
        // each new row before it is stored.
        i.beforeAppend([](ObszarRoboczy& o) { o.ustaw(KONTO, KontoRejestru); });
        i.addDefault("KWOTA", {"KWOTA TRANSKACJI", "KWOTA TRANSAKCJI (WALUTA RACHUNKU)"});
        i.addDefault("OPIS", {"OPIS TRANSAKCJI"});
        i.addDefault("TYTUL", {"TYTULEM"});
        // The order is a priority: the booking date is taken first, then the order date, then the
        // transaction date. A row with 2026-02-05 as transaction date, no booking date and
        // 2026-02-04 as order date gets 2026-02-04.
        i.addDefault("DATA", {"DATA KSIĘGOWANIA", "DATA ZLECENIA", "DATA TRANSAKCJI"});
        i.addDefault("NAZWA_SKR", {""});
        i.addDefault("NUMER_DOK", {""});
        i.addDefault("UWAGI", {"DANE DODATKOWE", "SZCZEGÓŁY", "SZCZEGOLY"});
        // These columns may stand in a file without being an error, but their values are not
        // taken.
        for (const char* pole : {"KONTO", "SALDO", "WST_UZYTK", "WST_DATA", "ZMI_UZYTK", "ZMI_DATA"})
            i.addIgnore(pole);
    }

    // BANK in the order of appending, a row as "DATA|KWOTA|OPIS|TYTUL|UWAGI".
    static std::vector<std::string> wierszeBanku()
    {
        std::vector<std::string> w;
        auto b = OtworzZbior("BANK");
        b.ustawPorzadek(0);
        for (bool jest = b.idzNaPoczatek(); jest; jest = b.pomin()) {
            EXPECT_EQ(b[KONTO], KontoRejestru);
            // Stays zero even for the file whose Saldo column says 100,00, which shows that the
            // column was ignored.
            EXPECT_EQ(b[SALDO], Liczba(0));
            // A row never given a date or an amount reads as "|0.00|" followed by its texts, as
            // the test of a failed write expects.
            w.push_back(b[DATA].iso() + "|" + b[KWOTA].tekst(2) + "|" + b[OPIS] + "|" + b[TYTUL] + "|" + b[BANK_UWAGI]);
        }
        return w;
    }

    std::filesystem::path pliki_ = NowyKatalog();
    int licznik_ = 0;
};

// One bank file: a label for messages, its content, the rows expected in BANK and the number of
// rows passed over for want of an amount.
struct Ksztalt {
    const char* nazwa;
    std::string tresc;
    std::vector<std::string> wiersze;
    int pominiete = 0;
};

// Puts 25 lines before the heading, three written out and 22 numbered, so the heading has to be
// searched for well below the top of the file.
std::string preambula()
{
    std::string p = "Wyciąg z rachunku\r\nKlient;Jan Kowalski\r\nKonto;61 1090 1014\r\n";
    for (int i = 0; i < 22; ++i)
        p += "Pozycja " + std::to_string(i) + ";;\r\n";
    return p;
}

TEST_P(ImportDsv, KsztaltyPlikowBankow)
{
    // Where a heading is repeated, the first value that is not empty wins: with Kwota empty and
    // KWOTA at -5,00 the amount is -5.00, and with 7 and 8 it is 7.00. Amounts may carry group
    // spaces, so -1 234,56 with a no-break space is read as -1234.56.
    const Ksztalt ksztalty[] = {
        {"średniki, cudzysłowy podwojone i łamanie wiersza w komórce",
         "\"Data księgowania\";\"Kwota transakcji (waluta rachunku)\";\"Opis transakcji\";\"Szczegóły\"\n"
         "\"2026-02-03\";\"-400,00\";\"Przelew \"\"ekspres\"\"\";\"linia 1\nlinia 2\"\n"
         "\"2026-02-04\";\"12,50\";\"Drugi\";\"\"\n",
         {"2026-02-03|-400.00|Przelew \"ekspres\"||linia 1\nlinia 2", "2026-02-04|12.50|Drugi||"}},
        {"przecinki, nagłówki z # i bez polskich liter, kwoty z grupami i walutą",
         "#Data transakcji,#Kwota transkacji,#Tytulem,#Szczegoly\r\n"
         "03.02.2026,\"2 000,00 PLN\",Faktura 7,\"Treść: Faktura 7\"\r\n"
         "04-02-2026,\"+6600.00\",,\r\n",
         {"2026-02-03|2000.00||Faktura 7|Treść: Faktura 7", "2026-02-04|6600.00|||"}},
        {"tabulatory, nazwy pól jako nagłówki, małe litery",
         "data\tkwota\topis\tnumer_dok2\n20260203\t-10\tWypłata\tFV/1\n",
         {"2026-02-03|-10.00|Wypłata||"}},
        {"BOM, preambuła, stopka po pustym wierszu, kolumny KONTO i SALDO pominięte",
         "\xEF\xBB\xBF" + preambula()
             + "Data księgowania;Konto;Kwota transakcji (waluta rachunku);Saldo;Opis transakcji\r\n"
               "2026-02-03;99 9999;-1\u00A0234,56;100,00;Opłata\r\n"
               "\r\n"
               "Saldo końcowe;;1 000,00;;\r\nData wydruku;2026-02-28;;;\r\n",
         {"2026-02-03|-1234.56|Opłata||"}},
        {"Windows-1250",
         "DATA KSI\xCA"
         "GOWANIA;KWOTA;OPIS TRANSAKCJI\n2026-02-03;-1,00;Zap\xB3"
         "ata za \xBF"
         "\xF3\xB3w\n",
         {"2026-02-03|-1.00|Zapłata za żółw||"}},
        {"nagłówki powtórzone i puste, wiersz dłuższy od nagłówka",
         ";DATA;Kwota;;KWOTA;Opis;\n;2026-02-03;;x;-5,00;pierwsza kwota pusta;;nadmiar\n"
         "y;2026-02-04;7;;8;obie;\n",
         {"2026-02-03|-5.00|pierwsza kwota pusta||", "2026-02-04|7.00|obie||"}},
        {"trzy daty: w każdym wierszu pierwsza niepusta w kolejności nazw",
         "Data transakcji;Data księgowania;Data zlecenia;Kwota\n"
         "2026-02-01;2026-02-03;2026-02-02;-1\n"
         "2026-02-05;;2026-02-04;-2\n"
         "2026-02-06;;;-3\n",
         {"2026-02-03|-1.00|||", "2026-02-04|-2.00|||", "2026-02-06|-3.00|||"}},
        {"blokady kartowe bez kwoty pominięte i policzone",
         "Data transakcji;Kwota;Opis\n2026-02-03;;Blokada karty\n2026-02-03;-9,99;Sklep\n2026-02-04; ;Blokada\n",
         {"2026-02-03|-9.99|Sklep||"},
         2},
    };
    for (const auto& k : ksztalty) {
        SCOPED_TRACE(k.nazwa);
        {
            // The table is emptied through a work area that is gone before the importer's is
            // opened, so each file starts from no rows.
            auto bank = OtworzZbior("BANK");
            bank.wyczysc();
        }
        auto bank = OtworzZbior("BANK");
        DsvImport i;
        jakRejestrBanku(i, bank);
        ASSERT_TRUE(i.import(plik(k.tresc))) << i.blad();
        // Closed before wierszeBanku opens a work area of its own to read the rows back.
        bank.ZamknijZbior();
        EXPECT_EQ(wierszeBanku(), k.wiersze);
        EXPECT_EQ(i.dopisane(), static_cast<std::int64_t>(k.wiersze.size()));
        // An amount made of a single space counts as missing, so the card file passes over two
        // rows.
        EXPECT_EQ(i.pominiete(), k.pominiete);
        if (k.pominiete > 0) {
            EXPECT_NE(i.podsumowanie().find("Pominięto 2 wiersze bez kwoty"), std::string::npos) << i.podsumowanie();
        }
    }
}

TEST_P(ImportDsv, ZlyPlikToKomunikatZLiniaIKolumnaINicNieZapisano)
{
    {
        // One row is present beforehand. The count of 1 after each refused file shows both that
        // nothing was added and that nothing already there was lost.
        auto bank = OtworzZbior("BANK");
        bank.RecAppend();
        bank.ustaw(KONTO, KontoRejestru);
        bank.ustaw(OPIS, "wcześniejsza");
        bank.RecUnlock();
    }
    const struct {
        std::string tresc;
        std::vector<std::string> wKomunikacie;
    } zle[] = {
        {"Kwota;Opis\n-1;x\n", {"brak kolumny DATA", "DATA KSIĘGOWANIA"}},
        {"Data;Opis\n2026-02-03;x\n", {"brak kolumny KWOTA"}},
        {"Data;Kwota\n2026-02-03;-1\n2026-02-31;-2\n", {"Linia 3, kolumna 1", "niepoprawna data „2026-02-31”"}},
        // A line break inside quotes moves the following lines on.
        {"Opis;Kwota;Data\n\"dwie\nlinie\";-1;2026-02-03\nx;12,3,4;2026-02-03\n",
         {"Linia 4, kolumna 2 („Kwota”)", "niepoprawna liczba „12,3,4”"}},
        {"Data;Kwota\n2026-02-03;1.000,00\n", {"Linia 2, kolumna 2", "kropka i przecinek"}},
        {"Data;Kwota\n2026-02-03;1000000000000000,00\n", {"Linia 2", "nie mieści się w polu KWOTA"}},
        {"Data transakcji;Data zlecenia;Kwota\n;;-1\n",
         {"Linia 2: brak wartości pola DATA; kolumny „Data zlecenia”, „Data transakcji” są puste."}},
        {"Data;Kwota\nx;-1\n2026-02-03;y\n2026-02-03;z\n",
         {"Linia 2, kolumna 1", "W pliku są jeszcze 2 błędne wiersze"}},
        {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, {"nie jest plikiem tekstowym"}},
        {"\xC3\x28\x9F\x92\x80\xFF\xFE\x01\x02 losowe bajty", {"nie ma wiersza nagłówka"}},
        {"\xFF\xFE"
         "D\0a\0t\0a\0"s,
         {"UTF-16"}},
        {"Data;Kwota;Opis\n2026-02-03;-1;\"ucięty opis", {"Linia 2", "nie jest zamknięty"}},
        {"Data;Kwota;Opis\n2026-02-03;-1;a\n2026-02-04", {"Linia 3 ma 1 z 3 kolumn", "ucięty"}},
        // Cut inside its last amount: every column taken is there, the balance after it is not.
        {"Data;Opis;Kwota;Saldo\n2026-02-03;a;-1;5\n2026-02-04;b;-10", {"Linia 3 ma 3 z 4 kolumn", "ucięty"}},
        {"Data;Kwota\n2026-02-03;-30,00 EUR\n", {"Linia 2, kolumna 2", "kwota w walucie EUR, a oczekiwano PLN"}},
        {"a;b;c\n1;2;3\n", {"nie ma wiersza nagłówka"}},
        {"", {"pusty"}},
    };
    for (const auto& z : zle) {
        SCOPED_TRACE(z.tresc);
        auto bank = OtworzZbior("BANK");
        // A new importer for each file, so no message or count is carried over from the one
        // before.
        DsvImport i;
        jakRejestrBanku(i, bank);
        EXPECT_FALSE(i.import(plik(z.tresc)));
        for (const auto& fragment : z.wKomunikacie)
            EXPECT_NE(i.blad().find(fragment), std::string::npos) << i.blad();
        EXPECT_EQ(i.dopisane(), 0);
        bank.ZamknijZbior();
        EXPECT_EQ(OtworzZbior("BANK").policz(), 1);
    }
    DsvImport i;
    i.toTable("BANK");
    // A file that cannot be opened is reported like a bad one, by false and a message, and not by
    // an exception.
    EXPECT_FALSE(i.import((pliki_ / "nie-ma-takiego.csv").string()));
    EXPECT_NE(i.blad().find("Nie można odczytać pliku"), std::string::npos) << i.blad();
}

TEST_P(ImportDsv, BladWTrakcieZapisuNieZostawiaZadnegoWiersza)
{
    const std::string tresc = "Data;Kwota;Opis\n2026-02-01;-1;a\n2026-02-02;-2;b\n2026-02-03;-3;c\n2026-02-04;-4;d\n";
    auto bank = OtworzZbior("BANK");
    {
        DsvImport i;
        jakRejestrBanku(i, bank);
        // Throws once the third row has been added, when two rows are already behind it, so the
        // importer has to take back finished rows as well as the current one.
        i.afterAppend([](ObszarRoboczy& o) {
            if (o[OPIS] == "c")
                throw BladMagazynu("Przerwano przy trzecim wierszu.");
        });
        EXPECT_FALSE(i.import(plik(tresc)));
        // The callback's exception does not leave import; its text becomes the message unchanged.
        EXPECT_EQ(i.blad(), "Przerwano przy trzecim wierszu.");
    }
    // The work area goes on as before: the half-made row is not written when it is left.
    bank.idzNaPoczatek();
    bank.RecAppend();
    bank.ustaw(KONTO, KontoRejestru);
    bank.ustaw(OPIS, "po błędzie");
    bank.RecUnlock();
    bank.ZamknijZbior();
    // Just the row added by hand is left: rows a and b were withdrawn with c, and no value of c
    // leaked into the new row.
    EXPECT_EQ(wierszeBanku(), std::vector<std::string>{"|0.00|po błędzie||"});

    auto znowu = OtworzZbior("BANK");
    DsvImport i;
    jakRejestrBanku(i, znowu);
    // The same file goes in whole once the callback is absent, so the failed attempt left nothing
    // that blocks it: 4 rows and the one added by hand make 5.
    ASSERT_TRUE(i.import(plik(tresc))) << i.blad();
    EXPECT_EQ(i.podsumowanie(), "Zaimportowano 4 wiersze do BANK.");
    znowu.ZamknijZbior();
    EXPECT_EQ(OtworzZbior("BANK").policz(), 5);
}

TEST_P(ImportDsv, KolumnaRokKierujeWierszeDoIchLatINieznanaKolumnaToBlad)
{
    DsvImport i;
    // No work area is given here, only a table name, and its case does not matter: the summary
    // names ZAPLATK.
    i.toTable("zaplatk");
    // Makes a heading that is not a field of the table an error, as KWOTAA shows below, where the
    // bank import lets unknown columns pass.
    i.tylkoPolaTabeli();
    ASSERT_TRUE(i.import(plik("ROK;NAZWA_SKR;Numer_Dok;DATA_DOK;DATA;KWOTA\n"
                              "2025;ALFA;1/2025;2025-12-30;2026-01-05;100,00\n"
                              "2026;BETA;2/2026;2026-01-10;2026-01-12;50\n"
                              ";GAMMA;3/2026;2026-01-11;2026-01-12;-5\n")))
        << i.blad();
    EXPECT_EQ(i.podsumowanie(), "Zaimportowano 3 wiersze do ZAPLATK.");
    // ALFA has a DATA in 2026 but 2025 in its ROK column, and it is found in 2025: the column
    // decides the year, not the date.
    auto r2025 = ObszarRoboczy::zapytanie("FROM ZAPLATK", {}, Rok(2025));
    ASSERT_TRUE(r2025.XqlNext());
    EXPECT_EQ(r2025[NAZWA_SKR], "ALFA");
    EXPECT_EQ(r2025.rokRekordu(), Rok(2025));
    EXPECT_FALSE(r2025.XqlNext());
    auto r2026 = ObszarRoboczy::otworz("ZAPLATK", Rok(2026));
    // BETA, and GAMMA whose year cell is empty.
    EXPECT_EQ(r2026.policz(), 2);

    const struct {
        const char* tresc;
        const char* wKomunikacie;
    } zle[] = {
        {"ROK;NAZWA_SKR;KWOTAA\n2026;A;1\n", "Linia 1, kolumna 3: „KWOTAA” nie jest polem tabeli ZAPLATK."},
        {"ROK;NAZWA_SKR\n1800;A\n", "Linia 2, kolumna 1 („ROK”): niepoprawny rok 1800."},
        {"NIC;ZUPELNIE\n1;2\n", "nie ma wiersza nagłówka"},
    };
    for (const auto& z : zle) {
        DsvImport j;
        j.toTable("ZAPLATK");
        j.tylkoPolaTabeli();
        EXPECT_FALSE(j.import(plik(z.tresc)));
        EXPECT_NE(j.blad().find(z.wKomunikacie), std::string::npos) << j.blad();
    }
    DsvImport nieznana;
    nieznana.toTable("NIEMA");
    // toTable accepts a name that does not exist; the error comes when the import is started.
    EXPECT_FALSE(nieznana.import(plik("A\n1\n")));
    EXPECT_EQ(nieznana.blad(), "Nieznana tabela NIEMA.");
}

TEST_P(ImportDsv, PiecdziesiatTysiecyWierszyWJednejTransakcji)
{
    std::string tresc = "Data księgowania;Kwota;Opis transakcji;Szczegóły\n";
    // Months run from 1 to 9 and days from 10 to 19, so each date is valid. The quoted cell holds
    // a semicolon, which must not split it. The last row, 49999, is dated 2026-05-19 with the
    // amount -49999,25.
    for (int n = 0; n < 50000; ++n)
        tresc += "2026-0" + std::to_string(n % 9 + 1) + "-1" + std::to_string(n % 10) + ";-" + std::to_string(n)
                 + ",25;Operacja " + std::to_string(n) + ";\"Treść: tytuł; numer " + std::to_string(n) + "\"\n";
    const auto sciezka = plik(tresc);
    auto bank = OtworzZbior("BANK");
    DsvImport i;
    jakRejestrBanku(i, bank);
    using Zegar = std::chrono::steady_clock;
    const auto ms = [](Zegar::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); };
    const auto start = Zegar::now();
    // Reading and writing are called apart so that each can be timed. zapisz takes no path: it
    // stores what sprawdz has read, so sprawdz must come first and succeed.
    ASSERT_TRUE(i.sprawdz(sciezka)) << i.blad();
    const auto sprawdzony = Zegar::now();
    ASSERT_TRUE(i.zapisz()) << i.blad();
    // The times are printed and not checked, so a slow machine does not fail the test.
    std::cout << "[ import    ] 50000 wierszy: odczyt " << ms(sprawdzony - start) << " ms, zapis "
              << ms(Zegar::now() - sprawdzony) << " ms\n";
    EXPECT_EQ(i.dopisane(), 50000);
    bank.ZamknijZbior();
    EXPECT_EQ(OtworzZbior("BANK").policz(), 50000);
}

// Tests written with TEST_P run only for the parameters their suite is instantiated with.
NA_MAGAZYNACH(ImportDsv);

}   // namespace
