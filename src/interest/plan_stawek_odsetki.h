#pragma once
// PlanStawekOdsetki: the list of interest rates ("Stawki odsetkowe") that the interest
// calculation reads: each row an annual rate in percent and the day it applies from. New,
// edit, print and delete.

#include <memory>

#include "host/windows/plan.h"

class PlanStawekOdsetki : public Plan {
public:
    // Builds and shows the list; nullptr when the window cannot open.
    static std::shared_ptr<PlanStawekOdsetki> nowy(Okno* rodzic);
    void usun();

private:
    bool init(Okno* rodzic);
};

ROZ_EKSPORT const OpisKlasy* PLANSTAWEKODSETKI();
