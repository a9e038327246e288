// SQLite behind Polaczenie: cached prepared statements, the Polish collation "PL", a busy
// timeout so that two workstations wait for each other instead of failing at once, and the
// write-ahead log copied into the database on a thread of its own.

#include <sqlite3.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "host/tables/sql/polaczenie.h"
#include "host/values/tekst.h"

namespace {

class WierszSQLite final : public WierszSql {
public:
    explicit WierszSQLite(sqlite3_stmt* s) : s_(s) {}
    int liczbaKolumn() const override { return sqlite3_column_count(s_); }
    bool pusta(int k) const override { return sqlite3_column_type(s_, k) == SQLITE_NULL; }
    std::int64_t calkowita(int k) const override { return sqlite3_column_int64(s_, k); }
    // The column's value is taken once and its text and length read from it: a long walk reads
    // many texts, and each call of the statement's own accessors looks the column up anew. The
    // connection is used by one thread, as the value read so asks.
    std::string_view tekst(int k) const override
    {
        sqlite3_value* w = sqlite3_column_value(s_, k);
        const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(w));
        return t ? std::string_view(t, static_cast<std::size_t>(sqlite3_value_bytes(w))) : std::string_view();
    }

private:
    sqlite3_stmt* s_;
};

// Copies the write-ahead log of a database into its file (a checkpoint), on a thread and a
// connection of its own, once a commit leaves many pages in the log. The engine would copy them
// inside the commit that crossed that size, and the user would wait for it: the copy and its two
// syncs take longer than writing the log. A commit is whole in the log already, so the copy may
// come a little later; one cut short by a killed process is done again from the log.
class PrzepisywanieKroniki {
public:
    // As many pages as the engine's own threshold.
    static constexpr int Stron = 1000;

    // Nothing when the database cannot be opened a second time; the engine then copies the log
    // itself, as it does by default.
    static std::unique_ptr<PrzepisywanieKroniki> dla(const std::string& plik)
    {
        sqlite3* db = nullptr;
        // The connection learns that the file keeps a log from its first read.
        if (sqlite3_open_v2(plik.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr)
                != SQLITE_OK
            || sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return nullptr;
        }
        return std::unique_ptr<PrzepisywanieKroniki>(new PrzepisywanieKroniki(db));
    }

    // A copy still running is finished first; what a later commit left is copied when the
    // database's last connection closes.
    ~PrzepisywanieKroniki()
    {
        {
            const std::lock_guard blokada(m_);
            koniec_ = true;
        }
        cv_.notify_one();
        watek_.join();
        sqlite3_close(db_);
    }
    PrzepisywanieKroniki(const PrzepisywanieKroniki&) = delete;
    PrzepisywanieKroniki& operator=(const PrzepisywanieKroniki&) = delete;

    // The engine's hook after each commit, with the pages the log holds.
    static int poZatwierdzeniu(void* przepisywanie, sqlite3* /*unused*/, const char* /*unused*/, int stron)
    {
        if (stron >= Stron)
            static_cast<PrzepisywanieKroniki*>(przepisywanie)->zlec();
        return SQLITE_OK;
    }

private:
    explicit PrzepisywanieKroniki(sqlite3* db) : db_(db), watek_([this] { dzialaj(); }) {}

    void zlec()
    {
        {
            const std::lock_guard blokada(m_);
            zlecone_ = true;
        }
        cv_.notify_one();
    }

    void dzialaj()
    {
        std::unique_lock blokada(m_);
        for (;;) {
            cv_.wait(blokada, [this] { return zlecone_ || koniec_; });
            if (koniec_)
                return;
            zlecone_ = false;
            blokada.unlock();
            // Passive: it copies what no reader still needs and never waits for a writer.
            sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            blokada.lock();
        }
    }

    sqlite3* db_;
    std::mutex m_;
    std::condition_variable cv_;
    bool zlecone_ = false;
    bool koniec_ = false;
    std::thread watek_;
};

