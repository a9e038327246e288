#pragma once
// ZestawienieNaleznosci: the statement of receivables "Zestawienie należności": per contractor
// and currency, the underpaid receivables and open sales stock documents, with the overpaid
// payables dated after 1 January 2018.

#include <memory>

#include "settlements/zestawienie_otwartych.h"

class ZestawienieNaleznosci : public ZestawienieOtwartych {
public:
    static std::shared_ptr<ZestawienieNaleznosci> nowy(Okno* rodzic = nullptr);
};

ROZ_EKSPORT const OpisKlasy* ZESTAWIENIENALEZNOSCI();
