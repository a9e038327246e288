#include "payment_lists/wypelnienie_list.h"

#include "host/ledger/dane_roczne.h"
#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"

namespace {

// The source column of each target column by field name; -1 where the source has none or
// the column is left out.
std::vector<int> mapaKolumn(const OpisTabeli& cel, const OpisTabeli& zrodlo)
{
    std::vector<int> mapa;
    for (const auto& p : cel.pola)
        mapa.push_back(p.typ == Typ::Memo ? -1 : zrodlo.indeksPola(p.nazwa));
    return mapa;
}

void dopisz(ObszarRoboczy& cel, ObszarRoboczy& zrodlo, int rok)
{
    const auto mapa = mapaKolumn(cel.opis(), zrodlo.opis());
    const int kolumnaRoku = cel.opis().indeksPola("ROK");
    while (zrodlo.XqlNext()) {
        cel.RecAppend();
        for (std::size_t k = 0; k < mapa.size(); ++k)
            if (mapa[k] >= 0)
                cel.ustawKolumne(static_cast<int>(k), zrodlo.wartoscKolumny(mapa[k]));
        if (kolumnaRoku >= 0 && cel.wartoscKolumny(kolumnaRoku).liczba().zero())
            cel.ustawKolumne(kolumnaRoku, Wartosc(Liczba(rok)));
        cel.RecUnlock();
    }
    zrodlo.ZamknijZbior();
}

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
                                                  {Wartosc(Liczba())}, rok);
                dopisz(zzaplat, q, rok);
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
            dopisz(zaplatz, q, 0);
            return;
        }
        for (int rok : DaneRoczne::DostepneLata()) {
            auto q = ObszarRoboczy::zapytanie("FROM ZAPLATK", {}, rok);
            dopisz(zaplatz, q, rok);
        }
    });
    zaplatz.idzNaPoczatek();
}
