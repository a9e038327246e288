#pragma once
// RozliczenieWszystkich: the full settlement of many documents in one transaction, as settle-all
// of the schedules does it. Each document is paid exactly as NowaZaplata::rozlicz pays it alone:
// one payment of what remains in its currency, dated today, with the payment form, currency and
// rate of its first journal row, and the paid amounts of its rows brought in step. The documents
// are paid in the order given, year by year (a year's payments go into its own table).
//
// A year's documents are read together, before anything is written: their journal rows and
// payments key by key, or in one walk of a table when that reads fewer rows. The journal tables
// are then held whole while only the paid amounts of the rows are written. A document that its
// journal rows alone do not describe (an empty date, or posted with no settlement row, which
// rests on stock documents) is settled alone afterwards, in the same transaction.

#include <utility>
#include <vector>

#include "host/ledger/klucz_dokumentu.h"
#include "host/ledger/typ_rozrachunku.h"

class RozliczenieWszystkich {
public:
    // What one settle-all paid.
    struct Wynik {
        int zaplacone = 0;
        // The documents paid over their journal rows, each once, with their texts as stored, and
        // the settlement type of those rows (Brak when they are of more than one): after the
        // payment the value of those rows equals their paid amount.
        std::vector<std::pair<KluczDokumentu, TypRozrachunku>> rozliczone{};
        // Some document was settled alone, its figures resting on more than its journal rows.
        bool osobno = false;
    };

    // All of it is written, or none of it.
    static Wynik wykonaj(const std::vector<KluczDokumentu>& klucze);
    // Returns how many documents were paid.
    static int rozlicz(const std::vector<KluczDokumentu>& klucze) { return wykonaj(klucze).zaplacone; }
};
