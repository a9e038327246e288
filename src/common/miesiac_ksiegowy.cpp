/*
 * Compares today's year with the accounting year: with 2025 open, a day in 2024 gives 1 and one in
 * 2026 gives 12.
 */
#include "common/miesiac_ksiegowy.h"

#include "host/tables/magazyn.h"
#include "host/values/zegar.h"

int MiesiacKsiegowy()
{
    const Data dzis = Dzisiaj();
    if (dzis.rok() == RokKsiegowy())
        return dzis.miesiac();
    return dzis.rok() < RokKsiegowy() ? 1 : 12;
}
