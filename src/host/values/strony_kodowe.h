#pragma once
// The code pages that files are read and written in.

#include <optional>
#include <string>
#include <string_view>

enum class StronaKodowa { Utf8, Windows1250, Cp852 };

// "Windows-1250", "OEM 852", "UTF-8" and back.
std::string NazwaStrony(StronaKodowa strona);
std::optional<StronaKodowa> StronaZNazwy(std::string_view nazwa);

// UTF-8 to the code page. A character that the page lacks becomes `zastepczy` (one byte),
// so a fixed-width part keeps its length. A letter typed as a base letter and a combining mark
// is written as its one composed letter; so the two 8-bit pages give one byte per character of
// TekstZlozony(text), and a writer of fixed-width parts measures that text.
std::string ZakodujTekst(std::string_view utf8, StronaKodowa strona, char zastepczy = '_');
// The text in composed form (invalid sequences as U+FFFD): the characters that ZakodujTekst
// gives one byte each.
std::string TekstZlozony(std::string_view utf8);
// The code page to UTF-8. For Utf8 a byte-order mark is dropped and invalid bytes become U+FFFD.
std::string OdkodujTekst(std::string_view bajty, StronaKodowa strona);
