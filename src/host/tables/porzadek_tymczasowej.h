#pragma once
// PorzadekTymczasowej: one order of a temporary table, held in memory in place of an index of
// its database. A row stands in it under its key, the order's fields as stored, encoded so that
// plain byte order is the order (texts by their Polish sort keys, numbers and dates as the
// engine compares them); its record number breaks ties. Sorting the keys of all rows at once
// takes a fraction of what the engine needs to build an index through a collation callback,
// and a row goes in or out in logarithmic time. Internal to the table layer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "host/tables/opis_tabeli.h"
#include "host/tables/sql/polaczenie.h"

class PorzadekTymczasowej {
public:
    // The order over these fields of the rows that the table `tabela` (its SQL name) on `sql`
    // holds now.
    PorzadekTymczasowej(Polaczenie& sql, std::string tabela, std::vector<OpisPola> pola);

    // Appends the key of one field's stored value (as ZakodujPole gives it for SQLite). The
    // keys of a row's fields, one after another, make its key, and the keys of its first fields
    // begin it.
    static void dopiszPole(const OpisPola& pole, const ParametrSql& wartosc, std::string& klucz);

    // The key of a row as the table holds it now; none when there is no such row.
    std::optional<std::string> klucz(std::int64_t rekord) const;
    // The row comes into the order, or leaves it, under that key.
    void dodaj(std::string_view klucz, std::int64_t rekord);
    void usun(std::string_view klucz, std::int64_t rekord);

    // Each of these gives only rows whose keys begin with `zakres`: the keys of the values that
    // the order's first fields must equal, or nothing for all rows.
    //
    // Up to `ile` record numbers in the order from a position (a row's key and record number),
    // after it or, backwards, before it, the position itself included when `wlacznie`; from the
    // start or, backwards, from the end when there is none.
    std::vector<std::int64_t> strona(const std::string* klucz, std::int64_t rekord, bool wstecz, bool wlacznie,
                                     std::size_t ile, std::string_view zakres) const;
    // Up to `ile` record numbers from the first row whose key is not below `poczatek`.
    std::vector<std::int64_t> odKlucza(std::string_view poczatek, std::size_t ile, std::string_view zakres) const;
    std::vector<std::int64_t> wszystkie(std::string_view zakres) const;

private:
    // A row: its key's first sixteen bytes as two big-endian numbers (zero-padded), which decide
    // most comparisons without reaching the key, the whole key, and its record number.
    struct Wpis {
        std::uint64_t p0 = 0, p1 = 0;
        std::string_view klucz;
        std::int64_t rekord = 0;
    };
    struct Miejsce {
        std::size_t blok = 0, i = 0;
        bool operator<(const Miejsce& b) const { return std::tie(blok, i) < std::tie(b.blok, b.i); }
    };

    void zbuduj();
    // The rows in order, from the keys of the distinct values met and, for each row in
    // record-number order, the number of its value's key.
    static std::vector<Wpis> policzone(const std::vector<Wpis>& rozne,
                                       const std::vector<std::pair<std::uint32_t, std::int64_t>>& wiersze);
    // A row whose key is kept with the others; a probe whose key stays the caller's.
    Wpis wpis(std::string_view klucz, std::int64_t rekord);
    static Wpis sonda(std::string_view klucz, std::int64_t rekord);
    static bool mniej(const Wpis& a, const Wpis& b);

    // The first row for which `przed`, true of the rows up to some place in the order, is false.
    template <class Przed>
    Miejsce pierwszyPo(Przed przed) const;
    Miejsce dolna(const Wpis& w) const;                  // the first row not below `w`
    Miejsce zaZakresem(std::string_view zakres) const;   // the first row after the scope's
    // Up to `ile` record numbers forwards from `m`, while their keys begin with `zakres`.
    std::vector<std::int64_t> odMiejsca(Miejsce m, std::size_t ile, std::string_view zakres) const;
    Miejsce koniec() const { return {bloki_.size(), 0}; }
    void naprzod(Miejsce& m) const;
    void wstecz(Miejsce& m) const;
    const Wpis& przy(const Miejsce& m) const { return bloki_[m.blok][m.i]; }

    Polaczenie& sql_;
    std::string tabela_;
    std::vector<OpisPola> pola_;
    std::string kolumny_;   // "RECNO" and the fields' columns, for SELECT
    // The keys' bytes, in pieces of a megabyte that never move while the order lives.
    std::vector<std::unique_ptr<char[]>> kawalki_;
    char* nastepny_ = nullptr;   // where the next key goes
    std::size_t wolne_ = 0;      // and the bytes left there
    // The rows in order, in blocks of a few hundred, so that one goes in or out by moving a
    // few kilobytes.
    std::vector<std::vector<Wpis>> bloki_;
};
