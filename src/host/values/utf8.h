#pragma once
// UTF-8 decoding and encoding shared by the text functions and the code pages. Not a public
// header: module code uses tekst.h.

#include <algorithm>
#include <string>
#include <string_view>

namespace utf8 {

inline constexpr char32_t Zastepczy = 0xFFFD;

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
    int dlugosc;
    unsigned char dolna = 0x80;
    unsigned char gorna = 0xBF;   // the allowed range of the second byte
    char32_t c;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        dlugosc = 2;
        c = b0 & 0x1FU;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        dlugosc = 3;
        c = b0 & 0x0FU;
        if (b0 == 0xE0)
            dolna = 0xA0;   // no overlong forms
        else if (b0 == 0xED)
            gorna = 0x9F;   // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        dlugosc = 4;
        c = b0 & 0x07U;
        if (b0 == 0xF0)
            dolna = 0x90;
        else if (b0 == 0xF4)
            gorna = 0x8F;   // nothing above U+10FFFF
    } else {
        ++i;
        if (zly)
            *zly = true;
        return Zastepczy;
    }
    std::size_t j = i + 1;
    for (int k = 1; k < dlugosc; ++k, ++j) {
        const auto b = j < t.size() ? static_cast<unsigned char>(t[j]) : 0U;
        if (b < (k == 1 ? dolna : 0x80) || b > (k == 1 ? gorna : 0xBF)) {
            i = j;
            if (zly)
                *zly = true;
            return Zastepczy;
        }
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

inline bool ascii(std::string_view t)
{
    return std::ranges::all_of(t, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}   // namespace utf8
