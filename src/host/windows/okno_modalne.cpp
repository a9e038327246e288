/*
 * Opens the dialog and, when it was made resizable, lays its controls out again at each change of
 * size. The layout keeps no original positions: it adds the difference between the old and the new
 * size to where each control stands now. The largest browser among the controls is taken as the
 * list, and the others move by whether they stand above, under or beside it.
 */
#include "host/windows/okno_modalne.h"

#include "host/windows/przegladarka.h"
#include "host/windows/qt_impl.h"

void OknoModalne::init(Rozmiar rozmiar, std::string tytul, Okno* rodzic, bool zmiennyRozmiar)
{
    zmiennyRozmiar_ = zmiennyRozmiar;
    utworz(rodzic, rozmiar, std::move(tytul), zmiennyRozmiar);
}

void OknoModalne::drawingAreaResize(Rozmiar stary, Rozmiar nowy)
{
    if (!zmiennyRozmiar_)
        return;
    auto& kontrolki = impl().obszar->kontrolki;
    // The list: the largest one.
    Kontrolka* lista = nullptr;
    for (auto& k : kontrolki)
        if (dynamic_cast<PrzegladarkaBazowa*>(k.get())
            && (!lista
                || k->rozmiar().szerokosc * k->rozmiar().wysokosc
                       > lista->rozmiar().szerokosc * lista->rozmiar().wysokosc))
            lista = k.get();
    if (!lista)
        return;
    const int dx = nowy.szerokosc - stary.szerokosc;
    const int dy = nowy.wysokosc - stary.wysokosc;
    const int gora = lista->pozycja().y + lista->rozmiar().wysokosc;
    const int dol = lista->pozycja().y;
    // y grows upwards, so what stands under the list keeps its y. Going from width 400 to 500, dx
    // is 100: a button ending at 350 is past 340 and moves by 100, one ending at 250 moves by 50.
    for (auto& k : kontrolki) {
        const Pozycja p = k->pozycja();
        const Rozmiar r = k->rozmiar();
        if (k.get() == lista)
            k->przesun(p, {r.szerokosc + dx, r.wysokosc + dy});
        else if (p.y >= gora)
            k->przesun({p.x, p.y + dy}, r);
        else if (p.y + r.wysokosc <= dol)
            // Laid out for the old width: at its right edge, or centred.
            k->przesun({p.x + (p.x + r.szerokosc >= stary.szerokosc - 60 ? dx : dx / 2), p.y}, r);
        else
            k->przesun(p, r);
    }
}
