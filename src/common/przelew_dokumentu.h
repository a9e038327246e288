#pragma once
// The transfer order of one settled document, preset in the transfer-order editor the same way
// wherever it is offered (the payment window, the payment schedules): the amount sent with its
// currency, so that the order says what the bank is to send; for a receivable the contractor
// pays the firm, for a payable the firm pays the contractor; the document number, whole, as the
// title and the document the order pays; and, when the document's type falls under the split
// payment, its VAT with the NIP the VAT is booked under: the firm's for a receivable, the
// contractor's from the register for a payable (empty when the register lacks the contractor).
// The split payment sends the VAT in złoty to the VAT account, so an order in another currency
// has none.

#include <string>

#include "host/ledger/kwota.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/values/liczba.h"

class EdycjaPrzelewu;

struct PrzelewDokumentu {
    TypRozrachunku rozlTyp = TypRozrachunku::Naleznosc;   // any other is a payable
    std::string nazwaSkr;
    std::string numerDok;
    Kwota kwota;
    Liczba vat;
    int typFakt = 0;
};

// The NIP of the split payment.
std::string NipPodzielonejPlatnosci(TypRozrachunku rozlTyp, const std::string& nazwaSkr);

void UstawPrzelewDokumentu(EdycjaPrzelewu& przelew, const PrzelewDokumentu& dokument);
