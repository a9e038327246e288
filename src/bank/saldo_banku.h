#pragma once
// The running balance of a bank account: SALDO of an operation, in date order over every
// operation of its account whatever a list shows (ties by record number), is the SALDO of the
// operation before it plus its own KWOTA; the first one's is its KWOTA. There is no opening
// balance field: an opening balance is an ordinary operation. Other accounts' rows are never
// read or written.
//
// PrzeliczSaldaBanku reruns it from a date to the account's end, seeded with the SALDO of the
// account's last operation before that date (0 when there is none, or when no date is given).
// Only balances that change are written, each under its record lock, all in one transaction:
// all or nothing. It returns how many were written. An empty account computes nothing.

#include <cstddef>
#include <optional>
#include <string>

#include "host/values/data.h"

std::size_t PrzeliczSaldaBanku(const std::string& konto, std::optional<Data> od = std::nullopt);
