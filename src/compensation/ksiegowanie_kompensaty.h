#pragma once
// Posting a compensation: every row of both lists becomes a payment of its ledger document,
// and the compensation is stored.
//
// For each row, receivables first, its posted document's WARTOSC_Z grows by rozlicz * znak
// (under a forced lock, read after the lock is taken) and one payment of that amount, dated
// with the compensation's date and remarked "Kompensata <full number>", goes to the payment
// table of the document's own year. A row of amount 0 writes no payment and changes no paid
// amount; it is stored among the lines all the same. Then the header and the lines are stored.
// The compensation's date is every payment's date, so a compensation without one is refused,
// and so is a row whose amount has the other sign than what its document has outstanding: it
// would unpay the document. All of it is one transaction across the years: a check that fails, a
// document that is gone, a number another workstation took meanwhile, a document whose
// remainder is no longer the one its rows were built from (another workstation paid or netted
// it meanwhile) or any error on the way leaves nothing written. The checks run inside the
// transaction, so what they found still holds at the commit. Nothing here asks or shows
// anything: the caller shows the refusal.

#include <functional>
#include <string>

#include "compensation/dokument_kompensaty.h"

enum class Odmowa {
    Brak,
    NumerZerowy,
    NumerZajety,
    BrakDaty,
    RozneWaluty,
    RozneSumy,
    ZeroweSumy,
    InnyZnak,
    Niezaksiegowany,
    Zmieniony,
};

struct WynikKsiegowania {
    Odmowa odmowa = Odmowa::Brak;
    std::string komunikat;   // the refusal as the user reads it
    bool zaksiegowana() const { return odmowa == Odmowa::Brak; }
};

// `krok` runs once per row checked and once per row posted, for a progress window.
WynikKsiegowania zaksiegujKompensate(const DokumentKompensaty& dokument, const std::function<void()>& krok = {});

// Whether the row's posted ledger document exists, so that a payment can be written for it.
bool moznaWprowadzicDokument(const WierszKompensaty& wiersz);
