#pragma once
// A text's sort key in the Polish alphabet: bytes whose plain byte order (the shorter first
// when one begins the other) is exactly the order of PorownajPolsku. Many texts are sorted,
// and searched among, by comparing their keys byte by byte: each text is weighed once instead
// of at every comparison.
//
// A key is the collator's weights of the text at its three levels (letters, accents, case),
// each level closed by a byte below every weight, then the text's own bytes, so that texts the
// collator holds equal still order by their bytes. It delimits itself: a key followed by other
// bytes orders by its text first, so the keys of several fields may be joined. Keys are made by
// the collator at hand and are held in memory only, never stored.

#include <string>
#include <string_view>

// Appends the key of `tekst` to `klucz`.
void DopiszKluczPolski(std::string_view tekst, std::string& klucz);
std::string KluczPolski(std::string_view tekst);
// Appends a key that orders as the text's bytes do, the shorter first, and delimits itself as
// the Polish key does: the bytes, a zero byte written as 00 01, and 00 00 at the end.
void DopiszKluczBajtow(std::string_view tekst, std::string& klucz);
