#pragma once
// The colours of one list row, as 0xRRGGBB: what a browser's colour block gives for a row. The
// default is black on white; who knows what a row means fills them in.

#include <cstdint>

struct KoloryWiersza {
    std::uint32_t tekst = 0x000000;
    std::uint32_t tlo = 0xFFFFFF;
};
