/*
 * Stores cash documents field by field exactly as given, deriving and checking nothing, so a test
 * can plant a wrong balance and read back what a recalculation left.
 */
#include "cash/kasa_testowa.h"

#include "host/tables/obszar.h"
#include "host/tables/pola.h"

std::int64_t DopiszKase(const DokumentKasyTestowy& d)
{
    auto k = d.rok ? ObszarRoboczy::otworz("KASA", Rok(d.rok)) : OtworzZbior("KASA");
    k.RecAppend();
    k.ustaw(DATA, d.data);
    k.ustaw(GODZINA, Liczba(d.godzina));
    k.ustaw(MINUTA, Liczba(d.minuta));
    k.ustaw(SYMBOL, d.symbol);
    k.ustaw(NUMER, Liczba(d.numer));
    // Not taken from DATA: a March document with miesiac left at 0 counts as yearly-numbered.
    k.ustaw(MIESIAC, Liczba(d.miesiac));
    k.ustaw(KWOTA, d.kwota);
    k.ustaw(SALDO, d.saldo);
    k.ustaw(OPIS, d.opis);
    k.ustaw(NAZWA_SKR, d.nazwaSkr);
    k.ustaw(NUMER_DOK, d.numerDok);
    k.ustaw(DATA_DOK, d.dataDok);
    k.RecUnlock();
    return k.rekord();
}

void UstawNumeracjeKasy(int sposob)
{
    auto f = OtworzZbior("FIRMA");
    // The setting goes into the existing FIRMA record; an empty table first gets one.
    if (f)
        f.ForceRecLock();
    else
        f.RecAppend();
    f.ustaw(NUM_KASY, Liczba(sposob));
    f.RecUnlock();
}

std::vector<KwotaISaldo> SaldaKasy(int rok)
{
    std::vector<KwotaISaldo> w;
    auto k = rok ? ObszarRoboczy::otworz("KASA", Rok(rok)) : OtworzZbior("KASA");
    k.ustawPorzadek(1);
    // An empty register skips the loop and gives an empty vector.
    for (bool jest = k.idzNaPoczatek(); jest; jest = k.pomin())
        w.push_back({k[KWOTA], k[SALDO]});
    return w;
}
