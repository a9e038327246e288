#pragma once
// OknoPodgladu: a read-only view of one record: its labelled values in two columns, and
// "Zamknij" (Esc). Nothing in it can be changed, so it writes nothing.

#include <memory>
#include <string>
#include <vector>

#include "host/windows/okno_modalne.h"

struct PozycjaPodgladu {
    std::string etykieta;
    std::string wartosc;
};

class OknoPodgladu : public OknoModalne {
public:
    static std::shared_ptr<OknoPodgladu> pokaz(const std::string& tytul, const std::vector<PozycjaPodgladu>& pozycje,
                                               Okno* rodzic = nullptr);
};
