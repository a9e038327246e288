#pragma once
// What a bank operation proposes to pay: the posted document that each of its numbers names,
// and the part of the operation's amount that falls to it. Plain functions of the data, shared
// by the editor's preview and its save.
//
// A number is looked for among the contractor's posted documents of the accounting year and
// the ten before it, newest first; the first year that has it names the document. The proposal
// is the smaller of what remains of the operation's amount and the document's value less its
// paid amount, both in the document's currency, since it goes into the payment's amount,
// rounded to 2 places. It has no lower bound: a paid document gets 0, an overpaid one a
// negative amount.

#include <array>
#include <optional>
#include <string>

#include "host/ledger/klucz_dokumentu.h"
#include "host/values/liczba.h"

// A posted document found for a number, with the currency its proposal is in.
struct DokumentOperacji {
    KluczDokumentu klucz;
    std::string waluta;   // empty for złoty
};

std::optional<DokumentOperacji> ZnajdzDokumentOperacji(const std::string& nazwaSkr, const std::string& numer, Rok rok);
Liczba ProponowanaKwota(const KluczDokumentu& dokument, const Liczba& pozostalo);

// The numbers moved up over gaps, in their order, the rest empty.
std::array<std::string, 5> UlozNumery(const std::array<std::string, 5>& numery);
