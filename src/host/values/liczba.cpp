#include "host/values/liczba.h"

#include <climits>

#include "host/values/liczba_szeroka.h"

// The mantissa is a signed 128-bit integer; every operation works on it directly and checks
// for overflow with the compiler's builtins. A sum, product or quotient whose exact intermediate
// passes 128 bits takes a slow path through 256 bits, since its result may still fit: a sum or
// product without the trailing zeros of its fraction, a quotient rounded to 18 places. A quotient
// too large for 18 places gets as many as fit.

using namespace arytmetyka;

Liczba Liczba::zMantysy(__int128 mantysa, int skala)
{
    if (skala < 0 || skala > MaksymalnaSkala)
        throw BladLiczby("Niepoprawna skala liczby: " + std::to_string(skala));
    Liczba w;
    w.mantysa_ = mantysa;
    w.skala_ = skala;
    return w;
}

__int128 Liczba::mantysaWSkali(int skala) const
{
    if (skala < 0 || skala > MaksPotega)
        throw BladLiczby("Niepoprawna skala liczby: " + std::to_string(skala));
    if (skala >= skala_) {
        I128 w;
        if (!pomnozPrzezPotege(mantysa_, skala - skala_, w))
            przepelnienie();
        return w;
    }
    return podzielZaokraglij(mantysa_, skala_ - skala);
}

Liczba Liczba::zaokraglij(int miejsca) const
{
    if (miejsca >= skala_)
        return *this;
    if (miejsca >= 0)
        return zMantysy(podzielZaokraglij(mantysa_, skala_ - miejsca), miejsca);
    // To tens, hundreds...: round at scale `miejsca` and scale back to an integer.
    I128 w;
    if (!pomnozPrzezPotege(podzielZaokraglij(mantysa_, skala_ - miejsca), -miejsca, w))
        przepelnienie();
    return zMantysy(w, 0);
}

Liczba Liczba::obetnij(int miejsca) const
{
    if (miejsca >= skala_)
        return *this;
    if (miejsca >= 0)
        return zMantysy(podzielObetnij(mantysa_, skala_ - miejsca), miejsca);
    I128 w;
    if (!pomnozPrzezPotege(podzielObetnij(mantysa_, skala_ - miejsca), -miejsca, w))
        przepelnienie();
    return zMantysy(w, 0);
}

Liczba Liczba::bezwzgledna() const
{
    return mantysa_ < 0 ? -*this : *this;
}

int Liczba::znak() const
{
    return mantysa_ < 0 ? -1 : (mantysa_ > 0 ? 1 : 0);
}

long long Liczba::calkowita() const
{
    const I128 c = podzielObetnij(mantysa_, skala_);
    if (c > LLONG_MAX || c < LLONG_MIN)
        throw BladLiczby("Liczba zbyt duża dla liczby całkowitej");
    return static_cast<long long>(c);
}

Liczba Liczba::operator-() const
{
    if (mantysa_ == -MaksMantysa - 1)
        przepelnienie();
    return zMantysy(-mantysa_, skala_);
}

namespace {

// a + b or a - b. When the aligned operands or their sum pass 128 bits, the sum is formed
// exactly in 256 bits; it may still fit at a smaller scale without its trailing zeros.
template <bool Odejmij>
Liczba sumaSzeroka(I128 ma, int sa, I128 mb, int sb)
{
    const int skala = sa > sb ? sa : sb;
    U256 a = U256::z128(modul(ma));
    U256 b = U256::z128(modul(mb));
    a.pomnoz64(static_cast<std::uint64_t>(potegi[skala - sa]));
    b.pomnoz64(static_cast<std::uint64_t>(potegi[skala - sb]));
    const bool ujemnaA = ma < 0;
    const bool ujemnaB = (mb < 0) != Odejmij;
    if (ujemnaA == ujemnaB) {
        a.dodaj(b);
        return zSzerokiej(a, ujemnaA, skala);
    }
    if (a < b) {
        b.odejmij(a);
        return zSzerokiej(b, ujemnaB, skala);
    }
    a.odejmij(b);
    return zSzerokiej(a, ujemnaA, skala);
}

template <bool Odejmij>
bool dzialanie(I128 a, I128 b, I128& w)
{
    return Odejmij ? !__builtin_sub_overflow(a, b, &w) : !__builtin_add_overflow(a, b, &w);
}

template <bool Odejmij>
Liczba suma(I128 ma, int sa, I128 mb, int sb)
{
    I128 w;
    if (sa == sb) {
        if (dzialanie<Odejmij>(ma, mb, w))
            return Liczba::zMantysy(w, sa);
    } else if (sa < sb) {
        I128 ra;
        if (pomnozPrzezPotege(ma, sb - sa, ra) && dzialanie<Odejmij>(ra, mb, w))
            return Liczba::zMantysy(w, sb);
    } else {
        I128 rb;
        if (pomnozPrzezPotege(mb, sa - sb, rb) && dzialanie<Odejmij>(ma, rb, w))
            return Liczba::zMantysy(w, sa);
    }
    return sumaSzeroka<Odejmij>(ma, sa, mb, sb);
}

}   // namespace

