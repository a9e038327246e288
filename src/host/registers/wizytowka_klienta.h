#pragma once
// WizytowkaKlientaDuza: the contractor card: the contractor's names, address, tax number,
// contacts and bank account, read-only, in a window of its own.

#include <memory>
#include <string>

#include "host/windows/okno_modalne.h"

class WizytowkaKlientaDuza : public OknoModalne {
public:
    // Shows the card; no short name, or one that the register lacks, is said so, and no window
    // opens.
    static std::shared_ptr<WizytowkaKlientaDuza> nowa(const std::string& nazwaSkr, Okno* rodzic = nullptr);
};
