/*
 * Builds the sample firm's books for the given day and passes them on to be written.
 */
#include "system/firma_przykladowa_w_magazynie.h"

#include "firmy/firma_przykladowa.h"
#include "firmy/zapis_wierszy.h"

void ZapiszFirmePrzykladowa(const Data& dzisiaj)
{
    ZapisWierszy::zapisz(FirmaPrzykladowa::ksiegi(dzisiaj));
}
