/*
 * Runs the copy-count dialog and keeps the caller waiting until it is closed. pokaz builds the
 * window, presets the field from domyslnaIlosc and stays in EventLoop. "OK" turns the number into
 * an int and calls the printing callback from inside that loop, then closes the window; "Anuluj"
 * just closes it.
 */
#include "common/okno_egzemplarzy.h"

#include "host/windows/kontrolka.h"
#include "host/windows/pola.h"
#include "host/windows/przycisk.h"
#include "host/zmienne.h"

int OknoEgzemplarzy::domyslnaIlosc()
{
    // An undefined setting gives 1, while one defined as 0 is returned as 0.
    if (!ZmiennaIstnieje("IloscDrukowanychKPKW"))
        return 1;
    return static_cast<int>(ZmiennaLiczbowa("IloscDrukowanychKPKW").calkowita());
}

void OknoEgzemplarzy::pokaz(std::function<void(int)> drukuj, Okno* rodzic)
{
    auto okno = std::make_shared<OknoEgzemplarzy>();
    okno->drukuj_ = std::move(drukuj);
    okno->init({240, 80}, "Drukowanie", rodzic);
    auto& obszar = okno->drawingArea();
    obszar.dodaj<Napis>(Pozycja{10, 50}, "Ilość egzemplarzy");
    auto& ilosc = obszar.dodaj<PoleLiczby>(Pozycja{120, 50}, Rozmiar{110, 20});
    ilosc.Ustaw(7, 0, true);
    ilosc.helplink("Wybierz ilość egzemplarzy");
    ilosc.ustawEtykiete("Ilość egzemplarzy");
    ilosc.ustawDana(Liczba(domyslnaIlosc()));
    okno->ilosc_ = &ilosc;
    auto* o = okno.get();
    auto& ok = obszar.dodaj<Przycisk>(Pozycja{10, 10}, Rozmiar{100, 25}, "OK", 9);
    ok.helplink("Naciśnij jeśli chcesz wydrukować");
    // The number typed, Enter prints.
    ok.domyslny();
    ok.activate = [o] {
        const auto n = o->ilosc_->pobierzDana().obetnij();
        auto drukuj = o->drukuj_;
        // The number goes to the printout as entered; one that does not fit an int prints one.
        const int egzemplarzy = n > Liczba(1000000) || n < Liczba(-1000000) ? 1 : static_cast<int>(n.calkowita());
        // Counts within the bounds pass unchanged, 0 and -3 included; 1000000 is the largest kept,
        // and 1000001 becomes 1.
        if (drukuj)
            drukuj(egzemplarzy);
        // Closing comes last: the callback runs with the dialog still open, and pokaz returns only
        // after it.
        o->destroy();
    };
    auto& anuluj = obszar.dodaj<Przycisk>(Pozycja{120, 10}, Rozmiar{100, 25}, "Anuluj", 24);
    anuluj.helplink("Naciśnij jeśli chcesz anulować drukowanie");
    anuluj.activate = [o] { o->destroy(); };
    okno->show();
    ilosc.setInputFocus();
    // The local okno owns the window for the whole loop, which keeps the bare pointers in the
    // button actions valid.
    EventLoop(*okno);
}
