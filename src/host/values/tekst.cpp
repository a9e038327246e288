#include "host/values/tekst.h"

#include <unicode/ucasemap.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/unorm2.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "host/values/utf8.h"

namespace {

bool kontynuacja(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// Byte offset of character `znaki`, or the text's size when it has fewer.
std::size_t przesuniecie(std::string_view t, std::size_t znaki)
{
    std::size_t i = 0;
    while (i < t.size() && znaki > 0) {
        ++i;
        while (i < t.size() && kontynuacja(t[i]))
            ++i;
        --znaki;
    }
    return i;
}

// ---- case and diacritics ----

// The Polish letters, all two bytes in UTF-8: small, capital, plain.
struct Litera {
    char32_t mala, wielka;
    char bez;
};
constexpr Litera polskie[] = {
    {U'ą', U'Ą', 'a'}, {U'ć', U'Ć', 'c'}, {U'ę', U'Ę', 'e'}, {U'ł', U'Ł', 'l'}, {U'ń', U'Ń', 'n'},
    {U'ó', U'Ó', 'o'}, {U'ś', U'Ś', 's'}, {U'ź', U'Ź', 'z'}, {U'ż', U'Ż', 'z'},
};

const Litera* polska(char32_t c, bool& wielka)
{
    for (const auto& l : polskie) {
        if (c == l.mala || c == l.wielka) {
            wielka = c == l.wielka;
            return &l;
        }
    }
    return nullptr;
}

// ICU's case mapping for the locale "pl", for text beyond ASCII and the Polish letters.
struct MapaWielkosci {
    UCaseMap* mapa = nullptr;
    MapaWielkosci()
    {
        UErrorCode blad = U_ZERO_ERROR;
        mapa = ucasemap_open("pl", 0, &blad);
        if (U_FAILURE(blad))
            throw std::runtime_error(std::string("Nie można przygotować zmiany wielkości liter: ") + u_errorName(blad));
    }
    ~MapaWielkosci() { ucasemap_close(mapa); }
    MapaWielkosci(const MapaWielkosci&) = delete;
    MapaWielkosci& operator=(const MapaWielkosci&) = delete;
};

std::string wielkoscIcu(std::string_view t, bool wielkie)
{
    thread_local MapaWielkosci m;
    const std::string poprawny = PoprawnyUtf8(t) ? std::string(t) : NaprawUtf8(t);
    std::string w(poprawny.size() + poprawny.size() / 2 + 4, '\0');
    for (int proba = 0; proba < 2; ++proba) {
        UErrorCode blad = U_ZERO_ERROR;
        const auto pojemnosc = static_cast<int32_t>(w.size());
        const int32_t n = wielkie ? ucasemap_utf8ToUpper(m.mapa, w.data(), pojemnosc, poprawny.data(),
                                                         static_cast<int32_t>(poprawny.size()), &blad)
                                  : ucasemap_utf8ToLower(m.mapa, w.data(), pojemnosc, poprawny.data(),
                                                         static_cast<int32_t>(poprawny.size()), &blad);
        if (blad == U_BUFFER_OVERFLOW_ERROR) {
            w.resize(static_cast<std::size_t>(n));
            continue;
        }
        if (U_FAILURE(blad))
            throw std::runtime_error(std::string("Błąd zmiany wielkości liter: ") + u_errorName(blad));
        w.resize(static_cast<std::size_t>(n));
        return w;
    }
    throw std::runtime_error("Błąd zmiany wielkości liter");
}

// ASCII and the Polish letters by table; anything else by ICU.
std::string zmienWielkosc(std::string_view t, bool wielkie)
{
    std::string w;
    w.reserve(t.size());
    for (std::size_t i = 0; i < t.size();) {
        const char c = t[i];
        if (static_cast<unsigned char>(c) < 0x80) {
            if (wielkie && c >= 'a' && c <= 'z')
                w.push_back(static_cast<char>(c - 'a' + 'A'));
            else if (!wielkie && c >= 'A' && c <= 'Z')
                w.push_back(static_cast<char>(c - 'A' + 'a'));
            else
                w.push_back(c);
            ++i;
            continue;
        }
        bool wielka;
        const Litera* l = polska(utf8::dekoduj(t, i), wielka);
        if (!l)
            return wielkoscIcu(t, wielkie);
        utf8::zakoduj(wielkie ? l->wielka : l->mala, w);
    }
    return w;
}

const UNormalizer2* rozkladNfd()
{
    static const UNormalizer2* nfd = [] {
        UErrorCode blad = U_ZERO_ERROR;
        const UNormalizer2* n = unorm2_getNFDInstance(&blad);
        if (U_FAILURE(blad))
            throw std::runtime_error(std::string("Brak rozkładu Unicode: ") + u_errorName(blad));
        return n;
    }();
    return nfd;
}

// ---- collation ----

struct Kolator {
    UCollator* kolator = nullptr;
    Kolator()
    {
        UErrorCode blad = U_ZERO_ERROR;
        kolator = ucol_open("pl", &blad);
        if (U_FAILURE(blad))
            throw std::runtime_error(std::string("Brak porządku polskiego alfabetu: ") + u_errorName(blad));
    }
    ~Kolator() { ucol_close(kolator); }
    Kolator(const Kolator&) = delete;
    Kolator& operator=(const Kolator&) = delete;
};

// The primary weights of the ASCII characters in the Polish alphabet, as ranks that the
// collator itself gives them (equal for a letter and its capital); 0 for a character that it
// ignores. No ASCII character contracts with another nor expands, so two texts whose first
// difference is between two ASCII characters of different rank, after a common ASCII beginning,
// are ordered by those two characters alone: the primary level decides, and the collator need
// not be asked.
struct RangiAscii {
    std::array<std::uint8_t, 128> ranga{};
    RangiAscii()
    {
        Kolator k;
        UErrorCode blad = U_ZERO_ERROR;
        ucol_setStrength(k.kolator, UCOL_PRIMARY);
        auto porownaj = [&](char a, char b) { return ucol_strcollUTF8(k.kolator, &a, 1, &b, 1, &blad); };
        std::vector<char> znaki;
        for (int c = 1; c < 128; ++c) {
            const char z = static_cast<char>(c);
            if (ucol_strcollUTF8(k.kolator, &z, 1, "", 0, &blad) != UCOL_EQUAL)
                znaki.push_back(z);
        }
        std::stable_sort(znaki.begin(), znaki.end(), [&](char a, char b) { return porownaj(a, b) == UCOL_LESS; });
        int r = 0;
        for (std::size_t i = 0; i < znaki.size(); ++i) {
            if (i == 0 || porownaj(znaki[i - 1], znaki[i]) != UCOL_EQUAL)
                ++r;
            ranga[static_cast<unsigned char>(znaki[i])] = static_cast<std::uint8_t>(r);
        }
        if (U_FAILURE(blad))
            ranga.fill(0);   // the collator alone, then
    }
};

// -1 or 1 when the ranks decide, 0 when the collator must.
int porownajAscii(std::string_view a, std::string_view b)
{
    static const RangiAscii rangi;
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < n && a[i] == b[i] && static_cast<unsigned char>(a[i]) < 0x80)
        ++i;
    if (i < n) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca >= 0x80 || cb >= 0x80)
            return 0;
        const int ra = rangi.ranga[ca];
        const int rb = rangi.ranga[cb];
        return ra && rb && ra != rb ? (ra < rb ? -1 : 1) : 0;
    }
    // One is the other's beginning: a further character that weighs makes it the later one.
    const auto c = static_cast<unsigned char>((a.size() > b.size() ? a : b)[n]);
    if (c < 0x80 && rangi.ranga[c])
        return a.size() < b.size() ? -1 : 1;
    return 0;
}

}   // namespace

