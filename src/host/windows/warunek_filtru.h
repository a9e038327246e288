#pragma once
// The table of a list's filter conditions, the data that the filter dialog "Wybierz filtr" and
// the filter text are built from. Each row is one condition: its check box, its value field, its
// default tick and value, and the fragment it adds to the filter text when ticked. A list gives
// its table, its start text, the dialog's size and the labels between the rows; the rest is
// FiltrListy and the list's filter dialog.
//
// A value is a Wartosc of the kind's type: the chosen item's number (1 for the first) for a
// drop-down, a Data for a date, a Liczba for a number, a text for the others.

#include <functional>
#include <string>
#include <vector>

#include "host/values/wartosc.h"
#include "host/windows/geometria.h"

enum class RodzajPolaFiltru {
    Wybor,            // a drop-down of fixed items
    Data,             // a date field
    Kontrahent,       // the contractor picker, its short name
    Tekst,            // a line of text
    Liczba,           // a whole number of `cyfry` digits
    Kwota,            // an amount in złoty, with a minus sign allowed; its fragment compares a field in złoty
    FormaPlatnosci,   // the payment-form picker, its name
    Przedstawiciel,   // the sales-representative picker, its code
};

// The fragment of a ticked condition, from its value (a text already made safe to stand
// between double quotes). It begins with ".AND." so that the text stays one conjunction.
using FragmentFiltru = std::function<std::string(const Wartosc& wartosc)>;

struct WarunekFiltru {
    std::string podpis{};   // the check box's caption
    Pozycja miejsce{};
    std::string pomoc{};
    RodzajPolaFiltru rodzaj = RodzajPolaFiltru::Tekst;
    Pozycja miejscePola{};
    Rozmiar rozmiarPola{};   // {}: the field's own; a drop-down's includes its open list
    std::string pomocPola{};
    std::vector<std::string> pozycje{};   // the items of a drop-down, in order
    int cyfry = 0;                        // a number's integer digits
    bool zaznaczony = false;              // the default tick
    Wartosc domyslna{};                   // the default value
    FragmentFiltru fragment{};
    Rozmiar rozmiarPodpisu{115, 20};
    std::string nazwa{};   // what a printout calls the condition; empty: the caption
};

struct NapisFiltru {
    Pozycja miejsce{};
    std::string tekst{};
};

struct OpisFiltru {
    // The text the filter starts with, built anew at each application ("(.T.)" when always true).
    std::function<std::string()> poczatek = [] { return std::string("(.T.)"); };
    Rozmiar rozmiar{340, 215};
    std::vector<WarunekFiltru> warunki{};
    std::vector<NapisFiltru> napisy{};
    Pozycja miejsceOK{65, 10};
    Pozycja miejsceAnuluj{175, 10};
};

// The fragments the lists share.
// ".AND.(FIELD->DATA>=CToD("DD-MM-YYYY"))" and "<=": both bounds inclusive; an empty date
// stands for the empty date, which comes before every day.
FragmentFiltru FragmentOdDaty(const std::string& pole);
FragmentFiltru FragmentDoDaty(const std::string& pole);
// ".AND.(AllTrim(FIELD->NAZWA_SKR)=="value")": the field trimmed, the value as it is.
FragmentFiltru FragmentPrzycietyRowny(const std::string& pole);
// ".AND.(FIELD->NAZWA_SKR=="ALFA    ")": the field exactly equal to the value padded with blanks
// to the field's width. A value whose safe form is longer than the width (quotes and
// backslashes take two characters there) is padded by what it stands for and never cut, so
// that the text stays whole and still names the value.
FragmentFiltru FragmentDopelnionyRowny(const std::string& pole, std::size_t szerokosc);
// ".AND.(VAL(Str(Date()-FIELD->TERMIN_P,5))>=30)" and "<=": the days from the date in the
// field to today, both bounds inclusive; a difference too wide for five characters counts as 0.
FragmentFiltru FragmentDniOd(const std::string& pole);
FragmentFiltru FragmentDniDo(const std::string& pole);
// ".AND.(POZOSTALO>=100.5)": a numeric field compared with an amount (the operator given),
// the amount as a plain number text.
FragmentFiltru FragmentPorownaniaKwoty(const std::string& pole, const std::string& operator_);
// ".AND.(SYMBOL=="KP")" for the chosen item of a drop-down; an item number outside the list
// adds nothing.
FragmentFiltru FragmentPozycji(const std::string& pole, std::vector<std::string> pozycje);
