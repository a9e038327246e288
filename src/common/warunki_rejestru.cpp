/*
 * Describes the shared register conditions as data: each entry joins a tick box, its input field
 * and preset value with the function that turns the entered value into filter text. The year and
 * month set only the presets, and the caller's contractor fragment is moved into the last entry.
 */
#include "common/warunki_rejestru.h"

#include "host/values/data.h"

std::vector<WarunekFiltru> WarunkiRejestru(int rok, int miesiac, const std::string& wiersze, FragmentFiltru kontrahent)
{
    // For February 2024 the presets are 1 and 29 February; both comparisons include the day
    // itself.
    return {
        {.podpis = "Od",
         .miejsce = {10, 105},
         .pomoc = "Zaznacz, aby pokazać " + wiersze + " od tego dnia.",
         .rodzaj = RodzajPolaFiltru::Data,
         .miejscePola = {130, 105},
         .pomocPola = "Pierwszy dzień, włącznie.",
         .domyslna = Wartosc(PierwszyDzienMiesiaca(rok, miesiac)),
         .fragment = FragmentOdDaty("FIELD->DATA"),
         .nazwa = "Data od"},
        {.podpis = "Do",
         .miejsce = {10, 75},
         .pomoc = "Zaznacz, aby pokazać " + wiersze + " do tego dnia.",
         .rodzaj = RodzajPolaFiltru::Data,
         .miejscePola = {130, 75},
         .pomocPola = "Ostatni dzień, włącznie.",
         .domyslna = Wartosc(OstatniDzienMiesiaca(rok, miesiac)),
         .fragment = FragmentDoDaty("FIELD->DATA"),
         .nazwa = "Data do"},
        {.podpis = "Kontrahent",
         .miejsce = {10, 45},
         .pomoc = "Zaznacz, aby pokazać " + wiersze + " jednego kontrahenta.",
         .rodzaj = RodzajPolaFiltru::Kontrahent,
         .miejscePola = {130, 45},
         .rozmiarPola = {180, 20},
         .pomocPola = "Nazwa skrócona kontrahenta.",
         .domyslna = Wartosc(std::string()),
         .fragment = std::move(kontrahent)},
    };
}

NapisFiltru NapisDatRejestru()
{
    // Heights grow upwards, so 135 puts the label above the dates at 105 and 75.
    return {{10, 135}, "Data dokumentu"};
}
