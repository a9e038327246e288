#pragma once
// ZapiszSalda: the end of a balance run. Only the balances that changed are written, into SALDO
// of their table, under the whole table's lock: one short statement each and no record read
// again. The caller holds the transaction that the run belongs to.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/values/liczba.h"

// Record numbers with their new balances.
using ZmianySald = std::vector<std::pair<std::int64_t, Liczba>>;

void ZapiszSalda(const std::string& tabela, const ZmianySald& zmiany);
// The same in the table of one year of a yearly table.
void ZapiszSalda(const std::string& tabela, int rok, const ZmianySald& zmiany);
