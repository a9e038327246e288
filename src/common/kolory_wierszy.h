#pragma once
// The row colours of the list panes, one table of rules for each pane. A rule names a kind of
// row and its background; the first rule that holds for a row gives its colours, and a row
// that no rule takes keeps the browser's own. With the option tabelaBezKoloru set no row of
// any pane is coloured, its total row included.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/tables/obszar.h"
#include "host/windows/kolory_wiersza.h"

inline constexpr std::uint32_t KolorWierszaSumy = 0x5BC0DE;         // RGB 91, 192, 222
inline constexpr std::uint32_t KolorWierszaParzystego = 0xC9DEF5;   // RGB 201, 222, 245
inline constexpr std::uint32_t KolorAlarmu = 0xD9534F;              // RGB 217, 83, 79

enum class WierszKoloru {
    Sumy,                   // the total row: the last row of an array, the last record of a table
    Parzysty,               // an even index, counting from 1
    Rozrachunek,            // any row: the settlement functions' colours for its document
    NiedoplataPoTerminie,   // underpaid and due before today
};

struct RegulaKoloru {
    WierszKoloru wiersz;
    std::uint32_t tlo = 0;   // unused for Rozrachunek, which brings its own pair
};

enum class PanelListy {
    ZaplatyDokumentu,           // the payments of one settlement
    RozrachunkiKontrahenta,     // the one-contractor settlement browsers and the history
    ZestawienieZaplatKlienta,   // the contractor payment statement
    DokumentyZZaplatami,        // the documents-with-payments list
    PrzegladOdsetek,            // the interest overview
};

const std::vector<RegulaKoloru>& RegulyKolorow(PanelListy panel);

// Option tabelaBezKoloru, read once as a list is built: a pane then gets no colour block at all,
// rather than asking the option again for every cell it paints.
bool TabelaBezKoloru();

// What a row is, as the rules ask it.
struct WierszDoKoloru {
    std::size_t indeks = 0;   // from 1
    bool ostatni = false;
    const ObszarRoboczy* rekord = nullptr;   // the row's record, for table panes
};

// The colours of a row of the pane, or none.
std::optional<KoloryWiersza> KolorWiersza(PanelListy panel, const WierszDoKoloru& wiersz);
