#pragma once
// OknoZestawieniaKontrahenta: the base of the two windows that show one contractor's rows
// ending with a total row (the settlement history and the payment statement): the contractor
// above the list, read-only, with the contractor card beside it; the filter dialog built from
// the window's condition table; applying a filter, after which the total row is recomputed
// over the rows left visible (the total row itself always stays, last), as it is after any
// other change of the rows; and the printout of the list as it stands, its filter and its
// total included.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/wiersz_sumy.h"
#include "host/print/wydruk.h"
#include "host/windows/filtr_listy.h"
#include "host/windows/okno_modalne.h"

class ProstaPrzegladarka;

class OknoZestawieniaKontrahenta : public OknoModalne {
public:
    FiltrListy filtr;

    void ustawFiltr();
    void aktualizujFiltr(std::optional<std::vector<bool>> zaznacznik = std::nullopt,
                         std::optional<std::vector<Wartosc>> wartosci = std::nullopt);
    // The total row over the rows the filter in force leaves, the current row kept: after each
    // change of the rows, so that the total shown and printed is always theirs.
    void przeliczSume();
    // The printout as it would go to the preview.
    Wydruk wydruk();
    void drukuj();
    const std::string& kontrahent() const { return cKontrahent_; }
    ProstaPrzegladarka& lista() { return *lista_; }

    // The list is redrawn and takes the focus whenever the window gets it back.
    void setInputFocus() override;

protected:
    OknoZestawieniaKontrahenta(OpisFiltru opis, WierszSumy sumy);
    // The label and the contractor at height y of the drawing area.
    void utworzKontrahenta(std::string kontrahent, int y);
    void ustawListe(ProstaPrzegladarka& lista) { lista_ = &lista; }

private:
    std::string cKontrahent_;
    WierszSumy sumy_;
    ProstaPrzegladarka* lista_ = nullptr;
};
