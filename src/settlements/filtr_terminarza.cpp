/*
 * Describes the payment schedule's filter window: its size, captions and buttons, and a list of
 * conditions that each pair an input field with the fragment that tests a row. The accounting year
 * passed in presets the two dates, and the contractor register's definition supplies the widths
 * for the two padded texts. Placement is separate from list order: the contractor stands at the
 * top of the window but comes fifth in the list. Nothing is filtered here; the finished
 * description is returned to the caller.
 */
#include "settlements/filtr_terminarza.h"

#include "host/tables/opis_tabeli.h"
#include "host/values/data.h"

namespace {

// The width of a field of the contractor register, which the padded values must fill.
std::size_t szerokoscPola(const char* tabela, const char* pole)
{
    // A table without a definition is no error here: it ends as width 0, as does an unknown field.
    const OpisTabeli* opis = ZnajdzDefinicje(tabela);
    // The missing definition shares the -1 of a missing field, so the next line dereferences opis
    // only with a valid index.
    const int i = opis ? opis->indeksPola(pole) : -1;
    return i < 0 ? 0 : static_cast<std::size_t>(opis->pola[static_cast<std::size_t>(i)].szerokosc);
}

}   // namespace

OpisFiltru FiltrTerminarza(int rok)
{
    const std::string zwloka = "Zaznacz jeśli ma być uwzględniana zwłoka";
    OpisFiltru f;
    // Heights count up from the bottom edge: the buttons stand at 10, the contractor's line at 295
    // of 325.
    f.rozmiar = {300, 325};
    f.napisy = {{{10, 235}, "Data dokumentu"}, {{10, 145}, "Zwłoka w dniach"}, {{230, 115}, "dni"}, {{230, 85}, "dni"}};
    f.miejsceOK = {35, 10};
    f.miejsceAnuluj = {155, 10};
    // The longest caption, "Przedstawiciel hand.", sets the captions' width and the fields' column.
    f.warunki = {
        {.podpis = "Od",
         .miejsce = {10, 205},
         .pomoc = "Zaznacz, aby pokazać dokumenty wystawione od tego dnia.",
         .rodzaj = RodzajPolaFiltru::Data,
         .miejscePola = {160, 205},
         .pomocPola = "Pierwszy dzień, włącznie.",
         .domyslna = Wartosc(PierwszyDzienRoku(rok)),
         .fragment = FragmentOdDaty("FIELD->DATA"),
         .nazwa = "Data od"},
        {.podpis = "Do",
         .miejsce = {10, 175},
         .pomoc = "Zaznacz, aby pokazać dokumenty wystawione do tego dnia.",
         .rodzaj = RodzajPolaFiltru::Data,
         .miejscePola = {160, 175},
         .pomocPola = "Ostatni dzień, włącznie.",
         .domyslna = Wartosc(OstatniDzienRoku(rok)),
         .fragment = FragmentDoDaty("FIELD->DATA"),
         .nazwa = "Data do"},
        {.podpis = "Od",
         .miejsce = {10, 115},
         .pomoc = zwloka,
         .rodzaj = RodzajPolaFiltru::Liczba,
         .miejscePola = {160, 115},
         .rozmiarPola = {60, 20},
         .pomocPola = "Wprowadź od ilu dni ma być pokazywana zwłoka w zapłacie",
         .cyfry = 3,
         .domyslna = Wartosc(Liczba(0)),
         .fragment = FragmentDniOd("FIELD->TERMIN_P"),
         .nazwa = "Zwłoka od"},
        {.podpis = "Do",
         .miejsce = {10, 85},
         .pomoc = zwloka,
         .rodzaj = RodzajPolaFiltru::Liczba,
         .miejscePola = {160, 85},
         .rozmiarPola = {60, 20},
         .pomocPola = "Wprowadź do ilu dni ma być pokazywana zwłoka w zapłacie",
         .cyfry = 3,
         .domyslna = Wartosc(Liczba(0)),
         .fragment = FragmentDniDo("FIELD->TERMIN_P"),
         .nazwa = "Zwłoka do"},
        {.podpis = "Kontrahent",
         .miejsce = {10, 295},
         .pomoc = "Zaznacz, aby pokazać dokumenty jednego kontrahenta.",
         .rodzaj = RodzajPolaFiltru::Kontrahent,
         .miejscePola = {160, 295},
         .rozmiarPola = {130, 20},
         .pomocPola = "Nazwa skrócona kontrahenta.",
         .domyslna = Wartosc(std::string()),
         .fragment = FragmentDopelnionyRowny("FIELD->NAZWA_SKR", szerokoscPola("KLIENT", "NAZWA_SKR"))},
        {.podpis = "Przedstawiciel hand.",
         .miejsce = {10, 265},
         .pomoc = "Zaznacz, aby pokazać dokumenty kontrahentów jednego przedstawiciela handlowego.",
         .rodzaj = RodzajPolaFiltru::Przedstawiciel,
         .miejscePola = {160, 265},
         .rozmiarPola = {130, 20},
         .pomocPola = "Kod przedstawiciela handlowego.",
         .domyslna = Wartosc(std::string()),
         .fragment = FragmentDopelnionyRowny("FIELD->PRZED_HAND", szerokoscPola("KLIENT", "PRZED_HAND")),
         .nazwa = "Przedstawiciel handlowy"},
        {.podpis = "Forma płatności",
         .miejsce = {10, 55},
         .pomoc = "Zaznacz, aby pokazać dokumenty jednej formy płatności.",
         .rodzaj = RodzajPolaFiltru::FormaPlatnosci,
         .miejscePola = {160, 55},
         .rozmiarPola = {130, 20},
         .pomocPola = "Nazwa formy płatności.",
         .domyslna = Wartosc(std::string()),
         .fragment = FragmentPrzycietyRowny("FIELD->FORMA_P")},
    };
    // One caption size for the whole list, so a condition added above gets it too. A caption runs
    // from 10 to 155 and leaves 5 before the fields at 160.
    for (auto& w : f.warunki)
        w.rozmiarPodpisu = {145, 20};
    return f;
}
