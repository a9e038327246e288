#pragma once
// PrzegladarkaRozrachunkow: the settlement browser, a pane of one row per settled document
// (wiersze_rozrachunkow.h) over its temporary table RozliczK, with the check box "Tylko
// niezapłacone" under it, remembered in the option RozrachunkiPokazTylkoNiezaplacone. It
// lists all contractors, or the one it is given, without a total row. The one-contractor
// subclasses add the total row, last under every order and filter, and the row colours; the
// detailed one the delay and payment-date columns.
//
// The rows are a snapshot, built again by aktualizuj for another contractor, when forced, and
// when the box is toggled. The total row holds the rows listed, not the documents the box hides.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/pozycja_w_porzadku.h"
#include "host/klasa.h"
#include "host/tables/obszar.h"
#include "host/windows/geometria.h"

class ObszarRysowania;
class PoleZaznaczenia;
class ProstaPrzegladarka;

class PrzegladarkaRozrachunkow {
public:
    // The whole component's place; without a size the browser takes its own.
    PrzegladarkaRozrachunkow(ObszarRysowania& obszar, Pozycja pozycja, std::optional<Rozmiar> rozmiar = std::nullopt);
    virtual ~PrzegladarkaRozrachunkow() = default;
    PrzegladarkaRozrachunkow(const PrzegladarkaRozrachunkow&) = delete;
    PrzegladarkaRozrachunkow& operator=(const PrzegladarkaRozrachunkow&) = delete;

    // Rebuilds the rows of that contractor when it is not the one shown, or when forced.
    PrzegladarkaRozrachunkow& aktualizuj(const std::string& kontrahent, bool wymus = false);

    void show();
    void hide();
    Rozmiar currentSize() const;
    void setSize(Rozmiar rozmiar);
    void setPosAndSize(Pozycja pozycja, Rozmiar rozmiar);

    // The accounting year's documents only; set before the first aktualizuj.
    bool tylkoObecnyRok = false;
    // Runs after every rebuild of the rows, whatever asked for it (the owner, or the box): an
    // owner that filters the rows recomputes its total row here, before the list is seen.
    std::function<void()> poPrzebudowie;

    ProstaPrzegladarka& przegladarka() { return *przegladarka_; }
    ObszarRoboczy& WorkSpace();
    PoleZaznaczenia& tylkoNieZaplacone() { return *oTylkoNieZaplacone_; }
    const std::string& obecnyKontrahent() const { return obecnyKontrahent_; }
    bool pojedynczyKontrahent() const { return lPojedynczyKontrahent_; }

protected:
    struct Tryb {
        bool pojedynczyKontrahent = false;
        bool pokazujOpoznienie = false;
    };
    PrzegladarkaRozrachunkow(ObszarRysowania& obszar, Pozycja pozycja, std::optional<Rozmiar> rozmiar, Tryb tryb);

private:
    void dodajKolumny();
    void zapiszWiersze(const struct Rozrachunki& r);

    const bool lPojedynczyKontrahent_;
    const bool pokazujOpoznienie_;
    std::string obecnyKontrahent_;
    ProstaPrzegladarka* przegladarka_ = nullptr;
    PoleZaznaczenia* oTylkoNieZaplacone_ = nullptr;
    std::unique_ptr<PozycjaWPorzadku> lp_;
    std::int64_t rekordSumy_ = 0;
};

ROZ_EKSPORT const OpisKlasy* PRZEGLADARKAROZRACHUNKOW();
