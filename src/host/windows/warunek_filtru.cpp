/*
 * Each builder here returns a closure that holds its own copies of the field name and settings,
 * and turns a condition's value into a piece of filter text later, when called. Text values go
 * between the double quotes unchanged, so they must arrive already escaped. A value of the wrong
 * type raises no error: most builders put a substitute in its place, while the item builder
 * returns an empty fragment.
 */
#include "host/windows/warunek_filtru.h"

#include "host/values/tekst.h"

namespace {

std::string tekstDaty(const Wartosc& w)
{
    return w.typ() == Typ::Data ? w.data().tekst() : std::string();
}

// The characters a safe text stands for: an escape and the character after it are one.
std::size_t znakiBezpiecznego(std::string_view bezpieczny)
{
    std::size_t znaki = DlugoscZnakow(bezpieczny);
    for (std::size_t i = 0; i < bezpieczny.size(); ++i)
        if (bezpieczny[i] == '\\') {
            // The escaped character is skipped so that an escaped backslash counts once, not
            // twice: A\"B is four characters long and stands for three.
            --znaki;
            ++i;
        }
    return znaki;
}

std::string liczbaCalkowita(const Wartosc& w)
{
    return w.typ() == Typ::Liczba ? w.liczba().obetnij().polski(0, false) : std::string("0");
}

}   // namespace

FragmentFiltru FragmentOdDaty(const std::string& pole)
{
    return [pole](const Wartosc& w) { return ".AND.(" + pole + ">=CToD(\"" + tekstDaty(w) + "\"))"; };
}

FragmentFiltru FragmentDoDaty(const std::string& pole)
{
    return [pole](const Wartosc& w) { return ".AND.(" + pole + "<=CToD(\"" + tekstDaty(w) + "\"))"; };
}

FragmentFiltru FragmentPrzycietyRowny(const std::string& pole)
{
    return [pole](const Wartosc& w) { return ".AND.(AllTrim(" + pole + ")==\"" + w.tekst() + "\")"; };
}

FragmentFiltru FragmentPozycji(const std::string& pole, std::vector<std::string> pozycje)
{
    return [pole, pozycje = std::move(pozycje)](const Wartosc& w) -> std::string {
        if (w.typ() != Typ::Liczba)
            return "";
        const Liczba n = w.liczba();
        // These tests must come before the index below: with three items, 0, 4 and 2.5 add
        // nothing, while 2 picks pozycje[1]. An empty list rejects every number.
        if (n < Liczba(1) || n > Liczba(static_cast<int>(pozycje.size())) || n != n.obetnij())
            return "";
        return ".AND.(" + pole + "==\"" + pozycje[static_cast<std::size_t>(n.calkowita() - 1)] + "\")";
    };
}

FragmentFiltru FragmentDopelnionyRowny(const std::string& pole, std::size_t szerokosc)
{
    return [pole, szerokosc](const Wartosc& w) {
        const std::string wartosc = w.tekstowa() ? w.tekst() : std::string();
        const std::size_t znaki = znakiBezpiecznego(wartosc);
        // The sizes are unsigned, so subtracting without this test would wrap to a huge count. At
        // width 8, A\"B gets five blanks.
        const std::string dopelnienie(znaki < szerokosc ? szerokosc - znaki : 0, ' ');
        return ".AND.(" + pole + "==\"" + wartosc + dopelnienie + "\")";
    };
}

FragmentFiltru FragmentDniOd(const std::string& pole)
{
    return [pole](const Wartosc& w) { return ".AND.(VAL(Str(Date()-" + pole + ",5))>=" + liczbaCalkowita(w) + ")"; };
}

FragmentFiltru FragmentDniDo(const std::string& pole)
{
    return [pole](const Wartosc& w) { return ".AND.(VAL(Str(Date()-" + pole + ",5))<=" + liczbaCalkowita(w) + ")"; };
}

FragmentFiltru FragmentPorownaniaKwoty(const std::string& pole, const std::string& operator_)
{
    return [pole, operator_](const Wartosc& w) {
        const Liczba kwota = w.typ() == Typ::Liczba ? w.liczba() : Liczba();
        return ".AND.(" + pole + operator_ + kwota.tekst() + ")";
    };
}
