#pragma once
// PrzegladarkaZaplatKlienta: a contractor's payments of every accounting year up to the
// current one, one row per payment with the document it pays (zaplaty_klienta.h), payables
// negative, over its temporary table ZaplatH; the last record is the total row "R A Z E M" with
// the sum of the payment amounts. Its owner sets the row colours, filters and prints it.

#include <cstdint>
#include <memory>
#include <string>

#include "common/pozycja_w_porzadku.h"
#include "host/klasa.h"
#include "host/tables/obszar.h"
#include "host/windows/geometria.h"
#include "payment_lists/zaplaty_klienta.h"

class ObszarRysowania;
class ProstaPrzegladarka;

class PrzegladarkaZaplatKlienta {
public:
    PrzegladarkaZaplatKlienta(ObszarRysowania& obszar, Pozycja pozycja, Rozmiar rozmiar);

    PrzegladarkaZaplatKlienta& aktualizuj(const std::string& nazwaSkr, bool wymus = false);

    ProstaPrzegladarka& przegladarka() { return *przegladarka_; }
    ObszarRoboczy& WorkSpace();
    // The total row's record; 0 while no contractor is loaded.
    std::int64_t rekordSumy() const { return rekordSumy_; }

private:
    ProstaPrzegladarka* przegladarka_ = nullptr;
    std::unique_ptr<PozycjaWPorzadku> lp_;
    std::string obecnyKontrahent_;
    std::int64_t rekordSumy_ = 0;
};

ROZ_EKSPORT const OpisKlasy* PRZEGLADARKAZAPLATKLIENTA();
