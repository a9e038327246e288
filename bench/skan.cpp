#include "skan.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// What the column reads add up to, so that they are not optimised away.
volatile long long odczytano = 0;

// The stored tables name a Polish collation; a plain scan compares nothing, but the statement
// cannot be prepared without the name.
int bajtowo(void* /*dane*/, int na, const void* a, int nb, const void* b)
{
    const int r = std::memcmp(a, b, static_cast<std::size_t>(std::min(na, nb)));
    return r != 0 ? r : na - nb;
}

long long skanujSQLite(const fs::path& plik, bool kolumny)
{
    sqlite3* db = nullptr;
    // Opened as the table layer opens its files: one thread, so no locking inside the library.
    if (sqlite3_open_v2(plik.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("Nie można otworzyć " + plik.string());
    }
    sqlite3_create_collation(db, "PL", SQLITE_UTF8, nullptr, bajtowo);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT * FROM \"DZIENNIK\"", -1, &s, nullptr) != SQLITE_OK) {
        const std::string blad = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(blad);
    }
    long long n = 0;
    const int ileKolumn = sqlite3_column_count(s);
    long long bajtow = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        ++n;
        if (kolumny)
            for (int k = 0; k < ileKolumn; ++k)
                bajtow += sqlite3_column_type(s, k) == SQLITE_INTEGER ? sqlite3_column_int64(s, k) & 1
                                                                      : sqlite3_column_bytes(s, k);
    }
    odczytano = bajtow;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return n;
}

long long skanujPG(const std::string& adres)
{
    PGconn* pg = PQconnectdb(adres.c_str());
    if (PQstatus(pg) != CONNECTION_OK) {
        const std::string blad = PQerrorMessage(pg);
        PQfinish(pg);
        throw std::runtime_error(blad);
    }
    // Row by row, as sqlite3_step gives them, rather than the whole result in memory at once.
    long long n = 0;
    bool dobrze = PQsendQuery(pg, "SELECT * FROM \"DZIENNIK\"") == 1 && PQsetSingleRowMode(pg) == 1;
    while (PGresult* r = PQgetResult(pg)) {
        const auto stan = PQresultStatus(r);
        if (stan == PGRES_SINGLE_TUPLE)
            ++n;
        else if (stan != PGRES_TUPLES_OK)
            dobrze = false;
        PQclear(r);
    }
    PQfinish(pg);
    if (!dobrze)
        throw std::runtime_error("Skan DZIENNIK na PostgreSQL się nie udał");
    return n;
}

WynikSkanu skanuj(const MagazynPomiaru& m, bool kolumny)
{
    const auto poczatek = std::chrono::steady_clock::now();
    long long n = 0;
    switch (m.rodzaj) {
    case RodzajPomiaru::SQLite:
        n = skanujSQLite(fs::path(m.miejsce) / "firma.db", kolumny);
        break;
    case RodzajPomiaru::Pliki:
        for (const auto& wpis : fs::directory_iterator(m.miejsce))
            if (wpis.is_directory() && fs::exists(wpis.path() / "rok.db"))
                n += skanujSQLite(wpis.path() / "rok.db", kolumny);
        break;
    case RodzajPomiaru::PostgreSQL:
        n = skanujPG(m.miejsce);
        break;
    }
    const auto koniec = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(koniec - poczatek).count(), n};
}

}   // namespace

WynikSkanu Skanuj(const MagazynPomiaru& m)
{
    return skanuj(m, false);
}

WynikSkanu SkanujZKolumnami(const MagazynPomiaru& m)
{
    return skanuj(m, true);
}
