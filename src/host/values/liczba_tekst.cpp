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

// Where the text is once the blanks around it are left out: [od, koniec).
struct Zakres {
    std::size_t od = 0;
    std::size_t koniec = 0;
};

Zakres bezOdstepowWokol(std::string_view t)
{
    Zakres z{0, t.size()};
    while (z.od < z.koniec && odstep(t, z.od) != 0)
        z.od += odstep(t, z.od);
    // Trailing blanks: step back over whole blanks only.
    for (;;) {
        if (z.koniec > z.od && (t[z.koniec - 1] == ' ' || t[z.koniec - 1] == '\t'))
            --z.koniec;
        else if (z.koniec >= z.od + 2 && odstep(t, z.koniec - 2) == 2)
            z.koniec -= 2;
        else if (z.koniec >= z.od + 3 && odstep(t, z.koniec - 3) == 3)
            z.koniec -= 3;
        else
            break;
    }
    return z;
}

bool cyfraDziesietna(char c)
{
    return c >= '0' && c <= '9';
}

// Length of a group mark at `i`: a blank that stands before a digit of the text; or 0.
std::size_t znakGrupy(std::string_view t, std::size_t i, std::size_t koniec)
{
    const std::size_t o = odstep(t, i);
    return o != 0 && i + o < koniec && cyfraDziesietna(t[i + o]) ? o : 0;
}

// The digits read so far, as a mantissa at its scale. Digits past the last place are dropped,
// and only the first of them decides the rounding.
struct Odczyt {
    I128 m = 0;
    int skala = 0;
    int liczba = 0;
    bool poPrzecinku = false;
    bool zaokraglenie = false;   // a digit past 18 places decided rounding up
    bool odciete = false;

    void dopisz(char c)
    {
        ++liczba;
        if (poPrzecinku && skala == Liczba::MaksymalnaSkala) {
            if (!odciete)
                zaokraglenie = c >= '5';
            odciete = true;
            return;
        }
        if (__builtin_mul_overflow(m, I128{10}, &m) || __builtin_add_overflow(m, I128{c - '0'}, &m))
            przepelnienie();
        if (poPrzecinku)
            ++skala;
    }
};

// Reads the digits of t[i, koniec), one decimal separator among them and group marks between
// digits of the integer part; false at anything else.
bool czytajCyfry(std::string_view t, std::size_t i, std::size_t koniec, Odczyt& odczyt)
{
    bool ostatniaCyfra = false;   // the previous character was a digit
    while (i < koniec) {
        const char c = t[i];
        if (cyfraDziesietna(c)) {
            odczyt.dopisz(c);
            ostatniaCyfra = true;
            ++i;
        } else if ((c == ',' || c == '.') && !odczyt.poPrzecinku) {
            odczyt.poPrzecinku = true;
            ostatniaCyfra = false;
            ++i;
        } else if (const std::size_t o = znakGrupy(t, i, koniec); o != 0 && !odczyt.poPrzecinku && ostatniaCyfra) {
            ostatniaCyfra = false;
            i += o;
        } else {
            return false;
        }
    }
    return true;
}

// Parses into `wynik`; false on any text that is not a plain decimal. Throws only on overflow.
bool parsuj(std::string_view t, Liczba& wynik)
{
    auto [i, koniec] = bezOdstepowWokol(t);
    bool ujemna = false;
    if (i < koniec && (t[i] == '-' || t[i] == '+')) {
        ujemna = t[i] == '-';
        ++i;
    }
    Odczyt odczyt;
    if (!czytajCyfry(t, i, koniec, odczyt) || odczyt.liczba == 0)
        return false;
    if (odczyt.zaokraglenie && __builtin_add_overflow(odczyt.m, I128{1}, &odczyt.m))
        przepelnienie();
    wynik = Liczba::zMantysy(ujemna ? -odczyt.m : odczyt.m, odczyt.skala);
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
