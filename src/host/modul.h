#pragma once
// MODUL: the base of a module that the host loads, known by its title.

#include <string>

#include "host/klasa.h"

class Modul : public Obiekt {
public:
    void init(std::string tytul);
    const std::string& tytul() const { return tytul_; }

private:
    std::string tytul_;
};

const OpisKlasy* MODUL();
