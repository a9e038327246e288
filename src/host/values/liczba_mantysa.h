#pragma once
// The mantissa arithmetic of Liczba, shared by its files: 128-bit mantissas and powers of ten,
// with checks for overflow. Not a public header.

#include <array>
#include <cstdint>

#include "host/values/liczba.h"

namespace arytmetyka {

using U128 = unsigned __int128;
using I128 = __int128;

inline constexpr I128 MaksMantysa = static_cast<I128>(~U128{0} >> 1);

// 10^0 .. 10^38; 10^38 is the largest power of ten below 2^128.
inline constexpr int MaksPotega = 38;
inline constexpr std::array<U128, MaksPotega + 1> potegi = [] {
    std::array<U128, MaksPotega + 1> p{};
    p[0] = 1;
    for (int i = 1; i <= MaksPotega; ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

[[noreturn]] inline void przepelnienie()
{
    throw BladLiczby("Przekroczenie zakresu liczby");
}

inline U128 modul(I128 x)
{
    return x < 0 ? U128{0} - static_cast<U128>(x) : static_cast<U128>(x);
}

// Most mantissas fit in 64 bits; for them the 128-bit work below has a cheap form.
inline bool male(I128 x)
{
    return x == static_cast<std::int64_t>(x);
}

// x * 10^n, or false on overflow.
inline bool pomnozPrzezPotege(I128 x, int n, I128& wynik)
{
    if (n > MaksPotega)
        return x == 0 ? (wynik = 0, true) : false;
    if (n <= 18 && male(x)) {   // |x| * 10^18 < 2^63 * 2^60
        wynik = x * static_cast<I128>(potegi[n]);
        return true;
    }
    return !__builtin_mul_overflow(x, static_cast<I128>(potegi[n]), &wynik);
}

// x / 10^n rounded half away from zero (n >= 0).
inline I128 podzielZaokraglij(I128 x, int n)
{
    if (n == 0)
        return x;
    if (n > MaksPotega)
        return 0;
    const U128 m = modul(x);
    U128 q;
    if (n <= 19 && (m >> 64) == 0) {
        const auto d = static_cast<std::uint64_t>(potegi[n]);
        const auto m64 = static_cast<std::uint64_t>(m);
        const std::uint64_t q64 = m64 / d;
        const std::uint64_t r = m64 - q64 * d;
        q = q64 + (r >= d - r ? 1 : 0);   // r >= d / 2, without overflow
    } else {
        const U128 d = potegi[n];
        q = m / d;
        const U128 r = m - q * d;
        if (r >= d - r)
            ++q;
    }
    return x < 0 ? -static_cast<I128>(q) : static_cast<I128>(q);
}

// x / 10^n towards zero.
inline I128 podzielObetnij(I128 x, int n)
{
    if (n == 0)
        return x;
    if (n > MaksPotega)
        return 0;
    return x / static_cast<I128>(potegi[n]);
}

}   // namespace arytmetyka
