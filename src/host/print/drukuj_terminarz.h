#pragma once
// The printouts of the settlement lists, from plain rows the lists give:
//   DrukujRozliczenieTerminarz: a payment schedule, the rows under its filter in its order, in
//   złoty, with the totals and the overdue part of them;
//   DrukujRozliczenieZestawienieNaleznosci: a statement of receivables or payables, one row per
//   contractor and currency, with a total per currency (amounts of two currencies are never
//   added). Both go to the preview (or to a PDF file when previews go to a directory).

#include <string>
#include <vector>

#include "host/values/data.h"
#include "host/values/liczba.h"

class Wydruk;

struct WierszTerminarzaDoDruku {
    std::string numer{};
    std::string kontrahent{};
    Data data{};
    Data termin{};
    int zwloka = 0;   // days past the due date
    Liczba wartosc{};
    Liczba zaplacono{};
    Liczba pozostalo{};
    std::string forma{};
};

struct TerminarzDoDruku {
    std::string tytul{};   // "Terminarz należności"
    std::string filtr{};   // the filter in force, as a reader sees it; empty for none
    std::vector<WierszTerminarzaDoDruku> wiersze{};
};

struct WierszZestawieniaDoDruku {
    std::string kontrahent{};
    std::string waluta{};   // "" for the home currency
    Liczba wartosc{};
    Liczba zaplacono{};
    Liczba pozostalo{};
};

struct ZestawienieDoDruku {
    std::string tytul{};
    std::string filtr{};
    std::vector<WierszZestawieniaDoDruku> wiersze{};
};

Wydruk WydrukTerminarza(const TerminarzDoDruku& terminarz);
Wydruk WydrukZestawienia(const ZestawienieDoDruku& zestawienie);

void DrukujRozliczenieTerminarz(const TerminarzDoDruku& terminarz);
void DrukujRozliczenieZestawienieNaleznosci(const ZestawienieDoDruku& zestawienie);
