/*
 * Prepares and clears away the data place of each parameterised test. SetUp makes a directory or a
 * PostgreSQL schema and keeps its address in miejsce_, which otworzPonownie uses to open the same
 * data again. TearDown closes the storage first, then removes what it stood on.
 */
#include "support/magazyny.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "host/tables/sql/polaczenie.h"
#include "host/values/zegar.h"

std::string NazwaRodzaju(const testing::TestParamInfo<RodzajTestu>& info)
{
    switch (info.param) {
    case RodzajTestu::SQLite:
        return "SQLite";
    case RodzajTestu::Pliki:
        return "Pliki";
    case RodzajTestu::PostgreSQL:
        return "PostgreSQL";
    }
    return "?";
}

std::filesystem::path NowyKatalog()
{
    static std::atomic<int> licznik{0};
    // In process 4711 the third call gives roz-test-4711-2. Process ids come round again, so a
    // directory left by an earlier run is removed first.
    auto k = std::filesystem::temp_directory_path()
             / ("roz-test-" + std::to_string(::getpid()) + "-" + std::to_string(licznik++));
    std::filesystem::remove_all(k);
    std::filesystem::create_directories(k);
    return k;
}

std::string NowySchematPG(std::string& schemat)
{
    const char* adres = std::getenv("ROZ_TEST_PG");
    if (!adres || !*adres)
        return "";
    static std::atomic<int> licznik{0};
    schemat = "t" + std::to_string(::getpid()) + "_" + std::to_string(licznik++);
    auto pg = PolaczPostgreSQL(adres);
    pg->wykonajSkrypt("DROP SCHEMA IF EXISTS " + schemat + " CASCADE; CREATE SCHEMA " + schemat);
    std::string a = adres;
    // An address that already has a query is extended with "&". %3D is an encoded "=", so the
    // server receives -csearch_path=t4711_0 and unqualified table names land in the new schema.
    a += (a.find('?') == std::string::npos ? "?" : "&");
    a += "options=-csearch_path%3D" + schemat;
    return a;
}

void UsunSchematPG(const std::string& schemat)
{
    const char* adres = std::getenv("ROZ_TEST_PG");
    // An empty name means that no schema was made, as in the directory cases.
    if (!adres || schemat.empty())
        return;
    auto pg = PolaczPostgreSQL(adres);
    pg->wykonajSkrypt("DROP SCHEMA IF EXISTS " + schemat + " CASCADE");
}

void NaMagazynach::SetUp()
{
    // A fixed day within rok_ keeps results independent of the machine's clock; TearDown withdraws
    // it.
    UstawDzisiaj(Data::zDnia(2026, 12, 29));
    switch (GetParam()) {
    case RodzajTestu::SQLite:
        katalog_ = NowyKatalog();
        miejsce_ = katalog_.string();
        Magazyn::otworz(miejsce_, RodzajMagazynu::BazaSQL, rok_);
        break;
    case RodzajTestu::Pliki:
        katalog_ = NowyKatalog();
        miejsce_ = katalog_.string();
        Magazyn::otworz(miejsce_, RodzajMagazynu::PlikiTabel, rok_);
        break;
    case RodzajTestu::PostgreSQL:
        miejsce_ = NowySchematPG(schemat_);
        // GTEST_SKIP returns from SetUp, but GoogleTest still runs TearDown, here with nothing
        // opened and both katalog_ and schemat_ empty.
        if (miejsce_.empty())
            GTEST_SKIP() << "ROZ_TEST_PG nie jest ustawione";
        Magazyn::otworz(miejsce_, std::nullopt, rok_);
        break;
    }
}

void NaMagazynach::TearDown()
{
    Magazyn::zamknij();
    UstawDzisiaj(std::nullopt);
    if (!katalog_.empty())
        std::filesystem::remove_all(katalog_);
    UsunSchematPG(schemat_);
}

void NaMagazynach::otworzPonownie()
{
    Magazyn::zamknij();
    Magazyn::otworz(miejsce_, std::nullopt, rok_);
}
