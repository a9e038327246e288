#include "host/windows/filtr_listy.h"

#include <stdexcept>

#include "host/tables/wyrazenie.h"

FiltrListy::FiltrListy(OpisFiltru opis) : opis_(std::move(opis))
{
    for (const auto& w : opis_.warunki) {
        Zaznacznik.push_back(w.zaznaczony);
        Filtr.push_back(w.domyslna);
    }
}

std::string FiltrListy::aktualizuj(std::optional<std::vector<bool>> zaznacznik,
                                   std::optional<std::vector<Wartosc>> filtr)
{
    const std::size_t n = opis_.warunki.size();
    if ((zaznacznik && zaznacznik->size() != n) || (filtr && filtr->size() != n))
        throw std::invalid_argument("Filtr listy dostał inną liczbę warunków niż ma jego tabela.");
    if (zaznacznik)
        Zaznacznik = std::move(*zaznacznik);
    if (filtr)
        Filtr = std::move(*filtr);
    return tekst();
}

std::string FiltrListy::tekst() const
{
    std::string t = opis_.poczatek ? opis_.poczatek() : std::string("(.T.)");
    for (std::size_t i = 0; i < opis_.warunki.size(); ++i) {
        if (!Zaznacznik[i] || !opis_.warunki[i].fragment)
            continue;
        // The working value: a text made safe for the filter text, the kept one untouched.
        const Wartosc& w = Filtr[i];
        t += opis_.warunki[i].fragment(w.tekstowa() ? Wartosc(BezpiecznyString(w.tekst())) : w);
    }
    return t;
}

std::string FiltrListy::opisWarunkow() const
{
    std::string opis;
    for (std::size_t i = 0; i < opis_.warunki.size(); ++i) {
        if (!Zaznacznik[i])
            continue;
        const auto& w = opis_.warunki[i];
        const Wartosc& v = Filtr[i];
        std::string wartosc;
        if (w.rodzaj == RodzajPolaFiltru::Wybor && v.typ() == Typ::Liczba) {
            const long long n = v.liczba().calkowita();
            wartosc = n >= 1 && n <= static_cast<long long>(w.pozycje.size())
                          ? w.pozycje[static_cast<std::size_t>(n - 1)]
                          : std::string();
        } else if (v.typ() == Typ::Liczba) {
            // An amount names its currency, as its field does: a list of rows in euro is bounded in złoty.
            wartosc = w.rodzaj == RodzajPolaFiltru::Kwota ? v.liczba().polski(2) + " zł" : v.liczba().polski(0, false);
        } else {
            wartosc = v.pokaz();
        }
        // "Data od 01-03-2026" reads on without a colon; "Symbol: KW" takes one. The conditions
        // are parted by semicolons, since an amount has a comma of its own.
        const std::string nazwa = w.nazwa.empty() ? w.podpis : w.nazwa;
        const bool granica = nazwa.ends_with(" od") || nazwa.ends_with(" do");
        opis += (opis.empty() ? "" : "; ") + nazwa + (granica ? " " : ": ") + (wartosc.empty() ? "(puste)" : wartosc);
    }
    return opis;
}
