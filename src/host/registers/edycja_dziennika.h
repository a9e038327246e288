#pragma once
// EdycjaDziennika: a journal document shown read-only, as its preview: its number, contractor,
// dates, payment form, currency and figures, and every journal row of the same document with
// its description, account and amounts. Nothing can be changed in it.

#include <cstdint>
#include <memory>
#include <string>

#include "host/windows/okno_modalne.h"

class ObszarRoboczy;

class EdycjaDziennika : public OknoModalne {
public:
    // The record `rekord` of the journal table that `obszar` has open (DZIENNIK or WPISY).
    static std::shared_ptr<EdycjaDziennika> nowa(const std::string& tytul, const ObszarRoboczy& obszar,
                                                 std::int64_t rekord, Okno* rodzic = nullptr);
};
