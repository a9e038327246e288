#pragma once
// MODUL: the base of a module that the host loads. A module registers under its title.

#include <string>
#include <vector>

#include "host/klasa.h"

class Modul : public Obiekt {
public:
    ~Modul() override;
    void init(std::string tytul);
    const std::string& tytul() const { return tytul_; }

    // Titles of the modules registered so far, in the order of their init.
    static std::vector<std::string> zarejestrowane();

private:
    std::string tytul_;
};

const OpisKlasy* MODUL();
