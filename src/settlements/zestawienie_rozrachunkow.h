#pragma once
// ZestawienieRozrachunkow: the statement of settlements "Zestawienie rozrachunków": per
// contractor and currency, the settled journal documents of a chosen period with receivables
// and payables side by side, each as value, paid amount and remainder in that currency. It
// opens under the parameters dialog, preset to the accounting year with both ends ticked;
// "Anuluj" there closes the whole window the first time, and later leaves the last statement
// as it was. The title names the period. Filtered by the two remainders (kept across builds),
// searched by contractor, the contractor card, and the plan's own print.

#include <memory>
#include <optional>
#include <vector>

#include "host/klasa.h"
#include "host/values/data.h"
#include "host/windows/plan.h"

class ZestawienieRozrachunkow : public Plan {
public:
    ZestawienieRozrachunkow();
    static std::shared_ptr<ZestawienieRozrachunkow> nowy(Okno* rodzic = nullptr);

    // The parameters dialog; `start`: the one the window opens under.
    void utworz(bool start = false);
    ZestawienieRozrachunkow& przygotuj(std::optional<Data> od, std::optional<Data> do_);
    ZestawienieRozrachunkow& szukaj();
    void wizytowka();

private:
    bool init(Okno* rodzic);
};

ROZ_EKSPORT const OpisKlasy* ZESTAWIENIEROZRACHUNKOW();
