#pragma once
// PRZYCISKZIKONA: a push button with a caption, an icon of the host's set and maybe a key,
// which it shows. RAMKAPRZYCISKOW: the row of a list window's buttons, laid out centred.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/windows/kontrolka.h"

class Przycisk : public Kontrolka {
public:
    std::function<void()> activate;
    // skrotKlawiszowy: the key that presses the button wherever the focus is in its window. A
    // button without a caption names it in its help text, and F1's list of the window's keys.
    Przycisk& skrotKlawiszowy(Klawisz klawisz);
    // The button beside a field, pressed by the Down arrow in that field as well.
    Przycisk& zPola(Kontrolka& pole);
    // A button that does what one of the window's own keys does (F1: the help): pressing it
    // posts that key, and the key is the button's.
    Przycisk& jakKlawisz(Klawisz klawisz);
    // domyslny: the button that Enter presses when a field of its window has the focus; it shows
    // "[Enter]" unless it has a key of its own. Enter on any button with the focus presses that one.
    Przycisk& domyslny();
    Klawisz klawisz() const { return klawisz_; }
    const std::string& podpis() const { return podpis_; }
    int ikona() const { return ikona_; }
    void nacisnij();
    void bezTabulacji();
    // The icon fitted to a button as small as a field's height.
    void ikonaWPolu();

protected:
    friend class ObszarRysowania;
    friend class RamkaPrzyciskow;
    Przycisk(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar, std::string podpis, int numerIkony);

private:
    std::string podpis_;
    int ikona_;
    Klawisz klawisz_ = Klawisz::Brak;
};
using PrzyciskZIkona = Przycisk;

// PRZYCISKPOLA: the small button beside a field, with an icon and no caption; it takes no
// place in the Tab order.
class PrzyciskPola : public Przycisk {
private:
    friend class ObszarRysowania;
    PrzyciskPola(ObszarImpl& obszar, Pozycja pozycja, int ikona, Rozmiar rozmiar = {20, 20})
        : Przycisk(obszar, pozycja, rozmiar, "", ikona)
    {
        bezTabulacji();
        ikonaWPolu();
    }
};

class RamkaPrzyciskow {
public:
    explicit RamkaPrzyciskow(ObszarRysowania& obszar);
    // dodaj: caption, icon, help text (empty for none), action; returns the button.
    Przycisk& dodaj(const std::string& podpis, int numerIkony, const std::string& pomoc, std::function<void()> akcja);
    // A button whose action runs once for each marked row of the plan's list, with that row
    // current; with no row marked, for the current row.
    Przycisk& dodajDlaZaznaczonych(const std::string& podpis, int numerIkony, const std::string& pomoc,
                                   class Plan& plan, std::function<void()> akcjaNaWierszu);
    // Lays the buttons out centred at the bottom, `naWiersz` to a row (0: all in one row).
    void rozmiesc(int naWiersz = 0);
    // Lays them out again as last time, after the window changed its size.
    void rozmiescPonownie() { rozmiesc(naWiersz_); }
    // The height the laid-out rows take, for placing a browser above them.
    int wysokosc() const;
    const std::vector<Przycisk*>& przyciski() const { return przyciski_; }

    int dlugoscPrzycisku = 100;

private:
    ObszarRysowania& obszar_;
    std::vector<Przycisk*> przyciski_;
    int wierszy_ = 0;
    int naWiersz_ = 0;
};
