#include "host/print/wydruk_listy.h"

#include <algorithm>

#include "host/values/tekst.h"
#include "host/windows/przegladarka.h"

namespace {

bool jest(const std::vector<std::size_t>& kolumny, std::size_t k)
{
    return std::find(kolumny.begin(), kolumny.end(), k) != kolumny.end();
}

// A total row for each currency of the rows, in the order the currencies first come, under the
// summed columns; the currency in its column, "PLN" for the home one.
void sumyWalut(Wydruk& w, PrzegladarkaBazowa& lista, const OpisWydrukuListy& opis,
               const std::vector<std::size_t>& kolumny, std::size_t wierszy)
{
    struct Suma {
        std::string waluta;
        std::vector<Liczba> kwoty;
    };
    std::vector<Suma> sumy;
    for (std::size_t r = 0; r < wierszy; ++r) {
        std::string waluta;
        if (opis.waluta)
            waluta = Przytnij(lista.tekstKomorki(r, *opis.waluta));
        if (waluta.empty())
            waluta = "PLN";
        auto s = std::find_if(sumy.begin(), sumy.end(), [&](const Suma& x) { return x.waluta == waluta; });
        if (s == sumy.end())
            s = sumy.insert(sumy.end(), {waluta, std::vector<Liczba>(kolumny.size())});
        for (std::size_t i = 0; i < kolumny.size(); ++i)
            if (jest(opis.sumowane, kolumny[i]))
                if (const Wartosc v = lista.wartoscKomorki(r, kolumny[i]); v.typ() == Typ::Liczba)
                    s->kwoty[i] += v.liczba();
    }
    if (sumy.empty())
        sumy.push_back({"PLN", std::vector<Liczba>(kolumny.size())});
    for (const auto& s : sumy) {
        std::vector<std::string> komorki(kolumny.size());
        for (std::size_t i = 0; i < kolumny.size(); ++i) {
            if (jest(opis.sumowane, kolumny[i]))
                komorki[i] = s.kwoty[i].polski(lista.kolumny()[kolumny[i]].miejsca);
            else if (opis.waluta && kolumny[i] == *opis.waluta)
                komorki[i] = s.waluta;
        }
        komorki.front() = komorki.front().empty() ? "Razem" : komorki.front();
        w.dodajSume(std::move(komorki));
    }
}

}   // namespace

Wydruk WydrukListy(PrzegladarkaBazowa& lista, const OpisWydrukuListy& opis)
{
    Wydruk w(opis.tytul);
    w.akapity = opis.akapity;
    w.filtr = opis.filtr;
    std::vector<std::size_t> kolumny = opis.kolumny;
    if (kolumny.empty())
        for (std::size_t c = 0; c < lista.kolumny().size(); ++c)
            kolumny.push_back(c);
    int szerokosc = 0;
    for (std::size_t c : kolumny) {
        const auto& k = lista.kolumny().at(c);
        w.kolumny.push_back(
            {k.naglowek, k.szerokosc, k.typ == Typ::Liczba, jest(opis.zawijane, c) ? Zawijanie::Tak : Zawijanie::Nie});
        szerokosc += k.szerokosc;
    }
    w.poziomo = szerokosc > 110;
    const std::size_t n = lista.liczbaWierszy();
    for (std::size_t r = 0; r < n; ++r) {
        std::vector<std::string> komorki;
        komorki.reserve(kolumny.size());
        for (std::size_t c : kolumny)
            komorki.push_back(lista.tekstKomorki(r, c));
        if (opis.ostatniWierszSumy && r + 1 == n)
            w.dodajSume(std::move(komorki));
        else
            w.dodajWiersz(std::move(komorki));
    }
    if (!opis.sumowane.empty() && !kolumny.empty())
        sumyWalut(w, lista, opis, kolumny, opis.ostatniWierszSumy && n > 0 ? n - 1 : n);
    return w;
}

void DrukujListe(PrzegladarkaBazowa& lista, const OpisWydrukuListy& opis)
{
    Wydruk w = WydrukListy(lista, opis);
    std::vector<std::size_t> kolumny = opis.kolumny;
    if (kolumny.empty())
        for (std::size_t c = 0; c < lista.kolumny().size(); ++c)
            kolumny.push_back(c);
    bool sumy = false;
    std::vector<std::string> suma;
    for (std::size_t i = 0; i < kolumny.size(); ++i) {
        const bool sumowana = lista.kolumny()[kolumny[i]].sumowana;
        sumy = sumy || sumowana;
        suma.push_back(sumowana ? lista.sumaKolumny(kolumny[i]) : std::string(i == 0 ? "Razem" : ""));
    }
    if (sumy)
        w.dodajSume(std::move(suma));
    w.podglad();
}
