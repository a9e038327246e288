#pragma once
// The test for an open stock document: one that is settled with its contractor before it is
// posted. Its symbol is one of the kinds of its side, exactly (a blank symbol, or a part of one
// such as "W" or "Z ", is none): sales WZ, KWZ, FA, KFA, WZ+ and FA+ for receivables, purchases
// PZ, KPZ, RR and KRR for payables; it is not posted (STAN 0), names its invoice (FAKTURA) and
// is not settled.

#include <string_view>

#include "host/ledger/typ_rozrachunku.h"
#include "host/tables/obszar.h"

bool SymbolRodzaju(std::string_view symbol, TypRozrachunku rozlTyp);
// On the current OBROTYD record.
bool OtwartyDokumentMagazynowy(const ObszarRoboczy& rekord, TypRozrachunku rozlTyp);
