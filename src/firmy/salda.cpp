/*
 * Fills in running balances, cash numbers and paid parts directly in the rows it is given. kasa
 * and bank first sort the caller's vector, because a balance only makes sense in its final order;
 * najnizszeSaldo sorts nothing and adds in the order it finds.
 */
#include "firmy/salda.h"

#include <algorithm>
#include <map>
#include <tuple>

void Salda::kasa(std::vector<WierszKasy>& dokumenty, int numeracja)
{
    std::stable_sort(dokumenty.begin(), dokumenty.end(), [](const WierszKasy& a, const WierszKasy& b) {
        return std::tie(a.data, a.godzina, a.minuta) < std::tie(b.data, b.godzina, b.minuta);
    });
    std::map<std::pair<std::string, int>, int> numery;
    Liczba saldo;
    for (auto& d : dokumenty) {
        d.miesiac = numeracja == 1 ? d.data.miesiac() : 0;
        // A new symbol and month pair starts in the map at 0, so its first document gets 1.
        d.numer = ++numery[{d.symbol, d.miesiac}];
        saldo += d.kwota;
        d.saldo = saldo;
    }
}

void Salda::bank(std::vector<WierszBanku>& operacje)
{
    std::stable_sort(operacje.begin(), operacje.end(),
                     [](const WierszBanku& a, const WierszBanku& b) { return a.data < b.data; });
    std::map<std::string, Liczba> salda;
    for (auto& o : operacje) {
        auto& s = salda[o.konto];
        s += o.kwota;
        o.saldo = s;
    }
}

Liczba Salda::najnizszeSaldo(const std::vector<WierszBanku>& operacje, const std::string& konto)
{
    Liczba saldo;
    Liczba najnizsze;
    for (const auto& o : operacje) {
        if (o.konto != konto)
            continue;
        saldo += o.kwota;
        // The minimum starts at zero, so amounts of 100, -250 and 80 give -150, and an account
        // that never goes below zero gives 0.
        najnizsze = std::min(najnizsze, saldo);
    }
    return najnizsze;
}

void Salda::rozlozZaplacono(const std::vector<WierszDziennika*>& wiersze, const Liczba& zaplacono)
{
    Liczba reszta = zaplacono;
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        auto& w = *wiersze[i];
        if (i + 1 == wiersze.size()) {
            w.wartoscZ = reszta;
            break;
        }
        // Up to the row's value, in the direction of the value (a correction's rows are negative).
        Liczba czesc = reszta;
        // std::clamp needs its lower bound first, so the sign of the value decides the order. With
        // rows of 100 and 50, a payment of 120 splits into 100 and 20, and one of 200 into 100 and
        // 100.
        if (w.wartoscR.znak() >= 0)
            czesc = std::clamp(reszta, Liczba(0), w.wartoscR);
        else
            czesc = std::clamp(reszta, w.wartoscR, Liczba(0));
        w.wartoscZ = czesc;
        reszta -= czesc;
    }
}
