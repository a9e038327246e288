#pragma once
// The writing of a statement that a reader read whole into the bank register of one account.
// Which operations go in is settled before the first write, since no question may wait inside
// the transaction:
// - an MT940 statement in another currency than the account's is refused, and nothing is
//   written;
// - an MT940 statement of another account is asked about once per account the file names;
// - an MT940 statement whose opening balance and operations do not give its closing balance is
//   asked about with the three figures, "Nie" first;
// - an MT940 statement that does not open with the closing balance of the file's statement
//   before it is asked about, "Nie" first, unless every operation of it is there already (a
//   statement repeated whole is left to the question below): all go into one register;
// - an MT940 operation dated after today is asked about before itself;
//   a "no" to any of these stops the import there, and the statements before it are written all
//   the same;
// - then, for MT940 and CSV alike, operations that the account's register already holds (the
//   same day, amount, title and description as stored), or that an earlier statement of the
//   same file holds, are counted and asked about once, "Nie" first: "no" leaves them out and
//   writes the rest. Within one statement alike operations are each their own.
// The rows go in one transaction, every one with the register's account (never one from the
// file) and its balance reckoned as it is appended; the account's later operations get their
// balances set right in the same transaction.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "bank/wyciag.h"

// The user's answer; `domyslnie` is the one the dialog offers first.
using PytanieImportu = std::function<bool(const std::string& tekst, bool domyslnie)>;

enum class RodzajWyciagu { MT940, Csv };

// The account the statement goes into: its number as KONTO stores it and its currency (empty
// for złoty).
struct KontoImportu {
    std::string konto;
    std::string waluta;
};

struct WyborOperacji {
    std::vector<const OperacjaBankowa*> operacje;
    bool przerwany = false;       // a question answered no
    std::string blad;             // why nothing may be written, for the failure dialog
    std::size_t powtorzone = 0;   // already there, left out
};

// The operations to write, asking what the rules above ask.
WyborOperacji WybierzOperacje(const OdczytWyciagu& odczyt, RodzajWyciagu rodzaj, const KontoImportu& konto,
                              const Data& dzis, const PytanieImportu& pytaj);

// The question about a statement whose balances and operations disagree.
std::string PytanieOSaldach(const Wyciag& w, const Liczba& operacje, const std::string& waluta);
// The question about a statement that does not go on from the previous one of its account.
std::string PytanieOCiaglosci(const Wyciag& w, const Liczba& poprzednie, const std::string& waluta);
// The question about operations already there: `ile` of the `wszystkich` chosen.
std::string PytanieOPowtorzonych(std::size_t ile, std::size_t wszystkich);
// The notice after an import: how many were written, and what was left out and why.
std::string PowiadomienieImportu(std::size_t zapisane, std::size_t powtorzone, const OdczytWyciagu& odczyt);

// Appends the operations for the account and reruns its balance; returns how many were written.
std::size_t ZapiszOperacje(const std::string& konto, const std::vector<const OperacjaBankowa*>& operacje);
