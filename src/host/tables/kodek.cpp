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

Wartosc wTypie(const OpisPola& pole, const Wartosc& w)
{
    if (w.typ() == pole.typ || (w.tekstowa() && (pole.typ == Typ::Tekst || pole.typ == Typ::Memo)))
        return w;
    throw BladMagazynu("Pole " + pole.nazwa + " nie przyjmuje wartości " + w.pokaz() + ".");
}

}   // namespace

Wartosc DopasujDoPola(const OpisPola& pole, const Wartosc& wejscie)
{
    Wartosc w = wTypie(pole, wejscie);
    switch (pole.typ) {
    case Typ::Tekst: {
        std::string t = PrzytnijPrawo(w.tekst());
        if (pole.szerokosc > 0 && DlugoscZnakow(t) > static_cast<std::size_t>(pole.szerokosc))
            t = PrzytnijPrawo(Obetnij(t, static_cast<std::size_t>(pole.szerokosc)));
        return {std::move(t)};
    }
    case Typ::Memo:
        return {PrzytnijPrawo(w.tekst())};
    case Typ::Liczba: {
        const Liczba n = w.liczba().zaokraglij(pole.miejsca);
        const int calkowite = pole.szerokosc - pole.miejsca;
        if (pole.szerokosc > 0 && n.bezwzgledna().mantysaWSkali(pole.miejsca) >= potega10(calkowite + pole.miejsca))
            throw BladMagazynu("Wartość " + n.polski(pole.miejsca, false) + " nie mieści się w polu " + pole.nazwa
                               + ".");
        return {n};
    }
    default:
        return w;
    }
}

ParametrSql ZakodujPole(const OpisPola& pole, const Wartosc& wejscie, Silnik silnik)
{
    const Wartosc w = DopasujDoPola(pole, wejscie);
    const bool pg = silnik == Silnik::PostgreSQL;
    switch (pole.typ) {
    case Typ::Tekst:
    case Typ::Memo:
        return w.tekst();
    case Typ::Liczba:
        if (pg)
            return w.liczba().tekst(pole.miejsca);
        return static_cast<std::int64_t>(w.liczba().mantysaWSkali(pole.miejsca));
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
