#pragma once
// Wezwanie: the payment reminder ("Wezwanie do zapłaty"): the overdue receivables of one
// contractor that are underpaid, or one such document, each with its value, paid amount and
// remainder in its own currency, and a total per currency in which something is owed. An
// overpaid or settled document is never a debt, and a contractor that owes nothing in any
// currency gets no reminder. Printed or mailed as a letter; it only reads.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/ledger/klucz_dokumentu.h"
#include "host/print/drukuj_rozliczenie.h"
#include "interest/okno_pisma.h"

class Wezwanie : public OknoPisma {
public:
    // The reminder of the contractor, or of its one document (number, date and year). A document
    // that is not posted in that year is refused with a message; a contractor that owes nothing
    // overdue is told so; a document that is not an overdue underpaid receivable opens nothing
    // and says nothing. Returns the window, or nullptr when none opened.
    static std::shared_ptr<Wezwanie> nowy(const std::string& cNazwaSkr,
                                          const std::optional<KluczDokumentu>& dokument = std::nullopt,
                                          Okno* rodzic = nullptr);
    // The rows: the contractor's receivables of every year, each document once with its rows of
    // that year in DZIENNIK and WPISY summed, that are underpaid and were due (by their first
    // row) before today; with a number and date, only that document (of any year). Documents by
    // date, then the currency totals.
    static std::vector<WierszWezwania> utworz(const std::string& cNazwaSkr, const std::string& cNumerDok = "",
                                              const Data& dDataDok = Data());

    void drukuj();
    void wyslij();
    const std::vector<WierszWezwania>& wiersze() const { return aArray_; }

private:
    void zbudujOkno(Okno* rodzic);
    std::vector<WierszWezwania> aArray_;
};

ROZ_EKSPORT const OpisKlasy* WEZWANIE();
