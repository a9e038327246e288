/*
 * Colours total rows first, then odd 0-based indexes: 1, 3, 5.
 */
#include "interest/kolory_pism.h"

std::optional<KoloryWiersza> KolorWiersza(std::size_t wiersz, bool suma)
{
    if (suma)
        return KolorSumy;
    if ((wiersz + 1) % 2 == 0)
        return KolorParzysty;
    return std::nullopt;
}
