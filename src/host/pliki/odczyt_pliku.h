#pragma once
// Reading a whole file (a bank statement, an imported list) into memory.

#include <cstddef>
#include <string>

inline constexpr std::size_t MaksRozmiarCzytanegoPliku = std::size_t{256} << 20;

// The file's bytes; "" for an empty file. A file that is missing, unreadable, a directory or
// larger than MaksRozmiarCzytanegoPliku is a BladPliku with a Polish message.
std::string CzytajPlik(const std::string& sciezka);
