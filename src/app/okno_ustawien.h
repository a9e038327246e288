#pragma once
// OknoUstawien: one dialog for the firm's data, its settings and the module's settings, all
// remembered in the company data: the firm's record (name, address, tax number, default bank
// account, cash numbering, VAT and flat-rate taxation), the company settings the module reads,
// and the module's public settings.

#include <memory>
#include <vector>

#include "host/windows/okno_modalne.h"

class PoleEdycji;

class OknoUstawien : public OknoModalne {
public:
    static std::shared_ptr<OknoUstawien> nowe(Okno* rodzic = nullptr);
    // Writes everything in one transaction and closes; false (and a message) when it failed.
    bool zapisz();

    struct Pole;

private:
    std::vector<std::unique_ptr<Pole>> pola_;
};
