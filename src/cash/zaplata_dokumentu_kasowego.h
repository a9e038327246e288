#pragma once
// The payment that a cash document records. Nothing points from one to the other: they share
// the settled document's key, and the cash KWOTA equals the payment's KWOTA for a receivable and
// its negation for a payable (the cash sign is the cash movement's, a payment keeps the sign of
// the document's value). Which of the two the document is, its journal row says (ROZL_TYP 2 a
// payable, otherwise a receivable). The first matching payment, by record number, is the one.

#include <cstdint>
#include <optional>

#include "cash/dokument_kasowy.h"

// The record number, in ZAPLATK of the accounting year, of the cash document's payment.
std::optional<std::int64_t> ZaplataDokumentuKasowego(const DokumentKasowy& dokument);
// And back: the record number, in KASA of the document's year, of the first cash document of
// the payment's settled document that carries the payment's amount in the cash sign.
std::optional<std::int64_t> DokumentKasowyZaplaty(const KluczDokumentu& klucz, const Liczba& kwotaZaplaty);
