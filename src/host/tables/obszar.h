#pragma once
// ObszarRoboczy: a work area, one open table (or query) with its order, filter and current
// record. It is a scope guard: closing it, by hand or at the end of its scope, writes the
// pending record and releases its locks.
//
// A record is read into a buffer. Fields are changed in the buffer of a locked or appended
// record and written when the record is unlocked or left, so a blank or half-filled record
// is never stored. Rows come in the active order, ties by record number; order 0 is the
// record number itself. A seek takes the key's values and ignores the filter.

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/tables/magazyn.h"
#include "host/tables/opis_tabeli.h"
#include "host/tables/pole.h"
#include "host/tables/wyrazenie.h"
#include "host/values/rok.h"

class ObszarRoboczy {
public:
    ObszarRoboczy();
    ~ObszarRoboczy();
    ObszarRoboczy(ObszarRoboczy&& /*unused*/) noexcept;
    ObszarRoboczy& operator=(ObszarRoboczy&& /*inny*/) noexcept;

    // OTWORZZBIOR: a table by name (any case) or year path, on its first record in order 1.
    static ObszarRoboczy otworz(std::string_view nazwaLubSciezka);
    // A table of the given year (a table without years ignores it).
    static ObszarRoboczy otworz(std::string_view nazwa, Rok rok);
    // A table of the given year in the given order, standing on no record and having read none,
    // for a seek or a walk from the top that follows at once.
    static ObszarRoboczy doPrzejscia(std::string_view nazwa, Rok rok, int porzadek);
    // The same over several years of a yearly table in SQL storage, whose years share one
    // table: its rows of those years, each with its own ROK, in one area. Elsewhere an error.
    static ObszarRoboczy doPrzejsciaLat(std::string_view nazwa, const std::vector<int>& lata, int porzadek);
    // XQL: "[SELECT * ]FROM TABLE [WHERE condition]" with {n} standing for the n-th value.
    // Positioned on the first row; XqlNext() then gives the rows, its first call the first.
    static ObszarRoboczy zapytanie(std::string_view tekst, const std::vector<Wartosc>& wartosci);
    // The same, limited to the rows of one year of a yearly table.
    static ObszarRoboczy zapytanie(std::string_view tekst, const std::vector<Wartosc>& wartosci, Rok rok);
    // A new, empty temporary table of the given declaration, in memory, of its own.
    static ObszarRoboczy tymczasowa(const OpisTabeli& opis);
    static ObszarRoboczy tymczasowa(std::string_view nazwaDeklaracji);
    // Another work area on the same table (a temporary one included), in order 1, at the top.
    ObszarRoboczy drugi() const;

    bool otwarty() const;
    // ZAMKNIJZBIOR: writes the pending record and closes. Errors of the write are thrown.
    void ZamknijZbior();

    const OpisTabeli& opis() const;
    // The year of the table that was opened; none for a table without years or a temporary one.
    std::optional<Rok> rok() const;
    // The year of the current record: its ROK, or the table's year. A temporary row's ROK 0 is
    // the current accounting year, as a row copied without a year means. None for a table without
    // years.
    std::optional<Rok> rokRekordu() const;

    // Navigation. Each returns true when it stands on a record afterwards.
    void ustawPorzadek(int porzadek);
    int porzadek() const;
    bool idzNaPoczatek();
    bool idzNaKoniec();
    // pomin(0) re-reads the current record, as odswiez does.
    bool pomin(long ile = 1);
    bool idzDo(std::int64_t rekord);
    // On a server, reads these records in one query and keeps them, so that idzDo of any of them
    // asks nothing: a list that draws its visible rows one by one by record number asks the
    // server once for a screen of them. The rows kept serve only until anything is written
    // through the storage or the area is read again (odswiez); elsewhere, where a read costs
    // little, nothing is kept and idzDo reads as always.
    void wczytajZawczasu(const std::vector<std::int64_t>& rekordy);
    // Whether idzDo of this record would take it from what wczytajZawczasu kept.
    bool wZapasie(std::int64_t rekord) const;
    bool szukaj(const std::vector<Wartosc>& klucz, bool miekko = false);
    bool eof() const;
    bool bof() const;
    std::int64_t rekord() const;   // 0 at the end of file
    // XQLNEXT: the first call stays on the first row, each later one moves on.
    bool XqlNext();
    // XQLCLOSE: ends a query; the same as closing any work area.
    void XqlClose() { ZamknijZbior(); }
    // XQLDELETERECORD: deletes the query's current row from its table, as UsunRekord does.
    // Part of the host's query interface for module code, though no module code calls it yet.
    void XqlDeleteRecord() { UsunRekord(); }
    explicit operator bool() const { return otwarty() && !eof(); }

