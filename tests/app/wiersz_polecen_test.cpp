// The application's command line, run as the user runs it: the built binary, its exit status
// and its messages. The import on all three storages; then every way a start can fail, each
// with one message, a non-zero status, no data touched and no password shown.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/sql/polaczenie.h"
#include "interest/odsetki.h"
#include "payment_lists/przegladarka_rozrachunkow.h"
#include "support/magazyny.h"
#include "transfer_export/eksport_zaplat.h"

namespace fs = std::filesystem;

namespace {

struct Wynik {
    int status = -1;
    std::string wyjscie;
    std::string bledy;
};

std::string odczytaj(const fs::path& plik)
{
    std::ifstream f(plik, std::ios::binary);
    std::ostringstream t;
    t << f.rdbuf();
    return t.str();
}

fs::path program()
{
    return fs::read_symlink("/proc/self/exe").parent_path() / "rozrachunki";
}

// Runs the application with these arguments and environment changes (an empty value removes).
Wynik uruchom(const std::vector<std::string>& argumenty, const std::map<std::string, std::string>& zmienne = {},
              const fs::path& plik = program())
{
    const fs::path katalog = NowyKatalog();
    std::vector<std::string> srodowisko;
    for (char** e = environ; *e; ++e) {
        const std::string z = *e;
        if (!zmienne.contains(z.substr(0, z.find('='))))
            srodowisko.push_back(z);
    }
    for (const auto& [nazwa, wartosc] : zmienne)
        if (!wartosc.empty()) {
            std::string z = nazwa;
            z += '=';
            z += wartosc;
            srodowisko.push_back(std::move(z));
        }
    std::vector<char*> argv{const_cast<char*>(plik.c_str())};
    for (const auto& a : argumenty)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    envp.reserve(srodowisko.size() + 1);
    for (auto& z : srodowisko)
        envp.push_back(z.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_addopen(&akcje, 1, (katalog / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&akcje, 2, (katalog / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    Wynik w;
    const int blad = posix_spawn(&pid, plik.c_str(), &akcje, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&akcje);
    if (blad == 0) {
        int stan = 0;
        waitpid(pid, &stan, 0);
        w.status = WIFEXITED(stan) ? WEXITSTATUS(stan) : 128 + WTERMSIG(stan);
    }
    w.wyjscie = odczytaj(katalog / "out");
    w.bledy = odczytaj(katalog / "err");
    fs::remove_all(katalog);
    return w;
}

class ImportZWierszaPolecen : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        auto z = OtworzZbior("ZAPLATK");
        z.RecAppend();
        z.ustaw(NAZWA_SKR, "WCZEŚNIEJSZA");
        z.ustaw(KWOTA, Liczba(1));
        z.RecUnlock();
        z.ZamknijZbior();
        Magazyn::zamknij();
    }
    void TearDown() override
    {
        fs::remove_all(pliki_);
        NaMagazynach::TearDown();
    }

    std::string plik(std::string_view tresc)
    {
        const auto sciezka = pliki_ / ("import" + std::to_string(licznik_++) + ".csv");
        std::ofstream(sciezka, std::ios::binary) << tresc;
        return sciezka.string();
    }
    Wynik importuj(const std::string& tabela, const std::string& sciezka)
    {
        return uruchom({"--data", miejsce(), "--year", "2026", "--today", "2026-03-01", "--import", tabela, sciezka});
    }
    static std::int64_t wierszy(int rok) { return ObszarRoboczy::zapytanie("FROM ZAPLATK", {}, Rok(rok)).policz(); }

    fs::path pliki_ = NowyKatalog();
    int licznik_ = 0;
};

TEST_P(ImportZWierszaPolecen, WierszeTrafiajaDoTabeliIDoSwoichLat)
{
    const Wynik w =
        importuj("zaplatk", plik("Rok;nazwa_skr;NUMER_DOK;DATA_DOK;DATA;KWOTA;UWAGI\n"
                                 "2025;ALFA;FV 1/2025;2025-12-30;2026-01-05;100,00;\"z \"\"cudzysłowem\"\"\"\n"
                                 "2026;BETA;FV 2/2026;2026-01-10;2026-01-12;50;\n"
                                 ";GAMMA;FV 3/2026;2026-01-11;2026-01-12;-5,5;\n"));
    EXPECT_EQ(w.status, 0) << w.bledy;
    EXPECT_EQ(w.wyjscie, "Zaimportowano 3 wiersze do ZAPLATK.\n");
    EXPECT_EQ(w.bledy, "");
    otworzPonownie();
    EXPECT_EQ(wierszy(2026), 3);
    auto r2025 = ObszarRoboczy::zapytanie("FROM ZAPLATK", {}, Rok(2025));
    ASSERT_TRUE(r2025.XqlNext());
    EXPECT_EQ(r2025[NAZWA_SKR], "ALFA");
    EXPECT_EQ(r2025[KWOTA], Liczba(100));
    EXPECT_EQ(r2025[UWAGI], "z \"cudzysłowem\"");
    EXPECT_EQ(r2025[DATA_DOK], Data::zDnia(2025, 12, 30));
    EXPECT_FALSE(r2025.XqlNext());
}

// Payments brought in from a file update the paid amount of their documents, as a payment
// entered in a window does.
TEST_P(ImportZWierszaPolecen, ImportPlatnosciAktualizujeZaplaconoDokumentu)
{
    ASSERT_EQ(importuj("DZIENNIK", plik("NAZWA_SKR;NUMER_DOK;DATA;ROZL_TYP;BRUTTO;WARTOSC_R;TERMIN_P\n"
                                        "ALFA;FV 7/2026;2026-01-20;1;123,00;123,00;2026-02-03\n"))
                  .status,
              0);
    const Wynik w = importuj("ZAPLATK", plik("NAZWA_SKR;NUMER_DOK;DATA_DOK;DATA;KWOTA\n"
                                             "ALFA;FV 7/2026;2026-01-20;2026-01-25;100,00\n"
                                             "ALFA;FV 7/2026;2026-01-20;2026-01-28;3,00\n"));
    EXPECT_EQ(w.status, 0) << w.bledy;
    otworzPonownie();
    auto d = XQL("FROM DZIENNIK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3}", {2026, "ALFA", "FV 7/2026"});
    ASSERT_TRUE(d);
    EXPECT_EQ(d[WARTOSC_Z], Liczba(103));
}

TEST_P(ImportZWierszaPolecen, ZlyPlikToStatus1ILiniaZKolumnaINicNieZapisano)
{
    const struct {
        std::string tresc;
        std::string tabela;
        std::string wKomunikacie;
    } zle[] = {
        {"NAZWA_SKR;DATA;KWOTA\nA;2026-01-02;10\nB;2026-01-03;1.000,00\n", "ZAPLATK",
         "Linia 3, kolumna 3 („KWOTA”): niepoprawna liczba „1.000,00”"},
        {"NAZWA_SKR;DATA;KWOTA\nA;2026-01-02;10\nB;03/01/26;1\n", "ZAPLATK",
         "Linia 3, kolumna 2 („DATA”): niepoprawna data „03/01/26”"},
        // Letters after an amount are no part of it.
        {"NAZWA_SKR;DATA;KWOTA\nA;2026-01-02;10\nB;2026-01-03;1x\n", "ZAPLATK",
         "Linia 3, kolumna 3 („KWOTA”): niepoprawna liczba „1x”"},
        {"NAZWA_SKR;DATA;KWOTA;KWOTA_Z\nA;2026-01-02;10;1\n", "ZAPLATK",
         "Linia 1, kolumna 4: „KWOTA_Z” nie jest polem tabeli ZAPLATK."},
        {"Kontrahent;Kiedy\nA;2026-01-02\n", "ZAPLATK", "nie ma wiersza nagłówka"},
        {"NAZWA_SKR\nA\n", "NIEMA", "Nieznana tabela „NIEMA”."},
        // A payment, a cash document, a bank operation and a compensation need their date.
        {"NAZWA_SKR;DATA;KWOTA\nA;2026-01-02;10\nB;;1\n", "ZAPLATK",
         "Linia 3, kolumna 2 („DATA”): brak wartości pola DATA."},
        {"NAZWA_SKR;KWOTA\nA;10\n", "ZAPLATK", "W pliku brak kolumny DATA"},
        {"DATA;SYMBOL;NUMER;KWOTA\n;KP;1;10\n", "KASA", "Linia 2, kolumna 1 („DATA”): brak wartości pola DATA."},
        {"KONTO;DATA;KWOTA\n11 2222;;10\n", "BANK", "Linia 2, kolumna 2 („DATA”): brak wartości pola DATA."},
        {"NUMER;NAZWA_SKR;WARTOSC\n1;A;10\n", "KOMPENS", "W pliku brak kolumny DATA_DOK"},
        {"NUMER;TYP;NUMER_DOK;DATA_DOK;ROZLICZ\n1;0;FV/1;;10\n", "KompensP",
         "Linia 2, kolumna 4 („DATA_DOK”): brak wartości pola DATA_DOK."},
    };
    for (const auto& z : zle) {
        SCOPED_TRACE(z.tresc);
        const Wynik w = importuj(z.tabela, plik(z.tresc));
        EXPECT_EQ(w.status, 1);
        EXPECT_NE(w.bledy.find(z.wKomunikacie), std::string::npos) << w.bledy;
        EXPECT_EQ(w.bledy.find('\n'), w.bledy.size() - 1) << "one line: " << w.bledy;
        EXPECT_EQ(w.wyjscie, "");
    }
    otworzPonownie();
    EXPECT_EQ(wierszy(2026), 1);
}

NA_MAGAZYNACH(ImportZWierszaPolecen);

TEST(WierszPolecen, ZlyPlikNieTworzyNawetPustychDanych)
{
    const fs::path katalog = NowyKatalog();
    std::ofstream(katalog / "zly.csv") << "DATA;KWOTA\nx;1\n";
    const Wynik w =
        uruchom({"--data", (katalog / "firma").string(), "--import", "BANK", (katalog / "zly.csv").string()});
    EXPECT_EQ(w.status, 1);
    EXPECT_NE(w.bledy.find("Linia 2, kolumna 1"), std::string::npos) << w.bledy;
    EXPECT_FALSE(fs::exists(katalog / "firma"));
    fs::remove_all(katalog);
}

TEST(WierszPolecen, BezDanychImportTrafiaDoFirmyPrzykladowej)
{
    const fs::path katalog = NowyKatalog();
    std::ofstream(katalog / "bank.csv") << "DATA;KWOTA;OPIS\n2026-02-03;-12,50;opłata\n";
    const Wynik w =
        uruchom({"--import", "BANK", (katalog / "bank.csv").string()}, {{"XDG_DATA_HOME", katalog.string()}});
    EXPECT_EQ(w.status, 0) << w.bledy;
    EXPECT_EQ(w.wyjscie, "Zaimportowano 1 wiersz do BANK.\n");
    EXPECT_TRUE(fs::exists(katalog / "rozrachunki" / "przyklad" / "firma.db"));
    fs::remove_all(katalog);
}

TEST(WierszPolecen, KazdyBladToJedenKomunikatIStatusNiezerowy)
{
    const fs::path katalog = NowyKatalog();
    std::ofstream(katalog / "plik.csv") << "DATA;KWOTA\n2026-02-03;1\n";
    fs::create_directories(katalog / "uszkodzona");
    std::ofstream(katalog / "uszkodzona" / "firma.db") << "to nie jest baza danych, tylko tekst\n";
    const std::string csv = (katalog / "plik.csv").string();
    const std::string haslo = "Tajne%21Haslo";
    const struct {
        std::vector<std::string> argumenty;
        int status;
        const char* wKomunikacie;
    } przypadki[] = {
        {{"--foo"}, 2, "Nieznana opcja „--foo”."},
        {{"--year", "20x6"}, 2, "Niepoprawny rok „20x6”"},
        {{"--year"}, 2, "Opcja --year wymaga wartości."},
        {{"--today", "2026-02-30"}, 2, "Niepoprawna data „2026-02-30”"},
        {{"--import", "BANK"}, 2, "Opcja --import wymaga nazwy tabeli i pliku"},
        {{"--files", "postgresql://ksiegowa:" + haslo + "@localhost/firma"}, 2, "Nieoczekiwany argument"},
        {{"--data", (katalog / "plik.csv" / "firma").string(), "--import", "BANK", csv},
         1,
         "Nie można utworzyć katalogu danych"},
        {{"--data", (katalog / "uszkodzona").string(), "--import", "BANK", csv}, 1, "uszkodzony"},
        {{"--data", "postgresql://ksiegowa:" + haslo + "@127.0.0.1:1/firma", "--import", "BANK", csv},
         1,
         "Nie można połączyć się z serwerem bazy danych (postgresql://ksiegowa:***@127.0.0.1:1/firma)"},
        {{"--data", "host=127.0.0.1 port=1 dbname=firma password=" + haslo},
         1,
         "Nie można połączyć się z serwerem bazy danych"},
        {{"--data", (katalog / "nowa").string(), "--open", "NIEMA"}, 1, "Moduł nie ma funkcji klasy „NIEMA”."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.argumenty.back());
        const Wynik w = uruchom(p.argumenty);
        EXPECT_EQ(w.status, p.status) << w.bledy;
        EXPECT_NE(w.bledy.find(p.wKomunikacie), std::string::npos) << w.bledy;
        EXPECT_EQ(w.bledy.find(haslo), std::string::npos) << w.bledy;
        if (p.status == 1) {
            EXPECT_EQ(w.bledy.find('\n'), w.bledy.size() - 1) << "one line: " << w.bledy;
        }
        EXPECT_EQ(w.bledy.find("Tajne!Haslo"), std::string::npos) << w.bledy;
        EXPECT_EQ(w.wyjscie, "");
    }
    EXPECT_EQ(odczytaj(katalog / "uszkodzona" / "firma.db"), "to nie jest baza danych, tylko tekst\n");
    EXPECT_FALSE(fs::exists(katalog / "nowa"));
    fs::remove_all(katalog);
}

// A window made for another's contractor, document or list, asked for alone, says from which
// window it opens, in one line, exits non-zero, and opens no data.
TEST(WierszPolecen, OknoDlaCudzegoKontekstuMowiSkadSieOtwiera)
{
    const fs::path katalog = NowyKatalog();
    for (const auto& [funkcja, tekst] :
         {std::pair{"ODSETKI", ODSETKI()->otwieranaZ}, std::pair{"EKSPORTZAPLAT", EKSPORTZAPLAT()->otwieranaZ},
          std::pair{"PRZEGLADARKAROZRACHUNKOW", PRZEGLADARKAROZRACHUNKOW()->otwieranaZ}}) {
        SCOPED_TRACE(funkcja);
        ASSERT_FALSE(tekst.empty());
        const Wynik w = uruchom({"--data", (katalog / "nowa").string(), "--open", funkcja});
        EXPECT_EQ(w.status, 1);
        EXPECT_EQ(w.bledy, tekst + "\n");
        EXPECT_EQ(w.wyjscie, "");
    }
    EXPECT_FALSE(fs::exists(katalog / "nowa"));
    fs::remove_all(katalog);
}

TEST(WierszPolecen, NowszychDanychNieOtwieraINieZmienia)
{
    const fs::path katalog = NowyKatalog();
    Magazyn::otworz(katalog.string(), RodzajMagazynu::BazaSQL, 2026);
    Magazyn::zamknij();
    {
        auto baza = PolaczSQLite((katalog / "firma.db").string(), false, Kronika::Bez);
        baza->wykonaj(R"(UPDATE "ROZ_META" SET "WARTOSC" = '99' WHERE "KLUCZ" = 'wersja')");
    }
    const std::string przed = odczytaj(katalog / "firma.db");
    std::ofstream(katalog / "plik.csv") << "DATA;KWOTA\n2026-02-03;1\n";
    for (const auto& argumenty :
         {std::vector<std::string>{"--data", katalog.string()},
          std::vector<std::string>{"--data", katalog.string(), "--import", "BANK", (katalog / "plik.csv").string()}}) {
        const Wynik w = uruchom(argumenty);
        EXPECT_EQ(w.status, 1);
        EXPECT_NE(w.bledy.find("nowszą wersją programu (format 99)"), std::string::npos) << w.bledy;
    }
    EXPECT_EQ(odczytaj(katalog / "firma.db"), przed);
    fs::remove_all(katalog);
}

TEST(WierszPolecen, BezEkranuJasnyKomunikat)
{
    const auto katalog = NowyKatalog();
    const Wynik w = uruchom({"--data", (katalog / "dane").string()},
                            {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}});
    EXPECT_EQ(w.status, 1);
    EXPECT_NE(w.bledy.find("Brak ekranu"), std::string::npos) << w.bledy;
    fs::remove_all(katalog);
}

TEST(WierszPolecen, BezBibliotekiModuluJasnyKomunikat)
{
    const fs::path katalog = NowyKatalog();
    fs::copy_file(program(), katalog / "rozrachunki");
    const Wynik w = uruchom({"--data", (katalog / "dane").string()}, {}, katalog / "rozrachunki");
    EXPECT_EQ(w.status, 1);
    EXPECT_NE(w.bledy.find("Nie można wczytać modułu rozrachunków " + (katalog / "librozrachunki.so").string()),
              std::string::npos)
        << w.bledy;
    EXPECT_FALSE(fs::exists(katalog / "dane"));
    fs::remove_all(katalog);
}

}   // namespace
