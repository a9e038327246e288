#include "common/zapis_sald.h"

#include "host/tables/obszar.h"
#include "host/tables/pola.h"

void ZapiszSalda(const std::string& tabela, const ZmianySald& zmiany)
{
    if (zmiany.empty())
        return;
    auto zapis = OtworzZbior(tabela);
    zapis.ForceFileLock();
    for (const auto& [rekord, saldo] : zmiany)
        zapis.zapiszPole(rekord, SALDO, saldo);
    zapis.odblokujTabele();
    zapis.ZamknijZbior();
}
