#pragma once
// PorzadekTymczasowej: one order of a temporary table, held in memory in place of an index of
// its database. Each row is its key, the order's fields as stored, encoded so that plain byte
// order is the order (texts by their Polish sort keys, numbers and dates as the engine compares
// them), and its record number, which breaks ties. Sorting the keys of all rows at once takes a
// fraction of what the engine needs to build an index through a collation callback, and a row
// goes in or out in logarithmic time. Internal to the table layer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/tables/opis_tabeli.h"
#include "host/tables/sql/polaczenie.h"

class PorzadekTymczasowej {
public:
    // The order over these fields of the table `tabela` (its SQL name) on `sql`.
    PorzadekTymczasowej(Polaczenie& sql, std::string tabela, std::vector<OpisPola> pola);

    // Appends the key of one field's stored value (as ZakodujPole gives it for SQLite). The
    // keys of a row's fields, one after another, make its key, and the keys of a row's first
    // fields begin it.
    static void dopiszPole(const OpisPola& pole, const ParametrSql& wartosc, std::string& klucz);

    // Reads every row of the table.
    void zbuduj();
    // A row as the table holds it now goes in or out; nothing when there is no such row.
    void dodaj(std::int64_t rekord);
    void usun(std::int64_t rekord);

    // Up to `ile` record numbers in the order from a position (a row's key and record number),
    // after it or, backwards, before it, the position itself included when `wlacznie`; from the
    // start or, backwards, from the end when there is none.
    std::vector<std::int64_t> strona(const std::string* klucz, std::int64_t rekord, bool wstecz, bool wlacznie,
                                     std::size_t ile) const;
    // Up to `ile` record numbers from the first row whose key is not below `poczatek`.
    std::vector<std::int64_t> odKlucza(std::string_view poczatek, std::size_t ile) const;
    std::vector<std::int64_t> wszystkie() const;

private:
    // A row: its key's first sixteen bytes (big-endian, zero-padded) for quick comparisons, the
    // whole key, and its record number.
    struct Wpis {
        std::uint64_t p0 = 0, p1 = 0;
        const char* bajty = nullptr;
        std::uint32_t dlugosc = 0;
        std::int64_t rekord = 0;
    };
    struct Miejsce {
        std::size_t blok = 0, i = 0;
    };

    std::optional<std::string> kluczRekordu(std::int64_t rekord);
    // Bytes kept where they stay for as long as the order.
    std::string_view zachowaj(std::string_view bajty);
    // A row whose key is kept with the others; a probe whose key stays the caller's.
    Wpis wpis(std::string_view klucz, std::int64_t rekord);
    static Wpis sonda(std::string_view klucz, std::int64_t rekord);
    static bool mniej(const Wpis& a, const Wpis& b);
    Miejsce dolna(const Wpis& w) const;   // the first row not below `w`
    Miejsce koniec() const { return {bloki_.size(), 0}; }
    void naprzod(Miejsce& m) const;
    void wstecz(Miejsce& m) const;
    const Wpis& przy(const Miejsce& m) const { return bloki_[m.blok][m.i]; }

    Polaczenie& sql_;
    std::string tabela_;
    std::vector<OpisPola> pola_;
    std::string kolumny_;   // the fields' columns, for SELECT
    // The keys, in pieces of a megabyte that never move, so that a row points at its key.
    std::vector<std::unique_ptr<char[]>> kawalki_;
    std::size_t zajete_ = 0, pojemnosc_ = 0;   // of the last piece
    // The rows in order, in blocks of a few hundred, so that one goes in or out by moving a
    // few kilobytes.
    std::vector<std::vector<Wpis>> bloki_;
};
