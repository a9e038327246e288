#pragma once
// The books that the system tests play on, the checks that they agree, and the actions that
// need no window (so that a second process can run them too).
//
// The firm: two contractors, receivables and payables in złoty and euro in two years (some
// documents of two rows), the payment forms, a euro rate and one bank account.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "host/ledger/klucz_dokumentu.h"
#include "host/values/liczba.h"

inline constexpr const char* KontoFirmy = "11 1020 0000 0000 0000 0000 0001";
inline constexpr int RokPoprzedni = 2025;
inline constexpr int RokBiezacy = 2026;

void ZalozFirme();
// What the firm gets besides, for the checks across years and odd documents: the cash register of
// both years (2025 with a cash payment of its FV/1, and 2026 opening with 2025's closing balance),
// a bank operation of 2025, an entered invoice of ALFA that is also an unposted stock invoice (part
// paid), unposted stock invoices of their own, a sale and a purchase, and more euro documents: a
// payable of each contractor in 2026, and one of each side in 2025 (ALFA's receivable, BETA's
// payable), so that euro can be netted across the years.
void ZalozKaseIDokumentyOsobliwe();

// One settled document of DZIENNIK, as the actions choose among them.
struct DokumentKsiegi {
    KluczDokumentu klucz;
    int rozlTyp = 0;
    std::string waluta;
    Liczba pozostalo;   // value minus paid, in the document's currency
};
std::vector<DokumentKsiegi> DokumentyKsiegi();

// The złoty that a payment moved, as the user typed them in the payment window ("Kwota w PLN"),
// for the payment row of that year and record; its KWOTA too, so that a record number that
// another payment takes later is not read as this one.
struct ZloteZaplaty {
    int rok = 0;
    std::int64_t rekord = 0;
    Liczba kwota;
    Liczba zlote;
};

// Every way in which the books disagree with themselves, each said in a line; empty when none:
// - a document's paid amount, in its rows and as the functions read it, is the sum of its payments
//   in its own currency, and no payment names another currency than its document's;
// - each year's cash balances are running sums, and a year that opens with an opening balance
//   after a year of cash opens with that year's closing balance; the bank's run on across years;
// - a compensation's two sides are equal;
// - the settlement browser tells the debt that the functions tell;
// - a schedule's rows are exactly the documents (journal documents of a year, and unposted stock
//   invoices whose key no journal document of their side has) whose value and paid amount differ
//   in their own currency;
// - each contractor's open amount is the same in the statements of receivables and payables, the
//   schedules, the hub and the balance confirmation, where they count the same documents: in the
//   home currency, by the schedules' rows; the statements' rows of every currency, by the
//   documents' own figures;
// - a cash document of a payment (one that names a settled document) carries the złoty that a
//   payment of that document of its own moved, with the cash sign: what the user typed as the
//   złoty paid (`wpisane`), else the payment's KWOTA times its KURS, rounded once;
// - no reminder lists a document that is not an underpaid receivable past its due date;
// - no payment, cash document, bank operation or compensation is without its date, and no cash
//   or compensation number is taken twice.
std::vector<std::string> NiezgodnosciKsiag(const std::vector<ZloteZaplaty>& wpisane = {});

// All company data as sorted text lines, record numbers left out: equal for equal books
// whatever the storage.
std::string ZrzutDanych();

// A part of `kwota`, rounded to grosze and never zero (kwota itself is not zero).
Liczba Czesc(std::mt19937& los, const Liczba& kwota);

// The actions without a window. Each returns whether it wrote anything.
bool RozliczLosowy(std::mt19937& los);
// Settle-all of about half of the open documents, in one transaction, as the schedules do it
// for the rows that their filter shows.
bool RozliczWszystkieLosowo(std::mt19937& los);
// Nets one receivable against one payable of a contractor, both in złoty or both in euro (the
// other currency when the one drawn has no pair open), across the two years when it can.
bool KompensujLosowo(std::mt19937& los);
// A statement of one to three operations, written as the import writes them.
bool ImportujWyciag(std::mt19937& los);
