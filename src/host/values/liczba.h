#pragma once
// Liczba: an exact decimal number, a 128-bit integer mantissa with a decimal scale.
//
// Money, rates and every figure derived from them are held in it, so "equal" means equal.
// Addition, subtraction and multiplication are exact; a product whose scale would pass
// MaksymalnaSkala is rounded there. Division gives MaksymalnaSkala places. Overflow is an
// error (BladLiczby), never a wrapped value. Rounding is half away from zero.

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class BladLiczby : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Liczba {
public:
    static constexpr int MaksymalnaSkala = 18;

    constexpr Liczba() = default;
    constexpr Liczba(int wartosc) : mantysa_(wartosc) {}         // NOLINT: implicit by design
    constexpr Liczba(long wartosc) : mantysa_(wartosc) {}        // NOLINT
    constexpr Liczba(long long wartosc) : mantysa_(wartosc) {}   // NOLINT

    // mantysa / 10^skala; skala 0..MaksymalnaSkala.
    static Liczba zMantysy(__int128 mantysa, int skala);

    // "1234,56", "-1234.56", "+7", " 2 000,00" (spaces and no-break spaces as group marks),
    // "1e3" is not accepted. Throws BladLiczby on anything else.
    static Liczba zTekstu(std::string_view tekst);
    static std::optional<Liczba> sprobuj(std::string_view tekst);

    __int128 mantysa() const { return mantysa_; }
    int skala() const { return skala_; }

    // The mantissa at exactly `skala` places (rounded half away from zero when fewer).
    __int128 mantysaWSkali(int skala) const;

    Liczba zaokraglij(int miejsca = 2) const;   // half away from zero
    Liczba obetnij(int miejsca = 0) const;      // towards zero
    Liczba bezwzgledna() const;
    int znak() const;   // -1, 0, 1
    bool zero() const { return mantysa_ == 0; }
    long long calkowita() const;   // integral part, towards zero; throws if too big

    Liczba operator-() const;
    Liczba operator+(const Liczba& b) const;
    Liczba operator-(const Liczba& b) const;
    Liczba operator*(const Liczba& b) const;
    Liczba operator/(const Liczba& b) const;   // throws BladLiczby on division by zero
    Liczba& operator+=(const Liczba& b) { return *this = *this + b; }
    Liczba& operator-=(const Liczba& b) { return *this = *this - b; }
    Liczba& operator*=(const Liczba& b) { return *this = *this * b; }
    Liczba& operator/=(const Liczba& b) { return *this = *this / b; }

    friend bool operator==(const Liczba& a, const Liczba& b);
    friend std::strong_ordering operator<=>(const Liczba& a, const Liczba& b);

    // "-1234.5" : the shortest exact text with a point, no groups.
    std::string tekst() const;
    // Fixed places, with a point: "-1234.50".
    std::string tekst(int miejsca) const;
    // The Polish way: "1 234,50" (groups of three separated by a space when `grupy`).
    std::string polski(int miejsca = 2, bool grupy = true) const;

private:
    __int128 mantysa_ = 0;
    int skala_ = 0;
};

// ZAOKRAGLIJ: rounded half away from zero to n places.
inline Liczba Zaokraglij(const Liczba& x, int miejsca = 2)
{
    return x.zaokraglij(miejsca);
}
