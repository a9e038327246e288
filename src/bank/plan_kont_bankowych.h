#pragma once
// PlanKontBankowych: the list "Konta bankowe" of the firm's bank accounts (KONTAB), with new,
// edit, print, delete and "Ustaw", which makes the current account the firm's default. Its class
// methods need no window: the default account is written into the firm's record, an account may
// be deleted only while no bank operation names it, and the accounts are counted.
//
// The list marks as the default the account whose number and bank, trimmed, equal the firm's.

#include <cstdint>
#include <memory>
#include <string>

#include "host/klasa.h"
#include "host/windows/plan.h"

class PlanKontBankowych : public Plan {
public:
    // Builds and shows the list; nullptr when the window cannot open.
    static std::shared_ptr<PlanKontBankowych> nowy(Okno* rodzic);

    void ustaw();
    void usun();

    // Writes the four values, as passed, into the firm's default account.
    static void ustawJakoDomyslne(const std::string& bank, const std::string& konto, const std::string& swift,
                                  const std::string& waluta);
    // True when no bank operation names the number; otherwise says why and gives false.
    static bool moznaUsunac(const std::string& bank, const std::string& konto);
    // Deletes record `rekord` of KONTAB, asked about as the account `bank` `konto`, after the
    // question: in one transaction that finds it still unused and unchanged, since another
    // workstation may have saved an operation on it, or changed or deleted it, meanwhile. Says
    // what stopped it; true when it was deleted.
    static bool usunKonto(std::int64_t rekord, const std::string& bank, const std::string& konto);
    static std::int64_t liczbaKont();
    // The default mark of a row: its number and bank equal the firm's, both sides trimmed.
    static bool domyslne(const std::string& bank, const std::string& konto);

private:
    using Plan::nowy;
    bool init(Okno* rodzic);
};

ROZ_EKSPORT const OpisKlasy* PLANKONTBANKOWYCH();
