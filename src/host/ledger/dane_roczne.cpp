/*
 * Passes on the year list of the current Magazyn unchanged.
 */
#include "host/ledger/dane_roczne.h"

#include "host/tables/magazyn.h"

std::vector<int> DaneRoczne::DostepneLata()
{
    return Magazyn::biezacy().lata();
}
