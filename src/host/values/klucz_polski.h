#pragma once
// A text's sort key in the Polish alphabet: bytes whose plain byte order (the shorter first
// when one begins the other) is exactly the order of PorownajPolsku. Many texts are sorted,
// and searched among, by comparing their keys byte by byte, the collator asked once per text
// instead of once per comparison.
//
// A key is the collator's weights of the text at its three levels (letters, accents, case),
// each level closed by a byte below every weight, then the text's own bytes, so that texts the
// collator holds equal still order by their bytes. It delimits itself: a key followed by other
// bytes orders by its text first, so the keys of several fields may be joined.

#include <string>
#include <string_view>

// Appends the key of `tekst` to `klucz`.
void DopiszKluczPolski(std::string_view tekst, std::string& klucz);
std::string KluczPolski(std::string_view tekst);
