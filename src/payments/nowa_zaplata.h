#pragma once
// NowaZaplata: a payment of one settled document, a row of ZAPLATK in the payment table of the
// document's year, and what keeps the document's paid amount in step with it.
//
// For now it offers the full settlement, which pays the whole remainder of a posted document
// without a window: the settle-all action of the payment schedules calls it once per row.

#include <string>

#include "host/ledger/klucz_dokumentu.h"
#include "host/values/data.h"
#include "host/values/liczba.h"

// The fields of one payment row besides the document's key. KWOTA is in the document's
// currency with the sign of its value; WALUTA names the document's foreign currency (empty for
// a home-currency document), KURS, TABELA and TABELA_D the rate the payment was reckoned at.
struct Zaplata {
    Data data;
    Liczba kwota;
    std::string forma;
    std::string uwagi;
    std::string waluta;
    Liczba kurs;
    std::string tabela;
    Data tabelaData;
};

class NowaZaplata {
public:
    // Pays what remains of the posted document `klucz` (year 0: the current accounting year):
    // one payment dated today with the document's payment form, currency and rate and no rate
    // table, KWOTA the value minus the paid amount in the document's currency (negative for an
    // overpaid document), then the paid amount brought up to date. Both are one transaction:
    // all or nothing. False, with nothing written, when the document is not posted or nothing
    // remains. It shows nothing and makes no cash document, transfer or exchange difference.
    static bool rozlicz(const KluczDokumentu& klucz);

    // Appends the payment to the payment table of the document's year (the caller brings the
    // paid amount up to date afterwards, in the same transaction).
    static void dopiszZaplate(const KluczDokumentu& klucz, const Zaplata& zaplata);
};
