#pragma once
// PrzegladarkaOdsetek: the interest periods stored in ODSETKI for one document of the current
// accounting year, as a pane: one row per period with its amount, days and interest, and a
// total row "R A Z E M" with the whole span and the sum. It only reads, and re-reads only when
// asked for another document or told that the periods were stored anew.

#include <string>
#include <vector>

#include "host/klasa.h"
#include "host/values/data.h"
#include "host/values/liczba.h"
#include "host/windows/geometria.h"

class ObszarRoboczy;
class ObszarRysowania;
class Przegladarka;

// A row of the pane, its first five elements as they are shown. The last row of the list is
// the total, or the empty row when nothing is stored.
struct WierszOkresu {
    std::string kwota;
    std::string od;
    std::string do_;
    std::string dni;
    std::string stawka;
    Liczba odsetki;
};

class PrzegladarkaOdsetek {
public:
    // On the given drawing area, showing the empty row.
    PrzegladarkaOdsetek(ObszarRysowania& obszar, Pozycja pozycja, Rozmiar rozmiar = {760, 120});

    // Shows the stored periods of that document; false, doing nothing, when it is the one shown.
    bool aktualizuj(const std::string& cNazwaSkr, const std::string& cNumerDok, const Data& dDataDok);
    // Reads the periods of the document shown again, after they were stored anew.
    void odswiez();

    static WierszOkresu pustyWiersz();
    static WierszOkresu utworzWiersz(const ObszarRoboczy& okres);
    static WierszOkresu utworzWiersz(const Liczba& kwota, const Data& od, const Data& do_, const Liczba& stawka,
                                     const Liczba& odsetki);

    Przegladarka& przegladarka() { return *lista_; }
    const std::vector<WierszOkresu>& wiersze() const { return aArray_; }

private:
    void wczytaj();

    Przegladarka* lista_ = nullptr;
    std::vector<WierszOkresu> aArray_;
    std::string cNazwaSkr_;
    std::string cNumerDok_;
    Data dDataDok_;
};

ROZ_EKSPORT const OpisKlasy* PRZEGLADARKAODSETEK();
