#pragma once
// OKNOMODALNE: a modal dialog of a fixed size. Controls go on its drawing area; show() returns
// at once, showModal() once the window is destroyed.

#include <string>

#include "host/windows/okno.h"

class OknoModalne : public Okno {
public:
    // init: the size of the drawing area and the title; `rodzic` defaults to the window that
    // is active now.
    void init(Rozmiar rozmiar, std::string tytul, Okno* rodzic = nullptr);
};
