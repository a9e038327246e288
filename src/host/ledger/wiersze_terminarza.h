#pragma once
// WierszeTerminarza: the rows of one payment schedule (one per unsettled document of any year
// and of the schedule's settlement type), as the settlement functions read them, kept for a
// refill after a write of full settlements. When the storage's data version shows that nothing
// but that write changed the data since the rows were read, the rows a full read would give
// are the kept ones less the documents it settled, each of which a full read leaves out: a
// document paid over rows of the schedule's own type alone has a value equal to its paid amount
// over just the rows a schedule sums. Otherwise, where the storage cannot tell (PostgreSQL) or
// any other document was touched, only a full read can tell. The rows are kept only where a
// refill can take them; a schedule of a large firm holds tens of thousands.

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/klucz_dokumentu.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/tables/magazyn.h"

class WierszeTerminarza {
public:
    using Wiersze = std::shared_ptr<const std::vector<WierszTerminarza>>;

    // What a write of full settlements tells of itself.
    struct Rozliczone {
        // The documents paid over their journal rows, each once, with their texts as stored and
        // their year, and the settlement type of those rows (Brak when they are of more than one).
        std::vector<std::pair<KluczDokumentu, TypRozrachunku>> dokumenty{};
        // Some document was settled some other way, its figures resting on more than its rows.
        bool osobno = false;
    };

    explicit WierszeTerminarza(TypRozrachunku rozlTyp);

    // Every year's rows read anew.
    Wiersze wczytaj();
    // Runs `zapis`, which settles documents in full and tells which, and gives the rows that a
    // full read would give now, taken from the last read's; nothing when only a full read can
    // tell (wczytaj then reads them).
    Wiersze bezRozliczonych(const std::function<Rozliczone()>& zapis);

private:
    TypRozrachunku rozlTyp_;
    // The rows of the last read and the data version they were read at; kept only where the
    // storage tells one and nothing was written while they were read.
    std::shared_ptr<std::vector<WierszTerminarza>> wiersze_;
    std::optional<Magazyn::WersjaDanych> wersja_;
};
