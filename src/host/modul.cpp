/*
 * Stores a module's title and supplies one shared class description with its factory.
 */
#include "host/modul.h"

void Modul::init(std::string tytul)
{
    tytul_ = std::move(tytul);
}

const OpisKlasy* MODUL()
{
    static const OpisKlasy opis{"Modul", nullptr, [] { return std::make_shared<Modul>(); }};
    return &opis;
}
