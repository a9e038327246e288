#pragma once
// UsunZaplate: deleting one payment from a list that shows it, the way every such list does it.
// The user is asked about the payment; when a cash document records it (found in whichever year's
// register holds it, see DokumentKasowyZaplaty), about that document too; then, in one
// transaction, the payment goes (when it is still the one shown), the cash document with it when
// the user wants (when it is still there), the document's paid amount is brought up to date,
// and the cash register's balances are rerun in the cash document's year and carried on into the
// later years (PrzeliczSaldaKasy). Both questions come before the transaction, which never waits
// for the user.

#include <cstdint>
#include <functional>
#include <string>

#include "host/ledger/klucz_dokumentu.h"
#include "host/tables/obszar.h"
#include "host/values/data.h"
#include "host/values/liczba.h"

struct ZaplataDoUsuniecia {
    KluczDokumentu dokument;   // with its year, whose ZAPLATK holds the payment
    std::int64_t rekord = 0;   // in that ZAPLATK
    Liczba kwota;
    std::string waluta;   // "" for the home currency
    Data data;            // the payment's date
    // Whether the record, read again in the transaction, is still the payment asked about.
    std::function<bool(const ObszarRoboczy&)> wciazTaSama;
};

// True when the payment was deleted.
bool UsunZaplate(const ZaplataDoUsuniecia& zaplata);
