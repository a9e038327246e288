/*
 * Builds a statement's filter window from the groups given, so that its height and its list of
 * conditions both follow from their number. Every group adds a label and two amount conditions on
 * the same field, the lower bound before the upper.
 */
#include "settlements/filtr_zestawienia.h"

OpisFiltru FiltrZestawienia(const std::vector<GrupaFiltruZestawienia>& grupy)
{
    OpisFiltru f;
    // Each group takes three lines of 30 from the top: its label, "Od", "Do"; the buttons below.
    const int wysokosc = 45 + static_cast<int>(grupy.size()) * 90;
    // One group gives a height of 135, two give 225; the lowest "Do" then stands at 45 in both
    // cases, above the buttons.
    f.rozmiar = {340, wysokosc};
    // With two groups the first label stands at 195, its bounds at 165 and 135; the second group
    // follows at 105, 75 and 45.
    int y = wysokosc - 30;
    for (const auto& g : grupy) {
        f.napisy.push_back({{10, y}, g.podpis});
        f.warunki.push_back({.podpis = "Od",
                             .miejsce = {10, y - 30},
                             .pomoc = "Zaznacz, aby pokazać wiersze z kwotą pozostałą do zapłaty co najmniej taką.",
                             .rodzaj = RodzajPolaFiltru::Kwota,
                             .miejscePola = {130, y - 30},
                             .rozmiarPola = {75, 20},
                             .pomocPola = "Najmniejsza kwota, włącznie.",
                             .domyslna = Wartosc(Liczba()),
                             .fragment = FragmentPorownaniaKwoty(g.pole, ">="),
                             .nazwa = g.podpis + " od"});
        f.warunki.push_back({.podpis = "Do",
                             .miejsce = {10, y - 60},
                             .pomoc = "Zaznacz, aby pokazać wiersze z kwotą pozostałą do zapłaty co najwyżej taką.",
                             .rodzaj = RodzajPolaFiltru::Kwota,
                             .miejscePola = {130, y - 60},
                             .rozmiarPola = {75, 20},
                             .pomocPola = "Największa kwota, włącznie.",
                             .domyslna = Wartosc(Liczba()),
                             .fragment = FragmentPorownaniaKwoty(g.pole, "<="),
                             .nazwa = g.podpis + " do"});
        y -= 90;
    }
    return f;
}
