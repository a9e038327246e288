#pragma once
// EdycjaStawekOdsetki: the editor of one interest rate: the day it applies from (required)
// and the rate in percent. One day has one rate: a second rate for a day that has one is
// refused, since the calculation could take only one of them.

#include "host/windows/okno_edycji.h"
#include "host/windows/pola.h"

class EdycjaStawekOdsetki : public OknoEdycji {
protected:
    void TworzPola() override;
    void WypelnijPola() override;
    bool SaZmiany() override;
    void ZapiszZmiany() override;
    bool SprawdzWTransakcji() override;

private:
    PoleDaty* data_ = nullptr;
    // The day a new rate's field starts with: left so, it is no change.
    Data dataNowej_;
    PoleZlotowki* stawka_ = nullptr;
};

ROZ_EKSPORT const OpisKlasy* EDYCJASTAWEKODSETKI();
