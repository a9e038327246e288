#pragma once
// EdycjaKlientaSpecjalnego: the editor of one row of the special contractors: the purpose
// (required, one row per purpose) and the contractor of the register kept for it.

#include "host/registers/pola_rejestrow.h"
#include "host/windows/okno_edycji.h"
#include "host/windows/pola.h"

class EdycjaKlientaSpecjalnego : public OknoEdycji {
protected:
    void TworzPola() override;
    void WypelnijPola() override;
    bool SaZmiany() override;
    void ZapiszZmiany() override;

private:
    PoleTekstowe* cel_ = nullptr;
    PoleKlienta* klient_ = nullptr;
};
