/*
 * Finds and tests compensation numbers by reading the Kompens headers through order 1, on whose
 * ascending numbers the search for a gap depends.
 */
#include "compensation/numeracja_kompensat.h"

#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"

namespace {
ObszarRoboczy naglowki()
{
    auto k = OtworzZbior("Kompens");
    k.ustawPorzadek(1);
    return k;
}
}   // namespace

int pierwszyWolny()
{
    auto k = naglowki();
    int n = 1;
    if (!k.szukaj({1}))
        return n;
    for (; !k.eof(); k.pomin()) {
        // With 1, 2 and 4 stored, n is 3 when the record holds 4, so 3 is returned.
        if (k[NUMER] != n)
            break;
        ++n;
    }
    return n;
}

int kolejnyWolny()
{
    auto k = naglowki();
    if (!k.idzNaKoniec())
        return 1;
    return static_cast<int>(k[NUMER].calkowita()) + 1;
}

bool numerWolny(int numer)
{
    return !naglowki().szukaj({numer});
}

std::string pelenNumer(int numer)
{
    return std::to_string(numer) + "/" + std::to_string(RokKsiegowy());
}
