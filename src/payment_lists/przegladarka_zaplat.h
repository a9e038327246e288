#pragma once
// PrzegladarkaZaplat: the payments pane: the payments of one settled document, in the order
// of the document's payment query, closed by the total row "R A Z E M" with the sum of their
// amounts as stored, whatever currency each names. Row n of the pane is the n-th record of
// that query; each row also keeps the record it was read from, so that a window acting on
// the row can tell whether the payment is still the one shown. A load for the key shown,
// without the force flag, changes nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/klasa.h"
#include "host/ledger/klucz_dokumentu.h"
#include "host/values/liczba.h"
#include "host/windows/geometria.h"

class ObszarRoboczy;
class ObszarRysowania;
class Przegladarka;

struct WierszZaplaty {
    std::string data{};   // the payment date as text
    Liczba kwota{};
    std::string waluta{};
    std::string uwagi{};
    std::int64_t rekord = 0;   // the payment's record; 0 for the blank and the total row
    friend bool operator==(const WierszZaplaty&, const WierszZaplaty&) = default;
};

inline constexpr const char* EtykietaSumy = "R A Z E M";

class PrzegladarkaZaplat {
public:
    PrzegladarkaZaplat(ObszarRysowania& obszar, Pozycja pozycja, Rozmiar rozmiar);

    // No year, with empty texts: no document, the blank row alone.
    PrzegladarkaZaplat& aktualizuj(std::optional<Rok> rok, const std::string& nazwaSkr, const std::string& numerDok,
                                   const Data& dataDok, bool wymus = false);
    // The row of the current record of a payment area, and the blank row.
    static WierszZaplaty utworzWiersz(const ObszarRoboczy& zaplata);
    static WierszZaplaty pustyWiersz() { return {}; }
    // The rows of a document: its payments in query order, then the total row; the blank
    // row alone for an empty contractor.
    static std::vector<WierszZaplaty> wierszeDokumentu(const KluczDokumentu& klucz);

    const std::vector<WierszZaplaty>& wiersze() const { return aArray_; }
    // From 1, as the pane's user counts them.
    std::size_t numerWiersza() const;
    std::size_t iloscWierszy() const { return aArray_.size(); }
    Przegladarka& przegladarka() { return *przegladarka_; }

private:
    Przegladarka* przegladarka_ = nullptr;
    std::vector<WierszZaplaty> aArray_;
    std::string cNazwaSkr_;
    std::string cNumerDok_;
    Data dDataDok_;
};

// A pane: the window that holds it makes it; made alone it is nothing.
ROZ_EKSPORT const OpisKlasy* PRZEGLADARKAZAPLAT();
