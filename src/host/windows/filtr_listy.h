#pragma once
// FiltrListy: what a list window keeps of its filter: the two parallel arrays Zaznacznik (which
// conditions are ticked) and Filtr (their values, as the user entered them), made with the
// defaults of the list's condition table, and the filter text built from them: the start text
// and, in the table's order, the fragment of each ticked condition. A text value is made safe
// (BezpiecznyString) only inside the filter text; the kept value stays as entered, so applying
// the kept arrays again gives the same text every time.

#include <optional>
#include <string>
#include <vector>

#include "host/windows/warunek_filtru.h"

class FiltrListy {
public:
    // An empty table: no conditions, the text "(.T.)".
    explicit FiltrListy(OpisFiltru opis = {});

    const OpisFiltru& opis() const { return opis_; }

    std::vector<bool> Zaznacznik;
    std::vector<Wartosc> Filtr;

    // aktualizujFiltr's reckoning: keeps the given arrays (an omitted one: the kept one) and
    // returns the filter text. Arrays of another length than the table are an error.
    std::string aktualizuj(std::optional<std::vector<bool>> zaznacznik = std::nullopt,
                           std::optional<std::vector<Wartosc>> filtr = std::nullopt);
    // The text of the kept arrays.
    std::string tekst() const;
    // The ticked conditions as a reader sees them, for a printout: "Symbol: KW; Data od
    // 01-03-2026"; empty when nothing is ticked.
    std::string opisWarunkow() const;

private:
    OpisFiltru opis_;
};
