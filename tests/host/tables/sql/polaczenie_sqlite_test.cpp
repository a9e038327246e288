// A database in write-ahead-log mode after commits too large for its log: the log is copied
// into the file without another commit asking for it, a connection closed during the copy
// leaves everything committed, and a process killed at any moment of its big commits leaves a
// sound database holding whole batches only.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "host/tables/sql/polaczenie.h"
#include "support/magazyny.h"
#include "support/pomocnik.h"

namespace {

constexpr int WierszyPartii = 2000;   // with their texts, far more pages than the log holds

void dopiszPartie(Polaczenie& p)
{
    p.wykonajSkrypt("BEGIN IMMEDIATE");
    for (int i = 0; i < WierszyPartii; ++i)
        p.wykonaj("INSERT INTO T (B) VALUES (?1)", {std::string(2000, static_cast<char>('a' + i % 26))});
    p.wykonajSkrypt("COMMIT");
}

std::int64_t wierszy(Polaczenie& p)
{
    return std::stoll(p.jednaWartosc("SELECT count(*) FROM T").value_or("0"));
}

std::string zalozBaze()
{
    auto plik = (NowyKatalog() / "t.db").string();
    PolaczSQLite(plik, true, Kronika::Wal)->wykonajSkrypt("CREATE TABLE T (A INTEGER PRIMARY KEY, B TEXT)");
    return plik;
}

// The second process: big commits until it is killed.
POMOCNIK(duzePartie)
{
    auto p = PolaczSQLite(miejsce, false, Kronika::Wal);
    odpowiedz('T');
    for (;;)
        dopiszPartie(*p);
}

TEST(KronikaSQLite, DuzeZatwierdzenieTrafiaDoPlikuBezKolejnegoIZamkniecieGoNieGubi)
{
    const auto plik = zalozBaze();
    auto p = PolaczSQLite(plik, false, Kronika::Wal);
    dopiszPartie(*p);
    // The file grows only when the log is copied into it.
    const auto doKiedy = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::filesystem::file_size(plik) < static_cast<std::uintmax_t>(WierszyPartii) * 2000U
           && std::chrono::steady_clock::now() < doKiedy)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(std::filesystem::file_size(plik), WierszyPartii * 2000U);
    // Closed at once after the next one, while its copy may still run.
    dopiszPartie(*p);
    p.reset();
    EXPECT_FALSE(std::filesystem::exists(plik + "-wal")) << "the last connection folds the log in";
    EXPECT_EQ(wierszy(*PolaczSQLite(plik, false, Kronika::Wal)), 2 * WierszyPartii);
}

TEST(KronikaSQLite, ZabityWTrakcieDuzychZatwierdzenZostawiaCalePartie)
{
    const auto plik = zalozBaze();
    std::mt19937 los(std::random_device{}());
    for (int n = 0; n < 4; ++n) {
        auto inny = UruchomPomocnika("duzePartie", plik);
        ASSERT_EQ(inny.odpowiedz, 'T');
        std::this_thread::sleep_for(std::chrono::milliseconds(100 + los() % 400));
        inny.zabij();
        auto p = PolaczSQLite(plik, false, Kronika::Wal);
        EXPECT_EQ(p->jednaWartosc("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(wierszy(*p) % WierszyPartii, 0) << "po zabiciu " << n + 1;
    }
}

TEST(PolaczenieSQLite, PonownaInstrukcjaWidziTylkoSwojeWartosci)
{
    auto p = PolaczSQLite(":memory:", true, Kronika::Bez);
    p->wykonajSkrypt("CREATE TABLE T (A INTEGER PRIMARY KEY, B TEXT, C TEXT)");
    const std::string wstaw = "INSERT INTO T (B, C) VALUES (?1, ?2)";
    // Each call's texts are gone when the next one runs; longer than fits inside a string object.
    for (int i = 0; i < 3; ++i) {
        const std::string b(40, static_cast<char>('a' + i));
        p->wykonaj(wstaw, {b, std::string(i, 'z')});
        p->wykonaj("UPDATE T SET C = C || ?1 WHERE A = ?2", {std::string(30, '!'), std::int64_t(i + 1)});
    }
    std::vector<std::string> wiersze;
    p->zapytaj("SELECT B || '/' || C FROM T ORDER BY A", {}, [&](const WierszSql& w) {
        wiersze.emplace_back(w.tekst(0));
        return true;
    });
    const std::string wykrzykniki(30, '!');
    EXPECT_EQ(wiersze, (std::vector<std::string>{std::string(40, 'a') + "/" + wykrzykniki,
                                                 std::string(40, 'b') + "/z" + wykrzykniki,
                                                 std::string(40, 'c') + "/zz" + wykrzykniki}));
    // A marker given no value is NULL, never the value of an earlier run.
    const std::string zapytanie = "SELECT coalesce(?1, '-') || coalesce(?2, '-')";
    EXPECT_EQ(p->jednaWartosc(zapytanie, {std::string(20, 'x'), std::string(20, 'y')}),
              std::string(20, 'x') + std::string(20, 'y'));
    EXPECT_EQ(p->jednaWartosc(zapytanie, {std::string("q")}), "q-");
    EXPECT_EQ(p->jednaWartosc(zapytanie), "--");
}

}   // namespace
