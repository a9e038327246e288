/*
 * Lays out two list printouts, a payment schedule and a statement per contractor and currency, and
 * sends them to the preview. Each builder sets the title, filter and columns, then makes one pass
 * over the rows that both adds the row as text and sums its amounts. Total rows go in after the
 * last row, built from the numeric sums and not from the printed texts.
 */
#include "host/print/drukuj_terminarz.h"

#include <map>

#include "host/print/wydruk.h"
#include "host/values/tekst.h"

namespace {

std::string kwota(const Liczba& l)
{
    return l.polski(2);
}

// A code that is blank after trimming counts as PLN, so such rows and rows marked "PLN" fall into
// one total.
std::string waluta(const std::string& kod)
{
    return Przytnij(kod).empty() ? std::string("PLN") : Przytnij(kod);
}

}   // namespace

Wydruk WydrukTerminarza(const TerminarzDoDruku& t)
{
    Wydruk w(t.tytul);
    w.filtr = t.filtr;
    w.poziomo = true;
    w.kolumny = {{"Numer\rdokumentu", 18},
                 {"Kontrahent", 34, false, Zawijanie::Tak},
                 {"Data\rdokumentu", 11},
                 {"Termin\rpłatności", 11},
                 {"Zwłoka\rw dniach", 8, true},
                 {"Wartość\rdokumentu", 14, true},
                 {"Dotychczas\rzapłacono", 14, true},
                 {"Pozostało do\rzapłaty", 14, true},
                 {"Forma\rpłatności", 12, false, Zawijanie::Tak}};
    Liczba wartosc;
    Liczba zaplacono;
    Liczba pozostalo;
    Liczba przeterminowane;
    for (const auto& r : t.wiersze) {
        wartosc += r.wartosc;
        zaplacono += r.zaplacono;
        pozostalo += r.pozostalo;
        // The overdue sum is a part of pozostalo: rows with 100 left at 5 days late and 50 left at
        // 0 days give 150 and 100.
        if (r.zwloka > 0)
            przeterminowane += r.pozostalo;
        // Cells go in the order of kolumny. A delay of zero or less leaves its cell empty.
        w.dodajWiersz({r.numer, r.kontrahent, r.data.tekst(), r.termin.tekst(),
                       r.zwloka > 0 ? Liczba(r.zwloka).polski(0) : "", kwota(r.wartosc), kwota(r.zaplacono),
                       kwota(r.pozostalo), r.forma});
    }
    // The empty cells are needed: a total row's label spans them up to the next filled cell, here
    // the fifth column, and seven columns in the row below.
    w.dodajSume({"Razem (" + std::to_string(t.wiersze.size()) + " dok.)", "", "", "", "", kwota(wartosc),
                 kwota(zaplacono), kwota(pozostalo), ""});
    w.dodajSume({"W tym po terminie", "", "", "", "", "", "", kwota(przeterminowane), ""});
    return w;
}

Wydruk WydrukZestawienia(const ZestawienieDoDruku& z)
{
    Wydruk w(z.tytul);
    w.filtr = z.filtr;
    w.kolumny = {{"Kontrahent", 30, false, Zawijanie::Tak},
                 {"Waluta", 6},
                 {"Suma kwot\rdo zapłaty", 15, true},
                 {"Dotychczas\rzapłacono", 15, true},
                 {"Pozostało do\rzapłaty", 15, true}};
    struct Suma {
        Liczba wartosc, zaplacono, pozostalo;
    };
    // Keyed by currency code, so the totals come out sorted by code and not in row order.
    std::map<std::string, Suma> sumy;
    for (const auto& r : z.wiersze) {
        auto& s = sumy[waluta(r.waluta)];
        s.wartosc += r.wartosc;
        s.zaplacono += r.zaplacono;
        s.pozostalo += r.pozostalo;
        w.dodajWiersz({r.kontrahent, waluta(r.waluta), kwota(r.wartosc), kwota(r.zaplacono), kwota(r.pozostalo)});
    }
    // With no rows there is no currency to total, so one PLN row of zeros stands in.
    if (sumy.empty())
        w.dodajSume({"Razem", "PLN", kwota(Liczba()), kwota(Liczba()), kwota(Liczba())});
    for (const auto& [kod, s] : sumy)
        w.dodajSume({"Razem", kod, kwota(s.wartosc), kwota(s.zaplacono), kwota(s.pozostalo)});
    return w;
}

void DrukujRozliczenieTerminarz(const TerminarzDoDruku& terminarz)
{
    WydrukTerminarza(terminarz).podglad();
}

void DrukujRozliczenieZestawienieNaleznosci(const ZestawienieDoDruku& zestawienie)
{
    WydrukZestawienia(zestawienie).podglad();
}