int porownajPL(void* /*unused*/, int na, const void* a, int nb, const void* b)
{
    return PorownajPolsku(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(na)),
                          std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(nb)));
}

class PolaczenieSQLite final : public Polaczenie {
public:
    PolaczenieSQLite(const std::string& plik, bool utworz, Kronika kronika)
    {
        int flagi = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI;
        if (utworz)
            flagi |= SQLITE_OPEN_CREATE;
        if (sqlite3_open_v2(plik.c_str(), &db_, flagi, nullptr) != SQLITE_OK) {
            std::string powod = db_ ? sqlite3_errmsg(db_) : "brak pamięci";
            sqlite3_close(db_);
            db_ = nullptr;
            throw BladMagazynu("Nie można otworzyć bazy danych " + plik + ": " + powod);
        }
        sqlite3_extended_result_codes(db_, 1);
        // Until the company data sets its own wait.
        sqlite3_busy_timeout(db_, 10000);
        sqlite3_create_collation(db_, "PL", SQLITE_UTF8, nullptr, porownajPL);
        try {
            // Reading the schema proves the file is a database and not damaged.
            jednaWartosc("SELECT count(*) FROM sqlite_master");
            if (plik != ":memory:" && kronika != Kronika::Bez)
                wykonajSkrypt(kronika == Kronika::Zwrotna ? KronikaZwrotna("main") : "PRAGMA journal_mode=WAL");
            wykonajSkrypt("PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=OFF; PRAGMA cache_size=-65536");
            if (kronika == Kronika::Wal && plik != ":memory:" && jednaWartosc("PRAGMA journal_mode") == "wal") {
                przepisywanie_ = PrzepisywanieKroniki::dla(plik);
                if (przepisywanie_)
                    sqlite3_wal_hook(db_, PrzepisywanieKroniki::poZatwierdzeniu, przepisywanie_.get());
            }
        } catch (...) {
            zamknij();
            throw;
        }
    }

    ~PolaczenieSQLite() override { zamknij(); }

    Silnik silnik() const override { return Silnik::SQLite; }

    std::int64_t wykonaj(const std::string& sql, const ParametrySql& parametry) override
    {
        sqlite3_stmt* s = przygotuj(sql, parametry);
        krok(s, sql);
        sqlite3_reset(s);
        return sqlite3_changes64(db_);
    }

    void zapytaj(const std::string& sql, const ParametrySql& parametry,
                 const std::function<bool(const WierszSql&)>& wiersz) override
    {
        sqlite3_stmt* s = przygotuj(sql, parametry);
        struct Reset {
            sqlite3_stmt* s;
            ~Reset() { sqlite3_reset(s); }
        } reset{s};
        WierszSQLite w(s);
        while (krok(s, sql) == SQLITE_ROW)
            if (!wiersz(w))
                break;
    }

    std::int64_t wstaw(const std::string& sql, const ParametrySql& parametry) override
    {
        wykonaj(sql, parametry);
        return sqlite3_last_insert_rowid(db_);
    }

    void wykonajSkrypt(const std::string& sql) override
    {
        char* blad = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &blad) != SQLITE_OK) {
            std::string powod = blad ? blad : sqlite3_errmsg(db_);
            sqlite3_free(blad);
            throw bladMagazynu(sqlite3_extended_errcode(db_), powod, sql);
        }
    }

    void ustawCzasOczekiwania(std::chrono::milliseconds czas) override
    {
        sqlite3_busy_timeout(db_, static_cast<int>(czas.count()));
    }

    std::string znacznik(int n) const override { return "?" + std::to_string(n); }

    std::optional<std::int64_t> zmianyWlasne() const override { return sqlite3_total_changes64(db_); }

