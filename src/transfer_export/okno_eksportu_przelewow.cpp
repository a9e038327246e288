/*
 * Runs a modal choice of format and code page: pokaz builds the window, waits in the event loop
 * and returns wynik_. Only ok fills wynik_, so every other way of closing gives nullopt.
 */
#include "transfer_export/okno_eksportu_przelewow.h"

#include <memory>

#include "host/windows/kontrolka.h"
#include "host/windows/pola.h"
#include "host/windows/przycisk.h"

std::optional<WyborPliku> OknoEksportuPrzelewow::pokaz()
{
    // This pointer keeps the window object alive after destroy(), so that wynik_ can still be read
    // once the loop ends.
    auto okno = std::make_shared<OknoEksportuPrzelewow>();
    okno->zbuduj();
    EventLoop(*okno);
    return okno->wynik_;
}

void OknoEksportuPrzelewow::zbuduj()
{
    init({330, 115}, "Eksportowanie polecenia przelewu");
    auto& o = drawingArea();
    const Rozmiar r = drawingAreaCurrentSize();
    o.dodaj<Napis>(Pozycja{10, 80}, "Format");
    format_ = &EksportPlikuPrzelewow::poleFormatu(o, Pozycja{110, -100}, Rozmiar{210, 200});
    o.dodaj<Napis>(Pozycja{10, 50}, "Kodowanie");
    kodowanie_ = &EksportPlikuPrzelewow::poleKodowania(o, Pozycja{110, -130}, Rozmiar{210, 200});
    // 210 is two buttons of 100 with a gap of 10: in an area 330 wide they start at 60 and 170.
    const int x = (r.szerokosc - 210) / 2;
    auto& ok = o.dodaj<Przycisk>(Pozycja{x, 10}, Rozmiar{100, 25}, "OK", 9);
    ok.helplink("Zapisz polecenia przelewu do pliku.");
    ok.activate = [this] { this->ok(); };
    ok.domyslny();
    auto& anuluj = o.dodaj<Przycisk>(Pozycja{x + 110, 10}, Rozmiar{100, 25}, "Anuluj", 24);
    anuluj.helplink("Zamknij bez eksportu.");
    anuluj.activate = [this] { destroy(); };
    show();
    format_->setInputFocus();
}

void OknoEksportuPrzelewow::ok()
{
    wynik_ = WyborPliku{format_->pobierzDana(), kodowanie_->pobierzDana()};
    destroy();
}
