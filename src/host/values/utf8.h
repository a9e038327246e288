#pragma once
// UTF-8 decoding and encoding shared by the text functions and the code pages. Not a public
// header: module code uses tekst.h.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace utf8 {

inline constexpr char32_t Zastepczy = 0xFFFD;

// What a lead byte says of its sequence: its length, the bits it carries, and the range its
// second byte must be in; a length of 0 for a byte that begins no sequence.
struct Poczatek {
    int dlugosc = 0;
    char32_t bity = 0;
    unsigned char dolna = 0x80;
    unsigned char gorna = 0xBF;
};

inline constexpr Poczatek poczatek(unsigned char b0)
{
    // After E0 and F0 nothing overlong, after ED no surrogates, after F4 nothing above U+10FFFF.
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return {2, b0 & 0x1FU, 0x80, 0xBF};
    if (b0 >= 0xE0 && b0 <= 0xEF)
        return {3, b0 & 0x0FU, static_cast<unsigned char>(b0 == 0xE0 ? 0xA0 : 0x80),
                static_cast<unsigned char>(b0 == 0xED ? 0x9F : 0xBF)};
    if (b0 >= 0xF0 && b0 <= 0xF4)
        return {4, b0 & 0x07U, static_cast<unsigned char>(b0 == 0xF0 ? 0x90 : 0x80),
                static_cast<unsigned char>(b0 == 0xF4 ? 0x8F : 0xBF)};
    return {};
}

// An ill-formed sequence that ends before `j`.
inline char32_t zastepczy(std::size_t& i, std::size_t j, bool* zly)
{
    i = j;
    if (zly)
        *zly = true;
    return Zastepczy;
}

// The character at `i`, advancing `i` past it. An ill-formed sequence gives U+FFFD and
// advances past its maximal well-formed prefix (at least one byte), as Unicode recommends,
// so that repairing text replaces each broken piece with exactly one U+FFFD; `zly`, when given,
// is set for such a sequence.
inline char32_t dekoduj(std::string_view t, std::size_t& i, bool* zly = nullptr)
{
    const auto b0 = static_cast<unsigned char>(t[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    const Poczatek p = poczatek(b0);
    if (p.dlugosc == 0)
        return zastepczy(i, i + 1, zly);
    char32_t c = p.bity;
    std::size_t j = i + 1;
    for (int k = 1; k < p.dlugosc; ++k, ++j) {
        const auto b = j < t.size() ? static_cast<unsigned char>(t[j]) : 0U;
        if (b < (k == 1 ? p.dolna : 0x80) || b > (k == 1 ? p.gorna : 0xBF))
            return zastepczy(i, j, zly);
        c = (c << 6) | (b & 0x3FU);
    }
    i = j;
    return c;
}

inline void zakoduj(char32_t c, std::string& w)
{
    if (c < 0x80) {
        w.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        w.push_back(static_cast<char>(0xC0 | (c >> 6)));
        w.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        w.push_back(static_cast<char>(0xE0 | (c >> 12)));
        w.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        w.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        w.push_back(static_cast<char>(0xF0 | (c >> 18)));
        w.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        w.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        w.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The first byte from `i` on that is not ASCII, or the end; eight bytes are looked at together.
inline std::size_t koniecAscii(std::string_view t, std::size_t i)
{
    for (; i + 8 <= t.size(); i += 8) {
        std::uint64_t osiem = 0;
        std::memcpy(&osiem, t.data() + i, 8);
        if (osiem & 0x8080808080808080ULL)
            break;
    }
    while (i < t.size() && static_cast<unsigned char>(t[i]) < 0x80)
        ++i;
    return i;
}

inline bool ascii(std::string_view t)
{
    return std::ranges::all_of(t, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}   // namespace utf8
