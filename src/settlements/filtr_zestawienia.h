#pragma once
// The statements' filter conditions on what remains to pay, "Od" and "Do" of an amount in
// złoty for each remainder a statement lists under its caption: one group for the statements
// of receivables and of payables, two for the statement of settlements (receivables, then
// payables). The bounds are in złoty, so they are compared with the remainder in złoty
// (POZOST_ZL; N_POZOS_ZL, Z_POZOS_ZL), never with a foreign row's own figure: 1 100 EUR is not
// "od 1 000 zł" by its number. Both bounds inclusive; nothing ticked at first, amounts 0.

#include <string>
#include <vector>

#include "host/windows/warunek_filtru.h"

struct GrupaFiltruZestawienia {
    std::string pole;     // the remainder field in złoty
    std::string podpis;   // the group's label
};

OpisFiltru FiltrZestawienia(const std::vector<GrupaFiltruZestawienia>& grupy);
