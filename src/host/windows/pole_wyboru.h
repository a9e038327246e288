#pragma once
// POLEWYBORU: a field that picks a value of a table's key, typed ahead: what the user types
// narrows the list of the table's values in that order, and a pick (or a value set by the
// program) is reported through itemSelected.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/windows/pole_edycji.h"

class PoleWyboru : public PoleEdycji {
public:
    std::string pobierzDana() const;
    void ustawDana(std::string_view wartosc);
    // setData: the same value set, reported to nobody; for a value that is only shown, whose
    // choice must not start what a choice starts.
    void setData(std::string_view wartosc);
    bool pusta() const override;
    bool poprawna(std::string& powod) const override;
    // Reads the table's values again.
    void odswiez();
    // The table's values, read when first needed.
    const std::vector<std::string>& wartosci() const;

    std::function<void()> itemSelected;
    // Whether a value that the table lacks may stay (false: it is refused).
    bool dowolnaWartosc = false;

protected:
    friend class ObszarRysowania;
    // The table, the field whose values are picked, the order by that field.
    PoleWyboru(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar, std::string tabela, std::string pole,
               int porzadek);

private:
    std::string tabela_;
    std::string pole_;
    int porzadek_;
    void zapewnijWartosci() const;
    std::vector<std::string> wartosci_;
    bool wczytane_ = false;
};
