/*
 * Generates a year of bank operations as an MT940 or CSV scratch file, imports them through the
 * register's own reading, selection and saving calls, and times opening the register and saving a
 * single row as well. The generators run untimed before their import, and one shared undo step
 * follows every action that writes rows. What ties them together is the marker text, carried by
 * each written row, and the two scratch file names. The open register window is held in a shared
 * pointer between its timed opening and untimed closing.
 */
#include "akcje_banku.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "bank/czytnik_csv.h"
#include "bank/import_wyciagu.h"
#include "bank/mt940.h"
#include "bank/plan_banku.h"
#include "bank/saldo_banku.h"
#include "host/registers/firma.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/okno.h"

namespace {

// The names in the action table spell this count out as text, so change both together.
constexpr int Operacji = 50'000;
// The undo step finds rows by this text alone: a row saved without it would stay in the firm for
// later benchmarks.
const char* const Znacznik = "IMPORT POMIARU";

std::string konto()
{
    return Przytnij(oFirma().konto);
}

// The day of the i-th operation: spread over the accounting year, none after today.
Data dzien(int i)
{
    // Offsets run from 0 to 359, so the last day is 26 December, or 25 December in a leap year,
    // and never slips into the next year.
    return Data::zDnia(RokKsiegowy(), 1, 1) + (i % 360);
}

void zapiszMt940()
{
    std::ofstream f(PlikRoboczy("pomiar.sta"), std::ios::binary);
    f << ":20:POMIAR\r\n:25:/" << konto() << "\r\n:28C:1/1\r\n:60F:C" << fmt::format("{:02}0101", RokKsiegowy() % 100)
      << "PLN0,00\r\n";
    // Grosze, so that the closing balance agrees with the operations.
    long long saldo = 0;
    // Every third operation is a debit, starting with the first: i = 0 gives D 1,00, i = 1 gives C
    // 2,01 and i = 2 gives C 3,02, which brings saldo to -100 + 201 + 302 = 403. The + 1 keeps the
    // amount from ever being zero.
    for (int i = 0; i < Operacji; ++i) {
        const Data d = dzien(i);
        const std::string yymmdd = fmt::format("{:02}{:02}{:02}", d.rok() % 100, d.miesiac(), d.dzien());
        f << ":61:" << yymmdd << yymmdd.substr(2) << (i % 3 ? "C" : "D") << (i % 997) + 1 << ","
          << fmt::format("{:02}", i % 100) << "NTRFNONREF\r\n:86:020~00" << Znacznik << "\r\n~20Zapłata za FV/" << i
          << "\r\n~32Kontrahent " << i % 500 << "\r\n";
        saldo += (i % 3 ? 1 : -1) * (((i % 997) + 1) * 100LL + i % 100);
    }
    // The sign goes into the letter, so the digits come from the absolute value: -12345 is written
    // as D and 123,45.
    f << ":62F:" << (saldo < 0 ? "D" : "C") << fmt::format("{:02}1231", RokKsiegowy() % 100) << "PLN"
      << std::llabs(saldo) / 100 << "," << fmt::format("{:02}", std::llabs(saldo) % 100) << "\r\n-\r\n";
}

void zapiszCsv()
{
    std::ofstream f(PlikRoboczy("pomiar.csv"), std::ios::binary);
    // The values in the loop follow the order of these headings, with the marker in the third
    // column.
    f << "Data księgowania;Kwota transakcji (waluta rachunku);Opis transakcji;Tytułem;Szczegóły\r\n";
    for (int i = 0; i < Operacji; ++i)
        f << dzien(i).tekst() << ";" << (i % 3 ? "" : "-") << (i % 997) + 1 << "," << fmt::format("{:02}", i % 100)
          << ";" << Znacznik << ";Zapłata za FV/" << i << ";Kontrahent " << i % 500 << "\r\n";
}

void importMt940()
{
    MT940 czytnik(konto());
    // Set before reading, because the titles contain Polish letters.
    czytnik.encoding = "UTF-8";
    if (!czytnik.wczytaj(PlikRoboczy("pomiar.sta").string()))
        throw std::runtime_error(czytnik.error);
    // The whole import as the register runs it, the search for operations already there included.
    const auto wybor = WybierzOperacje(czytnik.odczyt(), RodzajWyciagu::MT940, {konto(), ""}, Dzisiaj(),
                                       [](const std::string&, bool) { return false; });
    // The saving call is reached only when the selection reported no error and was not
    // interrupted; a count short of the full number fails the run instead of timing a smaller
    // import.
    if (!wybor.blad.empty() || wybor.przerwany || ZapiszOperacje(konto(), wybor.operacje) != Operacji)
        throw std::runtime_error("Import MT940 nie zapisał wszystkich operacji");
}

void importCsv()
{
    // Reading the file from disk counts towards the measured time.
    std::ifstream f(PlikRoboczy("pomiar.csv"), std::ios::binary);
    const std::string bajty{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    const auto odczyt = CzytnikCsv::czytaj(bajty);
    if (!odczyt.poprawny())
        throw std::runtime_error(odczyt.komunikat());
    const auto wybor = WybierzOperacje(odczyt, RodzajWyciagu::Csv, {konto(), ""}, Dzisiaj(),
                                       [](const std::string&, bool) { return false; });
    if (ZapiszOperacje(konto(), wybor.operacje) != Operacji)
        throw std::runtime_error("Import CSV nie zapisał wszystkich operacji");
}

// Removes the rows an action wrote and its statement files, and sets the balance right again, untimed.
void cofnijImport()
{
    // Removing a file that does not exist is no error, so this step also serves the single saved
    // operation, which writes none.
    std::filesystem::remove(PlikRoboczy("pomiar.sta"));
    std::filesystem::remove(PlikRoboczy("pomiar.csv"));
    Transakcja t;
    for (auto q = XQL("FROM BANK WHERE OPIS={1}", {Wartosc(Znacznik)}); q.XqlNext();)
        q.UsunRekord();
    // No start date here, unlike after a single save: the deleted rows may lie anywhere in the
    // year. Deletions and balances are committed together.
    PrzeliczSaldaBanku(konto());
    t.zatwierdz();
}

std::shared_ptr<PlanBanku> rejestr;

void otworzRejestr()
{
    rejestr = PlanBanku::nowy(nullptr);
    if (!rejestr)
        throw std::runtime_error("Rejestr bankowy się nie otworzył");
    StableEvents();
}

void zamknijRejestr()
{
    // Empty if the window never opened.
    if (rejestr)
        rejestr->destroy();
    rejestr.reset();
    StableEvents();
}

// What the editor's save costs: the row, then the balance from its date, mid-year.
void zapiszOperacje()
{
    Transakcja t;
    auto b = OtworzZbior("BANK");
    b.RecAppend();
    b.ustaw(KONTO, konto());
    b.ustaw(DATA, Data::zDnia(RokKsiegowy(), 7, 1));
    b.ustaw(OPIS, std::string(Znacznik));
    b.ustaw(KWOTA, Liczba(125));
    b.RecUnlock();
    b.ZamknijZbior();
    // Starts at the new row's date, since earlier balances do not depend on it.
    PrzeliczSaldaBanku(konto(), Data::zDnia(RokKsiegowy(), 7, 1));
    t.zatwierdz();
}

}   // namespace

std::vector<Akcja> AkcjeBanku()
{
    return {
        {"import 50,000 bank operations from MT940, balance included", 5, importMt940, zapiszMt940, cofnijImport},
        {"import 50,000 bank operations from CSV, balance included", 5, importCsv, zapiszCsv, cofnijImport},
        {"open the bank register on 50,000 operations", 1.5, otworzRejestr, {}, zamknijRejestr},
        {"save one bank operation, balance included", 1.5, zapiszOperacje, {}, cofnijImport},
    };
}
