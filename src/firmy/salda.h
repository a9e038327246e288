#pragma once
// Salda: the running figures a register stores beside its rows, reckoned the way the registers
// themselves reckon them, so that a generated firm needs no balance run before it is opened.
//   Cash (one year): in order of date and time, each document's SALDO is the one before plus
//   its KWOTA; numbers run per symbol from 1 (yearly numbering, MIESIAC 0) or per symbol and
//   month (monthly numbering, MIESIAC the month).
//   Bank: in order of date, ties as appended, each operation's SALDO is the sum of KWOTA of
//   its account up to and including it.
//   Paid amount: a document's payments spread over its rows in order, each row up to its value,
//   the rest on the last.

#include <vector>

#include "firmy/wiersze_firmy.h"

class Salda {
public:
    // Sorts the documents of one cash year chronologically (stable), numbers them and sets SALDO.
    static void kasa(std::vector<WierszKasy>& dokumenty, int numeracja);
    // Sorts the operations by date (stable) and sets SALDO per account.
    static void bank(std::vector<WierszBanku>& operacje);
    // The lowest running balance per account seen, for choosing an opening balance.
    static Liczba najnizszeSaldo(const std::vector<WierszBanku>& operacje, const std::string& konto);
    // Sets WARTOSC_Z of a document's rows (given in their stored order) from the sum paid.
    static void rozlozZaplacono(const std::vector<WierszDziennika*>& wiersze, const Liczba& zaplacono);
};
