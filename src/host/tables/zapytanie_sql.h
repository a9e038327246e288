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
    std::string nazwaTabeli;             // as written
    std::optional<int> rok;              // a top-level ROK = value, which picks the year
    std::string warunek;                 // SQL, each bound value written as "{#}"
    std::vector<Wartosc> wartosci;       // in the order of the "{#}"
    std::vector<const OpisPola*> pola;   // the field each value is compared with
};

// Throws BladMagazynu with a Polish message.
ZapytanieSql PrzetlumaczZapytanie(std::string_view tekst, const std::vector<Wartosc>& wartosci);
// The text with {n} replaced by literals, the way XQLPARSE shows it.
std::string WstawWartosci(std::string_view tekst, const std::vector<Wartosc>& wartosci);
