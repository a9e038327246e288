/*
 * Converts field values to and from the form each SQL engine holds. Writing checks the value's
 * type first, then fits texts and numbers to the field, and only then picks the engine's form, so
 * what is stored equals what DopasujDoPola gives. Reading reverses the engine's form and relies on
 * the field having the same number of decimals as when it was written. No state is kept between
 * calls; the field description and the engine decide everything.
 */
#include "host/tables/kodek.h"

#include "host/values/tekst.h"

namespace {

// Zero or a negative `n` gives 1; 38 is the largest power that fits in the type.
__int128 potega10(int n)
{
    __int128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Nothing is converted: a number is refused by a text field. Once this has passed, callers read
// the value by the field's type without asking again.
void sprawdzTyp(const OpisPola& pole, const Wartosc& w)
{
    if (w.typ() == pole.typ || (w.tekstowa() && (pole.typ == Typ::Tekst || pole.typ == Typ::Memo)))
        return;
    throw BladMagazynu("Pole " + pole.nazwa + " nie przyjmuje wartości " + w.pokaz() + ".");
}

// A text that is stored as it is: no trailing blank, and no more characters than the field has.
// Most are, so they are copied once and never cut; the byte count bounds the character count.
bool tekstPasuje(const OpisPola& pole, std::string_view t)
{
    if (!t.empty() && t.back() == ' ')
        return false;
    // With a width of 5, "żółw" has 7 bytes, so its characters are counted, and the 4 fit. A memo,
    // or a width of zero or less, has no limit.
    return pole.typ != Typ::Tekst || pole.szerokosc <= 0 || t.size() <= static_cast<std::size_t>(pole.szerokosc)
           || DlugoscZnakow(t) <= static_cast<std::size_t>(pole.szerokosc);
}

std::string dopasowanyTekst(const OpisPola& pole, std::string_view tekst)
{
    if (tekstPasuje(pole, tekst))
        return std::string(tekst);
    std::string t = PrzytnijPrawo(tekst);
    // The cut can leave a new blank at the end, hence the second trim: "abc def" at width 4
    // becomes "abc " and then "abc".
    if (pole.typ == Typ::Tekst && pole.szerokosc > 0 && DlugoscZnakow(t) > static_cast<std::size_t>(pole.szerokosc))
        t = PrzytnijPrawo(Obetnij(t, static_cast<std::size_t>(pole.szerokosc)));
    return t;
}

// Rounding comes before the width check because it can add a digit. With width 5 and 2 decimals
// the limit is 100000 hundredths: 999.99 gives 99999 and fits, while 999.996 rounds to 1000.00 and
// is refused. Neither the sign nor the decimal point counts towards the width.
Liczba dopasowanaLiczba(const OpisPola& pole, const Liczba& liczba)
{
    const Liczba n = liczba.zaokraglij(pole.miejsca);
    const int calkowite = pole.szerokosc - pole.miejsca;
    if (pole.szerokosc > 0 && n.bezwzgledna().mantysaWSkali(pole.miejsca) >= potega10(calkowite + pole.miejsca))
        throw BladMagazynu("Wartość " + n.polski(pole.miejsca, false) + " nie mieści się w polu " + pole.nazwa + ".");
    return n;
}

}   // namespace

// When the value is refused, the exception comes before any assignment, so `w` keeps what it held.
void DopasujWMiejscu(const OpisPola& pole, Wartosc& w)
{
    sprawdzTyp(pole, w);
    switch (pole.typ) {
    case Typ::Tekst:
    case Typ::Memo:
        // The value is a text of the field's own type, whatever text it came as.
        if (w.typ() != Typ::Tekst || !tekstPasuje(pole, w.tekst()))
            w = Wartosc(dopasowanyTekst(pole, w.tekst()));
        return;
    case Typ::Liczba:
        w = Wartosc(dopasowanaLiczba(pole, w.liczba()));
        return;
    default:
        return;
    }
}

Wartosc DopasujDoPola(const OpisPola& pole, const Wartosc& wejscie)
{
    sprawdzTyp(pole, wejscie);
    switch (pole.typ) {
    case Typ::Tekst:
    case Typ::Memo:
        return {dopasowanyTekst(pole, wejscie.tekst())};
    case Typ::Liczba:
        return {dopasowanaLiczba(pole, wejscie.liczba())};
    default:
        return wejscie;
    }
}

void ZakodujPole(const OpisPola& pole, const Wartosc& wejscie, Silnik silnik, ParametrSql& cel)
{
    sprawdzTyp(pole, wejscie);
    const bool pg = silnik == Silnik::PostgreSQL;
    // Assigning to a string already held keeps its buffer, which saves an allocation per row when
    // one parameter is reused.
    const auto tekst = [&cel](std::string_view t) {
        if (auto* c = std::get_if<std::string>(&cel))
            c->assign(t);
        else
            cel.emplace<std::string>(t);
    };
    switch (pole.typ) {
    case Typ::Tekst:
    case Typ::Memo:
        if (tekstPasuje(pole, wejscie.tekst()))
            tekst(wejscie.tekst());
        else
            tekst(dopasowanyTekst(pole, wejscie.tekst()));
        return;
    case Typ::Liczba: {
        // With 2 decimals, 12.5 goes to SQLite as the integer 1250.
        const Liczba n = dopasowanaLiczba(pole, wejscie.liczba());
        if (pg)
            tekst(n.tekst(pole.miejsca));
        else
            cel = static_cast<std::int64_t>(n.mantysaWSkali(pole.miejsca));
        return;
    }
    case Typ::Data:
        if (wejscie.data().pusta())
            tekst(pg ? "-infinity" : "");
        else
            tekst(wejscie.data().iso());
        return;
    case Typ::Logiczna:
        if (pg)
            tekst(wejscie.logiczna() ? "t" : "f");
        else
            cel = static_cast<std::int64_t>(wejscie.logiczna() ? 1 : 0);
        return;
    }
}

// Must stay in step with the forms ZakodujPole writes: a field sent there as an integer has to be
// INTEGER here.
std::string TypSql(const OpisPola& pole, Silnik silnik)
{
    const bool pg = silnik == Silnik::PostgreSQL;
    switch (pole.typ) {
    case Typ::Tekst:
    case Typ::Memo:
        return pg ? "text" : "TEXT";
    case Typ::Liczba:
        return pg ? "numeric" : "INTEGER";
    case Typ::Data:
        return pg ? "date" : "TEXT";
    case Typ::Logiczna:
        return pg ? "boolean" : "INTEGER";
    }
    return "TEXT";
}

ParametrSql ZakodujPole(const OpisPola& pole, const Wartosc& wejscie, Silnik silnik)
{
    ParametrSql w;
    ZakodujPole(pole, wejscie, silnik, w);
    return w;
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
        // "-infinity" has nine characters, so it never enters this branch.
        if (t.size() == 10 && t[4] == '-' && t[7] == '-') {
            // The stored form, read without the general parser.
            auto cyfry = [&](std::size_t od, std::size_t ile) {
                int n = 0;
                for (std::size_t i = od; i < od + ile; ++i)
                    n = n * 10 + (t[i] - '0');
                return n;
            };
            // For "2026-02-03" the three calls give 2026, 2 and 3. A day that does not exist reads
            // as the empty date, with no error.
            cel.ustawDate(Data::sprobuj(cyfry(0, 4), cyfry(5, 2), cyfry(8, 2)).value_or(Data()));
        } else {
            cel.ustawDate(t.empty() || t == "-infinity" ? Data() : Data::zTekstu(t).value_or(Data()));
        }
        return;
    }
    case Typ::Logiczna:
        // PostgreSQL's text must be exactly "t" to be true, while any non-zero integer is true for
        // SQLite.
        cel.ustawLogiczna(pg ? wiersz.tekst(k) == "t" : wiersz.calkowita(k) != 0);
        return;
    }
}
