#pragma once
// EdycjaStawekOdsetki: the editor of one interest rate: the day it applies from (required)
// and the rate in percent.

#include "host/windows/okno_edycji.h"
#include "host/windows/pola.h"

class EdycjaStawekOdsetki : public OknoEdycji {
protected:
    void TworzPola() override;
    void WypelnijPola() override;
    bool SaZmiany() override;
    void ZapiszZmiany() override;

private:
    PoleDaty* data_ = nullptr;
    PoleZlotowki* stawka_ = nullptr;
};

ROZ_EKSPORT const OpisKlasy* EDYCJASTAWEKODSETKI();
