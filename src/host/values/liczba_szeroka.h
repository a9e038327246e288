#pragma once
// The slow paths of Liczba: a sum, product or quotient whose exact intermediate passes 128 bits
// is formed in 256 bits, since its result may still fit. Not a public header.

#include "host/values/liczba_mantysa.h"

namespace arytmetyka {

// An unsigned 256-bit number as four 64-bit limbs, most significant first, for the slow paths.
struct U256 {
    std::uint64_t s[4] = {0, 0, 0, 0};

    static U256 iloczyn(U128 a, U128 b)
    {
        const auto a0 = static_cast<std::uint64_t>(a);
        const auto a1 = static_cast<std::uint64_t>(a >> 64);
        const auto b0 = static_cast<std::uint64_t>(b);
        const auto b1 = static_cast<std::uint64_t>(b >> 64);
        const U128 p00 = U128{a0} * b0;
        const U128 p01 = U128{a0} * b1;
        const U128 p10 = U128{a1} * b0;
        const U128 p11 = U128{a1} * b1;
        U256 w;
        const U128 srodek = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
        w.s[3] = static_cast<std::uint64_t>(p00);
        w.s[2] = static_cast<std::uint64_t>(srodek);
        const U128 gora = p11 + (p01 >> 64) + (p10 >> 64) + (srodek >> 64);
        w.s[1] = static_cast<std::uint64_t>(gora);
        w.s[0] = static_cast<std::uint64_t>(gora >> 64);
        return w;
    }

    static U256 z128(U128 a)
    {
        U256 w;
        w.s[2] = static_cast<std::uint64_t>(a >> 64);
        w.s[3] = static_cast<std::uint64_t>(a);
        return w;
    }

    // Fits a mantissa's magnitude: below 2^127.
    bool miesciSie() const { return s[0] == 0 && s[1] == 0 && (s[2] >> 63) == 0; }
    U128 dolne() const { return (U128{s[2]} << 64) | s[3]; }

    // Multiplies in place by m < 2^64; the caller keeps the product below 2^256.
    void pomnoz64(std::uint64_t m)
    {
        U128 przeniesienie = 0;
        for (int i = 3; i >= 0; --i) {
            const U128 t = U128{s[i]} * m + przeniesienie;
            s[i] = static_cast<std::uint64_t>(t);
            przeniesienie = t >> 64;
        }
    }

    void dodaj(const U256& b)
    {
        unsigned przeniesienie = 0;
        for (int i = 3; i >= 0; --i) {
            const U128 t = U128{s[i]} + b.s[i] + przeniesienie;
            s[i] = static_cast<std::uint64_t>(t);
            przeniesienie = static_cast<unsigned>(t >> 64);
        }
    }

    // Subtracts b <= *this.
    void odejmij(const U256& b)
    {
        unsigned pozyczka = 0;
        for (int i = 3; i >= 0; --i) {
            const std::uint64_t a = s[i];
            s[i] = a - b.s[i] - pozyczka;
            pozyczka = (a < b.s[i] || (a == b.s[i] && pozyczka)) ? 1U : 0U;
        }
    }

    friend bool operator<(const U256& a, const U256& b)
    {
        for (int i = 0; i < 4; ++i)
            if (a.s[i] != b.s[i])
                return a.s[i] < b.s[i];
        return false;
    }

    // Divides in place by d < 2^64 and returns the remainder.
    std::uint64_t podziel64(std::uint64_t d)
    {
        U128 r = 0;
        for (auto& limb : s) {
            const U128 biezaca = (r << 64) | limb;
            limb = static_cast<std::uint64_t>(biezaca / d);
            r = biezaca % d;
        }
        return static_cast<std::uint64_t>(r);
    }

    bool bit(int i) const { return (s[3 - i / 64] >> (i % 64)) & 1U; }
};

// x / 10^n rounded half away from zero, in steps of at most 10^19 (which fits in 64 bits).
void podzielPrzezPotegeZaokraglij(U256& x, int n);
// A 256-bit numerator over a 128-bit divisor, rounded half away from zero. Sets `przepelnione`
// when the quotient does not fit in 128 bits.
U128 podziel256(const U256& licznik, U128 dzielnik, bool& przepelnione);
// round(a * 10^e / d) for a divisor below 10^37. Sets `przepelnione` when the quotient passes
// 128 bits.
U128 podzielDziesietnie(U128 a, U128 d, int e, bool& przepelnione);
// An exact wide result back to a number: trailing zeros of the fraction are dropped while it
// does not fit, and what still does not fit is an overflow.
Liczba zSzerokiej(U256 m, bool ujemna, int skala);

}   // namespace arytmetyka
