#include "host/values/liczba.h"

#include <cstring>

#include "host/values/liczba_mantysa.h"

using namespace arytmetyka;

namespace {

// Removes trailing zeros of the fraction, for the shortest text.
void normalizuj(I128& m, int& skala)
{
    while (skala > 0 && m % 10 == 0) {
        m /= 10;
        --skala;
    }
}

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
