#pragma once
// Magazyn: the company data that is open. Two storages behind one table layer:
//   SQL storage: one database (DIR/firma.db, or PostgreSQL), yearly tables carry ROK;
//   table files: DIR/firma.db for the tables without a year, DIR/<year>/rok.db for each year.
// The module runs unchanged on both. Opening checks the data's format version and refuses a
// newer one; a damaged file or an unreachable server is one clear error (BladMagazynu).

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/tables/sql/polaczenie.h"
#include "host/values/rok.h"

struct OpisTabeli;
class Blokady;

enum class RodzajMagazynu { BazaSQL, PlikiTabel };

// Where one table of one year lies: the connection and the qualified SQL name.
struct Lokalizacja {
    Polaczenie* polaczenie = nullptr;
    std::string nazwaSql;          // e.g. "ZAPLATK" or r2019."ZAPLATK"
    std::optional<int> rok;        // rows are limited to this ROK (SQL storage, yearly tables)
    std::vector<int> lata{};       // or, without it, to these years (SQL storage, an area of several)
    int rokDopisania = 0;          // the year an appended row gets
    std::optional<int> rokPliku;   // table files: the year file that must be attached
    std::uint32_t klucz = 0;       // identity of the physical table, for locks
};

class Magazyn {
public:
    static constexpr int WersjaFormatu = 1;

    // Opens the company data in `miejsce`, a directory or a postgresql:// address. Data that
    // does not exist yet is created empty, as `nowy` says (SQL storage when not given).
    static Magazyn& otworz(const std::string& miejsce, std::optional<RodzajMagazynu> nowy, int rokKsiegowy);
    static bool otwarty();
    static Magazyn& biezacy();   // throws BladMagazynu when no data is open
    static void zamknij();
    // Forgets the open data without closing it: for a child process after fork, whose
    // inherited connections and locks belong to the parent.
    static void porzuc();
    // Changes whenever data is opened or closed, so a work area left open across that knows
    // that its storage is gone.
    static std::uint64_t pokolenie();

    ~Magazyn();
    Magazyn(const Magazyn&) = delete;
    Magazyn& operator=(const Magazyn&) = delete;

    RodzajMagazynu rodzaj() const { return rodzaj_; }
    bool sql() const { return rodzaj_ == RodzajMagazynu::BazaSQL; }
    Silnik silnik() const;
    const std::string& katalogKorzenia() const { return katalog_; }
    int rokKsiegowy() const { return rok_; }
    // The data were made by this opening: there were none before it.
    bool nowe() const { return nowe_; }
    void ustawRokKsiegowy(int rok);

    // The accounting years that have data, oldest first (always including the current one).
    std::vector<int> lata();
    // Makes sure that the tables of a year exist.
    void dodajRok(int rok);

    // Resolves a table name or a year path ("<root>\2019\ZAPLATK", either separator, doubled or
    // not). Throws BladMagazynu for a path outside the data root or an unknown table.
    struct Cel {
        const OpisTabeli* tabela = nullptr;
        std::optional<int> rok;   // named by the path
    };
    Cel rozwiaz(std::string_view nazwaLubSciezka) const;

    // Where the rows of `tabela` for `rok` lie. With no year: the current year, except ZAPLATK
    // in SQL storage, which spans every year.
    Lokalizacja lokalizacja(const OpisTabeli& tabela, std::optional<int> rok);

    // Attaches the year file of a location again if it was let go meanwhile.
    void zapewnij(const Lokalizacja& lokalizacja);

    Polaczenie& polaczenie() { return *glowne_; }
    Blokady& blokady() { return *blokady_; }

    // What tells whether the company data may have changed between two moments. `obce` changes
    // when another connection, of this workstation or another, commits, or when the data or a
    // year file is opened anew; `wlasne` counts the rows this workstation has written, committed
    // or not. Two equal readings mean that nothing was written in between. Nothing when the
    // storage cannot tell (PostgreSQL).
    struct WersjaDanych {
        std::string obce;
        std::int64_t wlasne = 0;
        bool operator==(const WersjaDanych&) const = default;
    };
    std::optional<WersjaDanych> wersjaDanych();

    // How long a write waits for another workstation's transaction before it gives up with
    // KomunikatZajetosci: the same on every storage, and for every lock wait of the engine.
    static std::chrono::milliseconds czasOczekiwania();
    static void ustawCzasOczekiwania(std::chrono::milliseconds czas);

    // Transactions (see transakcja.h).
    void poczatekTransakcji();
    void zatwierdzTransakcje();
    void wycofajTransakcje();
    int glebokoscTransakcji() const { return glebokosc_; }

private:
    Magazyn() = default;
    void przygotujSchemat();
    void utworzTabele(const OpisTabeli& tabela, const std::string& schemat, bool zRokiem);
    std::string schematRoku(int rok);
    void odlaczLata();
    struct ZwolnienieTransakcji;

    RodzajMagazynu rodzaj_ = RodzajMagazynu::BazaSQL;
    std::string katalog_;
    std::string adres_;
    bool nowe_ = false;
    int rok_ = 0;
    std::unique_ptr<Polaczenie> glowne_;
    std::unique_ptr<Blokady> blokady_;
    std::string prefiksKluczy_;    // PostgreSQL: the schema, so that lock keys of two firms differ
    std::vector<int> dolaczone_;   // attached year files, most recently used last
    std::uint64_t dolaczen_ = 0;   // year files attached and let go, ever
    std::vector<int> lata_;
    int glebokosc_ = 0;
};

int RokKsiegowy();
// The accounting year in use, as a year.
Rok BiezacyRokKsiegowy();
// A stored or given year, with 0 read as the accounting year in use.
Rok RokLubBiezacy(int rok);
std::string KatalogKorzenia();
// XDLISSQLTABLE: true when the table lives in the SQL database (one table for all years).
bool XDLISSQLTABLE(std::string_view tabela);
// ISSQL: the same question under the name some callers use.
inline bool IsSql(std::string_view tabela)
{
    return XDLISSQLTABLE(tabela);
}
// XDLLENGTH: the declared width of a field.
int XDLLENGTH(std::string_view tabela, std::string_view pole);

// SQL text for a column name and a table name.
std::string Kolumna(std::string_view nazwa);
