#pragma once
// EdycjaKompensaty: the compensation document, which nets one contractor's open receivables
// against its open payables. A header (number with the accounting year, date, contractor), the
// receivables on the left and the payables on the right, each with its total "Razem do
// rozliczenia".
//
// New mode (number 0): choosing the contractor loads its open documents once and locks the
// field; the amounts come from the row editor or the automatic matching; "Rozlicz" posts and
// stores the compensation in one transaction, closes the window and offers the printout.
// Preview mode (a stored number): the stored document read-only, to print. What the window
// reckons (loading, matching, posting, storing) lives in the plain functions beside it.

#include <memory>
#include <string>

#include "compensation/wiersz_kompensaty.h"
#include "host/registers/pola_rejestrow.h"
#include "host/windows/kontrolka.h"
#include "host/windows/plan.h"
#include "host/windows/pola.h"

class EdycjaPozycjiKompensaty;

class EdycjaKompensaty : public Plan {
public:
    // Number 0 opens a new compensation; another number the preview of the stored one, or
    // nothing (nullptr) when none has it.
    static std::shared_ptr<EdycjaKompensaty> nowy(int numer = 0, Okno* rodzic = nullptr);

    // The contractor chosen: its open documents fill both lists, and it cannot change again.
    void zmianaKontrahenta();
    void oblicz();
    void edycjaNaleznosci();
    void edycjaZobowiazania();
    // The automatic matching, after the user agrees.
    void auto_();
    // Posts and stores; true when done (the window is then closed).
    bool rozlicz();
    // The numbering menu: first free or next free number.
    void menu();
    // Prints the compensation of the number field.
    void drukuj() override;
    static void drukuj(int numer);
    std::string pelenNumer() const;

    void setInputFocus() override;
    void drawingAreaResize(Rozmiar stary, Rozmiar nowy) override;
    // Esc and the close box: amounts set and not posted are asked about before they are lost.
    void anuluj() override;

    bool podglad() const { return podglad_; }
    const ListyKompensaty& listy() const { return listy_; }
    ListyKompensaty& listy() { return listy_; }

    ::Przegladarka* oNaleznosci = nullptr;
    ::Przegladarka* oZobowiazania = nullptr;
    PoleLiczby* oNumer = nullptr;
    PoleTekstowe* oRok = nullptr;
    PrzyciskPola* oPrzyciskNumeracji = nullptr;
    PoleDaty* oData = nullptr;
    PoleKlienta* oKontrahent = nullptr;
    PoleZlotowki* oNaleznosciRazem = nullptr;
    PoleZlotowki* oZobowiazaniaRazem = nullptr;

private:
    bool init(int numer, Okno* rodzic);
    void zbudujNaglowek();
    ::Przegladarka& zbudujListe(std::vector<WierszKompensaty>& lista);
    PanelSkalowany& zbudujStopke(PoleZlotowki*& razem);
    void wczytaj(int numer);
    // The contractor's open documents as they are now, with no amounts set.
    void wczytajPonownie();
    void edycja(::Przegladarka& przegladarka, std::vector<WierszKompensaty>& lista);
    void uloz();

    ListyKompensaty listy_;
    bool podglad_ = false;
    std::shared_ptr<EdycjaPozycjiKompensaty> edytor_;

    // The header's controls keep their place inside the header frame, which stays centred.
    struct MiejsceWNaglowku {
        Kontrolka* kontrolka;
        Pozycja pozycja;
    };
    std::vector<MiejsceWNaglowku> naglowek_;
    ::Ramka* oNaglowek = nullptr;
    Napis* oNaleznosciNaglowek = nullptr;
    Napis* oZobowiazaniaNaglowek = nullptr;
    PanelSkalowany* oNaleznosciStopka = nullptr;
    PanelSkalowany* oZobowiazaniaStopka = nullptr;
};

ROZ_EKSPORT const OpisKlasy* EDYCJAKOMPENSATY();
