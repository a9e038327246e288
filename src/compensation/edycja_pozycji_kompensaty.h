#pragma once
// EdycjaPozycjiKompensaty: the dialog in which the user sets how much of one listed document a
// compensation settles. It shows the document's figures and takes the amount, which may not
// exceed, in absolute value, what is still outstanding, nor be of the other sign. A confirmed change goes into that
// very row of the list, and then bOnZapiszZmiany runs; nothing else changes the row. It opens nothing for the empty
// row, and refuses a stock-document row, which cannot be posted.

#include <functional>
#include <memory>

#include "compensation/wiersz_kompensaty.h"
#include "host/windows/okno_modalne.h"
#include "host/windows/pola.h"

class EdycjaPozycjiKompensaty : public OknoModalne {
public:
    // Shows the dialog for the row and returns at once; the object is returned also when no
    // dialog opened (otwarte() false).
    static std::shared_ptr<EdycjaPozycjiKompensaty> nowy(WierszKompensaty& wiersz, Okno* rodzic = nullptr);
    bool otwarte() const { return utworzone() && !zamkniete(); }

    // Runs after a confirmed change, once the dialog is closed.
    std::function<void()> bOnZapiszZmiany;

    void zapiszZmiany();
    void anuluj() override;

    struct Pola {
        PoleTekstowe* numer = nullptr;
        PoleZlotowki* rozlicz = nullptr;
        PoleZlotowki* pozostalo = nullptr;
        PoleZlotowki* wartosc = nullptr;
        PoleDaty* data = nullptr;
        PoleDaty* termin = nullptr;
    };
    Pola Pole;

    explicit EdycjaPozycjiKompensaty(WierszKompensaty& wiersz) : aRow(wiersz) {}

private:
    void init(Okno* rodzic);
    WierszKompensaty& aRow;
};

ROZ_EKSPORT const OpisKlasy* EDYCJAPOZYCJIKOMPENSATY();
