#pragma once
// OdczytajKomorke: one cell of a delimited file read as a value of its field's type, the way
// banks and spreadsheets write them. A cell that cannot be read is an error with its reason,
// never a guess:
// - text as written, without surrounding blanks; the storage cuts what is longer than the field;
// - a date as 2026-02-03, 03.02.2026, 03-02-2026, 03/02/2026 or 20260203, a time of day after it
//   ignored; an empty cell is the empty date;
// - a number with a decimal comma or point, a sign ("+" too) and blanks between groups of three
//   (no-break ones too); an empty cell is 0. After it may stand only the currency the amounts
//   are kept in (`waluta`, any case; the home currency "PLN" when empty, also written "zł"):
//   "-30,00 EUR" in a złoty field is refused with its currency named, and other letters
//   ("1x", "7 dni") make no number. "1.000,00" and, in a field of fewer than three decimals,
//   "1,234" could be read two ways, and places beyond the field's decimals would be lost: all
//   three are errors;
// - a logical value as T/TAK/Y/1/.T./TRUE or N/NIE/0/.F./FALSE; an empty cell is false.

#include <string>
#include <string_view>

#include "host/tables/opis_tabeli.h"

struct OdczytKomorki {
    Wartosc wartosc;
    std::string blad;     // why the cell cannot be read, in Polish; empty when it could
    bool pusta = false;   // the cell holds nothing but blanks

    bool poprawny() const { return blad.empty(); }
};

OdczytKomorki OdczytajKomorke(const OpisPola& pole, std::string_view komorka, std::string_view waluta = {});
