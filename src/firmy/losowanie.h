#pragma once
// Losowanie: the generators' own source of chance. A fixed seed gives the same firm on every
// machine and compiler, which the standard distributions do not promise. Amounts are drawn as
// whole grosze, never through floating point.

#include <cstdint>
#include <vector>

#include "host/values/liczba.h"

class Losowanie {
public:
    explicit Losowanie(std::uint64_t ziarno) : stan_(ziarno) {}

    std::uint64_t nastepna();
    // A whole number from `najmniej` to `najwiecej`, both included.
    long long zakres(long long najmniej, long long najwiecej);
    // True with the chance of `promile` in a thousand.
    bool szansa(int promile);
    // An amount from `odGroszy` to `doGroszy` grosze.
    Liczba kwota(long long odGroszy, long long doGroszy);

    template <class T>
    const T& wybierz(const std::vector<T>& z)
    {
        return z[static_cast<std::size_t>(zakres(0, static_cast<long long>(z.size()) - 1))];
    }
    template <class T>
    void przetasuj(std::vector<T>& z)
    {
        for (std::size_t i = z.size(); i > 1; --i)
            std::swap(z[i - 1], z[static_cast<std::size_t>(zakres(0, static_cast<long long>(i) - 1))]);
    }

private:
    std::uint64_t stan_;
};

// An amount of whole grosze.
inline Liczba Grosze(__int128 grosze)
{
    return Liczba::zMantysy(grosze, 2);
}
