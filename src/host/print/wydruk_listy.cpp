/*
 * Turns a list window into a printout. The chosen list columns are first mapped to printed
 * columns, one symbol-and-number column becoming two, and that mapping then drives the heads, the
 * cells of every row and the total rows, so all of them must keep its length and order.
 * WydrukListy adds the list's rows first, then the total rows given, then the totals by currency.
 * DrukujListe takes that result, builds the same mapping again for its own total row and opens the
 * preview.
 */
#include "host/print/wydruk_listy.h"

#include <algorithm>

#include "host/values/tekst.h"
#include "host/windows/przegladarka.h"

namespace {

bool jest(const std::vector<std::size_t>& kolumny, std::size_t k)
{
    return std::find(kolumny.begin(), kolumny.end(), k) != kolumny.end();
}

// A printed column: the list's column it shows, whole or one part of a symbol and a number.
enum class Czesc { Calosc, Symbol, Numer };
struct KolumnaDruku {
    std::size_t lista;
    Czesc czesc = Czesc::Calosc;
};

// With opis.kolumny {0, 2} and symbolINumer {2} the result has three entries: column 0 whole,
// column 2 as symbol, column 2 as number. From here on an index into this vector is a printed
// column, and its field `lista` is the way back to the list's column.
std::vector<KolumnaDruku> kolumnyDruku(PrzegladarkaBazowa& lista, const OpisWydrukuListy& opis)
{
    std::vector<std::size_t> wybrane = opis.kolumny;
    if (wybrane.empty())
        for (std::size_t c = 0; c < lista.kolumny().size(); ++c)
            wybrane.push_back(c);
    std::vector<KolumnaDruku> k;
    for (std::size_t c : wybrane) {
        if (jest(opis.symbolINumer, c)) {
            k.push_back({c, Czesc::Symbol});
            k.push_back({c, Czesc::Numer});
        } else {
            k.push_back({c});
        }
    }
    return k;
}

// "KP     12/2026": the symbol before the first blank, or the number after the blanks.
std::string czesc(const std::string& tekst, Czesc c)
{
    if (c == Czesc::Calosc)
        return tekst;
    // Trimming first makes the first blank found the one after the symbol, not a leading one. "KP
    // 12/2026" has it at position 2, giving "KP" and "12/2026".
    const std::string t = Przytnij(tekst);
    const std::size_t odstep = t.find(' ');
    if (c == Czesc::Symbol)
        return t.substr(0, odstep);
    // A text with no blank counts wholly as the symbol and its number is empty. The test must come
    // before substr, which throws when it starts at npos.
    return odstep == std::string::npos ? std::string() : Przytnij(t.substr(odstep));
}

// A head's lines without the blanks that place them on screen.
std::string naglowekDruku(const std::string& naglowek)
{
    std::string n;
    std::size_t od = 0;
    // Cuts at each carriage return and trims the pieces: "  Data\r  wpisu" becomes "Data\rwpisu".
    // On the last piece cr is npos, so the length passed to substr is huge and is clipped to the
    // end of the text.
    for (std::size_t cr = naglowek.find('\r');; cr = naglowek.find('\r', od)) {
        n += (od == 0 ? "" : "\r") + Przytnij(naglowek.substr(od, cr - od));
        if (cr == std::string::npos)
            return n;
        od = cr + 1;
    }
}

// A total row for each currency of the rows, in the order the currencies first come, under the
// summed columns; the currency in its column, "PLN" for the home one.
void sumyWalut(Wydruk& w, PrzegladarkaBazowa& lista, const OpisWydrukuListy& opis,
               const std::vector<KolumnaDruku>& kolumny, std::size_t wierszy)
{
    // Only a column printed whole can be summed; the two halves of a symbol-and-number column are
    // passed over even if the column is listed in opis.sumowane.
    const auto sumowana = [&](const KolumnaDruku& k) {
        return k.czesc == Czesc::Calosc && jest(opis.sumowane, k.lista);
    };
    struct Suma {
        std::string waluta;
        std::vector<Liczba> kwoty;
    };
    std::vector<Suma> sumy;
    for (std::size_t r = 0; r < wierszy; ++r) {
        std::string waluta;
        if (opis.waluta)
            waluta = Przytnij(lista.tekstKomorki(r, *opis.waluta));
        if (waluta.empty())
            waluta = "PLN";
        auto s = std::find_if(sumy.begin(), sumy.end(), [&](const Suma& x) { return x.waluta == waluta; });
        // A currency met for the first time is added at the end, which keeps the order of first
        // appearance. The iterator is taken from insert because growing the vector may invalidate
        // the old one. The amounts have a slot for each printed column, so `i` below fits both
        // vectors.
        if (s == sumy.end())
            s = sumy.insert(sumy.end(), {waluta, std::vector<Liczba>(kolumny.size())});
        // Sums the cell's value, not its displayed text; a cell whose value is not a number adds
        // nothing.
        for (std::size_t i = 0; i < kolumny.size(); ++i)
            if (sumowana(kolumny[i]))
                if (const Wartosc v = lista.wartoscKomorki(r, kolumny[i].lista); v.typ() == Typ::Liczba)
                    s->kwoty[i] += v.liczba();
    }
    // With no rows to sum, one row of zeros in PLN is still printed.
    if (sumy.empty())
        sumy.push_back({"PLN", std::vector<Liczba>(kolumny.size())});
    for (const auto& s : sumy) {
        std::vector<std::string> komorki(kolumny.size());
        for (std::size_t i = 0; i < kolumny.size(); ++i) {
            if (sumowana(kolumny[i]))
                komorki[i] = s.kwoty[i].polski(lista.kolumny()[kolumny[i].lista].miejsca);
            else if (opis.waluta && kolumny[i].lista == *opis.waluta && kolumny[i].czesc == Czesc::Calosc)
                komorki[i] = s.waluta;
        }
        // front() needs at least one printed column, which WydrukListy checks before calling. The
        // word goes in only when the first cell is empty, so an amount or currency there is kept.
        komorki.front() = komorki.front().empty() ? "Razem" : komorki.front();
        w.dodajSume(std::move(komorki));
    }
}

}   // namespace