    // Reads only these fields (and those of the active order and ROK) from now on, for a long
    // read-only walk that needs a few of many. Reading another field is then an error, and so
    // are writes and filters; an empty list reads every field again.
    void czytajTylko(const std::vector<int>& idPol);
    template <class... P>
    void czytajTylkoPola(const P&... pola)
    {
        czytajTylko({pola.id...});
    }

    // Limits the area to the rows whose first fields of the active order equal `klucz`, texts
    // as whole values (not as beginnings, as a seek takes them), and goes to the first of them:
    // walks, seeks, moves by record number, counts and ZAP then see only those rows, as they
    // see only a query's. It is the way to read the rows of one key without reading a row
    // beyond them: a page that comes back shorter than asked holds the scope's last rows, and a
    // walk ends with it, without asking again (a row that another work area adds to the scope
    // later is seen once the scope is set again). An empty key lifts it, and so does a change
    // of order.
    bool ustawZakres(const std::vector<Wartosc>& klucz);
    // Sets that scope and gives the record numbers of its rows in the active order, read in one
    // query, as rekordyWPorzadku does; the area is left on no record.
    std::vector<std::int64_t> rekordyZakresu(const std::vector<Wartosc>& klucz);
    // Calls `krok` with the area standing on each row whose first fields of the active order
    // equal one of `klucze`: the rows that ustawZakres of each key would give, but in no order
    // to rely on. A few hundred keys are sought in one query (on a server a few thousand), each
    // in the order's index; in a temporary table key by key. `krok` reads the record and moves
    // nothing; the area is left at the end of file, its scope lifted.
    void wierszeKluczy(const std::vector<std::vector<Wartosc>>& klucze, const std::function<void()>& krok);

    // The filter, compiled once; an empty text removes it. Throws BladWyrazenia. The current
    // record stays when it passes; else the area goes to the end of file, so that nothing acts
    // on a row that the filter hides.
    void ustawFiltr(std::string_view tekst);
    const std::string& filtr() const;
    // Calls `krok` with a second area standing on each row this one shows, in its order and
    // under its filter; this area does not move. What a printout, an export or a batch over the
    // rows a list shows reads.
    void przejdzWiersze(const std::function<void(const ObszarRoboczy&)>& krok) const;
    // Compiles an expression against this table's fields (column texts, BLOKPOLA).
    Wyrazenie kompiluj(std::string_view tekst) const;

    // Fields of the current record.
    std::string operator[](const PoleC& pole) const { return wartosc(pole.id).tekst(); }
    std::string operator[](const PoleM& pole) const { return wartosc(pole.id).tekst(); }
    Liczba operator[](const PoleN& pole) const { return wartosc(pole.id).liczba(); }
    Data operator[](const PoleD& pole) const { return wartosc(pole.id).data(); }
    bool operator[](const PoleL& pole) const { return wartosc(pole.id).logiczna(); }
    const Wartosc& wartosc(int idPola) const;
    // The same, or null when the table has no such field: one call where a rule reads a field
    // only when the table has it.
    const Wartosc* wartoscJesli(int idPola) const;
    const Wartosc& wartoscKolumny(int indeks) const;
    const Wiersz& wiersz() const;
    bool maPole(int idPola) const;

    template <Typ T, class V>
    void ustaw(const PoleTypowane<T>& pole, V&& wartosc)
    {
        // A text that the caller keeps is copied straight into the record's buffer.
        if constexpr (std::is_convertible_v<V, std::string_view> && !std::is_same_v<V, std::string>)
            ustawTekst(pole.id, std::string_view(wartosc));
        else
            ustawWartosc(pole.id, Wartosc(std::forward<V>(wartosc)));
    }
    void ustawTekst(int idPola, std::string_view tekst);
    void ustawWartosc(int idPola, Wartosc wartosc);
    void ustawKolumne(int indeks, Wartosc wartosc);

