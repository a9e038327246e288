#include "host/values/liczba.h"

#include <array>
#include <climits>
#include <cstring>

// The mantissa is a signed 128-bit integer; every operation works on it directly and checks
// for overflow with the compiler's builtins. A sum, product or quotient whose exact intermediate
// passes 128 bits takes a slow path through 256 bits, since its result may still fit: a sum or
// product without the trailing zeros of its fraction, a quotient rounded to 18 places. A quotient
// too large for 18 places gets as many as fit.

namespace {

using U128 = unsigned __int128;
using I128 = __int128;

constexpr I128 MaksMantysa = static_cast<I128>(~U128{0} >> 1);

// 10^0 .. 10^38; 10^38 is the largest power of ten below 2^128.
constexpr int MaksPotega = 38;
constexpr std::array<U128, MaksPotega + 1> potegi = [] {
    std::array<U128, MaksPotega + 1> p{};
    p[0] = 1;
    for (int i = 1; i <= MaksPotega; ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

[[noreturn]] void przepelnienie()
{
    throw BladLiczby("Przekroczenie zakresu liczby");
}

U128 modul(I128 x)
{
    return x < 0 ? U128{0} - static_cast<U128>(x) : static_cast<U128>(x);
}

// Most mantissas fit in 64 bits; for them the 128-bit work below has a cheap form.
bool male(I128 x)
{
    return x == static_cast<std::int64_t>(x);
}

// x * 10^n, or false on overflow.
bool pomnozPrzezPotege(I128 x, int n, I128& wynik)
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
I128 podzielZaokraglij(I128 x, int n)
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
I128 podzielObetnij(I128 x, int n)
{
    if (n == 0)
        return x;
    if (n > MaksPotega)
        return 0;
    return x / static_cast<I128>(potegi[n]);
}

// An unsigned 256-bit number as four 64-bit limbs, most significant first, for the slow paths.
struct U256 {
    std::uint64_t s[4] = {0, 0, 0, 0};

    static U256 iloczyn(U128 a, U128 b)
    {
        const std::uint64_t a0 = static_cast<std::uint64_t>(a);
        const std::uint64_t a1 = static_cast<std::uint64_t>(a >> 64);
        const std::uint64_t b0 = static_cast<std::uint64_t>(b);
        const std::uint64_t b1 = static_cast<std::uint64_t>(b >> 64);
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

// Removes trailing zeros of the fraction, for the shortest text.
void normalizuj(I128& m, int& skala)
{
    while (skala > 0 && m % 10 == 0) {
        m /= 10;
        --skala;
    }
}

}   // namespace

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
    return (a <=> b) == 0;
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

// ---- text ----

namespace {

// Digits of a magnitude, most significant first, into a buffer; returns their count.
int cyfry(U128 m, char* bufor)
{
    char odwrotnie[40];
    int n = 0;
    while ((m >> 64) != 0) {
        odwrotnie[n++] = static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    }
    auto m64 = static_cast<std::uint64_t>(m);   // the usual case, in cheap 64-bit divisions
    do {
        odwrotnie[n++] = static_cast<char>('0' + static_cast<int>(m64 % 10));
        m64 /= 10;
    } while (m64 != 0);
    for (int i = 0; i < n; ++i)
        bufor[i] = odwrotnie[n - 1 - i];
    return n;
}

// mantissa at `skala` places as text: sign, integer part (optionally grouped), separator, fraction.
std::string zapisz(I128 mantysa, int skala, char przecinek, bool grupy)
{
    char c[40];
    int n = cyfry(modul(mantysa), c);
    // Leading zeros so that there is at least one digit before the separator.
    char pelne[80];
    int dl = 0;
    for (int i = n; i <= skala; ++i)
        pelne[dl++] = '0';
    std::memcpy(pelne + dl, c, static_cast<std::size_t>(n));
    dl += n;
    const int calkowite = dl - skala;

    std::string w;
    w.reserve(static_cast<std::size_t>(dl) + static_cast<std::size_t>(dl) / 3 + 3);
    if (mantysa < 0)
        w.push_back('-');
    for (int i = 0; i < calkowite; ++i) {
        if (grupy && i > 0 && (calkowite - i) % 3 == 0)
            w.push_back(' ');
        w.push_back(pelne[i]);
    }
    if (skala > 0) {
        w.push_back(przecinek);
        w.append(pelne + calkowite, static_cast<std::size_t>(skala));
    }
    return w;
}

}   // namespace

std::string Liczba::tekst() const
{
    I128 m = mantysa_;
    int s = skala_;
    normalizuj(m, s);
    return zapisz(m, s, '.', false);
}

std::string Liczba::tekst(int miejsca) const
{
    const int s = miejsca < 0 ? 0 : miejsca;
    return zapisz(zaokraglij(miejsca).mantysaWSkali(s), s, '.', false);
}

std::string Liczba::polski(int miejsca, bool grupy) const
{
    const int s = miejsca < 0 ? 0 : miejsca;
    return zapisz(zaokraglij(miejsca).mantysaWSkali(s), s, ',', grupy);
}

namespace {

// Length of a blank at `i` (space, tab, no-break space U+00A0, narrow no-break space U+202F), or 0.
std::size_t odstep(std::string_view t, std::size_t i)
{
    const auto b = static_cast<unsigned char>(t[i]);
    if (b == ' ' || b == '\t')
        return 1;
    if (b == 0xC2 && i + 1 < t.size() && static_cast<unsigned char>(t[i + 1]) == 0xA0)
        return 2;
    if (b == 0xE2 && i + 2 < t.size() && static_cast<unsigned char>(t[i + 1]) == 0x80
        && static_cast<unsigned char>(t[i + 2]) == 0xAF)
        return 3;
    return 0;
}

// Parses into `wynik`; false on any text that is not a plain decimal. Throws only on overflow.
bool parsuj(std::string_view t, Liczba& wynik)
{
    std::size_t i = 0;
    std::size_t koniec = t.size();
    while (i < koniec && odstep(t, i) != 0)
        i += odstep(t, i);
    // Trailing blanks: step back over whole blanks only.
    for (;;) {
        if (koniec > i && (t[koniec - 1] == ' ' || t[koniec - 1] == '\t'))
            --koniec;
        else if (koniec >= i + 2 && odstep(t, koniec - 2) == 2)
            koniec -= 2;
        else if (koniec >= i + 3 && odstep(t, koniec - 3) == 3)
            koniec -= 3;
        else
            break;
    }
    bool ujemna = false;
    if (i < koniec && (t[i] == '-' || t[i] == '+')) {
        ujemna = t[i] == '-';
        ++i;
    }
    I128 m = 0;
    int skala = 0;
    int liczbaCyfr = 0;
    bool poPrzecinku = false;
    bool ostatniaCyfra = false;   // the previous character was a digit
    bool zaokraglenie = false;    // a digit past 18 places decided rounding up
    bool odcieteCyfry = false;
    while (i < koniec) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            if (poPrzecinku && skala == Liczba::MaksymalnaSkala) {
                // Past the last place: only the first dropped digit decides the rounding.
                if (!odcieteCyfry)
                    zaokraglenie = c >= '5';
                odcieteCyfry = true;
            } else {
                if (__builtin_mul_overflow(m, I128{10}, &m) || __builtin_add_overflow(m, I128{c - '0'}, &m))
                    przepelnienie();
                if (poPrzecinku)
                    ++skala;
            }
            ++liczbaCyfr;
            ostatniaCyfra = true;
            ++i;
        } else if ((c == ',' || c == '.') && !poPrzecinku) {
            poPrzecinku = true;
            ostatniaCyfra = false;
            ++i;
        } else if (const std::size_t o = odstep(t, i);
                   o != 0 && !poPrzecinku && ostatniaCyfra && i + o < koniec && t[i + o] >= '0' && t[i + o] <= '9') {
            // A group mark stands between two digits of the integer part.
            ostatniaCyfra = false;
            i += o;
        } else {
            return false;
        }
    }
    if (liczbaCyfr == 0)
        return false;
    if (zaokraglenie && __builtin_add_overflow(m, I128{1}, &m))
        przepelnienie();
    wynik = Liczba::zMantysy(ujemna ? -m : m, skala);
    return true;
}

}   // namespace

Liczba Liczba::zTekstu(std::string_view tekst)
{
    Liczba w;
    if (!parsuj(tekst, w))
        throw BladLiczby("Niepoprawna liczba: \u201e" + std::string(tekst) + "\u201d");
    return w;
}

std::optional<Liczba> Liczba::sprobuj(std::string_view tekst)
{
    Liczba w;
    try {
        if (parsuj(tekst, w))
            return w;
    } catch (const BladLiczby&) {
    }
    return std::nullopt;
}
