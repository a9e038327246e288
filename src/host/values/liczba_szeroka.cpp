#include "host/values/liczba_szeroka.h"

namespace arytmetyka {

// x / 10^n rounded half away from zero, in steps of at most 10^19 (which fits in 64 bits).
// Half away from zero needs only the last step's remainder: with R = r * 10^k + tail and tail
// below 10^k, R >= 10^n / 2 exactly when r >= d / 2, d being even.
void podzielPrzezPotegeZaokraglij(U256& x, int n)
{
    while (n > 19) {
        x.podziel64(static_cast<std::uint64_t>(potegi[19]));
        n -= 19;
    }
    if (n == 0)
        return;
    const auto d = static_cast<std::uint64_t>(potegi[n]);
    const std::uint64_t r = x.podziel64(d);
    if (r >= d - r) {
        for (int i = 3; i >= 0; --i)
            if (++x.s[i] != 0)
                break;
    }
}

// A 256-bit numerator over a 128-bit divisor, rounded half away from zero. Plain binary long
// division: slow, but reached only when the numerator itself passes 128 bits. Sets
// `przepelnione` when the quotient does not fit in 128 bits.
U128 podziel256(const U256& licznik, U128 dzielnik, bool& przepelnione)
{
    U128 q = 0;
    U128 r = 0;
    przepelnione = false;
    for (int i = 255; i >= 0; --i) {
        const bool przeniesienie = (r >> 127) != 0;
        r = (r << 1) | static_cast<U128>(licznik.bit(i));
        if (przeniesienie || r >= dzielnik) {
            r -= dzielnik;   // exact modulo 2^128, the true difference is below dzielnik
            if (i >= 128)
                przepelnione = true;
            else
                q |= U128{1} << i;
        }
    }
    if (!przepelnione && r >= dzielnik - r) {
        if (q == ~U128{0})
            przepelnione = true;
        else
            ++q;
    }
    return q;
}

// round(a * 10^e / d) for a divisor below 10^37, by long division in decimal chunks: each
// step brings down as many digits as keep the remainder times 10^k below 10^38, so every step
// is one 128-bit division. Sets `przepelnione` when the quotient passes 128 bits.
U128 podzielDziesietnie(U128 a, U128 d, int e, bool& przepelnione)
{
    int cyfryD = 1;
    while (cyfryD < MaksPotega && potegi[cyfryD] <= d)
        ++cyfryD;
    const int krok = MaksPotega - cyfryD;   // d < 10^cyfryD, so r * 10^krok < 10^38
    U128 q = a / d;
    U128 r = a % d;
    przepelnione = false;
    while (e > 0) {
        const int k = e < krok ? e : krok;
        const U128 t = r * potegi[k];
        if (__builtin_mul_overflow(q, potegi[k], &q) || __builtin_add_overflow(q, t / d, &q)) {
            przepelnione = true;
            return 0;
        }
        r = t % d;
        e -= k;
    }
    if (r >= d - r && __builtin_add_overflow(q, U128{1}, &q))
        przepelnione = true;
    return q;
}

// An exact wide result back to a number: trailing zeros of the fraction are dropped while it
// does not fit, and what still does not fit is an overflow.
Liczba zSzerokiej(U256 m, bool ujemna, int skala)
{
    while (!m.miesciSie() && skala > 0) {
        U256 kopia = m;
        if (kopia.podziel64(10) != 0)
            break;
        m = kopia;
        --skala;
    }
    if (!m.miesciSie())
        przepelnienie();
    const auto w = static_cast<I128>(m.dolne());
    return Liczba::zMantysy(ujemna ? -w : w, skala);
}

}   // namespace arytmetyka
