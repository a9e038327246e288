#include "host/ledger/waluta.h"

#include "host/values/tekst.h"

bool Waluta::krajowa(std::string_view kod)
{
    const std::string k = Wielkie(Przytnij(kod));
    return k.empty() || k == KodKrajowy;
}

std::string Waluta::symbol(std::string_view kod)
{
    return krajowa(kod) ? std::string("zł") : Przytnij(kod);
}
