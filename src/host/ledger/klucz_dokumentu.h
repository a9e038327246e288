#pragma once
// KluczDokumentu: the four values that name one settled document. The same contractor and
// number may occur in several years and on several dates; only all four together name one.

#include <string>

#include "host/values/data.h"
#include "host/values/rok.h"

struct KluczDokumentu {
    std::string nazwaSkr;   // NAZWA_SKR, the contractor's short name
    std::string numerDok;   // NUMER_DOK
    Data dataDok;           // DATA of the journal row, DATA_DOK where a row points at it
    int rok = 0;            // ROK; 0 means the current accounting year

    // The year, with 0 read as the current accounting year.
    Rok rokLubBiezacy() const;
    friend bool operator==(const KluczDokumentu&, const KluczDokumentu&) = default;
};
