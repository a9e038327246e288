#include "host/windows/okno_modalne.h"

void OknoModalne::init(Rozmiar rozmiar, std::string tytul, Okno* rodzic)
{
    utworz(rodzic, rozmiar, std::move(tytul), false);
}
