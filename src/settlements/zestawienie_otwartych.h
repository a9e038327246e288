#pragma once
// ZestawienieOtwartych: the base of the twin statements of receivables and of payables: one row
// per contractor and currency with the sum of the open documents' values, what was paid on them
// and what remains, in that currency (the home currency keyed by an empty code and shown
// "PLN"). Built once when the window opens, under a wait window; filtered by the remainder,
// searched by contractor, printed, and the contractor card of the current row. It writes
// nothing but its own temporary table ZDLUZN.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/klasa.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/windows/plan.h"

struct OpisZestawienia {
    std::string tytul;
    int numer = 0;
    TypRozrachunku rozlTyp = TypRozrachunku::Naleznosc;
    std::string czekaj;              // the wait window's text
    int szerokoscKontrahenta = 30;   // of the "Kontrahent" column
    int porzadekWaluty = 0;          // the order a click on "Waluta" sorts by
};

class ZestawienieOtwartych : public Plan {
public:
    ZestawienieOtwartych();

    ZestawienieOtwartych& przygotuj();
    void drukuj() override;
    ZestawienieOtwartych& szukaj();
    void wizytowka();

protected:
    bool init(Okno* rodzic, OpisZestawienia opis);

private:
    OpisZestawienia opis_;
};
