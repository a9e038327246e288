#pragma once
// TerminarzWPamieci: the rows of a payment schedule, built in memory in one walk of each
// year's tables, oldest year first. A row is one unsettled document of a year: the settlement
// rows of its key in DZIENNIK and WPISY, or the unposted invoiced stock documents of a key that
// no journal row has, summed from their own fields (no query per document), in the document's
// currency; it is unsettled when they differ there, and its złoty figures are converted once.
// The contractor's name and address come from KLIENT, read once. Internal to the ledger.

#include <string>
#include <string_view>
#include <vector>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/typ_rozrachunku.h"

class TerminarzWPamieci {
public:
    // The receivables come with the sales stock documents, the payables with the purchase ones.
    explicit TerminarzWPamieci(TypRozrachunku rozlTyp);
    std::vector<WierszTerminarza> zbuduj() const;

    // The stock document kinds of the receivables and of the payables.
    static bool symbolSprzedazy(std::string_view symbol);
    static bool symbolZakupu(std::string_view symbol);

private:
    TypRozrachunku rozlTyp_;
};
