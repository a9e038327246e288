#pragma once
// The running balance of a bank account: SALDO of an operation, in date order over every
// operation of its account whatever a list shows (ties by record number), is the SALDO of the
// operation before it plus its own KWOTA; the first one's is its KWOTA. There is no opening
// balance field: an opening balance is an ordinary operation. Other accounts' rows are never
// read or written.
//
// PrzeliczSaldaBanku reruns it from a date to the account's end, seeded with the SALDO of the
// account's last operation before that date (0 when there is none, or when no date is given).
// Only balances that change are written, under the table's lock (one short statement each,
// no record read again), all in one transaction: all or nothing. It returns how many were
// written. An empty account computes nothing.
//
// UsunOperacjeBanku deletes operations by record number and, in the same transaction, reruns
// the balance of every account whose rows it deleted, each from the earliest date deleted in
// it: the account is the deleted row's own, never the one a window happens to show. A record
// that is already gone is passed over. It returns how many rows it deleted.
//
// PrzypiszKontaOperacji gives an operation without an account the firm's default one (when the
// firm has one), and an account written with blanks before it the account trimmed, then reruns
// the balance of each account that got rows, from the earliest date among them, all in one
// transaction. One query tells whether any row needs it, so that an up-to-date register is not
// walked; a row that another workstation holds keeps its account until the next call. It
// returns how many accounts got rows. The bank register calls it as it opens, since rows may
// come from an import by other means.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/values/data.h"
#include "host/values/liczba.h"

std::size_t PrzeliczSaldaBanku(const std::string& konto, std::optional<Data> od = std::nullopt);
std::size_t UsunOperacjeBanku(const std::set<std::int64_t>& rekordy);
std::size_t PrzypiszKontaOperacji();

// One operation of a balance run, as stored.
struct OperacjaSalda {
    std::int64_t rekord = 0;
    Data data;
    Liczba kwota;
    Liczba saldo;
};

// The account's operations from a date on (all with no date), in balance order, and the SALDO
// that seeds the run over them.
struct PrzebiegSalda {
    Liczba saldoPrzed;
    std::vector<OperacjaSalda> operacje;
};
PrzebiegSalda OperacjeKontaOd(const std::string& konto, std::optional<Data> od);

// The account's balance at the end of a day (after its last operation without one), summed from
// the amounts of its operations whatever a list shows and in whatever order: the closing balance
// a printout of a period gives, however its rows are sorted or narrowed.
Liczba SaldoKontaNaKoniec(const std::string& konto, std::optional<Data> do_);
