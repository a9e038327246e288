#pragma once
// CzytnikCsv: a bank's CSV export of operations read into one statement, by the headers of its
// columns. No table or window is involved; every row is read and checked before the caller
// writes anything.
//
// The file's shape (delimiter, quotes, encoding, lines before the header, a footer after a
// blank line) is found by the host's delimited-file reader. A column fills a field when its
// header, compared without case, diacritics or a leading "#", is one of the field's names
// below or the field's own name; the empty name matches nothing. Where several columns fit a
// field, the order of the names decides row by row: the first column that has a value. The
// account, balance and audit fields are never taken from a file.
//
// The date and the amount must have a column. A row without an amount is a card hold not
// booked yet: it is skipped and counted. A date or amount that cannot be read, an amount in
// another currency than the account's, and a row with fewer cells than the header (the file
// was cut) are errors that name their line, and column where there is one. A row with an
// empty title takes it from its remarks, from after the marker "Treść: " to their end.

#include <optional>
#include <string>
#include <string_view>

#include "bank/wyciag.h"
#include "host/values/strony_kodowe.h"

class CzytnikCsv {
public:
    // Without `strona` the encoding is found from the text: a byte-order mark or valid UTF-8 is
    // UTF-8, anything else Windows-1250; the bank register never chooses one. `waluta` is the
    // account's currency (empty: złoty), the only one an amount may be followed by.
    static OdczytWyciagu czytaj(std::string_view bajty, std::optional<StronaKodowa> strona = std::nullopt,
                                std::string_view waluta = {});

    // The title that a row with an empty one takes from its remarks; `tytul` when none.
    static std::string tytulZUwag(const std::string& tytul, const std::string& uwagi);
};
