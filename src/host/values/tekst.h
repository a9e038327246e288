#pragma once
// Text is UTF-8 everywhere in memory and in storage; lengths and positions count characters.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

std::size_t DlugoscZnakow(std::string_view utf8);
// The first `znaki` characters.
std::string Obetnij(std::string_view utf8, std::size_t znaki);
// Characters from position `od` (0-based), at most `ile` of them.
std::string Podciag(std::string_view utf8, std::size_t od, std::size_t ile = std::string::npos);
std::string PrzytnijPrawo(std::string_view tekst);   // RTRIM: trailing blanks
std::string PrzytnijLewo(std::string_view tekst);    // LTRIM
std::string Przytnij(std::string_view tekst);        // ALLTRIM
// FILL: padded with blanks (or cut) to exactly `szerokosc` characters.
std::string Fill(std::string_view tekst, std::size_t szerokosc);
// Upper and lower case, Polish letters included.
std::string Wielkie(std::string_view utf8);
std::string Male(std::string_view utf8);
// Diacritics removed ("Łódź" -> "Lodz"), for comparisons that ignore them.
std::string BezDiakrytykow(std::string_view utf8);
bool PoprawnyUtf8(std::string_view bajty);
// ASPLIT: the pieces between separators (an empty text gives one empty piece).
std::vector<std::string> ASplit(std::string_view tekst, std::string_view separator);
// Invalid sequences become U+FFFD.
std::string NaprawUtf8(std::string_view bajty);
// Compares in the Polish alphabet (a ą b c ć ... z ź ż), the same order as the storages'
// text orders; equal only when byte-equal. <0, 0, >0.
int PorownajPolsku(std::string_view a, std::string_view b);
// A count with its noun in the Polish form the count takes: 1 wiersz, 2 wiersze, 5 wierszy,
// 22 wiersze, 112 wierszy (the forms for one, for 2 to 4 and for the rest).
std::string Liczebnik(long long n, std::string_view jeden, std::string_view kilka, std::string_view wiele);
