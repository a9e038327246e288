#pragma once
// ZestawienieZobowiazan: the statement of payables "Zestawienie zobowiązań": per contractor and
// currency, the underpaid payables and open purchase stock documents, with the overpaid
// receivables dated after 1 January 2018.

#include <memory>

#include "settlements/zestawienie_otwartych.h"

class ZestawienieZobowiazan : public ZestawienieOtwartych {
public:
    static std::shared_ptr<ZestawienieZobowiazan> nowy(Okno* rodzic = nullptr);
};

ROZ_EKSPORT const OpisKlasy* ZESTAWIENIEZOBOWIAZAN();
