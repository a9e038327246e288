#pragma once
// TerminarzNaleznosci: the receivables schedule "Terminarz należności": what contractors still
// owe the firm. Besides the schedule's own actions it opens, for the current row's invoice or
// for its contractor, the payment reminder ("Wezwanie", F7) and the interest note ("Odsetki"),
// each through a popup; with no current row neither opens anything.

#include <memory>
#include <optional>

#include "settlements/terminarz.h"

class TerminarzNaleznosci : public Terminarz {
public:
    static std::shared_ptr<TerminarzNaleznosci> nowy(Okno* rodzic = nullptr);

    // 0 the popup; 1 the reminder of the current invoice; 2 of its contractor; others nothing.
    void wezwanie(int wybor = 0);
    // 0 the popup; 1 the interest of the current invoice as of `dDate` (none: today), over the
    // documents from its date on; 2 of its contractor, on the note's own dates; others nothing.
    void odsetki(int wybor = 0, std::optional<Data> dDate = std::nullopt);

private:
    bool init(Okno* rodzic);
    Przycisk* oWezwanie = nullptr;
    Przycisk* oOdsetki = nullptr;
};

ROZ_EKSPORT const OpisKlasy* TERMINARZNALEZNOSCI();
