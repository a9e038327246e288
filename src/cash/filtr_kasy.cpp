#include "cash/filtr_kasy.h"

#include "host/values/data.h"

OpisFiltru FiltrKasy(int rok, int miesiac)
{
    const std::vector<std::string> symbole = {"BO", "KP", "KW"};
    OpisFiltru f;
    f.rozmiar = {340, 215};
    f.napisy = {{{10, 135}, "Data dokumentu"}};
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
        {.podpis = "Od",
         .miejsce = {10, 105},
         .pomoc = "Zaznacz, aby pokazać dokumenty od tego dnia.",
         .rodzaj = RodzajPolaFiltru::Data,
         .miejscePola = {130, 105},
         .pomocPola = "Pierwszy dzień, włącznie.",
         .domyslna = Wartosc(PierwszyDzienMiesiaca(rok, miesiac)),
         .fragment = FragmentOdDaty("FIELD->DATA"),
         .nazwa = "Data od"},
        {.podpis = "Do",
         .miejsce = {10, 75},
         .pomoc = "Zaznacz, aby pokazać dokumenty do tego dnia.",
         .rodzaj = RodzajPolaFiltru::Data,
         .miejscePola = {130, 75},
         .pomocPola = "Ostatni dzień, włącznie.",
         .domyslna = Wartosc(OstatniDzienMiesiaca(rok, miesiac)),
         .fragment = FragmentDoDaty("FIELD->DATA"),
         .nazwa = "Data do"},
        {.podpis = "Kontrahent",
         .miejsce = {10, 45},
         .pomoc = "Zaznacz, aby pokazać dokumenty jednego kontrahenta.",
         .rodzaj = RodzajPolaFiltru::Kontrahent,
         .miejscePola = {130, 45},
         .rozmiarPola = {180, 20},
         .pomocPola = "Nazwa skrócona kontrahenta.",
         .domyslna = Wartosc(std::string()),
         .fragment = FragmentPrzycietyRowny("FIELD->NAZWA_SKR")},
    };
    return f;
}
