/*
 * Clears the amounts of the ledger rows, takes the smaller of the two outstanding sums as the cap
 * and deals it out on each side separately.
 */
#include "compensation/dopasowanie_kompensaty.h"

#include <algorithm>

namespace {

Liczba wyzeruj(std::vector<WierszKompensaty>& lista)
{
    Liczba suma;
    for (auto& w : lista)
        if (w.ksiegowy()) {
            suma += w.doRozliczenia();
            w.rozlicz = Liczba();
        }
    return suma;
}

void rozdziel(std::vector<WierszKompensaty>& lista, Liczba pozostalo)
{
    for (auto& w : lista) {
        if (!w.ksiegowy())
            continue;
        // A cap of zero or less leaves the cleared rows at 0. With a cap of 100, rows of 80, -20
        // and 60 get 80, -20 and 40: the cap goes 100, 20, 40, and the last row takes the 40 left.
        if (pozostalo.znak() <= 0)
            return;
        // A row with a negative outstanding amount (overpaid) takes it and gives the cap back.
        if (pozostalo >= w.doRozliczenia()) {
            w.rozlicz = w.doRozliczenia();
            pozostalo -= w.rozlicz;
        } else {
            w.rozlicz = pozostalo;
            return;
        }
    }
}

}   // namespace

void dopasujKompensate(ListyKompensaty& listy)
{
    const Liczba naleznosci = wyzeruj(listy.naleznosci);
    const Liczba zobowiazania = wyzeruj(listy.zobowiazania);
    const Liczba limit = std::min(naleznosci, zobowiazania);
    rozdziel(listy.naleznosci, limit);
    rozdziel(listy.zobowiazania, limit);
}
