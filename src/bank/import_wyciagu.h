#pragma once
// The writing of a statement that a reader read whole into the bank register of one account.
// Which operations go in is settled before the first write, since no question may wait inside
// the transaction: a statement of another account is asked about before its operations, and an
// operation dated after today before itself; a "no" stops the import there, and what came
// before it is written all the same. The rows go in one transaction, every one with the
// register's account (never one from the file) and its balance reckoned as it is appended; the
// account's later operations get their balances set right in the same transaction.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bank/wyciag.h"

class MT940;

struct WyborOperacji {
    std::vector<const OperacjaBankowa*> operacje;
    bool przerwany = false;   // a question was answered no
};

using PytanieImportu = std::function<bool(const std::string& tekst)>;

// The operations of an MT940 read, asking about another account and about future dates.
WyborOperacji WybierzOperacjeMT940(const MT940& czytnik, const Data& dzis, const PytanieImportu& pytaj);
// Every operation of a read, in order (a CSV export asks nothing).
WyborOperacji WszystkieOperacje(const OdczytWyciagu& odczyt);

// Appends the operations for the account and reruns its balance; returns how many were written.
std::size_t ZapiszOperacje(const std::string& konto, const std::vector<const OperacjaBankowa*>& operacje);
