#pragma once
// PlanKasy: the cash register "Kasa": the cash documents of the accounting year with their running
// balance, which it alone keeps. New and edited documents in EdycjaKasy; a filter by symbol, date
// and contractor; the register listing and a document's form printed; the contractor card; and
// deletion, together with the payment the document recorded when the user wants it.
//
// The "Saldo" column is the balance over the whole register, whatever the filter shows. It is
// rerun when the list opens, after each save and after each deletion, from the earliest place
// that changed: for a document moved to another date, the earlier of its old and its new place.

#include <memory>
#include <optional>
#include <vector>

#include "cash/dokument_kasowy.h"
#include "host/klasa.h"
#include "host/print/wydruk.h"
#include "host/windows/plan.h"

class PlanKasy : public Plan {
public:
    PlanKasy();
    // Builds and shows the list; nullptr when the window cannot open.
    static std::shared_ptr<PlanKasy> nowy(Okno* rodzic);

    void nowy();
    void edytuj();
    void drukuj() override;
    // The register listing as it goes to the preview: the rows shown, in the list's order and
    // columns, their receipts and disbursements totalled between the balances of the period that
    // the filter's dates set.
    Wydruk wydruk();
    void drukujKPKW();
    void usun();
    void wizytowka();
    // After the editor's save, which reran the balances from the document's place in its own
    // transaction: the list read again, on the document.
    void pokazZapisany();

private:
    using Plan::edytuj;
    using Plan::nowy;
    bool init(Okno* rodzic);
    void pokazRekord(std::int64_t rekord);
};

ROZ_EKSPORT const OpisKlasy* PLANKASY();

// DRUKUJROZLICZENIEKASA: the cash register listing, of the list window as it stands, to the
// preview.
void DrukujRozliczenieKasa(PlanKasy& okno);