Liczba Liczba::operator+(const Liczba& b) const
{
    return suma<false>(mantysa_, skala_, b.mantysa_, b.skala_);
}

Liczba Liczba::operator-(const Liczba& b) const
{
    return suma<true>(mantysa_, skala_, b.mantysa_, b.skala_);
}

Liczba Liczba::operator*(const Liczba& b) const
{
    const int skala = skala_ + b.skala_;
    I128 w;
    bool miesci = true;
    if (male(mantysa_) && male(b.mantysa_))
        w = mantysa_ * b.mantysa_;   // below 2^126
    else
        miesci = !__builtin_mul_overflow(mantysa_, b.mantysa_, &w);
    if (miesci) {
        if (skala <= MaksymalnaSkala)
            return zMantysy(w, skala);
        return zMantysy(podzielZaokraglij(w, skala - MaksymalnaSkala), MaksymalnaSkala);
    }
    // The exact product passes 128 bits: form it in 256 bits and round it to the largest scale
    // allowed.
    U256 p = U256::iloczyn(modul(mantysa_), modul(b.mantysa_));
    int s = skala;
    if (s > MaksymalnaSkala) {
        podzielPrzezPotegeZaokraglij(p, s - MaksymalnaSkala);
        s = MaksymalnaSkala;
    }
    return zSzerokiej(p, (mantysa_ < 0) != (b.mantysa_ < 0), s);
}

Liczba Liczba::operator/(const Liczba& b) const
{
    if (b.mantysa_ == 0)
        throw BladLiczby("Dzielenie przez zero");
    const bool ujemna = (mantysa_ < 0) != (b.mantysa_ < 0);
    const U128 ma = modul(mantysa_);
    const U128 mb = modul(b.mantysa_);
    // a/b at scale s: round(ma * 10^(s + sb - sa) / mb). Scale 18 when the quotient fits there,
    // else the largest scale at which it does (a huge quotient has no room for 18 places).
    for (int s = MaksymalnaSkala; s >= 0; --s) {
        const int wykladnik = s + b.skala_ - skala_;   // may be negative
        U128 licznik = ma;
        U128 dzielnik = mb;
        bool wielki = false;
        if (wykladnik >= 0) {
            if (__builtin_mul_overflow(ma, potegi[wykladnik], &licznik))
                wielki = true;
        } else if (__builtin_mul_overflow(mb, potegi[-wykladnik], &dzielnik)) {
            // The divisor exceeds 2^128 > any numerator: the quotient rounds to zero.
            return zMantysy(0, s);
        }
        U128 q;
        if (!wielki) {
            q = licznik / dzielnik;
            const U128 r = licznik % dzielnik;
            if (r >= dzielnik - r)
                ++q;   // q < 2^128 - 1 here since dzielnik >= 2 whenever r > 0
        } else {
            bool przepelnione;
            q = dzielnik < potegi[37] ? podzielDziesietnie(ma, dzielnik, wykladnik, przepelnione)
                                      : podziel256(U256::iloczyn(ma, potegi[wykladnik]), dzielnik, przepelnione);
            if (przepelnione)
                continue;
        }
        if (q <= static_cast<U128>(MaksMantysa))
            return zMantysy(ujemna ? -static_cast<I128>(q) : static_cast<I128>(q), s);
    }
    przepelnienie();
}

bool operator==(const Liczba& a, const Liczba& b)
{
    return std::is_eq(a <=> b);
}

std::strong_ordering operator<=>(const Liczba& a, const Liczba& b)
{
    if (a.skala_ == b.skala_)
        return a.mantysa_ <=> b.mantysa_;
    const int za = a.znak();
    const int zb = b.znak();
    if (za != zb)
        return za <=> zb;
    // Same sign: bring the smaller scale up. If that overflows, its magnitude is the larger one.
    if (a.skala_ < b.skala_) {
        I128 ra;
        if (!pomnozPrzezPotege(a.mantysa_, b.skala_ - a.skala_, ra))
            return za > 0 ? std::strong_ordering::greater : std::strong_ordering::less;
        return ra <=> b.mantysa_;
    }
    I128 rb;
    if (!pomnozPrzezPotege(b.mantysa_, a.skala_ - b.skala_, rb))
        return zb > 0 ? std::strong_ordering::less : std::strong_ordering::greater;
    return a.mantysa_ <=> rb;
}
