#pragma once
// KluczDokumentu: the four values that name one settled document. The same contractor and
// number may occur in several years and on several dates; only all four together name one.
// Where a stored ROK 0 or a window opened for "the current year" comes in, the year is resolved
// there, once, so that a key always holds the year itself.

#include <string>
#include <string_view>

#include "host/values/data.h"
#include "host/values/rok.h"

struct KluczDokumentu {
    std::string nazwaSkr;   // NAZWA_SKR, the contractor's short name
    std::string numerDok;   // NUMER_DOK
    Data dataDok;           // DATA of the journal row, DATA_DOK where a row points at it
    Rok rok;                // ROK, always a real year: it has no default, so a key is never built without one

    friend bool operator==(const KluczDokumentu&, const KluczDokumentu&) = default;
};

// A document's contractor, number and day as one text that a hash map takes: the texts as
// stored, blanks on the right dropped, and the day's number; for a walk that meets many
// documents of one year.
std::string TekstKluczaDokumentu(std::string_view nazwaSkr, std::string_view numerDok, const Data& data);
