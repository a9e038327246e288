/*
 * Converts text between UTF-8 and two 8-bit code pages. Decoding looks up each byte from 0x80 on
 * in the page's table; encoding searches the same table turned round and sorted by character.
 * Before encoding, the text is mended by NaprawUtf8 and composed by ICU, in that order, because
 * zlozone() throws on invalid UTF-8. Pure ASCII skips all of this, and Utf8 is dealt with first in
 * both directions, since it has no table.
 */
#include "host/values/strony_kodowe.h"

#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "host/values/tekst.h"
#include "host/values/utf8.h"

namespace {

// The upper halves of the two pages; the lower halves are ASCII. 0x0000 marks a byte that the
// page leaves undefined.
constexpr char16_t windows1250[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,   // 0x80
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,   // 0x88
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,   // 0x90
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,   // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,   // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,   // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,   // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,   // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,   // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,   // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,   // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,   // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,   // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,   // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,   // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,   // 0xF8
};
// No entry here is 0x0000, so decoding this page never yields the replacement character.
constexpr char16_t cp852[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x016F, 0x0107, 0x00E7,   // 0x80
    0x0142, 0x00EB, 0x0150, 0x0151, 0x00EE, 0x0179, 0x00C4, 0x0106,   // 0x88
    0x00C9, 0x0139, 0x013A, 0x00F4, 0x00F6, 0x013D, 0x013E, 0x015A,   // 0x90
    0x015B, 0x00D6, 0x00DC, 0x0164, 0x0165, 0x0141, 0x00D7, 0x010D,   // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x0104, 0x0105, 0x017D, 0x017E,   // 0xA0
    0x0118, 0x0119, 0x00AC, 0x017A, 0x010C, 0x015F, 0x00AB, 0x00BB,   // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x011A,   // 0xB0
    0x015E, 0x2563, 0x2551, 0x2557, 0x255D, 0x017B, 0x017C, 0x2510,   // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x0102, 0x0103,   // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,   // 0xC8
    0x0111, 0x0110, 0x010E, 0x00CB, 0x010F, 0x0147, 0x00CD, 0x00CE,   // 0xD0
    0x011B, 0x2518, 0x250C, 0x2588, 0x2584, 0x0162, 0x016E, 0x2580,   // 0xD8
    0x00D3, 0x00DF, 0x00D4, 0x0143, 0x0144, 0x0148, 0x0160, 0x0161,   // 0xE0
    0x0154, 0x00DA, 0x0155, 0x0170, 0x00FD, 0x00DD, 0x0163, 0x00B4,   // 0xE8
    0x00AD, 0x02DD, 0x02DB, 0x02C7, 0x02D8, 0x00A7, 0x00F7, 0x00B8,   // 0xF0
    0x00B0, 0x00A8, 0x02D9, 0x0171, 0x0158, 0x0159, 0x25A0, 0x00A0,   // 0xF8
};

// Any value but Windows1250 gets the cp852 table, here and in odwrotna(), so callers must have
// handled Utf8 already.
const char16_t* tablica(StronaKodowa strona)
{
    return strona == StronaKodowa::Windows1250 ? windows1250 : cp852;
}

// Character to byte, sorted by character for a binary search.
using Odwrotna = std::array<std::pair<char16_t, unsigned char>, 128>;

// Pairs sort by character, then by byte. Undefined bytes gather at the front under 0x0000, where
// no search ends on them: bajt() answers for characters below 0x80 without the table.
Odwrotna odwroc(const char16_t* t)
{
    Odwrotna w{};
    for (int i = 0; i < 128; ++i)
        w[static_cast<std::size_t>(i)] = {t[i], static_cast<unsigned char>(0x80 + i)};
    std::sort(w.begin(), w.end());
    return w;
}

const Odwrotna& odwrotna(StronaKodowa strona)
{
    // Both tables are built on the first call, whichever page is asked for, and live until the
    // program ends, so the reference may be kept. Initialization of local statics is thread-safe.
    static const Odwrotna w1250 = odwroc(windows1250);
    static const Odwrotna w852 = odwroc(cp852);
    return strona == StronaKodowa::Windows1250 ? w1250 : w852;
}

// The byte for a character, or -1 when the page lacks it.
int bajt(const Odwrotna& o, UChar32 c)
{
    if (c < 0x80)
        return c;
    // Must come before the cast to char16_t below: U+120AC would be cut to 0x20AC and take the
    // byte of another character.
    if (c > 0xFFFF)
        return -1;
    // The 0 is lower than any stored byte, so the search lands on the first entry of the character
    // if there is one. Otherwise it lands on a neighbour or the end, hence both tests.
    const auto* const it =
        std::lower_bound(o.begin(), o.end(), std::pair<char16_t, unsigned char>{static_cast<char16_t>(c), 0});
    return it != o.end() && it->first == c ? it->second : -1;
}

// Valid UTF-8 to UTF-16 in canonical composed form, so that a letter typed as a base letter and
// a combining mark ("a" + U+0328) still finds its one byte.
std::u16string zlozone(const std::string& utf8)
{
    UErrorCode blad = U_ZERO_ERROR;
    // One unit per byte is enough: a sequence of one to three bytes becomes one UTF-16 unit, and
    // one of four bytes becomes two.
    std::u16string u(utf8.size(), u'\0');
    int32_t n = 0;
    u_strFromUTF8(u.data(), static_cast<int32_t>(u.size()), &n, utf8.data(), static_cast<int32_t>(utf8.size()), &blad);
    if (U_FAILURE(blad))
        throw std::runtime_error(std::string("Błąd przekodowania tekstu: ") + u_errorName(blad));
    u.resize(static_cast<std::size_t>(n));
    const UNormalizer2* nfc = unorm2_getNFCInstance(&blad);
    // Text that is already composed is returned as it is. So is text for which ICU fails here or
    // below: composing is optional, while a failed conversion above throws.
    if (U_FAILURE(blad) || unorm2_isNormalized(nfc, u.data(), n, &blad) || U_FAILURE(blad))
        return u;
    // NFC makes UTF-16 text at most three times longer, so one pass is enough.
    std::u16string z(u.size() * 3 + 4, u'\0');
    const int32_t m = unorm2_normalize(nfc, u.data(), n, z.data(), static_cast<int32_t>(z.size()), &blad);
    if (U_FAILURE(blad))
        return u;
    z.resize(static_cast<std::size_t>(m));
    return z;
}

}   // namespace

