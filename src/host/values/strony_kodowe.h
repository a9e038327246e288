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
// so a fixed-width part keeps its length.
std::string ZakodujTekst(std::string_view utf8, StronaKodowa strona, char zastepczy = '_');
// The code page to UTF-8. For Utf8 a byte-order mark is dropped and invalid bytes become U+FFFD.
std::string OdkodujTekst(std::string_view bajty, StronaKodowa strona);
