#pragma once
// OkresyOdsetek: the late-payment interest of one receivable, as periods. A plain function of
// plain rows, free of tables and windows, so that every rule of the reckoning reads here.
//
// The dated events of a document are its receivable rows' start days, its payments, the
// changes of the statutory rate and the end after the as-of date. Walked in date order, every
// stretch between two events during which interest has started and something is still owed
// becomes one period, with the amount, the rate and the days constant within it:
//   interest = amount × days × rate / (365 × 100), rounded once to the grosz;
// the divisor is 365 in a leap year too. Interest starts the day after the due date (or, under
// the working-day rule, on the first working day from then on). A payment still bears interest
// on the day it was made. The as-of date is the last day that bears interest.
//
// What is outstanding is kept in the document's currency, in which it is paid, and is rounded to
// the grosz after each payment. A period's amount is that figure in złoty at the document's rate,
// rounded to the grosz by the conversion, and its interest is reckoned on the złoty amount.

#include <string>
#include <vector>

#include "host/values/data.h"
#include "host/values/liczba.h"

// One row of the interest-rate table: the annual rate in percent in force from `data` on.
struct StawkaOdsetek {
    Data data;
    Liczba stawka;
};

// One receivable row of the document: its settlement value in the document's currency and its
// due date (the empty date for none: such a row bears no interest).
struct NaleznoscDokumentu {
    Liczba wartosc;
    Data termin;
};

// One payment of the document: its day and amount, in the document's currency.
struct WplataDokumentu {
    Data data;
    Liczba kwota;
};

// What the walk needs of one document. A home-currency document has an empty or home
// currency code; its amounts are złoty already.
struct DokumentOdsetek {
    std::vector<NaleznoscDokumentu> naleznosci;
    std::vector<WplataDokumentu> wplaty;
    std::string waluta;
    Liczba kurs;   // złoty per unit of `waluta`; 0 leaves the amount unconverted
};

// One interest period, both ends included. `kwota` is what was outstanding, in złoty.
struct OkresOdsetek {
    Data od;
    Data do_;
    int dni = 0;
    Liczba kwota;
    Liczba stawka;
    Liczba odsetki;
    friend bool operator==(const OkresOdsetek&, const OkresOdsetek&) = default;
};

// The interest of one period: the one place where interest is rounded.
Liczba OdsetkiOkresu(const Liczba& kwota, int dni, const Liczba& stawka);

// The periods of `dokument` up to and including `naDzien`, in date order. With `odDniaRoboczego`
// interest starts on DzienRoboczy of the day after each due date. `stawki` in the table's
// order: of two rates of the same day the later one applies.
std::vector<OkresOdsetek> OkresyOdsetek(const DokumentOdsetek& dokument, const std::vector<StawkaOdsetek>& stawki,
                                        const Data& naDzien, bool odDniaRoboczego);
