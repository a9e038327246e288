#pragma once
// OknoEgzemplarzy: the dialog "Drukowanie" that asks how many copies of a document to print,
// preset with the module setting IloscDrukowanychKPKW. "OK" hands the number, as entered, to
// the printout; "Anuluj" and Esc print nothing. It waits until it is closed, and does not change
// the setting.

#include <functional>

#include "host/values/liczba.h"
#include "host/windows/okno_modalne.h"

class PoleLiczby;

class OknoEgzemplarzy : public OknoModalne {
public:
    static void pokaz(std::function<void(int egzemplarzy)> drukuj, Okno* rodzic = nullptr);
    // The setting, 1 when the module has not defined it.
    static int domyslnaIlosc();

private:
    std::function<void(int)> drukuj_;
    PoleLiczby* ilosc_ = nullptr;
};
