#pragma once

#include <cstdint>

// Colours of a list row, as 0xRRGGBB. ColorBlock gives dark text on a pale background, so that
// every state reads well and differs from the others in hue as well as in lightness:
//   settled            text 0x1E5631 (dark green)  on 0xE3F4E1 (pale green)
//   underpaid, not due text 0x5C4300 (dark amber)  on 0xFFF4D6 (pale amber)
//   overdue            text 0x8B1A1A (dark red)    on 0xFADBD8 (pale red): underpaid, due before today
//   overpaid           text 0x1A3D7C (dark blue)   on 0xDCE8FA (pale blue)
struct KoloryWiersza {
    std::uint32_t tekst = 0x000000;
    std::uint32_t tlo = 0xFFFFFF;
};
