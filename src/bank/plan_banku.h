#pragma once
// PlanBanku: the bank register "Bank": the operations of one of the firm's accounts, chosen in
// the account field at the top, with their running balance. New and edited operations in
// EdycjaBanku; a filter by date and contractor on top of the account; marked rows deleted
// together; the register listing; the contractor card; statements read from MT940 and CSV
// files; and the bank-statement audit file when a generator is installed.
//
// The "Saldo" column is the account's balance over its whole history, whatever the filter shows.
// It is rerun for the shown account when the list opens, after each save and import, and after
// a deletion for each account whose rows went, from the earliest date that changed; the list is
// read again after each. A delete acts on the current row or on the marked rows the list shows,
// never on a row of another account or one that the filter hides. Opening first gives
// operations without an account to the firm's default one. With no account yet, the account
// editor opens instead, and the register once the first account is saved.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/klasa.h"
#include "host/print/wydruk.h"
#include "host/windows/plan.h"

class PanelSkalowany;
class PoleKontaBankowego;

class PlanBanku : public Plan {
public:
    PlanBanku();
    // Builds and shows the register; nullptr when it did not open (no account yet: the account
    // editor is open instead).
    static std::shared_ptr<PlanBanku> nowy(Okno* rodzic);

    std::string konto() const;
    void zmianaKonta();
    void nowy();
    void edytuj();
    void drukuj() override;
    // The register listing as it goes to the preview: the rows shown, in the list's order, in the
    // list's columns (all but the remarks), their income and expense totalled, and the account's
    // balance at the end of the period that the filter's dates set.
    Wydruk wydruk();
    void usun();
    void wizytowka();
    // Reads a statement; asks for the file when none is given. True when it was read whole.
    bool importuj(std::string sciezka = "");
    // The balance of the account (empty: the shown one) from a date, then the list read again.
    void obliczSaldo(std::optional<Data> od = std::nullopt, const std::string& konto = "");
    static void jpk();
    void drawingAreaResize(Rozmiar stary, Rozmiar nowy) override;
    // Back in the window: the account as now stored (it may have been edited in another
    // window), then the list read again.
    void setInputFocus() override;

    // "FV/1, FV/3": the numbers the row names, trimmed, empty ones left out.
    static std::string zaplataZaDokument(const ObszarRoboczy& o);
    // The migration the register runs as it opens: operations recorded before the accounts
    // existed get their account (PrzypiszKontaOperacji, the bank table's own rule). Returns the
    // number of accounts whose operations changed.
    static std::size_t migracja();

    PoleKontaBankowego& poleKonta() { return *oKontoBankowe; }

private:
    using Plan::edytuj;
    using Plan::nowy;
    bool init(Okno* rodzic);
    void usunWiersz();
    void usunZaznaczone();

    // The account's panel, as wide as the widest of the firm's accounts needs.
    void ulozKonto();
    void umiescZbiornik();
    Rozmiar zbiornik_{400, 40};
    PanelSkalowany* oZbiornik = nullptr;
    PoleKontaBankowego* oKontoBankowe = nullptr;
};

ROZ_EKSPORT const OpisKlasy* PLANBANKU();

// DRUKUJROZLICZENIEBANKI: the register's listing, of the register window as it stands, to the
// preview.
void DrukujRozliczenieBanki(PlanBanku& okno);
