#pragma once
// PlanKlientowSpecjalnych: the contractors the host keeps for a purpose (KLIENCI_SPECJALNI), such
// as the one that exchange-difference entries are posted to; the list window edits them.

#include <memory>
#include <string>
#include <string_view>

#include "host/windows/plan.h"

class PlanKlientowSpecjalnych : public Plan {
public:
    static std::shared_ptr<PlanKlientowSpecjalnych> nowy(Okno* rodzic = nullptr);
    // The contractor kept for the purpose. When none is kept and `utworz` is set, a contractor
    // named after the purpose is added to the register and kept for it; otherwise "".
    // The new contractor's short name is the purpose in capitals, cut to fit, with a number
    // after it when that name is taken; its full name is the purpose. All in one transaction.
    static std::string pobierz(std::string_view cel, bool utworz);
    // Removes the current row (the contractor stays in the register), after asking.
    void usun();

private:
    bool init(Okno* rodzic);
};
