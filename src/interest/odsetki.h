#pragma once
// Odsetki: the late-payment interest of receivables. Its class method `nalicz` reckons the
// interest periods of one posted receivable (OkresyOdsetek) and either hands them back
// (preview) or makes them the document's stored periods in ODSETKI (store). It opens no window,
// shows nothing and asks nothing; every call reads the rates, the journal rows and the payments
// afresh.

#include <optional>
#include <string>
#include <vector>

#include "host/ledger/klucz_dokumentu.h"
#include "host/values/data.h"
#include "interest/okresy_odsetek.h"

class Odsetki {
public:
    // The interest of the document (nRok, cNazwaSkr, cNumerDok, dDataDok) up to and including
    // dData (omitted: today). Its receivable rows (ROZL_TYP 1) of DZIENNIK of year nRok owe, its
    // ZAPLATK rows of that year pay, whatever their dates; a document without such rows yields no
    // period. Interest starts on the first working day after the due date when the company
    // setting SNUO is 1.
    // Preview (lPodglad): the periods, and ODSETKI is not touched. Store: the document's rows
    // of ODSETKI of year nRok are replaced by the periods, in their order, in one transaction, so
    // that an error leaves the old ones whole; the periods stored are returned.
    static std::vector<OkresOdsetek> nalicz(int nRok, const std::string& cNazwaSkr, const std::string& cNumerDok,
                                            const Data& dDataDok, std::optional<Data> dData = std::nullopt,
                                            bool lPodglad = false);

    // Store mode for many documents of year nRok as of dData, as the interest overview runs it
    // over its list: one transaction for all of them. The rates, the setting and the year's
    // receivables, payments and stored periods are read once each, so the cost grows with the
    // year, not with the documents times the year; a document's periods that are stored as they
    // are already are left untouched. A document listed more than once is reckoned once.
    static void naliczIZapisz(int nRok, const std::vector<KluczDokumentu>& dokumenty, const Data& dData);
};
