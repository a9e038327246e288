#include "host/tables/kodek.h"

#include "host/values/tekst.h"

namespace {

__int128 potega10(int n)
{
    __int128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

const Wartosc& wTypie(const OpisPola& pole, const Wartosc& w)
{
    if (w.typ() == pole.typ || (w.tekstowa() && (pole.typ == Typ::Tekst || pole.typ == Typ::Memo)))
        return w;
    throw BladMagazynu("Pole " + pole.nazwa + " nie przyjmuje wartości " + w.pokaz() + ".");
}

std::string_view bezOdstepowNaKoncu(std::string_view t)
{
    const auto koniec = t.find_last_not_of(' ');
    return koniec == std::string_view::npos ? std::string_view() : t.substr(0, koniec + 1);
}

// The part of a text that the field keeps: no trailing blanks, and no more characters than its
// width. Seen in place; the callers copy it once.
std::string_view tekstWPolu(const OpisPola& pole, std::string_view t)
{
    t = bezOdstepowNaKoncu(t);
    if (pole.typ == Typ::Memo || pole.szerokosc <= 0)
        return t;
    const auto szerokosc = static_cast<std::size_t>(pole.szerokosc);
    // A text of no more bytes than the width has no more characters either.
    if (t.size() > szerokosc && DlugoscZnakow(t) > szerokosc)
        t = bezOdstepowNaKoncu(t.substr(0, Obetnij(t, szerokosc).size()));
    return t;
}

Liczba liczbaWPolu(const OpisPola& pole, const Liczba& liczba)
{
    const Liczba n = liczba.zaokraglij(pole.miejsca);
    const int calkowite = pole.szerokosc - pole.miejsca;
    if (pole.szerokosc > 0 && n.bezwzgledna().mantysaWSkali(pole.miejsca) >= potega10(calkowite + pole.miejsca))
        throw BladMagazynu("Wartość " + n.polski(pole.miejsca, false) + " nie mieści się w polu " + pole.nazwa + ".");
    return n;
}

}   // namespace

Wartosc DopasujDoPola(const OpisPola& pole, const Wartosc& wejscie)
{
    const Wartosc& w = wTypie(pole, wejscie);
    switch (pole.typ) {
    case Typ::Tekst:
    case Typ::Memo:
        return {tekstWPolu(pole, w.tekst())};
    case Typ::Liczba:
        return {liczbaWPolu(pole, w.liczba())};
    default:
        return w;
    }
}

void DopasujDoPola(const OpisPola& pole, const Wartosc& wejscie, Wartosc& cel)
{
    const Wartosc& w = wTypie(pole, wejscie);
    switch (pole.typ) {
    case Typ::Tekst:
    case Typ::Memo:
        cel.ustawTekst(tekstWPolu(pole, w.tekst()));
        return;
    case Typ::Liczba:
        cel.ustawLiczbe(liczbaWPolu(pole, w.liczba()));
        return;
    default:
        cel = w;
        return;
    }
}

void DopasujTekst(const OpisPola& pole, std::string_view tekst, Wartosc& cel)
{
    cel.ustawTekst(tekstWPolu(pole, tekst));
}

ParametrSql ZakodujPole(const OpisPola& pole, const Wartosc& wejscie, Silnik silnik)
{
    const Wartosc& w = wTypie(pole, wejscie);
    const bool pg = silnik == Silnik::PostgreSQL;
    switch (pole.typ) {
    case Typ::Tekst:
    case Typ::Memo:
        return std::string(tekstWPolu(pole, w.tekst()));
    case Typ::Liczba: {
        const Liczba n = liczbaWPolu(pole, w.liczba());
        if (pg)
            return n.tekst(pole.miejsca);
        return static_cast<std::int64_t>(n.mantysaWSkali(pole.miejsca));
    }
    case Typ::Data:
        if (w.data().pusta())
            return std::string(pg ? "-infinity" : "");
        return w.data().iso();
    case Typ::Logiczna:
        if (pg)
            return std::string(w.logiczna() ? "t" : "f");
        return static_cast<std::int64_t>(w.logiczna() ? 1 : 0);
    }
    return std::string();
}

void OdkodujPole(const OpisPola& pole, const WierszSql& wiersz, int k, Silnik silnik, Wartosc& cel)
{
    const bool pg = silnik == Silnik::PostgreSQL;
    switch (pole.typ) {
    case Typ::Tekst:
    case Typ::Memo:
        cel.ustawTekst(wiersz.tekst(k));
        return;
    case Typ::Liczba:
        // SQLite columns are NOT NULL integers; PostgreSQL sends numeric as text.
        if (!pg)
            cel.ustawLiczbe(Liczba::zMantysy(wiersz.calkowita(k), pole.miejsca));
        else if (wiersz.pusta(k))
            cel.ustawLiczbe(Liczba());
        else
            cel.ustawLiczbe(Liczba::zTekstu(wiersz.tekst(k)));
        return;
    case Typ::Data: {
        const auto t = wiersz.tekst(k);
        if (t.size() == 10 && t[4] == '-' && t[7] == '-') {
            // The stored form, read without the general parser.
            auto cyfry = [&](std::size_t od, std::size_t ile) {
                int n = 0;
                for (std::size_t i = od; i < od + ile; ++i)
                    n = n * 10 + (t[i] - '0');
                return n;
            };
            cel.ustawDate(Data::sprobuj(cyfry(0, 4), cyfry(5, 2), cyfry(8, 2)).value_or(Data()));
        } else {
            cel.ustawDate(t.empty() || t == "-infinity" ? Data() : Data::zTekstu(t).value_or(Data()));
        }
        return;
    }
    case Typ::Logiczna:
        cel.ustawLogiczna(pg ? wiersz.tekst(k) == "t" : wiersz.calkowita(k) != 0);
        return;
    }
}
