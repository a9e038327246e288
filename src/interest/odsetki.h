#pragma once
// Odsetki: the late-payment interest of receivables, and the interest note, its window.
//
// The class method `nalicz` reckons the interest periods of one posted receivable
// (OkresyOdsetek) and either hands them back (preview) or makes them the document's stored
// periods in ODSETKI (store). It opens no window, shows nothing and asks nothing; every call
// reads the rates, the journal rows and the payments afresh.
//
// The note ("Nota odsetkowa") lists, for one contractor or one of its documents, the overdue
// receivables that bear interest as of a day, each with its periods and a total, and the grand
// total. The user unmarks documents not to be charged (Enter, double click or "Zaznacz"), prints
// or mails the note as a letter, or builds it again for new dates. It only previews: nothing
// is stored.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/ledger/klucz_dokumentu.h"
#include "host/print/drukuj_rozliczenie.h"
#include "host/values/data.h"
#include "interest/okno_pisma.h"
#include "interest/okresy_odsetek.h"

class PoleDaty;
class PoleZaznaczenia;

class Odsetki : public OknoPisma {
public:
    // The interest of the document (nRok, cNazwaSkr, cNumerDok, dDataDok) up to and including
    // dData (omitted: today). Its receivable rows (ROZL_TYP 1) of DZIENNIK of year nRok owe, its
    // ZAPLATK rows of that year pay, whatever their dates; a document without such rows yields no
    // period. Interest starts on the first working day after the due date when the company
    // setting SNUO is 1.
    // Preview (lPodglad): the periods, and ODSETKI is not touched. Store: the document's rows
    // of ODSETKI of year nRok are replaced by the periods, in their order, in one transaction, so
    // that an error leaves the old ones whole; the periods stored are returned.
    static std::vector<OkresOdsetek> nalicz(Rok nRok, const std::string& cNazwaSkr, const std::string& cNumerDok,
                                            const Data& dDataDok, std::optional<Data> dData = std::nullopt,
                                            bool lPodglad = false);

    // Store mode for many documents of year nRok as of dData, as the interest overview runs it
    // over its list: one transaction for all of them. The rates, the setting and the year's
    // receivables, payments and stored periods are read once each, so the cost grows with the
    // year, not with the documents times the year; a document's periods that are stored as they
    // are already are left untouched. A document listed more than once is reckoned once.
    // `poDokumencie` runs after each listed document, for a progress bar.
    static void naliczIZapisz(Rok nRok, const std::vector<KluczDokumentu>& dokumenty, const Data& dData,
                              const std::function<void()>& poDokumencie = {});

    // The note of the contractor cNazwaSkr, or of its one document `dokument` (number, date and
    // year: the note then reads only the journal tables of that year), as of dData (omitted:
    // today), over the documents dated from nData on (omitted: 1095 days before today), only the
    // underpaid ones when lZaplacone. Shows the window and returns it, or shows why there is no
    // note and returns nullptr.
    static std::shared_ptr<Odsetki> nowy(const std::string& cNazwaSkr,
                                         const std::optional<KluczDokumentu>& dokument = std::nullopt,
                                         std::optional<Data> dData = std::nullopt,
                                         std::optional<Data> nData = std::nullopt, bool lZaplacone = false,
                                         Okno* rodzic = nullptr);
    // The note's rows: the contractor's documents of DZIENNIK, then WPISY, of every year (the
    // first row found of a number and date wins), due by dData and dated from nData on, each
    // with its periods in preview mode under the year of the table that holds it.
    static std::vector<WierszNoty> utworz(const std::string& cNazwaSkr, const std::optional<KluczDokumentu>& dokument,
                                          std::optional<Data> dData, bool lZaplacone, std::optional<Data> nData);

    // The buttons: unmark or mark the current row's document, print, mail, build anew (refused,
    // the note kept, without a day to reckon to or with a date that is no date).
    void swap();
    void drukuj();
    void wyslij();
    void oblicz();
    const std::vector<WierszNoty>& wiersze() const { return aArray_; }

private:
    void zbudujOkno(const Data& dData, const Data& nData, Okno* rodzic);

    std::vector<WierszNoty> aArray_;
    PoleZaznaczenia* tylkoNiezaplacone_ = nullptr;
    PoleDaty* dataNaliczenia_ = nullptr;
    PoleDaty* dataPoczatkowa_ = nullptr;
};

ROZ_EKSPORT const OpisKlasy* ODSETKI();
