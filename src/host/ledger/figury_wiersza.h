#pragma once
// FiguryWiersza: the settlement figures that one row carries in its own fields, read without
// a query. A journal row (DZIENNIK, WPISY and their copies) holds its value in WARTOSC_R (a
// home-currency row imported without it, in BRUTTO); a stock document in WARTOSC_F; any other
// row (a list's temporary row) in BRUTTO. The paid amount is WARTOSC_Z throughout. Internal to
// the ledger.

#include <string>
#include <vector>

#include "host/ledger/kwota.h"
#include "host/tables/obszar.h"
#include "host/values/data.h"
#include "host/values/liczba.h"

struct FiguryWiersza {
    Liczba wartosc;     // settlement value, in the document's currency
    Liczba zaplacono;   // paid so far, in the document's currency
    std::string waluta;
    Liczba kurs;
    bool maKurs = false;   // the row carries KURS: journal rows and stock documents
    Data termin;           // due date, the empty date when none

    Liczba doZaplaty() const { return wartosc - zaplacono; }
    Kwota wartoscKwota() const { return Kwota(wartosc, waluta); }
    Kwota zaplaconoKwota() const { return Kwota(zaplacono, waluta); }
    bool rozliczony() const { return wartosc == zaplacono; }
    // The direction of the value decides, so an unpaid correction of -100 is underpaid; a
    // value of 0 counts as an ordinary document.
    bool niedoplata() const;
    bool nadplata() const;
    // Underpaid with the due date behind today.
    bool poTerminie() const;

    static FiguryWiersza z(const ObszarRoboczy& rekord);
    // The value and the paid amount alone, with the currency the value's rule asks for; the
    // rate and the due date are left unread (FunkcjeRozliczenia::polaKwot()).
    static FiguryWiersza kwoty(const ObszarRoboczy& rekord);
    class Uklad;
};

// Where the fields lie in the rows of one table: found once when a filter text is compiled,
// then applied to each row the filter sees.
class FiguryWiersza::Uklad {
public:
    explicit Uklad(const OpisTabeli& opis);
    FiguryWiersza figury(const Wiersz& wiersz) const;

private:
    std::vector<int> kolumny_;   // field id -> column, -1 when the table lacks it
};
