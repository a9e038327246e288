#include "host/print/wydruk_listy.h"

#include "host/windows/przegladarka.h"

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
        w.kolumny.push_back({k.naglowek, k.szerokosc, k.typ == Typ::Liczba});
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
    return w;
}

void DrukujListe(PrzegladarkaBazowa& lista, const std::string& tytul, const std::string& filtr)
{
    Wydruk w = WydrukListy(lista, {.tytul = tytul, .filtr = filtr});
    bool sumy = false;
    std::vector<std::string> suma;
    for (std::size_t c = 0; c < lista.kolumny().size(); ++c) {
        sumy = sumy || lista.kolumny()[c].sumowana;
        suma.push_back(lista.kolumny()[c].sumowana ? lista.sumaKolumny(c) : std::string(c == 0 ? "Razem" : ""));
    }
    if (sumy)
        w.dodajSume(std::move(suma));
    w.podglad();
}
