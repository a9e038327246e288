#pragma once
// TerminarzZobowiazan: the payables schedule "Terminarz zobowiązań": what the firm still owes
// its contractors, with the schedule's own actions.

#include <memory>

#include "settlements/terminarz.h"

class TerminarzZobowiazan : public Terminarz {
public:
    static std::shared_ptr<TerminarzZobowiazan> nowy(Okno* rodzic = nullptr);

private:
    bool init(Okno* rodzic);
};

ROZ_EKSPORT const OpisKlasy* TERMINARZZOBOWIAZAN();
