/*
 * Opens FIRMA at every call, keeps nothing in between and gives NUM_KASY as an int.
 */
#include "cash/sposob_numeracji_kasy.h"

#include "host/tables/obszar.h"
#include "host/tables/pola.h"

int SposobNumeracjiKasy()
{
    auto firma = OtworzZbior("FIRMA");
    if (!firma)
        return 0;
    return static_cast<int>(firma[NUM_KASY].calkowita());
}
