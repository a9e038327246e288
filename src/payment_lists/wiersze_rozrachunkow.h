#pragma once
// The settlement rows of one contractor or of all: one row per settled document (ROZL_TYP
// other than 0) of DZIENNIK, then of WPISY, over the accounting years, in the order the
// documents are first met. A document is its contractor, number and date, whatever table or
// year it is met in; its value and paid amount, in its currency, are asked once for each year
// it is met in and summed. The fields other than these come from the first record met.
//
// The totals are signed (receivables plus, payables minus, other types nothing) and in złoty:
// a foreign document with a rate counts its row's figures times its rate, rounded once to 2
// places, as the row itself converts. They count the documents listed, so that they stand for
// the rows above them: a document "Tylko niezapłacone" hides adds nothing.
//
// On request each row also carries the document's delay in paying and the date it was paid in
// full, as the settlement functions give them for its key in the year it was first met in.

#include <string>
#include <vector>

#include "host/ledger/typ_rozrachunku.h"
#include "host/values/data.h"
#include "host/values/liczba.h"

struct WierszRozrachunku {
    TypRozrachunku rozlTyp = TypRozrachunku::Brak;
    std::string numerDok;
    Data data;
    Data terminP;
    Liczba wartosc;
    Liczba zaplacono;
    std::string formaP;
    std::string nazwaSkr;
    int rok = 0;
    std::string waluta;
    Liczba kurs;
    int opoznienie = 0;   // with ParametryRozrachunkow::zOpoznieniem
    Data dataZaplaty{};
};

struct ParametryRozrachunkow {
    std::string kontrahent;   // empty or blanks: all contractors
    bool tylkoObecnyRok = false;
    bool tylkoNiezaplacone = false;
    bool zOpoznieniem = false;
};

struct Rozrachunki {
    std::vector<WierszRozrachunku> wiersze;   // without the documents hidden as paid
    Liczba sumaWartosci;                      // of these rows
    Liczba sumaZaplat;
};

Rozrachunki ZbudujRozrachunki(const ParametryRozrachunkow& parametry);
