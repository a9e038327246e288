#pragma once
// Rok: an accounting year, always a real one. "The current accounting year", which a stored
// ROK 0 and a window opened for the year in use mean, is resolved to its year once, where it
// comes in (BiezacyRokKsiegowy, RokLubBiezacy in host/tables/magazyn.h), so that a table, a query and a
// document's key are always given the year itself. A table without years takes none.

#include <compare>

class Rok {
public:
    // Throws std::invalid_argument for a number that is no year (0 or less).
    explicit Rok(int rok);

    int numer() const { return rok_; }
    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the defaulted comparison's 0 for a pointer.
    friend auto operator<=>(const Rok&, const Rok&) = default;

private:
    int rok_;
};
