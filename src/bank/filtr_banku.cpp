#include "bank/filtr_banku.h"

#include "host/tables/wyrazenie.h"
#include "host/values/data.h"
#include "host/values/tekst.h"

std::string PoczatekFiltruBanku(const std::string& konto)
{
    return "(AllTrim(FIELD->KONTO)==\"" + BezpiecznyString(Przytnij(konto)) + "\")";
}

OpisFiltru FiltrBanku(int rok, int miesiac, std::function<std::string()> konto)
{
    OpisFiltru f;
    f.poczatek = [konto = std::move(konto)] { return PoczatekFiltruBanku(konto ? konto() : std::string()); };
    f.rozmiar = {340, 165};
    f.napisy = {{{10, 135}, "Data dokumentu"}};
    f.miejsceOK = {65, 10};
    f.miejsceAnuluj = {175, 10};
    f.warunki = {
        {.podpis = "Od",
         .miejsce = {10, 105},
         .pomoc = "Zaznacz, aby pokazać operacje od tego dnia.",
         .rodzaj = RodzajPolaFiltru::Data,
         .miejscePola = {130, 105},
         .pomocPola = "Pierwszy dzień, włącznie.",
         .domyslna = Wartosc(PierwszyDzienMiesiaca(rok, miesiac)),
         .fragment = FragmentOdDaty("FIELD->DATA"),
         .nazwa = "Data od"},
        {.podpis = "Do",
         .miejsce = {10, 75},
         .pomoc = "Zaznacz, aby pokazać operacje do tego dnia.",
         .rodzaj = RodzajPolaFiltru::Data,
         .miejscePola = {130, 75},
         .pomocPola = "Ostatni dzień, włącznie.",
         .domyslna = Wartosc(OstatniDzienMiesiaca(rok, miesiac)),
         .fragment = FragmentDoDaty("FIELD->DATA"),
         .nazwa = "Data do"},
        {.podpis = "Kontrahent",
         .miejsce = {10, 45},
         .pomoc = "Zaznacz, aby pokazać operacje jednego kontrahenta.",
         .rodzaj = RodzajPolaFiltru::Kontrahent,
         .miejscePola = {130, 45},
         .rozmiarPola = {180, 20},
         .pomocPola = "Nazwa skrócona kontrahenta.",
         .domyslna = Wartosc(std::string()),
         // Both sides trimmed.
         .fragment =
             [](const Wartosc& w) { return ".AND.(AllTrim(FIELD->NAZWA_SKR)==AllTrim(\"" + w.tekst() + "\"))"; }},
    };
    return f;
}
