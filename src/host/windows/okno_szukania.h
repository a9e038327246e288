#pragma once
// OKNOSZUKANIA: finds a row of a list by one of the given fields, what the user types being
// a part of the field's text (letter case and diacritics aside), and moves the list to it.

#include <memory>
#include <string>
#include <vector>

#include "host/windows/okno_modalne.h"

class ProstaPrzegladarka;
class PoleTekstowe;
class PoleZwijane;

class OknoSzukania : public OknoModalne {
public:
    static std::shared_ptr<OknoSzukania> nowe(std::vector<std::string> pola, const std::vector<std::string>& podpisy,
                                              ProstaPrzegladarka& lista, Okno* rodzic = nullptr);
    // Finds the next row from the current one down; false (and a notice) when there is none.
    bool szukaj();

private:
    std::vector<std::string> pola_;
    ProstaPrzegladarka* lista_ = nullptr;
    PoleZwijane* wedlug_ = nullptr;
    PoleTekstowe* tekst_ = nullptr;
};
