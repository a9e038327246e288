#pragma once
// The host's classes by name, for a class that one piece looks up at run time without knowing
// where it comes from: the settlement picker "WybierzPozycje", which the host brings, or the
// audit-file generator "JPK", which an add-on may register. Names compare exactly. A name that
// nobody registered gives nullptr, and the caller says that the piece is not installed.

#include <string>
#include <string_view>

#include "host/klasa.h"

// Registers (or replaces) the class under its OpisKlasy::nazwa; the description must outlive
// its registration, as a class function's static one does.
void ZarejestrujKlase(const OpisKlasy* opis);
void WyrejestrujKlase(std::string_view nazwa);
const OpisKlasy* ZnajdzKlase(std::string_view nazwa);
