#pragma once
// OknoPodgladu: a read-only view of one record: its labelled values in two columns, and
// "Zamknij" (Esc). Nothing in it can be changed, so it writes nothing. The other read-only
// windows build theirs from the same pieces.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/windows/geometria.h"
#include "host/windows/okno_modalne.h"

class ObszarRysowania;

struct PozycjaPodgladu {
    std::string etykieta;
    std::string wartosc;
};

class OknoPodgladu : public OknoModalne {
public:
    static std::shared_ptr<OknoPodgladu> pokaz(const std::string& tytul, const std::vector<PozycjaPodgladu>& pozycje,
                                               Okno* rodzic = nullptr);
};

// Labelled read-only fields one under another, 25 units apart, from `pierwsza` down: each label
// at the x of `pierwsza`, its field at `xPola` in the size given.
void DodajPozycjePodgladu(ObszarRysowania& obszar, std::span<const PozycjaPodgladu> pozycje, Pozycja pierwsza,
                          int xPola, Rozmiar rozmiarPola);
// "Zamknij" at `miejsce` in the window's drawing area, also on Esc: destroys the window.
void DodajZamknij(OknoModalne& okno, Pozycja miejsce);
