#pragma once
// The document types of the host (TYP_FAKT of a journal row or stock document): their names,
// the transaction type a list shows, and which of them fall under the split-payment rule.

#include <string>

class FunkcjeMagazynu {
public:
    // MechanizmPodzielonejPlatnosci: the type's invoices are paid by split payment (VAT to the
    // payee's VAT account).
    static bool MechanizmPodzielonejPlatnosci(int typFakt);
};

class PoleTypuTransakcji {
public:
    // The transaction-type text of a document type in a register (1 sales, 5 purchases).
    static std::string typTransakcji(int typFakt, int rejestr);
};

class FunkcjeKsiegowe {
public:
    // kolumnaKsiazki: the column of the revenue and expense ledger that a booking account's
    // KSIEGA names (0 when none).
    static int kolumnaKsiazki(const std::string& ksiega);
};
