/*
 * Builds a read-only window out of label and value pairs. pokaz() works out the height from the
 * number of pairs, splits them into two columns, has each column laid out from the top down, adds
 * the closing button and shows the window. The two free functions keep no state and serve other
 * windows' layouts as well.
 */
#include "host/windows/okno_podgladu.h"

#include "host/windows/kontrolka.h"
#include "host/windows/pola.h"
#include "host/windows/przycisk.h"

void DodajPozycjePodgladu(ObszarRysowania& obszar, std::span<const PozycjaPodgladu> pozycje, Pozycja pierwsza,
                          int xPola, Rozmiar rozmiarPola)
{
    int y = pierwsza.y;
    for (const auto& p : pozycje) {
        obszar.dodaj<Napis>(Pozycja{pierwsza.x, y}, p.etykieta);
        auto& pole = obszar.dodaj<PoleTekstowe>(Pozycja{xPola, y}, rozmiarPola);
        pole.ustawDana(p.wartosc);
        pole.tylkoDoOdczytu();
        y -= 25;
    }
}

void DodajZamknij(OknoModalne& okno, Pozycja miejsce)
{
    auto& zamknij = okno.drawingArea().dodaj<Przycisk>(miejsce, Rozmiar{100, 25}, "Zamknij", 24);
    // The button belongs to the window, so a strong pointer here would keep the window alive for
    // ever. The window must be held by a shared_ptr, or lock() gives null and the button does
    // nothing.
    zamknij.activate = [w = okno.weak_from_this()] {
        if (auto o = w.lock())
            o->destroy();
    };
    zamknij.skrotKlawiszowy(Klawisz::Esc);
}

std::shared_ptr<OknoPodgladu> OknoPodgladu::pokaz(const std::string& tytul, const std::vector<PozycjaPodgladu>& pozycje,
                                                  Okno* rodzic)
{
    constexpr int Kolumna = 360;
    // Rounded up, so the left column takes the odd one: 5 values give 3 rows and a height of 125,
    // with rows at y 95, 70 and 45, above the button that ends at 35.
    const auto wierszy = (pozycje.size() + 1) / 2;
    const int wysokosc = 50 + static_cast<int>(wierszy) * 25;
    auto okno = std::make_shared<OknoPodgladu>();
    okno->init({2 * Kolumna, wysokosc}, tytul, rodzic);
    // Down the left column first, then down the right one.
    const std::span<const PozycjaPodgladu> wszystkie(pozycje);
    for (int x : {0, Kolumna}) {
        const auto kolumna = x == 0 ? wszystkie.first(wierszy) : wszystkie.subspan(wierszy);
        DodajPozycjePodgladu(okno->drawingArea(), kolumna, Pozycja{x + 10, wysokosc - 30}, x + 130,
                             Rozmiar{Kolumna - 140, 20});
    }
    DodajZamknij(*okno, Pozycja{Kolumna - 50, 10});
    okno->show();
    return okno;
}
