#pragma once
// OknoUstawien: one dialog for the firm's data, its settings and the module's settings, all
// remembered in the company data, on three pages: the firm's record (name, address, tax number,
// default bank account, cash numbering, VAT and flat-rate taxation) with the company settings the
// module reads; the module's ten public settings (the copies of KP and KW, the contractor's address
// block, the mail texts of the reminder and the note); and the options the program reads (lists
// without row colours, the contractor hub's years, the taxpayer list's address, the mail server).
// Each field has its help; a wrong one turns to its page.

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
    class Zakladki* zakladki_ = nullptr;
};
