#pragma once
// OKNOMODALNE: a modal dialog of a fixed size. Controls go on its drawing area; show() returns
// at once, showModal() once the window is destroyed.
//
// A dialog around a list may be made resizable: it then opens as wide as the list's columns
// need, as far as the screen has room, and never gets smaller than it was made. The list takes
// what the window gains; what stands above it keeps to the top, what stands under it keeps
// centred, or at the right edge where it stood there.

#include <string>

#include "host/windows/okno.h"

class OknoModalne : public Okno {
public:
    // init: the size of the drawing area and the title; `rodzic` defaults to the window that
    // is active now.
    void init(Rozmiar rozmiar, std::string tytul, Okno* rodzic = nullptr, bool zmiennyRozmiar = false);
    void drawingAreaResize(Rozmiar stary, Rozmiar nowy) override;

private:
    bool zmiennyRozmiar_ = false;
};
