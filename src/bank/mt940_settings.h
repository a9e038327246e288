#pragma once
// MT940Settings: the dialog "Wybierz ustawienia" in which the user states the encoding of a
// statement file: "Windows-1250", "OEM 852" or "UTF-8". It opens on the encoding chosen last
// time (Windows-1250 before the first choice, or when the remembered one is none of the three);
// only OK stores the shown one, as the remembered option MT940Encoding.

#include <string>

#include "host/klasa.h"
#include "host/windows/okno_modalne.h"

class PoleZwijane;

class MT940Settings : public OknoModalne {
public:
    MT940Settings();
    // Shows the dialog and waits; true after OK, with `encoding` the chosen one.
    bool select();
    void ok();

    bool result = false;
    std::string encoding;

    // The remembered encoding, one of the three.
    static std::string zapamietane();

private:
    PoleZwijane* aPole = nullptr;
};

ROZ_EKSPORT const OpisKlasy* MT940SETTINGS();
