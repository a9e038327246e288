#pragma once
// The checks of the payables transfer export before any line is written, in this order; the
// first that fails is the one reported:
//   the order date is not before today (an empty date is);
//   the account to be debited is given, and holds 26 characters once its blanks are removed;
//   then row by row: the recipient account is given, neither it nor the title holds a bar or
//   a double quote (they would end a part or a field in the bank's file), the account holds 26
//   characters without its blanks, and the amount is not negative (a negative transfer would
//   be sent as a positive one or refused by the bank).
// A number is taken as CyfryRachunku gives it; that it holds digits alone is not tested.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/values/data.h"
#include "transfer_export/wiersz_przelewu.h"

struct BladPrzelewow {
    enum class Miejsce { DataZlecenia, Konto, Wiersz };
    // The element of the row that fails, so that the cursor can stand on it.
    enum class Element { Brak, KontoOdbiorcy, Tytul, Kwota };
    std::string komunikat;
    Miejsce miejsce = Miejsce::Wiersz;
    std::size_t wiersz = 0;   // 0-based, for Miejsce::Wiersz
    Element element = Element::Brak;
};

std::optional<BladPrzelewow> SprawdzPrzelewy(const Data& dataZlecenia, std::string_view konto,
                                             const std::vector<WierszPrzelewu>& wiersze, const Data& dzis);

// The text without its blanks, inner ones included: spaces, tabs and no-break spaces, which a
// number copied from a statement or a web page may carry between its digit groups.
std::string BezOdstepow(std::string_view tekst);
// An account number as every field is taken from it: its 26 digits, without blanks and without
// the country code that an IBAN puts first ("PL61 1090 1014 …" is "61109010…"), so that the
// bank's sort code is digits 3 to 10. Anything else is only cleared of its blanks.
std::string CyfryRachunku(std::string_view konto);
// Whether a number is 26 digits whose check digits agree (the IBAN rule, with "PL").
bool PoprawnyNumerRachunku(std::string_view konto);