Wydruk WydrukListy(PrzegladarkaBazowa& lista, const OpisWydrukuListy& opis)
{
    Wydruk w(opis.tytul);
    w.akapity = opis.akapity;
    w.filtr = opis.filtr;
    const std::vector<KolumnaDruku> kolumny = kolumnyDruku(lista, opis);
    int szerokosc = 0;
    for (const auto& d : kolumny) {
        // at() throws for an index the list does not have, so the plain [] used later in sumyWalut
        // works on indexes already checked here.
        const auto& k = lista.kolumny().at(d.lista);
        const bool zawijana = d.czesc == Czesc::Calosc && jest(opis.zawijane, d.lista);
        const Zawijanie zawijanie = zawijana ? Zawijanie::Tak : Zawijanie::Nie;
        switch (d.czesc) {
        case Czesc::Calosc:
            w.kolumny.push_back({naglowekDruku(k.naglowek), k.szerokosc, k.typ == Typ::Liczba, zawijanie});
            break;
        // The symbol in a narrow column of its own and the number right-aligned, so that the
        // numbers line up whatever the width of the symbol before them.
        case Czesc::Symbol:
            w.kolumny.push_back({"", SzerokoscSymbolu, false, zawijanie});
            break;
        case Czesc::Numer:
            // The two parts share the list column's width: 14 gives 3 and 11. A column of 3 or
            // less still gets a number part of width 1.
            w.kolumny.push_back(
                {naglowekDruku(k.naglowek), std::max(1, k.szerokosc - SzerokoscSymbolu), true, zawijanie});
            break;
        }
        szerokosc += w.kolumny.back().szerokosc;
    }
    w.poziomo = szerokosc > 110;
    const std::size_t n = lista.liczbaWierszy();
    for (std::size_t r = 0; r < n; ++r) {
        std::vector<std::string> komorki;
        komorki.reserve(kolumny.size());
        for (const auto& d : kolumny)
            komorki.push_back(czesc(lista.tekstKomorki(r, d.lista), d.czesc));
        // Written as r + 1 == n so that nothing is subtracted from an unsigned count.
        if (opis.ostatniWierszSumy && r + 1 == n)
            w.dodajSume(std::move(komorki));
        else
            w.dodajWiersz(std::move(komorki));
    }
    for (auto suma : opis.sumyPrzed)
        w.dodajSume(std::move(suma));
    // The list's own total row is left out of the sums, otherwise its amounts would be counted
    // twice. The test n > 0 keeps n - 1 from wrapping round on an empty list.
    if (!opis.sumowane.empty() && !kolumny.empty())
        sumyWalut(w, lista, opis, kolumny, opis.ostatniWierszSumy && n > 0 ? n - 1 : n);
    return w;
}

void DrukujListe(PrzegladarkaBazowa& lista, const OpisWydrukuListy& opis)
{
    Wydruk w = WydrukListy(lista, opis);
    const std::vector<KolumnaDruku> kolumny = kolumnyDruku(lista, opis);
    bool sumy = false;
    std::vector<std::string> suma;
    for (std::size_t i = 0; i < kolumny.size(); ++i) {
        // Here the list column's own flag decides what is summed, not opis.sumowane, which
        // WydrukListy has already dealt with. If no column has the flag, no row is added.
        const bool sumowana = kolumny[i].czesc == Czesc::Calosc && lista.kolumny()[kolumny[i].lista].sumowana;
        sumy = sumy || sumowana;
        suma.push_back(sumowana ? lista.sumaKolumny(kolumny[i].lista) : std::string(i == 0 ? "Razem" : ""));
    }
    if (sumy)
        w.dodajSume(std::move(suma));
    w.podglad();
}
