#pragma once
// The rows of a contractor's payment statement: every payment of the contractor of every
// accounting year up to the current one, in the order the years and the payment table's
// contractor order give them, each with the document it pays. A document paid several times
// gives a row per payment, each with the document's whole value and paid amount of that year, in
// the document's currency like the payment beside them; a payable's figures are negative.
//
// The type, due date and (when the payment has none) payment form come from the document's
// first posted settlement row. The documents come from one walk of the contractor's journal
// rows and the paid amounts from the payments themselves, so a statement of hundreds of
// payments asks nothing per row; only a payment whose document those rows do not hold (an
// unposted stock document, say), or that names its document without a date, is looked up by key.

#include <optional>
#include <string>
#include <vector>

#include "host/ledger/typ_rozrachunku.h"
#include "host/values/data.h"
#include "host/values/liczba.h"

struct WierszZaplatyKlienta {
    std::optional<TypRozrachunku> rozlTyp{};   // none: no settled document found
    std::string numerDok{};
    Data data{};      // the document's date
    Data terminP{};   // empty when not found
    std::string formaP{};
    Liczba brutto{};     // document currency, negative for a payable
    Liczba wartoscZ{};   // likewise
    Liczba kwotaZ{};     // the payment, negative for a payable
    Data dataZ{};        // the payment date
    std::string uwagi{};
};

// None for an empty name.
std::vector<WierszZaplatyKlienta> ZaplatyKlienta(const std::string& nazwaSkr);
