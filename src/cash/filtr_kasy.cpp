/*
 * Builds the register's filter description: its own symbol condition first, then the date and
 * contractor conditions shared with other registers.
 */
#include "cash/filtr_kasy.h"

#include "common/warunki_rejestru.h"

OpisFiltru FiltrKasy(int rok, int miesiac)
{
    // One list feeds both the choices shown and the SQL-like fragment, so a picked position and
    // its symbol cannot drift apart.
    const std::vector<std::string> symbole = {"BO", "KP", "KW"};
    OpisFiltru f;
    f.rozmiar = {340, 215};
    f.napisy = {NapisDatRejestru()};
    f.warunki = {
        {.podpis = "Symbol",
         .miejsce = {10, 165},
         .pomoc = "Zaznacz, aby pokazać dokumenty jednego symbolu.",
         .rodzaj = RodzajPolaFiltru::Wybor,
         .miejscePola = {130, -15},
         .rozmiarPola = {200, 200},
         .pomocPola = "Symbol pokazywanych dokumentów.",
         .pozycje = symbole,
         .domyslna = Wartosc(Liczba(1)),
         .fragment = FragmentPozycji("SYMBOL", symbole)},
    };
    // Appended after the symbol because WarunekKasy addresses conditions by position:
    // PlanKasy::wydruk reads the dates at 1 and 2.
    for (auto& w : WarunkiRejestru(rok, miesiac, "dokumenty", FragmentPrzycietyRowny("FIELD->NAZWA_SKR")))
        f.warunki.push_back(std::move(w));
    return f;
}
