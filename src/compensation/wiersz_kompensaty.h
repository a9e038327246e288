#pragma once
// WierszKompensaty: one open document in a compensation's lists, and the two lists themselves.
//
// A ledger row comes from a journal record (DZIENNIK posted, WPISY entered) and carries the
// document's figures in its own currency, because posting writes its amount into the payment's
// KWOTA and the row's WARTOSC_Z, both in that currency. A correction (a negative gross value)
// goes to the other list with sign -1, so that both of its figures show positive there. A stock
// row comes from an unposted sales document; its figures are converted to złoty once, at the
// document's rate, and it can be neither matched nor posted until the document is posted.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/tables/obszar.h"
#include "host/values/data.h"
#include "host/values/liczba.h"
#include "host/values/rok.h"

struct WierszKompensaty {
    std::string numerDok;
    Liczba rozlicz;     // what this compensation settles, as the column "Rozlicz" shows it
    Liczba zaplacono;   // paid so far, with the row's sign
    Liczba wartosc;     // settlement value, with the row's sign
    Data dataDok;
    Data terminP;
    std::string nazwaSkr;
    std::optional<Rok> rok;   // the ledger document's year; none for a stock, stored or empty row
    int znak = 1;             // the sign of the document's value: the payment is rozlicz * znak
    std::string waluta;       // the document's currency, "" for the home currency

    // "Do rozliczenia": what was outstanding when the row was built.
    Liczba doRozliczenia() const { return wartosc - zaplacono; }
    // What the row settles goes towards what is outstanding: of its sign (or 0), never of the
    // other, which would unpay the document.
    bool kwotaWStroneReszty() const { return rozlicz.zero() || rozlicz.znak() == doRozliczenia().znak(); }
    // The stand-in row of a list without documents.
    bool pusty() const { return numerDok.empty(); }
    // Only a ledger row can take an amount and be posted.
    bool ksiegowy() const { return rok.has_value(); }
};

struct ListyKompensaty {
    std::vector<WierszKompensaty> naleznosci;
    std::vector<WierszKompensaty> zobowiazania;
};

// The row of the current journal record, read in the year `rok` of its table.
WierszKompensaty utworzWierszTabeli(const ObszarRoboczy& rekord, Rok rok, int znak = 1);
// The row of the current unposted stock document.
WierszKompensaty utworzWierszTabeliZDokumentuMagazynowego(const ObszarRoboczy& rekord);
WierszKompensaty utworzPustyWierszTabeli();
// The row of the current stored line of a compensation made with the contractor `nazwaSkr`.
WierszKompensaty utworzWierszTabeliZBazyDanych(const ObszarRoboczy& linia, const std::string& nazwaSkr);

// The contractor's open documents of every year: the ledger rows by the sign rules, the
// unposted sales stock documents among the receivables (but for one whose key is a receivable
// of the journal in its year: that document is listed once, by its journal rows); each list
// sorted by due date (an empty due date first) and never empty.
ListyKompensaty wczytajOtwarteDokumenty(std::string_view nazwaSkr);
// Gives an empty list its empty row and sorts it by due date.
void uporzadkuj(std::vector<WierszKompensaty>& lista);

Liczba sumaRozliczen(const std::vector<WierszKompensaty>& lista);
// The currencies of the rows that carry an amount, each once, in the order met; the home
// currency as "".
std::vector<std::string> walutyRozliczen(const ListyKompensaty& listy);
// "PLN" for the home currency, else the code.
std::string nazwaWaluty(std::string_view kod);
