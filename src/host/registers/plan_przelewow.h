#pragma once
// PlanPrzelewow: the list "Polecenia przelewu" of the transfer orders the host stores
// (PRZELEWY), newest last: new, edited and deleted in EdycjaPrzelewu, and written to a bank file
// by the stored-orders export, which the module brings under the class name "EksportPrzelewow":
// the marked orders in the list's order, or with none marked every order the list shows.

#include <memory>

#include "host/windows/plan.h"

class PlanPrzelewow : public Plan {
public:
    static std::shared_ptr<PlanPrzelewow> nowy(Okno* rodzic = nullptr);
    using Plan::nowy;

    void usun();
    void eksport();

private:
    bool init(Okno* rodzic);
};
