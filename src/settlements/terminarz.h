#pragma once
// Terminarz: the base of the two payment schedules, the receivables schedule and the payables
// schedule. It owns what they share: the temporary table TERMIND filled from the settlement
// functions' schedule rows (one per open document of any year, its columns in złoty, settled
// told in the document's currency) with each contractor's sales representative; the
// seven-condition filter, kept across every refill;
// and the actions on the current row: payment through the payment window, after which the
// row is read again and goes when the document is settled; the transfer order preset from the
// row; the contractor card; the source document; search; print; and settle-all of every row the
// filter shows, in one transaction, followed by a refill. When the storage shows that nothing but
// settle-all itself wrote since the last fill, the refill takes the rows of the documents it
// settled out of that fill's rows instead of reading every year again: the same rows, as a full
// fill would read them.
//
// With no current row (an empty list, or a filter that lets none through) the row actions do
// nothing and say nothing; search and print open all the same.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/klasa.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/klucz_dokumentu.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/ledger/wiersze_terminarza.h"
#include "host/windows/plan.h"

// A button of a schedule's frame.
struct PrzyciskTerminarza {
    std::string podpis;
    int ikona = 0;
    std::string pomoc;
    Klawisz klawisz = Klawisz::Brak;
    std::function<void()> akcja;
    Przycisk** zachowaj = nullptr;   // where the window keeps the button, for a popup at it
};

// What makes a schedule the receivables or the payables one.
struct OpisTerminarza {
    std::string tytul;
    int numer = 0;   // the plan window's identifier
    TypRozrachunku rozlTyp = TypRozrachunku::Naleznosc;
    int rejestr = 1;   // the register the transaction column names the type in
    int przyciskowWRzedzie = 6;
};

class Terminarz : public Plan {
public:
    Terminarz();

    // Fills TERMIND anew; the filter stays. `odswiezListe` false leaves the browser unasked
    // (the first fill, right after the browser was made).
    Terminarz& przygotuj(bool odswiezListe = true);
    // Reads the row of record `rekord` again after a payment or a transfer: its paid amount,
    // or the row goes when the document is settled.
    Terminarz& odswiez(std::int64_t rekord);
    Terminarz& zaplata();
    Terminarz& przelew();
    Terminarz& inne();
    Terminarz& rozlicz();
    Terminarz& wizytowka();
    Terminarz& szukaj();
    void drukuj() override;
    void wyszukajDokument();
    std::string naPodstawieDokumentow() const;

    TypRozrachunku rozlTyp() const { return nRozlTyp; }
    // The current row stands on a document (not at the end of the list).
    bool naWierszu();
    // The current row's document key.
    KluczDokumentu kluczWiersza();

protected:
    // Makes the window: the plan, the browser over TERMIND, the columns, the buttons given
    // (in their order) and the first fill. False when the plan window does not open.
    bool init(Okno* rodzic, const OpisTerminarza& opis, const std::vector<PrzyciskTerminarza>& przyciski);
    // The buttons both schedules have, around the ones a schedule adds after "Wizytówka".
    std::vector<PrzyciskTerminarza> przyciskiPrzed();
    std::vector<PrzyciskTerminarza> przyciskiPo();

    TypRozrachunku nRozlTyp = TypRozrachunku::Naleznosc;
    Przycisk* oInne = nullptr;

private:
    std::string przedstawicielHandlowy(const std::string& nazwaSkr);
    void wczytajPrzedstawicieli();
    void dopisz(const WierszTerminarza& w);
    // The fill's common course around the rows `wiersze` gives.
    Terminarz& wypelnij(bool odswiezListe, const std::function<WierszeTerminarza::Wiersze()>& wiersze);
    // The representative memo of the last fill: contractor short name to code, read from the
    // contractor register once per fill.
    std::unordered_map<std::string, std::string> aPrzedstawicielHandlowy;
    // The rows of the last fill, kept for the refill after settle-all.
    WierszeTerminarza wiersze_{TypRozrachunku::Naleznosc};
};

ROZ_EKSPORT const OpisKlasy* TERMINARZ();