std::string NazwaStrony(StronaKodowa strona)
{
    switch (strona) {
    case StronaKodowa::Windows1250:
        return "Windows-1250";
    case StronaKodowa::Cp852:
        return "OEM 852";
    case StronaKodowa::Utf8:
        break;
    }
    return "UTF-8";
}

std::optional<StronaKodowa> StronaZNazwy(std::string_view nazwa)
{
    // Letters and digits only, in small letters: "Windows-1250", "windows 1250", "CP1250" alike.
    std::string k;
    for (const char c : nazwa) {
        if (c >= 'A' && c <= 'Z')
            k.push_back(static_cast<char>(c - 'A' + 'a'));
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            k.push_back(c);
        else if (c != ' ' && c != '-' && c != '_')
            return std::nullopt;
    }
    // The names that NazwaStrony() gives come back to their page: "OEM 852" is reduced to
    // "oem852". Any other sign, such as a dot, has already ended in nullopt.
    if (k == "windows1250" || k == "cp1250" || k == "win1250" || k == "1250")
        return StronaKodowa::Windows1250;
    if (k == "oem852" || k == "cp852" || k == "ibm852" || k == "852")
        return StronaKodowa::Cp852;
    if (k == "utf8")
        return StronaKodowa::Utf8;
    return std::nullopt;
}

std::string ZakodujTekst(std::string_view utf8, StronaKodowa strona, char zastepczy)
{
    // For UTF-8 the text is only mended, not composed, and `zastepczy` is not used.
    if (strona == StronaKodowa::Utf8)
        return NaprawUtf8(utf8);
    if (utf8::ascii(utf8))
        return std::string(utf8);
    const Odwrotna& o = odwrotna(strona);
    const std::u16string u = zlozone(NaprawUtf8(utf8));
    std::string w;
    w.reserve(u.size());
    const auto n = static_cast<int32_t>(u.size());
    for (int32_t i = 0; i < n;) {
        UChar32 c;
        // Moves `i` past a whole surrogate pair, so a character above U+FFFF becomes one
        // `zastepczy`, not two. For Windows-1250, "a" + U+0328 arrives here as U+0105 and gives
        // the single byte 0xB9.
        U16_NEXT(u, i, n, c);
        const int b = bajt(o, c);
        w.push_back(b < 0 ? zastepczy : static_cast<char>(b));
    }
    return w;
}

// Takes the same steps as ZakodujTekst before its lookup, so the characters here match its bytes
// one to one for the 8-bit pages. A change to the preparation in one must be made in the other.
std::string TekstZlozony(std::string_view utf8)
{
    if (utf8::ascii(utf8))
        return std::string(utf8);
    const std::u16string u = zlozone(NaprawUtf8(utf8));
    std::string w;
    w.reserve(u.size() * 2);
    const auto n = static_cast<int32_t>(u.size());
    for (int32_t i = 0; i < n;) {
        UChar32 c;
        U16_NEXT(u, i, n, c);
        utf8::zakoduj(static_cast<char32_t>(c), w);
    }
    return w;
}

std::string OdkodujTekst(std::string_view bajty, StronaKodowa strona)
{
    if (strona == StronaKodowa::Utf8) {
        // Only a mark at the very start is dropped; substr() also copes with text shorter than
        // three bytes.
        if (bajty.substr(0, 3) == "\xEF\xBB\xBF")
            bajty.remove_prefix(3);
        return NaprawUtf8(bajty);
    }
    const char16_t* t = tablica(strona);
    std::string w;
    w.reserve(bajty.size() + bajty.size() / 4);
    // ASCII is the same in every code page: its runs are copied whole.
    for (std::size_t i = 0; i < bajty.size();) {
        const std::size_t j = utf8::koniecAscii(bajty, i);
        w.append(bajty.substr(i, j - i));
        // Must precede the read of bajty[j], which would be past the end when the text closes with
        // ASCII.
        if (j == bajty.size())
            break;
        const auto b = static_cast<unsigned char>(bajty[j]);
        // `b` is at least 0x80 here, so the index stays within 0..127. Byte 0x81 in Windows-1250
        // gives entry 1, which is 0x0000, and is written as the replacement character.
        utf8::zakoduj(t[b - 0x80] != 0 ? t[b - 0x80] : utf8::Zastepczy, w);
        i = j + 1;
    }
    return w;
}
