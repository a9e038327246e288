#pragma once
// ZestawienieZaplatDlaDokumentow: "Zestawienie zapłat dla dokumentów", the settled documents
// of the journal (wypelnienie_list.h), one row per journal row, with the payments of the
// current one in the pane under the list. From it the user pays a document through the payment
// window, deletes one of its payments together with the cash document it made, opens the
// exchange difference of a payment, previews the document, filters, searches, prints, opens
// the contractor card and the stock document, and exports the marked payables.
//
// The list is filled once, when it opens; it changes only WARTOSC_Z, after a payment entered
// or deleted from it: every row of that document, shown or hidden, then holds its part of what
// the document's payments add up to, as its journal row does. The pane is read again whenever
// the row changes or the list gets the focus back, so it shows what others paid meanwhile;
// F7 and the list's menu show or hide it. A list that shows no row acts on none: its row
// actions do nothing and the pane shows no payment.
//
// A payment is pointed at by its place in the pane. Before anything is done to it, the
// payment found at that place now must be the one the pane shows (the same record with the
// same date, amount, currency and remarks); when it is not, because the payments changed
// elsewhere, nothing is done, the user is told and the pane is read again. A deletion asks
// both its questions first and then deletes the payment, the cash document when wanted and
// brings the paid amount up to date in one transaction, all or nothing.

#include <memory>
#include <optional>
#include <vector>

#include "host/print/wydruk.h"
#include "host/windows/plan.h"
#include "payment_lists/przegladarka_zaplat.h"

class ZestawienieZaplatDlaDokumentow : public Plan {
public:
    ZestawienieZaplatDlaDokumentow();
    // Builds, shows and fills the list; nullptr when the window cannot open.
    static std::shared_ptr<ZestawienieZaplatDlaDokumentow> nowy(Okno* rodzic = nullptr);

    void ustawFiltr();
    void podglad();
    void zaplata();
    void drukuj() override;
    Wydruk wydruk();
    void szukaj();
    void usun();
    void rozniceKursowe();
    void generuj();
    void wyszukajDokumentMagazynowy();
    void wizytowka();
    void przelew();
    // Marks the current row, or takes its mark off.
    void zaznacz();
    // Brings the paid amount of every row of the document of the list's row `rekord` up to
    // date from the document's payments, by the rule the journal spreads them by.
    void aktualizujWPlikuTymczasowym(std::int64_t rekord);

    PrzegladarkaZaplat& zaplaty() { return *zaplaty_; }
    void setInputFocus() override;

private:
    bool init(Okno* rodzic);
    void dodajKolumny();
    void odswiezZaplaty();
    // The list shows a row and stands on it.
    bool naWierszu() const;
    void przelaczZaplaty();
    std::vector<PozycjaMenu> menuListy();
    // The payment the pane points at, found again: its query stands on it. None, with the
    // user told (and the pane read again where it changed), when there is none to act on.
    std::optional<ObszarRoboczy> wskazanaZaplata(const char* ktora);

    std::unique_ptr<PrzegladarkaZaplat> zaplaty_;
    int wysokoscPanelu_ = 130;
};

ROZ_EKSPORT const OpisKlasy* ZESTAWIENIEZAPLATDLADOKUMENTOW();
