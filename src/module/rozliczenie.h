#pragma once
// Rozliczenie: the settlement module as the host sees it. Its object registers the module
// under the title "Rozrachunki"; its class method defines the module's ten public settings.

#include "host/modul.h"

class Rozliczenie : public Modul {
public:
    Rozliczenie();
    // Defines the settings with their defaults. The host calls it; nothing in the module does.
    static void inicjalizujZmienne();
};

ROZ_EKSPORT const OpisKlasy* ROZLICZENIE();
