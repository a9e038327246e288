/*
 * Each function here returns a closure that turns the value of a filter field into a piece of
 * filter text starting with .AND., to be joined to a condition before it. The closure holds its
 * own copy of the field name, so it can outlive the caller's string.
 */
#include "common/warunek_filtru.h"

namespace {

std::string tekstDaty(const Wartosc& w)
{
    return w.typ() == Typ::Data ? w.data().tekst() : std::string();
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
        // Positions count from 1: with three entries 2 picks index 1, while 0, 4 and 2.5 give an
        // empty fragment, which adds no condition.
        if (n < Liczba(1) || n > Liczba(static_cast<int>(pozycje.size())) || n != n.obetnij())
            return "";
        return ".AND.(" + pole + "==\"" + pozycje[static_cast<std::size_t>(n.calkowita() - 1)] + "\")";
    };
}
