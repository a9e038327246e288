#pragma once
// The sample firm that the application opens when started without --data.

#include <string>

// Makes the sample firm in `katalog` (SQL storage on SQLite) unless the directory already holds
// company data, which is left as it is. Dated from today (Dzisiaj()): the current accounting
// year and the two before it. Closes any company data that is open; the caller opens the firm
// afterwards. Returns true when the firm was made now, false when data was there already;
// throws BladMagazynu when the directory cannot be written.
bool UtworzFirmePrzykladowa(const std::string& katalog);
