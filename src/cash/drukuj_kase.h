#pragma once
// DrukujRozliczenieKPKW: one cash document as its form, a receipt (KP), a disbursement (KW) or
// an opening balance (BO), in the given number of copies, the amount in figures and in words,
// under the firm's stamp. It goes to the preview (or to a PDF file when previews go to a
// directory).

#include <string>

#include "host/values/data.h"
#include "host/values/liczba.h"

class Wydruk;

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

// Built, for tests and the preview alike. Fewer than one copy prints one.
Wydruk WydrukKPKW(const DokumentKasowyDoDruku& dokument, int egzemplarzy);

void DrukujRozliczenieKPKW(const DokumentKasowyDoDruku& dokument, int egzemplarzy);