std::size_t DlugoscZnakow(std::string_view utf8)
{
    std::size_t n = 0;
    for (const char c : utf8)
        n += kontynuacja(c) ? 0 : 1;
    return n;
}

std::string Obetnij(std::string_view utf8, std::size_t znaki)
{
    return std::string(utf8.substr(0, przesuniecie(utf8, znaki)));
}

std::string Podciag(std::string_view utf8, std::size_t od, std::size_t ile)
{
    const std::string_view reszta = utf8.substr(przesuniecie(utf8, od));
    return std::string(reszta.substr(0, przesuniecie(reszta, ile)));
}

std::string PrzytnijPrawo(std::string_view tekst)
{
    const auto koniec = tekst.find_last_not_of(' ');
    return koniec == std::string_view::npos ? std::string() : std::string(tekst.substr(0, koniec + 1));
}

std::string PrzytnijLewo(std::string_view tekst)
{
    const auto poczatek = tekst.find_first_not_of(' ');
    return poczatek == std::string_view::npos ? std::string() : std::string(tekst.substr(poczatek));
}

std::string Przytnij(std::string_view tekst)
{
    const auto poczatek = tekst.find_first_not_of(' ');
    if (poczatek == std::string_view::npos)
        return {};
    return std::string(tekst.substr(poczatek, tekst.find_last_not_of(' ') - poczatek + 1));
}

std::string Fill(std::string_view tekst, std::size_t szerokosc)
{
    const std::size_t koniec = przesuniecie(tekst, szerokosc);
    std::string w(tekst.substr(0, koniec));
    const std::size_t znaki = DlugoscZnakow(w);
    if (znaki < szerokosc)
        w.append(szerokosc - znaki, ' ');
    return w;
}

