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

// One kind of row write of a table, made once by its writer: an append of whole rows, a change of
// whole rows or of one field, or a delete. `jednego` is the statement of one row: the values of
// `kolumny` in their order, then the record number (an append takes none and returns it). An
// engine that gathers the rows of a transaction into batches builds its own statements from the
// table, the columns and their types.
struct ZapisSql {
    enum class Rodzaj { Wstaw, Zmien, Usun };
    Rodzaj rodzaj = Rodzaj::Wstaw;
    std::string tabela;                   // SQL name
    std::vector<std::string> kolumny{};   // SQL names, as the values come
    std::vector<std::string> typy{};      // their SQL types, for values sent as text
    std::string jednego{};
};

class Polaczenie {
public:
    virtual ~Polaczenie() = default;
    virtual Silnik silnik() const = 0;

    // Runs a statement; returns the number of rows changed.
    virtual std::int64_t wykonaj(const std::string& sql, const ParametrySql& parametry = {}) = 0;
    // Runs a query; `wiersz` is called for each row and returns false to stop.
    virtual void zapytaj(const std::string& sql, const ParametrySql& parametry,
                         const std::function<bool(const WierszSql&)>& wiersz) = 0;
    // The same, with `ostatni` shown the answer's last row and the number of rows before `wiersz`
    // gets the first, so that the caller can ask ahead for what follows (zapytajZawczasu) while it
    // goes through this answer. An embedded engine, whose rows come one by one, shows nothing.
    virtual void zapytaj(const std::string& sql, const ParametrySql& parametry,
                         const std::function<bool(const WierszSql&)>& wiersz,
                         const std::function<void(const WierszSql&, std::size_t)>& /*ostatni*/)
    {
        zapytaj(sql, parametry, wiersz);
    }
    // Runs an INSERT and returns the new row's RECNO.
    virtual std::int64_t wstaw(const std::string& sql, const ParametrySql& parametry) = 0;
    // Several statements without parameters (schema creation).
    virtual void wykonajSkrypt(const std::string& sql) = 0;

    // The n-th placeholder (1-based) in this engine's syntax.
    virtual std::string znacznik(int n) const = 0;

    // Row writes. An engine that sends the writes of a transaction in batches (PostgreSQL) holds
    // them until the next statement that needs an answer, or the commit, and sends them with it;
    // a failure of any is then reported by that statement, and the transaction rolls back whole.
    // Outside a transaction every write is sent at once. The append returns the new RECNO.
    virtual std::int64_t wstawWiersz(const ZapisSql& zapis, const ParametrySql& wartosci)
    {
        return wstaw(zapis.jednego, wartosci);
    }
    // `wartosci` gets the record number appended.
    virtual void zmienWiersz(const ZapisSql& zapis, std::int64_t rekord, ParametrySql& wartosci)
    {
        wartosci.emplace_back(rekord);
        wykonaj(zapis.jednego, wartosci);
    }
    virtual void usunWiersz(const ZapisSql& zapis, std::int64_t rekord) { wykonaj(zapis.jednego, {rekord}); }
    // A statement whose answer nobody reads and which a rollback does not undo (the release of a
    // lock): inside a transaction it may go with the next statement sent; outside, at once.
    virtual void wykonajBezOdpowiedzi(const std::string& sql, const ParametrySql& parametry)
    {
        wykonaj(sql, parametry);
    }

    // Transactions of a server (PostgreSQL): BEGIN and savepoints go with the next statement sent,
    // and a rollback drops the writes not sent yet. The embedded engine runs its own statements.
    virtual void zacznijTransakcje() { wykonajSkrypt("BEGIN"); }
    virtual void zatwierdzTransakcje() { wykonajSkrypt("COMMIT"); }
    virtual void wycofajTransakcje() { wykonajSkrypt("ROLLBACK"); }
    virtual void punktZapisu(int n) { wykonajSkrypt("SAVEPOINT sp" + std::to_string(n)); }
    virtual void zwolnijPunkt(int n) { wykonajSkrypt("RELEASE SAVEPOINT sp" + std::to_string(n)); }
    virtual void wycofajDoPunktu(int n)
    {
        wykonajSkrypt("ROLLBACK TO SAVEPOINT sp" + std::to_string(n) + "; RELEASE SAVEPOINT sp" + std::to_string(n));
    }

    // A query that is likely to be asked next, with these values: an engine that waits for a
    // server may send it now, so that the server works on it while the caller goes through the
    // answer before. Its answer serves only a zapytaj of the same text and values with nothing
    // sent in between; anything else drops it. An embedded engine does nothing.
    virtual void zapytajZawczasu(const std::string& /*sql*/, const ParametrySql& /*parametry*/) {}

    // Changes whenever this connection writes, or rolls back what it wrote: two equal readings
    // mean that nothing was written through it in between. An embedded engine, whose reads cost
    // little enough to be made again, keeps none (0).
    virtual std::uint64_t licznikZapisow() const { return 0; }

    // The round trips to the server so far: each time this connection sent something and waited
    // for the answer. Nothing for an embedded engine.
    virtual std::optional<std::int64_t> rundy() const { return std::nullopt; }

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

// Adds a value to the text of an array literal ({"a","b"}) that is left open at its end: the
// caller closes it with '}' (an empty one is "{}"). For a list of values bound as one parameter.
void DopiszDoTablicy(std::string& tablica, const ParametrSql& wartosc);

// A connection text with any password replaced by "***", fit to show.
std::string AdresBezHasla(std::string_view adres);
