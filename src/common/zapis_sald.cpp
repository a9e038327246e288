/*
 * Both overloads open their table and pass the area to one helper, which locks it, writes the
 * balances by record number, unlocks and closes it. With no changes the table is neither opened
 * nor locked.
 */
#include "common/zapis_sald.h"

#include "host/tables/obszar.h"
#include "host/tables/pola.h"

namespace {

void zapisz(ObszarRoboczy zapis, const ZmianySald& zmiany)
{
    zapis.ForceFileLock();
    for (const auto& [rekord, saldo] : zmiany)
        zapis.zapiszPole(rekord, SALDO, saldo);
    zapis.odblokujTabele();
    zapis.ZamknijZbior();
}

}   // namespace

void ZapiszSalda(const std::string& tabela, const ZmianySald& zmiany)
{
    if (!zmiany.empty())
        zapisz(OtworzZbior(tabela), zmiany);
}

void ZapiszSalda(const std::string& tabela, int rok, const ZmianySald& zmiany)
{
    if (!zmiany.empty())
        zapisz(ObszarRoboczy::otworz(tabela, Rok(rok)), zmiany);
}
