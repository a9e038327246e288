#pragma once
// OknoPisma: the window of a letter to a contractor, the base of the interest note and the
// payment reminder. It shows the contractor (not to be changed, with its card a button away),
// the letter's rows in an array browser and a centred row of buttons; it offers sending only
// to a contractor with an e-mail address, and says how a sending ended: the failure text of
// the print library, or that the letter went.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/windows/geometria.h"
#include "host/windows/okno_modalne.h"

class Przegladarka;
class Przycisk;

class OknoPisma : public OknoModalne {
public:
    const std::string& nazwaSkr() const { return nazwaSkr_; }
    Przegladarka& przegladarka() { return *przegladarka_; }

    // Whether the contractor is in the register with a non-blank e-mail address.
    static bool maAdresEmail(const std::string& nazwaSkr);

protected:
    // The window of 780 × 480 with the contractor's label and field at the top.
    void zbuduj(const std::string& tytul, const std::string& nazwaSkr, Okno* rodzic);
    Przegladarka& dodajPrzegladarke(Pozycja pozycja, Rozmiar rozmiar);
    // A button of the bottom row, 100 × 25; rozmiescPrzyciski() centres the row.
    Przycisk& dodajPrzycisk(const std::string& podpis, int ikona, const std::string& pomoc, Klawisz klawisz,
                            std::function<void()> akcja);
    void rozmiescPrzyciski();
    // Disables the button when the contractor cannot be mailed.
    void wysylkaTylkoZAdresem(Przycisk& wyslij);
    // The end of a sending: the failure, or the notice that `co` went to the contractor.
    void pokazWynikWysylki(const std::optional<std::string>& blad, const std::string& co);

private:
    std::string nazwaSkr_;
    Przegladarka* przegladarka_ = nullptr;
    std::vector<Przycisk*> przyciski_;
};
