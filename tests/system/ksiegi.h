#pragma once
// The books that the system tests play on, the checks that they agree, and the actions that
// need no window (so that a second process can run them too).
//
// The firm: two contractors, receivables and payables in złoty and euro in two years (some
// documents of two rows), the payment forms, a euro rate and one bank account.

#include <random>
#include <string>
#include <vector>

#include "host/ledger/klucz_dokumentu.h"
#include "host/values/liczba.h"

inline constexpr const char* KontoFirmy = "11 1020 0000 0000 0000 0000 0001";
inline constexpr int RokPoprzedni = 2025;
inline constexpr int RokBiezacy = 2026;

void ZalozFirme();

// One settled document of DZIENNIK, as the actions choose among them.
struct DokumentKsiegi {
    KluczDokumentu klucz;
    int rozlTyp = 0;
    std::string waluta;
    Liczba pozostalo;   // value minus paid, in the document's currency
};
std::vector<DokumentKsiegi> DokumentyKsiegi();

// Every way in which the books disagree with themselves, each said in a line; empty when none.
// Among them: a payment, cash document, bank operation or compensation without its date, and a
// cash or compensation number taken twice.
std::vector<std::string> NiezgodnosciKsiag();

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
// Nets one receivable against one payable of a contractor, across the two years when it can.
bool KompensujLosowo(std::mt19937& los);
// A statement of one to three operations, written as the import writes them.
bool ImportujWyciag(std::mt19937& los);
