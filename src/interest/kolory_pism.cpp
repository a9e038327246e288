#include "interest/kolory_pism.h"

#include "host/registers/opcje.h"

bool TabelaBezKoloru()
{
    return OdczytajOpcjeLogiczna("tabelaBezKoloru", false);
}

std::optional<KoloryWiersza> KolorWiersza(std::size_t wiersz, bool suma)
{
    if (suma)
        return KolorSumy;
    if ((wiersz + 1) % 2 == 0)
        return KolorParzysty;
    return std::nullopt;
}
