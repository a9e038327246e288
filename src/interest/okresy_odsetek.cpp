#include "interest/okresy_odsetek.h"

#include <algorithm>

#include "host/ledger/kursy.h"
#include "host/values/dni_robocze.h"

namespace {

enum class Rodzaj { Koniec, Start, Wplata, Stawka };

struct Zdarzenie {
    Data data;
    Rodzaj rodzaj;
    Liczba wartosc;
};

// The day interest starts on for a row due on `termin`.
Data poczatekOdsetek(const Data& termin, bool odDniaRoboczego)
{
    const Data nastepny = termin + 1;
    return odDniaRoboczego ? DzienRoboczy(nastepny) : nastepny;
}

std::vector<Zdarzenie> zdarzenia(const DokumentOdsetek& dokument, const std::vector<StawkaOdsetek>& stawki,
                                 const Data& naDzien, bool odDniaRoboczego)
{
    std::vector<Zdarzenie> z;
    z.reserve(1 + dokument.naleznosci.size() + dokument.wplaty.size() + stawki.size());
    // The day after the as-of date ends the walk, so the as-of date itself still bears interest.
    z.push_back({naDzien + 1, Rodzaj::Koniec, {}});
    for (const auto& n : dokument.naleznosci)
        if (!n.termin.pusta())
            z.push_back({poczatekOdsetek(n.termin, odDniaRoboczego), Rodzaj::Start, n.wartosc});
    // What is paid on a day stops bearing interest from the next day.
    for (const auto& w : dokument.wplaty)
        z.push_back({w.data + 1, Rodzaj::Wplata, w.kwota});
    for (const auto& s : stawki)
        z.push_back({s.data, Rodzaj::Stawka, s.stawka});
    // Events of one day give the same periods in any order (the first of them closes the running
    // period, the others find it closed), except two rates of one day: the stable sort keeps them
    // in the table's order, so the later one applies.
    std::stable_sort(z.begin(), z.end(), [](const Zdarzenie& a, const Zdarzenie& b) { return a.data < b.data; });
    return z;
}

}   // namespace

Liczba OdsetkiOkresu(const Liczba& kwota, int dni, const Liczba& stawka)
{
    // The products are exact and there is a single division, so the figure is rounded only here.
    return Zaokraglij(kwota * Liczba(dni) * stawka / Liczba(365 * 100), 2);
}

std::vector<OkresOdsetek> OkresyOdsetek(const DokumentOdsetek& dokument, const std::vector<StawkaOdsetek>& stawki,
                                        const Data& naDzien, bool odDniaRoboczego)
{
    std::vector<OkresOdsetek> okresy;
    // What is outstanding, in the document's currency, in which its payments are made too. Each
    // receivable row joins it on its own start day; values are whole grosze, so for a document of
    // one row this is the same as starting from its value.
    Liczba kwota;
    Liczba stawka;
    bool naliczane = false;
    Data poprzednia;
    for (const auto& z : zdarzenia(dokument, stawki, naDzien, odDniaRoboczego)) {
        // Every event ends the running period: from the previous event to the day before this one.
        if (naliczane && kwota > 0 && z.data != poprzednia) {
            const int dni = z.data - poprzednia;
            // In złoty at the document's rate, so that the interest of a note adds up in one currency.
            const Liczba wZlotych = Kursy::przelicz(kwota, dokument.kurs, dokument.waluta);
            okresy.push_back({.od = poprzednia,
                              .do_ = z.data - 1,
                              .dni = dni,
                              .kwota = wZlotych,
                              .stawka = stawka,
                              .odsetki = OdsetkiOkresu(wZlotych, dni, stawka)});
        }
        switch (z.rodzaj) {
        case Rodzaj::Start:
            kwota += z.wartosc;
            naliczane = true;
            break;
        case Rodzaj::Wplata:
            kwota = Zaokraglij(kwota - z.wartosc, 2);
            break;
        case Rodzaj::Stawka:
            stawka = z.wartosc;
            break;
        case Rodzaj::Koniec:
            return okresy;
        }
        poprzednia = z.data;
    }
    return okresy;
}
