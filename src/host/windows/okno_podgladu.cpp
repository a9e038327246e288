#include "host/windows/okno_podgladu.h"

#include "host/windows/kontrolka.h"
#include "host/windows/pola.h"
#include "host/windows/przycisk.h"

std::shared_ptr<OknoPodgladu> OknoPodgladu::pokaz(const std::string& tytul, const std::vector<PozycjaPodgladu>& pozycje,
                                                  Okno* rodzic)
{
    constexpr int Kolumna = 360;
    const int wierszy = static_cast<int>((pozycje.size() + 1) / 2);
    const int wysokosc = 50 + wierszy * 25;
    auto okno = std::make_shared<OknoPodgladu>();
    okno->init({2 * Kolumna, wysokosc}, tytul, rodzic);
    auto& obszar = okno->drawingArea();
    for (std::size_t i = 0; i < pozycje.size(); ++i) {
        // Down the left column first, then down the right one.
        const int x = static_cast<int>(i) < wierszy ? 0 : Kolumna;
        const int y = wysokosc - 30 - (static_cast<int>(i) % wierszy) * 25;
        obszar.dodaj<Napis>(Pozycja{x + 10, y}, pozycje[i].etykieta);
        auto& pole = obszar.dodaj<PoleTekstowe>(Pozycja{x + 130, y}, Rozmiar{Kolumna - 140, 20});
        pole.ustawDana(pozycje[i].wartosc);
        pole.tylkoDoOdczytu();
    }
    auto& zamknij = obszar.dodaj<Przycisk>(Pozycja{Kolumna - 50, 10}, Rozmiar{100, 25}, "Zamknij", 24);
    zamknij.activate = [w = std::weak_ptr<OknoPodgladu>(okno)] {
        if (auto o = w.lock())
            o->destroy();
    };
    zamknij.skrotKlawiszowy(Klawisz::Esc);
    okno->show();
    return okno;
}
