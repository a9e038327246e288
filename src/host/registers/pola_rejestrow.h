#pragma once
// The fields of the host's registers, each a picker typed ahead over its register.

#include "host/registers/dokument_formy_zaplaty.h"
#include "host/windows/pole_wyboru.h"

class Przycisk;

// The key of the small button beside a window's contractor field: the contractor's card, or
// its accounts in the taxpayer list. Windows of one contractor leave it free for that.
inline constexpr Klawisz KlawiszKontrahenta = Klawisz::F7;

// The contractor by short name, the currency by code, the payment form
// by name, the sales representative by code, the booking account of the ledger by KONTO.
class PoleKlienta : public PoleWyboru {
public:
    // The chosen contractor's tax number and its country code ("" when none is chosen).
    std::string cNip() const;
    std::string cNipKod() const;
    // zWizytowka: the button right of the field that shows the card of the contractor chosen in
    // it, also pressed by KlawiszKontrahenta.
    Przycisk& zWizytowka();

private:
    friend class ObszarRysowania;
    PoleKlienta(ObszarImpl& o, Pozycja p, Rozmiar r = {}) : PoleWyboru(o, p, r, "KLIENT", "NAZWA_SKR", 1) {}
};
class PoleWaluty : public PoleWyboru {
    friend class ObszarRysowania;
    PoleWaluty(ObszarImpl& o, Pozycja p, Rozmiar r = {}) : PoleWyboru(o, p, r, "WALUTY", "WALUTA", 1)
    {
        dowolnaWartosc = true;   // the empty code is the home currency
    }
};
class PoleFormyZaplaty : public PoleWyboru {
public:
    // Of the chosen form: the document a payment in it makes (Brak for a form that is not in
    // the register), and whether choosing it pays the whole remainder.
    DokumentFormyZaplaty dokument() const;
    bool rozliczCalosc() const;

private:
    friend class ObszarRysowania;
    PoleFormyZaplaty(ObszarImpl& o, Pozycja p, Rozmiar r = {}) : PoleWyboru(o, p, r, "FZAPLATY", "NAZWA", 1) {}
};
class PolePrzedstawiciela : public PoleWyboru {
    friend class ObszarRysowania;
    PolePrzedstawiciela(ObszarImpl& o, Pozycja p, Rozmiar r = {})
        : PoleWyboru(o, p, r, "PRZEDSTAWICIELE", "PRZED_HAND", 1)
    {}
};
class PoleKontaKsiegowego : public PoleWyboru {
    friend class ObszarRysowania;
    PoleKontaKsiegowego(ObszarImpl& o, Pozycja p, Rozmiar r = {}) : PoleWyboru(o, p, r, "KONTA", "KONTO", 1) {}
};
