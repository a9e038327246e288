#pragma once
// Polaczenie: one connection to an SQL engine, as the table layer needs it. Statements are
// prepared once and cached; values are always bound, never spliced into the text.
// Internal to the table layer.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A failure of the storage, with a Polish message for the user.
class BladMagazynu : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a write says when another workstation kept the data for the whole of the wait: the same
// words on every storage, with nothing of the engine's own.
inline constexpr const char* KomunikatZajetosci = "Inne stanowisko zapisuje teraz dane; spróbuj ponownie za chwilę.";

// A bound value: integers for SQLite's scaled numbers, texts for everything else.
using ParametrSql = std::variant<std::int64_t, std::string>;
using ParametrySql = std::vector<ParametrSql>;

// The columns of one result row.
class WierszSql {
public:
    virtual ~WierszSql() = default;
    virtual int liczbaKolumn() const = 0;
    virtual bool pusta(int kolumna) const = 0;   // SQL NULL
    virtual std::int64_t calkowita(int kolumna) const = 0;
    virtual std::string_view tekst(int kolumna) const = 0;
};

enum class Silnik { SQLite, PostgreSQL };

class Polaczenie {
public:
    virtual ~Polaczenie() = default;
    virtual Silnik silnik() const = 0;

    // Runs a statement; returns the number of rows changed.
    virtual std::int64_t wykonaj(const std::string& sql, const ParametrySql& parametry = {}) = 0;
    // Runs a query; `wiersz` is called for each row and returns false to stop.
    virtual void zapytaj(const std::string& sql, const ParametrySql& parametry,
                         const std::function<bool(const WierszSql&)>& wiersz) = 0;
    // Runs an INSERT and returns the new row's RECNO.
    virtual std::int64_t wstaw(const std::string& sql, const ParametrySql& parametry) = 0;
    // Several statements without parameters (schema creation).
    virtual void wykonajSkrypt(const std::string& sql) = 0;

    // The n-th placeholder (1-based) in this engine's syntax.
    virtual std::string znacznik(int n) const = 0;

    // How long a statement waits for a lock that another connection holds before it fails with
    // KomunikatZajetosci.
    virtual void ustawCzasOczekiwania(std::chrono::milliseconds czas) = 0;

    // How many rows this connection has inserted, changed or deleted since it opened, where the
    // engine counts them; nothing where it does not.
    virtual std::optional<std::int64_t> zmianyWlasne() const { return std::nullopt; }

    std::optional<std::string> jednaWartosc(const std::string& sql, const ParametrySql& parametry = {});
};

// The journal of an SQLite file: the rollback journal commits atomically across attached
// files; the write-ahead log lets readers go on while one writes. `Bez` leaves the file's own.
enum class Kronika { Bez, Zwrotna, Wal };

// The statements that give the file of `schemat` its rollback journal. The journal stays when a
// transaction ends, its header cleared, instead of being deleted: a batch leaves one of several
// MiB in each file it wrote, and deleting them took longer than the commit's syncs of those
// files did. It is cut back to 32 MiB after a larger batch. The engine gives this to each file
// itself, an attached one too.
std::string KronikaZwrotna(const std::string& schemat);

// SQLite: a file, or ":memory:". `utworz` allows a new file.
std::unique_ptr<Polaczenie> PolaczSQLite(const std::string& plik, bool utworz, Kronika kronika);
// PostgreSQL by a libpq connection text (URI or key=value).
std::unique_ptr<Polaczenie> PolaczPostgreSQL(const std::string& adres);

// A connection text with any password replaced by "***", fit to show.
std::string AdresBezHasla(std::string_view adres);
