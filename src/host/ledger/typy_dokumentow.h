#pragma once
// The document types of the host (TYP_FAKT of a journal row or stock document): their names,
// the transaction type a list shows, and which of them fall under the split-payment rule.
// One table, TypyDokumentow(), holds them all; every function here reads it, so a type is
// added in one place. A code the table lacks is no type: no name and no split payment.

#include <string>
#include <vector>

struct TypDokumentu {
    int kod = 0;               // TYP_FAKT
    std::string nazwa;         // the type itself, for lists and registers other than 1 and 5
    std::string sprzedaz;      // its transaction type in the sales register (1)
    std::string zakup;         // and in the purchase register (5)
    bool podzielona = false;   // paid by split payment
};

// The types in code order; code 0 is a plain domestic invoice, which every row has by default.
const std::vector<TypDokumentu>& TypyDokumentow();
// The type of a code, or nullptr.
const TypDokumentu* TypDokumentuOKodzie(int typFakt);

class FunkcjeMagazynu {
public:
    // MechanizmPodzielonejPlatnosci: the type's invoices are paid by split payment (VAT to the
    // payee's VAT account).
    static bool MechanizmPodzielonejPlatnosci(int typFakt);
};

class PoleTypuTransakcji {
public:
    // The transaction-type text of a document type in a register (1 sales, 5 purchases); in
    // another register the type's name, and "" for an unknown type.
    static std::string typTransakcji(int typFakt, int rejestr);
};

class FunkcjeKsiegowe {
public:
    // kolumnaKsiazki: the column of the revenue and expense ledger that a booking account's
    // KSIEGA names (0 when none). KSIEGA holds the column's number, alone or after the letter
    // K: "8", "K8", "k 8" and " 13 " name columns 8 and 13. Anything else (empty, "8a", "K",
    // a number outside the ledger's columns 1 to 17) names none.
    static int kolumnaKsiazki(const std::string& ksiega);
};
