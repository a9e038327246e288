#pragma once
// The cash printouts, from plain rows that the cash register gives:
//   DrukujRozliczenieKasa: the cash register listing, the rows in force under the list's filter,
//   with the receipts and the disbursements of those rows between the balances of the period,
//   which the register gives: a balance never depends on which row is printed last;
//   DrukujRozliczenieKPKW: one cash document as its form, a receipt (KP), a disbursement (KW) or
//   an opening balance (BO), in the given number of copies, the amount in figures and in words.
// Both go to the preview (or to a PDF file when previews go to a directory).

#include <string>
#include <vector>

#include "host/values/data.h"
#include "host/values/liczba.h"

class Wydruk;

struct WierszKasyDoDruku {
    std::string numer{};   // "KP     12/2026": the symbol, blanks, the number
    std::string data{};    // "05-03-2026 09:30"
    Liczba kwota{};        // positive for KP and BO, negative for KW
    Liczba saldo{};        // the register's balance after the document
    std::string opis{};
    std::string numerDok{};
    std::string kontrahent{};
};

struct RozliczenieKasyDoDruku {
    std::string filtr{};   // the filter in force, as the user would read it; empty for none
    std::vector<WierszKasyDoDruku> wiersze{};
    Liczba saldoPoczatkowe{};   // the cash held before the period
    Liczba saldoKoncowe{};      // and after it
};

struct DokumentKasowyDoDruku {
    std::string symbol{};   // "KP", "KW" or "BO"
    std::string numer{};    // "KP 12/2026"
    Data data{};
    Liczba kwota{};             // as entered: positive for a receipt and a disbursement alike
    std::string kontrahent{};   // full name of the payer or the payee, or empty
    std::string adresKontrahenta{};
    std::string opis{};
    std::string numerDok{};   // the settled document the cash pays, or empty
    Data dataDok{};
};

// Built, for tests and the preview alike.
Wydruk WydrukRozliczeniaKasy(const RozliczenieKasyDoDruku& rozliczenie);
Wydruk WydrukKPKW(const DokumentKasowyDoDruku& dokument, int egzemplarzy);

void DrukujRozliczenieKasa(const RozliczenieKasyDoDruku& rozliczenie);
// Fewer than one copy prints one.
void DrukujRozliczenieKPKW(const DokumentKasowyDoDruku& dokument, int egzemplarzy);
