#pragma once
// PrzegladarkaZaplatKlienta: a contractor's payments of every accounting year up to the
// current one, one row per payment with the document it pays, payables negative, over its
// temporary table ZaplatH; the last record is the total row "R A Z E M" with the sum of the
// payment amounts. A document paid several times gives a row per payment, each with the
// document's whole value and paid amount, in the document's currency like the payment beside
// them. Its owner sets the row colours, filters and prints it.

#include <cstdint>
#include <memory>
#include <string>

#include "common/pozycja_w_porzadku.h"
#include "host/klasa.h"
#include "host/tables/obszar.h"
#include "host/windows/geometria.h"

class ObszarRysowania;
class ProstaPrzegladarka;

struct WierszZaplatyKlienta {
    int rozlTyp = 9;   // 1 receivable, 2 payable, 9 no settled document found
    std::string numerDok{};
    Data data{};      // the document's date
    Data terminP{};   // empty when not found
    std::string formaP{};
    Liczba brutto{};     // document currency, negative for a payable
    Liczba wartoscZ{};   // likewise
    Liczba kwotaZ{};     // the payment, negative for a payable
    Data dataZ{};        // the payment date
    std::string uwagi{};
};

// The payments of a contractor, in the order the years and the payment table's contractor
// order give them; none for an empty name.
std::vector<WierszZaplatyKlienta> ZaplatyKlienta(const std::string& nazwaSkr);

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
