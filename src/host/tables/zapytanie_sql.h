#pragma once
// The query language of XQL: "[SELECT * ]FROM TABLE [WHERE condition]". A condition compares
// fields with placeholders {n}, quoted texts or numbers (= <> != < <= > >= LIKE), joined
// with AND, OR, NOT and parentheses. Every value is bound; a field that the table lacks, or
// anything else, is an error. In DZIENNIK and WPISY, DATA_DOK means DATA.
// Internal to the table layer.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/tables/opis_tabeli.h"
#include "host/values/wartosc.h"

struct ZapytanieSql {
    const OpisTabeli* tabela = nullptr;
    std::string nazwaTabeli;   // as written
    std::optional<int> rok;    // a top-level ROK = value, which picks the year
    // SQL, each bound value written as "{#}". A field compared by a range is preceded by "{+}":
    // on SQLite a unary plus, which keeps the range from being answered through an index of the
    // field. A query is walked in record order, a page at a time, and a range read through an
    // index makes the engine sort all the rows in the range by record number for every page, so
    // that the walk would cost pages times rows; without it the rows are read in record order
    // once, narrowed by the equalities' indexes still.
    std::string warunek;
    std::vector<Wartosc> wartosci;       // in the order of the "{#}"
    std::vector<const OpisPola*> pola;   // the field each value is compared with
};

// Throws BladMagazynu with a Polish message.
ZapytanieSql PrzetlumaczZapytanie(std::string_view tekst, const std::vector<Wartosc>& wartosci);
// The text with {n} replaced by literals, the way XQLPARSE shows it.
std::string WstawWartosci(std::string_view tekst, const std::vector<Wartosc>& wartosci);
