#pragma once
// PlanOdsetek: the interest overview ("Odsetki"): the receivables of the current accounting
// year's journal dated from its first day up to today, with their settlement state, the
// overdue underpaid ones in the alert colour, and under them the stored interest periods of
// the current one. Opening it stores the interest of every listed receivable as of today;
// "Nalicz" does so again for a chosen period, which the list then shows; "Odsetki" opens the
// interest note of the current document.

#include <memory>
#include <optional>
#include <string>

#include "host/klasa.h"
#include "host/values/data.h"
#include "host/windows/plan.h"

class PrzegladarkaOdsetek;

// Why the dates of "Nalicz" are refused, or nothing: the end must come after the start, not
// after today, and the start not before the first day of the accounting year.
std::optional<std::string> BladDatNaliczenia(const Data& od, const Data& do_, const Data& dzis, int rokKsiegowy);

class PlanOdsetek : public Plan {
public:
    PlanOdsetek();
    ~PlanOdsetek() override;
    // Builds and shows the overview, then stores the interest; nullptr when it cannot open.
    static std::shared_ptr<PlanOdsetek> nowy(Okno* rodzic);

    // The date dialog "Naliczanie odsetek" with the two dates proposed.
    void rozpocznij(const Data& dOd, const Data& dDo);
    // Lists the receivables dated dOd..dDo and stores their interest as of dDo.
    void nalicz(const Data& dOd, const Data& dDo);
    // The interest note of the current document as of dData.
    void nota(const Data& dData);
    void szukaj();
    void podglad();
    void setInputFocus() override;

    const Data& dataOd() const { return dOd_; }
    const Data& dataDo() const { return dDo_; }
    PrzegladarkaOdsetek& okresy() { return *okresy_; }

private:
    bool init(Okno* rodzic);
    void ustawFiltr(const Data& dOd, const Data& dDo);

    Data dOd_;
    Data dDo_;
    std::unique_ptr<PrzegladarkaOdsetek> okresy_;
};

ROZ_EKSPORT const OpisKlasy* PLANODSETEK();
