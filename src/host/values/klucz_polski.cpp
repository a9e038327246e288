#include "host/values/klucz_polski.h"

#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>
#include <unicode/uset.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

// Below every weight byte: the collator's weights are made of bytes from 02 up.
constexpr char KoniecPoziomu = '\x01';
constexpr char KoniecWag = '\0';

void sprawdz(UErrorCode blad)
{
    if (U_FAILURE(blad))
        throw std::runtime_error(std::string("Błąd porządku polskiego alfabetu: ") + u_errorName(blad));
}

// The bytes of a weight from its highest, without its trailing zero bytes. The collator allots
// its weights so that these bytes, one weight after another, keep the weights' order: its own
// sort keys are written so.
void dopiszWage(std::string& k, std::uint32_t w)
{
    for (; w != 0; w <<= 8)
        k.push_back(static_cast<char>(w >> 24));
}

// A text's weights at the three levels the comparison uses.
struct Poziomy {
    std::string p, s, t;

    void wyczysc()
    {
        p.clear();
        s.clear();
        t.clear();
    }
    // One collation element: primary weight of 32 bits, secondary and tertiary of 16. A level
    // skips the element where its weight is zero.
    void dodaj(std::uint32_t pierwsza, std::uint32_t druga, std::uint32_t trzecia)
    {
        dopiszWage(p, pierwsza);
        dopiszWage(s, druga << 16);
        dopiszWage(t, trzecia << 16);
    }
    void dopiszDo(std::string& k) const
    {
        k += p;
        k += KoniecPoziomu;
        k += s;
        k += KoniecPoziomu;
        k += t;
        k += KoniecWag;
    }
};

// The Polish collator's collation elements of whole texts. One per thread: a collator may
// not be shared between threads.
class Elementy {
public:
    Elementy()
    {
        UErrorCode blad = U_ZERO_ERROR;
        kolator_ = ucol_open("pl", &blad);
        sprawdz(blad);
        elementy_ = ucol_openElements(kolator_, nullptr, 0, &blad);
        if (U_FAILURE(blad))
            ucol_close(kolator_);
        sprawdz(blad);
    }
    ~Elementy()
    {
        ucol_closeElements(elementy_);
        ucol_close(kolator_);
    }
    Elementy(const Elementy&) = delete;
    Elementy& operator=(const Elementy&) = delete;

    UCollator* kolator() const { return kolator_; }

    // Ill-formed UTF-8 reads as U+FFFD, as the comparison reads it.
    void poziomy(std::string_view utf8, Poziomy& w)
    {
        UErrorCode blad = U_ZERO_ERROR;
        tekst_.resize(utf8.size() + 1);
        int32_t n = 0;
        u_strFromUTF8WithSub(tekst_.data(), static_cast<int32_t>(tekst_.size()), &n, utf8.data(),
                             static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr, &blad);
        sprawdz(blad);
        ucol_setText(elementy_, tekst_.data(), n, &blad);
        sprawdz(blad);
        // The iterator gives elements of 32 bits: weights too long for one continue in the next,
        // marked by the two high bits of its lowest byte. The case bits above the tertiary weight
        // are left out, as the comparison leaves them out when the case does not go first.
        std::int32_t e = ucol_next(elementy_, &blad);
        while (e != UCOL_NULLORDER) {
            const auto a = static_cast<std::uint32_t>(e);
            std::uint32_t b = 0;
            e = ucol_next(elementy_, &blad);
            if (e != UCOL_NULLORDER && (static_cast<std::uint32_t>(e) & 0xC0U) == 0xC0U) {
                b = static_cast<std::uint32_t>(e);
                e = ucol_next(elementy_, &blad);
            }
            w.dodaj((a & 0xFFFF0000U) | (b >> 16), (a & 0xFF00U) | ((b >> 8) & 0xFFU),
                    (((a & 0xFFU) << 8) | (b & 0x3FU)) & 0x3F3FU);
        }
        sprawdz(blad);
    }

private:
    UCollator* kolator_ = nullptr;
    UCollationElements* elementy_ = nullptr;
    std::vector<UChar> tekst_;
};

Elementy& elementy()
{
    thread_local Elementy e;
    return e;
}

// Weights of the characters that a key is made of by table: printable ASCII and the Polish
// letters, each weighed alone. A text of these alone weighs as its characters one after another,
// unless some of them contract (weigh as one when together); every character of a contraction
// made of such characters only is left to the collator.
class Tablica {
public:
    struct Wagi {
        std::array<char, 4> p{}, s{}, t{};
        std::uint8_t np = 0, ns = 0, nt = 0;
        bool jest = false;
    };

    Tablica()
    {
        auto& e = elementy();
        Poziomy w;
        const auto wazy = [&](char32_t c) {
            std::string utf8;
            if (c < 0x80) {
                utf8 = static_cast<char>(c);
            } else {
                utf8 += static_cast<char>(0xC0 | (c >> 6));
                utf8 += static_cast<char>(0x80 | (c & 0x3F));
            }
            w.wyczysc();
            e.poziomy(utf8, w);
            Wagi& z = (*this)[c];
            const auto kopiuj = [](const std::string& z, std::array<char, 4>& na, std::uint8_t& n) {
                n = static_cast<std::uint8_t>(z.size());
                std::copy(z.begin(), z.end(), na.begin());
            };
            if (w.p.size() > z.p.size() || w.s.size() > z.s.size() || w.t.size() > z.t.size())
                return;   // weighs too much for the table
            kopiuj(w.p, z.p, z.np);
            kopiuj(w.s, z.s, z.ns);
            kopiuj(w.t, z.t, z.nt);
            z.jest = true;
        };
        for (char32_t c = 0x20; c < 0x7F; ++c)
            wazy(c);
        for (const char32_t c : U"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ")
            if (c)
                wazy(c);
        wylaczSkroty(e.kolator());
    }

