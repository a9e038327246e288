#pragma once
// EdycjaDziennika: the journal document as a read-only preview: the row of DZIENNIK, WPISY or
// of a list's working copy of them (the same fields) that is current in the given area.
// Nothing can be changed in it.

#include <memory>
#include <string>

#include "host/tables/obszar.h"
#include "host/windows/okno_podgladu.h"

class EdycjaDziennika {
public:
    // The preview of the current row of `obszar`; nullptr, with nothing shown, when the area
    // stands on no row.
    static std::shared_ptr<OknoPodgladu> podglad(const std::string& tytul, const ObszarRoboczy& obszar,
                                                 Okno* rodzic = nullptr);
};
