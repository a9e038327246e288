#pragma once
// OknoFiltru: the dialog "Wybierz filtr" of a list, built from its condition table: each row's
// check box and value field at their places, the table's labels, then "OK" and "Anuluj". It
// opens preset from the list's Zaznacznik and Filtr and returns at once. "OK" hands the ticks and
// the values, in the table's order, to the list (its aktualizujFiltr), closes and gives the focus
// back to the list's browser; "Anuluj" and Esc change nothing. It checks only that each date
// and number field holds a value it can read: text that is no date refuses OK with a failure
// and the focus back on the field.

#include <functional>
#include <memory>
#include <vector>

#include "host/windows/filtr_listy.h"
#include "host/windows/okno_modalne.h"

class Kontrolka;
class Plan;
class PoleEdycji;
class PoleZaznaczenia;

class OknoFiltru : public OknoModalne {
public:
    using Zastosowanie = std::function<void(std::vector<bool> zaznacznik, std::vector<Wartosc> filtr)>;
    static std::shared_ptr<OknoFiltru> pokaz(const FiltrListy& filtr, Zastosowanie zastosuj, Okno* rodzic,
                                             Kontrolka* lista);
    // The dialog over a plan window's own filter, applied by its aktualizujFiltr.
    static std::shared_ptr<OknoFiltru> pokaz(Plan& plan);

private:
    void zbuduj(const FiltrListy& filtr);
    void ok();

    OpisFiltru opis_;
    Zastosowanie zastosuj_;
    Kontrolka* lista_ = nullptr;
    std::vector<PoleZaznaczenia*> zaznaczenia_;
    std::vector<PoleEdycji*> pola_;
};
