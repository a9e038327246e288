#pragma once
// ZapisZaplat: the one writer of payment rows. Every window and action that records or deletes
// a payment (the payment window, full settlement, compensation posting, the bank operation's
// payments, the lists and the cash register that delete them) goes through it, so that a
// document's paid amount is always reached by the ledger's one rule: the sum of its payments,
// spread over its rows by FunkcjeRozliczenia::aktualizujZaplacono. It writes inside the caller's
// transaction (a nested one of its own), so a failure anywhere rolls back the caller's writes too.
//
// The payment row: KWOTA is in the document's currency with the sign of its value; WALUTA names
// the document's foreign currency (empty for a home-currency document); KURS, TABELA and
// TABELA_D the rate the payment was reckoned at. A payment goes to the payment table of its
// document's year.

#include <cstdint>
#include <string>
#include <vector>

#include "host/ledger/klucz_dokumentu.h"
#include "host/tables/obszar.h"
#include "host/values/data.h"
#include "host/values/liczba.h"

// The fields of one payment row besides the document's key.
struct Zaplata {
    Data data{};
    Liczba kwota{};
    std::string forma{};
    std::string uwagi{};
    std::string waluta{};
    Liczba kurs{};
    std::string tabela{};
    Data tabelaData{};
};

// One payment for one document.
struct ZaplataDokumentu {
    KluczDokumentu dokument;
    Zaplata zaplata;
};

class ZapisZaplat {
public:
    // Appends the payments, each to the table of its document's year (0: the current accounting
    // year), then brings the paid amount of every document paid up to date. A payment without
    // its date is refused (BladMagazynu) and nothing is written.
    static void dopisz(const KluczDokumentu& dokument, const Zaplata& zaplata);
    static void dopisz(const std::vector<ZaplataDokumentu>& zaplaty);
    // Deletes the payment row `rekord` of the table of the document's year, then brings the
    // document's paid amount up to date. False, with nothing written, when the row is gone.
    static bool usun(const KluczDokumentu& dokument, std::int64_t rekord);

    // The row alone, into a payment table the caller holds open: for a batch that keeps the
    // documents' rows in memory and spreads their paid amounts itself by the ledger's rule
    // (RozlozZaplacono), as settling all open documents does.
    static void dopiszWiersz(ObszarRoboczy& zaplaty, const KluczDokumentu& klucz, const Zaplata& zaplata);
};
