#pragma once
// PotwierdzenieSalda: the balance confirmation "Potwierdzenie salda": for one contractor and
// one day, its open items on that day (PozycjeSalda) and their total "Ogółem saldo", printed as
// a letter with room for the contractor's confirmation. Choosing a contractor or changing the
// day builds the list anew; after the first build the contractor stays as chosen. It only reads.

#include <memory>
#include <vector>

#include "host/klasa.h"
#include "host/windows/plan.h"
#include "settlements/pozycje_salda.h"

class PanelSkalowany;
class PoleDaty;
class PoleKlienta;
class PoleZlotowki;
class Przegladarka;

class PotwierdzenieSalda : public Plan {
public:
    static std::shared_ptr<PotwierdzenieSalda> nowy(Okno* rodzic = nullptr);

    PoleKlienta* oKontrahent = nullptr;
    PoleDaty* oData = nullptr;
    ::Przegladarka* oSaldo = nullptr;
    const std::vector<PozycjaSalda>& pozycje() const { return aArray_; }
    Liczba saldo() const;

    void utworz();
    void drukuj() override;
    void setInputFocus() override;
    void drawingAreaResize(Rozmiar stary, Rozmiar nowy) override;

private:
    bool init(Okno* rodzic);

    PanelSkalowany* oNaglowek = nullptr;
    PanelSkalowany* oSaldoStopka = nullptr;
    PoleZlotowki* oSaldoOgolem = nullptr;
    std::vector<PozycjaSalda> aArray_{PozycjaSalda{}};
};

ROZ_EKSPORT const OpisKlasy* POTWIERDZENIESALDA();