private:
    sqlite3_stmt* przygotuj(const std::string& sql, const ParametrySql& parametry)
    {
        // A run of writes repeats one statement: comparing its text costs less than hashing it.
        if (!ostatnia_ || ostatnia_->first != sql) {
            auto it = cache_.find(sql);
            if (it == cache_.end()) {
                sqlite3_stmt* nowa = nullptr;
                if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &nowa,
                                       nullptr)
                    != SQLITE_OK)
                    throw bladMagazynu(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_), sql);
                it = cache_.emplace(sql, nowa).first;
            }
            ostatnia_ = &*it;
        }
        sqlite3_stmt* s = ostatnia_->second;
        sqlite3_reset(s);
        // A statement given all its values rebinds every one; any other starts from none.
        if (static_cast<int>(parametry.size()) != sqlite3_bind_parameter_count(s))
            sqlite3_clear_bindings(s);
        // Texts are bound where they lie, not copied: the statement is stepped only while the
        // caller's values live, and is bound anew before each use.
        for (std::size_t i = 0; i < parametry.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            if (const auto* c = std::get_if<std::int64_t>(&parametry[i]))
                sqlite3_bind_int64(s, n, *c);
            else {
                const auto& t = std::get<std::string>(parametry[i]);
                sqlite3_bind_text(s, n, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
            }
        }
        return s;
    }

    int krok(sqlite3_stmt* s, const std::string& sql)
    {
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW || rc == SQLITE_DONE)
            return rc;
        const std::string powod = sqlite3_errmsg(db_);
        const int kod = sqlite3_extended_errcode(db_);
        sqlite3_reset(s);
        throw bladMagazynu(kod, powod, sql);
    }

    // The failure as the user reads it. Only an engine's message that the user could not
    // otherwise place keeps the statement it came from.
    static BladMagazynu bladMagazynu(int kod, const std::string& powod, const std::string& sql)
    {
        const std::string tekst = komunikat(kod, powod);
        switch (kod & 0xff) {
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return BladMagazynu(tekst);
        default:
            return BladMagazynu(tekst + " [" + sql.substr(0, 120) + "]");
        }
    }

    static std::string komunikat(int kod, const std::string& powod)
    {
        switch (kod & 0xff) {
        case SQLITE_FULL:
            return "Brak miejsca na dysku; dane nie zostały zapisane.";
        case SQLITE_READONLY:
            return "Nie można zapisać danych: baza jest tylko do odczytu.";
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return "Plik danych jest uszkodzony lub nie jest bazą danych.";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return KomunikatZajetosci;
        case SQLITE_IOERR:
            return "Błąd zapisu lub odczytu danych: " + powod;
        default:
            return "Błąd bazy danych: " + powod;
        }
    }

    void zamknij()
    {
        if (przepisywanie_) {
            sqlite3_wal_hook(db_, nullptr, nullptr);
            przepisywanie_.reset();
        }
        for (auto& [_, s] : cache_)
            sqlite3_finalize(s);
        cache_.clear();
        ostatnia_ = nullptr;
        if (db_)
            sqlite3_close_v2(db_);
        db_ = nullptr;
    }

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> cache_;
    // The statement used last; the map's elements stay where they are as it grows.
    std::pair<const std::string, sqlite3_stmt*>* ostatnia_ = nullptr;
    std::unique_ptr<PrzepisywanieKroniki> przepisywanie_;
};

}   // namespace

std::string KronikaZwrotna(const std::string& schemat)
{
    return "PRAGMA " + schemat + ".journal_mode=PERSIST; PRAGMA " + schemat + ".journal_size_limit=33554432";
}

std::unique_ptr<Polaczenie> PolaczSQLite(const std::string& plik, bool utworz, Kronika kronika)
{
    // Unless told otherwise before its first use, the engine keeps a count of its memory under
    // a lock of the whole process at every allocation; nothing here reads that count.
    static const bool bezLiczeniaPamieci = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)bezLiczeniaPamieci;
    return std::make_unique<PolaczenieSQLite>(plik, utworz, kronika);
}
