#pragma once
// The row colours of the interest windows: total rows, every second row and the rows that
// want attention (an unmarked document of a note, an overdue receivable of the overview).
// The alert is the overdue colour of FunkcjeRozliczenia::ColorBlock, dark red on pale red,
// so that it reads the same as in the settlement lists. None at all when the user chose
// lists without colours (the option "tabelaBezKoloru").

#include <cstddef>
#include <optional>

#include "host/windows/kolory_wiersza.h"

inline constexpr KoloryWiersza KolorSumy{0x000000, 0x5BC0DE};
inline constexpr KoloryWiersza KolorParzysty{0x000000, 0xC9DEF5};
inline constexpr KoloryWiersza KolorAlarmu{0x8B1A1A, 0xFADBD8};

// The user's choice of lists without colours (common/kolory_wierszy).
bool TabelaBezKoloru();

// An array row at 0-based `wiersz`: the total colour for a total row, else the even-row colour
// at even positions counted from 1, else none.
std::optional<KoloryWiersza> KolorWiersza(std::size_t wiersz, bool suma);
