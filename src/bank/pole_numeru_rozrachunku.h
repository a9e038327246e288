#pragma once
// PoleNumeruRozrachunku: a line for the number of a settled document, with a small button at
// its right end. The button, or the Down arrow in the field, opens the host's settlement picker
// "WybierzPozycje" for the contractor of the tied contractor field (everyone's documents when it
// is empty). A chosen document puts its contractor into that field and its number into this
// one, and then runs the owner's change block, which so sees both.

#include <string>

#include "host/klasa.h"
#include "host/windows/pola.h"

class PoleWyboru;
class PrzyciskPola;

class PoleNumeruRozrachunku : public PoleTekstowe {
public:
    PoleWyboru* oKontrahent = nullptr;

    void wybierz();
    void wstaw(const std::string& numerDok, const std::string& nazwaSkr);
    void disable();
    void enable();

private:
    friend class ObszarRysowania;
    PoleNumeruRozrachunku(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar, int dlugosc);
    PrzyciskPola* oPrzycisk = nullptr;
};

ROZ_EKSPORT const OpisKlasy* POLENUMERUROZRACHUNKU();
