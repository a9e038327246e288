#pragma once
// The description of a table: its fields, whether it is yearly, and its index orders.
// Every table and order of the company data is declared once, in definicje_tabel.cpp.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/values/wartosc.h"

struct OpisPola {
    std::string nazwa;   // upper case, as stored
    Typ typ = Typ::Tekst;
    int szerokosc = 0;   // characters for text, digits in all for numbers
    int miejsca = 0;     // decimals of a number
};

// An index order: fields compared one after another, then the record number.
struct OpisPorzadku {
    std::vector<std::string> pola;
};

struct OpisTabeli {
    std::string nazwa;                    // as the module names it; looked up without case
    bool roczna = false;                  // one year's rows in each table of a year (ROK)
    bool tymczasowa = false;              // a list's temporary table, never in the company data
    std::vector<OpisPola> pola;           // ROK is included for yearly tables
    std::vector<OpisPorzadku> porzadki;   // order 1 is porzadki[0]
    // A yearly table that, opened by its bare name in SQL storage, reads every year at once; each
    // of its orders then has an index without ROK as well.
    bool wszystkieLata = false;

    // -1 when the table has no such field; the name is compared without case.
    int indeksPola(std::string_view nazwa) const;
};

// All declared tables of the company data and the module's temporary tables.
const std::vector<OpisTabeli>& DefinicjeTabel();
// The declaration of a table by name (without case), or nullptr.
const OpisTabeli* ZnajdzDefinicje(std::string_view nazwa);
