#pragma once
// The statements' filter conditions on what remains to pay, "Od" and "Do" of an amount in
// złoty for each remainder field a statement lists under its caption: one group for the
// statements of receivables and of payables (POZOSTALO), two for the statement of settlements
// (N_POZOSTAL, then Z_POZOSTAL). Both bounds inclusive; nothing ticked at first, amounts 0.

#include <string>
#include <vector>

#include "common/warunek_filtru.h"

struct GrupaFiltruZestawienia {
    std::string pole;     // the remainder field
    std::string podpis;   // the group's label
};

OpisFiltru FiltrZestawienia(const std::vector<GrupaFiltruZestawienia>& grupy);