std::string Wielkie(std::string_view utf8)
{
    return zmienWielkosc(utf8, true);
}

std::string Male(std::string_view utf8)
{
    return zmienWielkosc(utf8, false);
}

std::string BezDiakrytykow(std::string_view utf8)
{
    std::string w;
    w.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            w.push_back(utf8[i++]);
            continue;
        }
        const char32_t c = utf8::dekoduj(utf8, i);
        bool wielka;
        if (const Litera* l = polska(c, wielka)) {
            w.push_back(wielka ? static_cast<char>(l->bez - 'a' + 'A') : l->bez);
            continue;
        }
        // Other letters: the canonical decomposition without its combining marks (é -> e).
        UChar rozklad[16];
        UErrorCode blad = U_ZERO_ERROR;
        const int32_t n = unorm2_getDecomposition(rozkladNfd(), static_cast<UChar32>(c), rozklad, 16, &blad);
        if (U_FAILURE(blad) || n < 0) {
            if (u_charType(static_cast<UChar32>(c)) != U_NON_SPACING_MARK)
                utf8::zakoduj(c, w);
            continue;
        }
        for (int32_t k = 0; k < n;) {
            UChar32 z;
            U16_NEXT(rozklad, k, n, z);
            if (u_charType(z) != U_NON_SPACING_MARK)
                utf8::zakoduj(static_cast<char32_t>(z), w);
        }
    }
    return w;
}

bool PoprawnyUtf8(std::string_view bajty)
{
    for (std::size_t i = utf8::koniecAscii(bajty, 0); i < bajty.size(); i = utf8::koniecAscii(bajty, i)) {
        bool zly = false;
        utf8::dekoduj(bajty, i, &zly);
        if (zly)
            return false;
    }
    return true;
}

std::string NaprawUtf8(std::string_view bajty)
{
    std::string w;
    w.reserve(bajty.size());
    // A well-formed sequence encodes its character in the only way there is, so runs of them
    // are copied as they stand and only the broken pieces are written anew.
    std::size_t dobre = 0;
    for (std::size_t i = utf8::koniecAscii(bajty, 0); i < bajty.size(); i = utf8::koniecAscii(bajty, i)) {
        const std::size_t od = i;
        bool zly = false;
        utf8::dekoduj(bajty, i, &zly);
        if (zly) {
            w.append(bajty.substr(dobre, od - dobre));
            utf8::zakoduj(utf8::Zastepczy, w);
            dobre = i;
        }
    }
    w.append(bajty.substr(dobre));
    return w;
}

int PorownajPolsku(std::string_view a, std::string_view b)
{
    if (a == b)
        return 0;
    if (const int r = porownajAscii(a, b))
        return r;
    // One collator per thread: opening one is costly, and one may not be shared between threads.
    thread_local Kolator k;
    UErrorCode blad = U_ZERO_ERROR;
    const UCollationResult r = ucol_strcollUTF8(k.kolator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                                static_cast<int32_t>(b.size()), &blad);
    if (U_FAILURE(blad))
        throw std::runtime_error(std::string("Błąd porównania tekstów: ") + u_errorName(blad));
    if (r != UCOL_EQUAL)
        return r == UCOL_LESS ? -1 : 1;
    // Texts that the collator holds equal still differ: order them by their bytes, as a
    // deterministic collation of the storages does.
    const std::size_t wspolne = a.size() < b.size() ? a.size() : b.size();
    const int c = wspolne == 0 ? 0 : std::memcmp(a.data(), b.data(), wspolne);
    if (c != 0)
        return c < 0 ? -1 : 1;
    return a.size() < b.size() ? -1 : 1;
}

std::vector<std::string> ASplit(std::string_view tekst, std::string_view separator)
{
    std::vector<std::string> czesci;
    if (separator.empty()) {
        czesci.emplace_back(tekst);
        return czesci;
    }
    std::size_t od = 0;
    for (;;) {
        const auto k = tekst.find(separator, od);
        if (k == std::string_view::npos) {
            czesci.emplace_back(tekst.substr(od));
            return czesci;
        }
        czesci.emplace_back(tekst.substr(od, k - od));
        od = k + separator.size();
    }
}

std::string Liczebnik(long long n, std::string_view jeden, std::string_view kilka, std::string_view wiele)
{
    const long long j = (n < 0 ? -n : n) % 10;
    const long long d = (n < 0 ? -n : n) % 100;
    const std::string_view forma = n == 1 ? jeden : (j >= 2 && j <= 4 && (d < 12 || d > 14)) ? kilka : wiele;
    return std::to_string(n) + " " + std::string(forma);
}
