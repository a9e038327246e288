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
    static std::string pobierz(std::string_view cel, bool utworz);
};
