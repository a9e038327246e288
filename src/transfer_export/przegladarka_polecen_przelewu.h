#pragma once
// PrzegladarkaPolecenPrzelewu: the editable list of transfer rows in the payables export's
// dialog. One line per row: the contractor (read only, greyed), the amount, the title and the
// recipient's account, the last three edited in place and written straight into the rows the
// list is given, so every edit is the exporter's own. The cursor moves cell by cell: Tab and
// Shift+Tab walk across row ends; an editor opens on the current cell when the list gets the
// focus. Delete removes nothing itself: it presses the dialog's F8, whose button asks first.
//
// An amount takes at most ten digits before the decimal point and two after it, a minus sign
// allowed; a text at most 100 characters. Nothing else typed is tested here: the exporter's
// validation tests the rows on OK.

#include <cstddef>
#include <vector>

#include "host/windows/geometria.h"
#include "transfer_export/wiersz_przelewu.h"

class ObszarRysowania;
class Okno;
class Przegladarka;

class PrzegladarkaPolecenPrzelewu {
public:
    enum Kolumna : std::size_t { Kontrahent = 0, Kwota = 1, Tytul = 2, Rachunek = 3 };

    PrzegladarkaPolecenPrzelewu(ObszarRysowania& obszar, Pozycja pozycja, Rozmiar rozmiar,
                                std::vector<WierszPrzelewu>& aArray, Okno& dialog);

    // The current row (nPos, 0-based) and its cell.
    std::size_t nPos() const;
    void ustawNPos(std::size_t wiersz, std::size_t kolumna);
    WierszPrzelewu& wiersz();
    void refreshAll();
    void setInputFocus();
    void setSize(Rozmiar rozmiar);
    Przegladarka& lista() { return *lista_; }

private:
    std::vector<WierszPrzelewu>& aArray_;
    Przegladarka* lista_ = nullptr;
};
