#pragma once
// EdycjaKontaBankowego: the editor of one of the firm's bank accounts (KONTAB): its name and its
// number, which no other account may have (the number is tested again inside the write's
// transaction), bank, SWIFT code and currency.
//
// A new number carries, in the save's transaction, the account's bank operations and, when the
// firm's default named the old number, the default to it. After a save, outside its
// transaction, it offers to carry the bank, SWIFT code and number over to the contractors and
// the stock documents that named the account by the number it had before the save (the number
// need not have changed), and then keeps the firm's default in step: the only account, and an
// account equal to the default in bank, number and SWIFT, is the default again. A save that
// cannot lock the account writes nothing and carries nothing over.

#include <memory>
#include <string>

#include "host/klasa.h"
#include "host/windows/okno_edycji.h"

class PoleTekstowe;
class PoleWaluty;

class EdycjaKontaBankowego : public OknoEdycji {
public:
    // A new account in the editor's own copy of KONTAB, opened; nullptr when it did not open.
    static std::shared_ptr<EdycjaKontaBankowego> nowy(const std::string& tytul, Okno* rodzic = nullptr);
    static std::shared_ptr<EdycjaKontaBankowego> nowy(const std::string& tytul, ObszarRoboczy& obszar,
                                                      std::int64_t rekord, Okno* rodzic = nullptr);

    // Rewrites the account fields of contractors (P_) and stock documents (the plain and the
    // VOK_ trio) that hold `stary`, after a question for each table that has any. A reference
    // matches when it equals `stary` without trailing blanks; a record that cannot be locked
    // keeps its values.
    static void SprawdzIZmienWKontrahentachIDokumentach(const std::string& stary, const std::string& bank,
                                                        const std::string& swift, const std::string& konto);

protected:
    void TworzPola() override;
    void WypelnijPola() override;
    bool SaZmiany() override;
    bool PolaWypelnione() override;
    bool SprawdzWTransakcji() override;
    void ZapiszZmiany() override;
    void ZapisanoWTransakcji() override;
    void PoZapisaniu() override;

private:
    // Another account has the number typed.
    bool numerInnegoKonta();

    PoleTekstowe* nazwa_ = nullptr;
    PoleTekstowe* swift_ = nullptr;
    PoleTekstowe* konto_ = nullptr;
    PoleWaluty* waluta_ = nullptr;
    PoleTekstowe* bank_ = nullptr;
    // KONTO of the record as it was before this save.
    std::string staryNumer_;
};

ROZ_EKSPORT const OpisKlasy* EDYCJAKONTABANKOWEGO();
