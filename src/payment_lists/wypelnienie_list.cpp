/*
 * Each fill empties the working copy, appends its source rows inside one dopiszWsadowo call and
 * ends on the first record. Only the documents list takes its years from LataDokumentowZZaplatami;
 * the payments list pays no heed to that setting.
 */
#include "payment_lists/wypelnienie_list.h"

#include "host/ledger/dane_roczne.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"

namespace {

// When the settings table does not open the answer is false, so the list reads all the available
// years.
bool tylkoBiezacyRok()
{
    auto u = OtworzZbior("USTAWIENIA");
    return u && u[ZZDDPTOR];
}

}   // namespace

std::vector<int> LataDokumentowZZaplatami()
{
    if (tylkoBiezacyRok())
        return {RokKsiegowy()};
    return DaneRoczne::DostepneLata();
}

void WypelnijDokumentyZZaplatami(ObszarRoboczy& zzaplat)
{
    zzaplat.wyczysc();
    zzaplat.dopiszWsadowo([&] {
        for (int rok : LataDokumentowZZaplatami())
            for (const char* tabela : {"DZIENNIK", "WPISY"}) {
                auto q = ObszarRoboczy::zapytanie(std::string("FROM ") + tabela + " WHERE ROZL_TYP<>{1}",
                                                  {NumerTypu(TypRozrachunku::Brak)}, Rok(rok));
                zzaplat.dopiszWiersze(q, rok);
            }
    });
    zzaplat.idzNaPoczatek();
}

void WypelnijZaplaty(ObszarRoboczy& zaplatz)
{
    zaplatz.wyczysc();
    zaplatz.dopiszWsadowo([&] {
        if (IsSql("ZAPLATK")) {
            auto q = ObszarRoboczy::zapytanie("FROM ZAPLATK", {});
            // No year is handed over here, because this one query spans the years; in the loop
            // below each query belongs to one.
            zaplatz.dopiszWiersze(q);
            return;
        }
        for (int rok : DaneRoczne::DostepneLata()) {
            auto q = ObszarRoboczy::zapytanie("FROM ZAPLATK", {}, Rok(rok));
            zaplatz.dopiszWiersze(q, rok);
        }
    });
    zaplatz.idzNaPoczatek();
}