    // RECAPPEND: a blank record, current and locked; stored at its unlock.
    void RecAppend();
    // RECLOCK: false when another holds it. A lock re-reads the record.
    bool RecLock();
    // FORCERECLOCK: waits up to `czas`; then an error, not a hang.
    void ForceRecLock(std::chrono::milliseconds czas = std::chrono::seconds(5));
    // FORCERECLOCK of many records of the table at once, for a batch that writes a field of each
    // with zapiszPole: all of them, or an error after `czas` with none of them locked by it. It
    // reads nothing, so the caller reads them after it; they stay locked until odblokujRekordy
    // or the area closes.
    void ForceRecLock(const std::vector<std::int64_t>& rekordy,
                      std::chrono::milliseconds czas = std::chrono::seconds(5));
    void odblokujRekordy(const std::vector<std::int64_t>& rekordy);
    // RECUNLOCK: writes the record when it changed and releases it.
    void RecUnlock();
    // Writes the pending record, keeping the lock.
    void zapisz();
    // Drops what was set in a locked record's buffer, unwritten, releases the lock and reads
    // the record again: for a writer that found, after setting its fields, that it must not
    // write them.
    void porzucZmiany();
    bool zablokowany() const;
    // FORCEFILELOCK: the whole table, until closed or unlocked.
    void ForceFileLock(std::chrono::milliseconds czas = std::chrono::seconds(5));
    bool zablokujTabele();
    void odblokujTabele();
    // Writes one field of records named by number, without reading them: for a run that
    // rewrites many (a balance run). The table must be locked by this area (ForceFileLock), or
    // the record (ForceRecLock of many).
    void zapiszPole(std::int64_t rekord, int idPola, const Wartosc& wartosc);
    template <Typ T, class V>
    void zapiszPole(std::int64_t rekord, const PoleTypowane<T>& pole, V&& wartosc)
    {
        zapiszPole(rekord, pole.id, Wartosc(std::forward<V>(wartosc)));
    }
    // USUNREKORD: deletes the current record; no seek or browse finds it afterwards.
    void UsunRekord();
    // Deletes the record of this number without reading it first, as UsunRekord would after
    // idzDo: for a run that replaces many rows. A record already gone is no error.
    void usunRekord(std::int64_t rekord);
    // ZAP: deletes every record (temporary tables, and tables the caller holds locked).
    void wyczysc();
    // Runs `dopisywanie` (appends to this area) as one write: for a temporary table its rows
    // go in in one go, far faster than one write each; other tables write as usual. The index of
    // a temporary table's order is built when the order is first used after it, not for every
    // order at once.
    void dopiszWsadowo(const std::function<void()>& dopisywanie);
    // APPEND FROM: appends the rows of another area, field by field of the same name.
    void dopiszZ(ObszarRoboczy& zrodlo);
    // Appends every row of a query or table area (its condition decides which, in record-number
    // order) to this temporary table, field by field of the same name, memo fields left out;
    // a ROK of 0 becomes `rokZerowego` when given. The source is read from its start and closed.
    // From SQLite storage, outside a transaction, the engine copies the rows in one statement;
    // otherwise (PostgreSQL, a source with a filter, fields of other widths, or uncommitted
    // writes that only the company connection sees) they are copied row by row, with the same
    // result.
    void dopiszWiersze(ObszarRoboczy& zrodlo, std::optional<int> rokZerowego = std::nullopt);
    // The record numbers of the rows that pass the filter, in the active order, read in one
    // query: what a list that shows every row needs. The current record stays.
    std::vector<std::int64_t> rekordyWPorzadku();
    // Rows that pass the filter from here in this order (reads them all).
    std::int64_t policz();
    // The same, but it stops counting at `najwyzej`: enough to tell whether there are more rows
    // than that, for the price of only so many.
    std::int64_t policz(std::int64_t najwyzej);
    // Re-reads the current record and forgets cached pages, to see what others wrote. A record
    // that is gone, or that the filter now hides, leaves the area at the end of file.
    void odswiez();

    struct Stan;

private:
    explicit ObszarRoboczy(std::unique_ptr<Stan> stan);
    std::unique_ptr<Stan> s_;
};

// The host's function-style names for the work-area operations.
inline ObszarRoboczy OtworzZbior(std::string_view nazwa)
{
    return ObszarRoboczy::otworz(nazwa);
}
ObszarRoboczy XQL(std::string_view tekst, std::initializer_list<Wartosc> wartosci = {});
// XQLPARSE: the text with the values put in, as an SQL engine would read them (for display
// and for the enumerator's SQL text; execution always binds). Part of the host's query
// interface for module code, though no module code calls it yet.
std::string XQLPARSE(std::string_view tekst, std::initializer_list<Wartosc> wartosci);
