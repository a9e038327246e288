/*
 * Each draw advances one 64-bit state, so a value depends on the seed and on how many draws came
 * before it.
 */
#include "firmy/losowanie.h"

std::uint64_t Losowanie::nastepna()
{
    // SplitMix64: small, fast and the same everywhere.
    std::uint64_t z = (stan_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

long long Losowanie::zakres(long long najmniej, long long najwiecej)
{
    // An empty or one-value range returns without drawing, so the state stays where it was.
    if (najwiecej <= najmniej)
        return najmniej;
    const auto rozpietosc = static_cast<std::uint64_t>(najwiecej - najmniej) + 1;
    return najmniej + static_cast<long long>(nastepna() % rozpietosc);
}

bool Losowanie::szansa(int promile)
{
    return zakres(0, 999) < promile;
}

Liczba Losowanie::kwota(long long odGroszy, long long doGroszy)
{
    return Grosze(zakres(odGroszy, doGroszy));
}