    // The weights of the character at `i`, advancing `i` past it; null, with `i` anywhere, for a
    // character not in the table.
    const Wagi* nastepny(std::string_view t, std::size_t& i) const
    {
        const auto b = static_cast<unsigned char>(t[i]);
        if (b < 0x80) {
            ++i;
            return ascii_[b].jest ? &ascii_[b] : nullptr;
        }
        if (b < 0xC3 || b > 0xC5 || i + 1 >= t.size())
            return nullptr;
        const auto b1 = static_cast<unsigned char>(t[i + 1]);
        if ((b1 & 0xC0U) != 0x80U)
            return nullptr;
        i += 2;
        const Wagi& z = lacinskie_[(((b & 0x1FU) << 6) | (b1 & 0x3FU)) - 0xC0];
        return z.jest ? &z : nullptr;
    }

private:
    Wagi& operator[](char32_t c) { return c < 0x80 ? ascii_[c] : lacinskie_[c - 0xC0]; }

    bool wTablicy(char32_t c) const
    {
        return c < 0x80 ? ascii_[c].jest : c >= 0xC0 && c < 0x180 && lacinskie_[c - 0xC0].jest;
    }

    void wylaczSkroty(UCollator* kolator)
    {
        UErrorCode blad = U_ZERO_ERROR;
        USet* skroty = uset_openEmpty();
        ucol_getContractionsAndExpansions(kolator, skroty, nullptr, true, &blad);
        std::vector<UChar> s(64);
        for (int32_t i = 0; U_SUCCESS(blad) && i < uset_getItemCount(skroty); ++i) {
            UChar32 od = 0;
            UChar32 doZnaku = 0;
            int32_t n = uset_getItem(skroty, i, &od, &doZnaku, s.data(), static_cast<int32_t>(s.size()), &blad);
            if (blad == U_BUFFER_OVERFLOW_ERROR) {
                blad = U_ZERO_ERROR;
                s.resize(static_cast<std::size_t>(n));
                n = uset_getItem(skroty, i, &od, &doZnaku, s.data(), static_cast<int32_t>(s.size()), &blad);
            }
            if (n <= 0)
                continue;   // a range of single characters
            std::vector<char32_t> znaki;
            bool wszystkieZTablicy = true;
            const UChar* skrot = s.data();
            for (int32_t k = 0; k < n;) {
                UChar32 c = 0;
                U16_NEXT(skrot, k, n, c);
                znaki.push_back(static_cast<char32_t>(c));
                wszystkieZTablicy = wszystkieZTablicy && wTablicy(static_cast<char32_t>(c));
            }
            if (wszystkieZTablicy)
                for (const char32_t c : znaki)
                    (*this)[c].jest = false;
        }
        uset_close(skroty);
        sprawdz(blad);
    }

    std::array<Wagi, 0x80> ascii_{};
    std::array<Wagi, 0xC0> lacinskie_{};   // U+00C0..U+017F
};

// The weights of a text of table characters only, level after level; false, with `klucz` as it
// was, for any other text.
bool zTablicy(std::string_view t, std::string& klucz)
{
    static const Tablica tablica;
    const std::size_t poczatek = klucz.size();
    // Written in place, four bytes at a time of which the weight's own are kept: at most four a
    // level for each byte of the text, and room for the last four.
    klucz.resize(poczatek + 12 * t.size() + 8);
    char* w = klucz.data() + poczatek;
    const auto dopisz = [&w](const std::array<char, 4>& bajty, std::uint8_t n) {
        std::memcpy(w, bajty.data(), 4);
        w += n;
    };
    for (std::size_t i = 0; i < t.size();) {
        const auto* z = tablica.nastepny(t, i);
        if (!z) {
            klucz.resize(poczatek);
            return false;
        }
        dopisz(z->p, z->np);
    }
    *w++ = KoniecPoziomu;
    for (std::size_t i = 0; i < t.size();) {
        const auto* z = tablica.nastepny(t, i);
        dopisz(z->s, z->ns);
    }
    *w++ = KoniecPoziomu;
    for (std::size_t i = 0; i < t.size();) {
        const auto* z = tablica.nastepny(t, i);
        dopisz(z->t, z->nt);
    }
    *w++ = KoniecWag;
    klucz.resize(static_cast<std::size_t>(w - klucz.data()));
    return true;
}

}   // namespace

void DopiszKluczPolski(std::string_view tekst, std::string& klucz)
{
    if (!zTablicy(tekst, klucz)) {
        thread_local Poziomy w;
        w.wyczysc();
        elementy().poziomy(tekst, w);
        w.dopiszDo(klucz);
    }
    // The text's own bytes, so that texts the collator holds equal order by them.
    DopiszKluczBajtow(tekst, klucz);
}

std::string KluczPolski(std::string_view tekst)
{
    std::string k;
    DopiszKluczPolski(tekst, k);
    return k;
}

void DopiszKluczBajtow(std::string_view tekst, std::string& klucz)
{
    for (std::size_t i = 0;;) {
        const auto zero = tekst.find('\0', i);
        klucz.append(tekst.substr(i, zero == std::string_view::npos ? std::string_view::npos : zero + 1 - i));
        if (zero == std::string_view::npos)
            break;
        klucz += '\x01';
        i = zero + 1;
    }
    klucz.append(2, '\0');
}
