// The automatic matching as worked examples: each side's rows in list order with their
// outstanding amounts, and what each row settles afterwards.

#include "compensation/dopasowanie_kompensaty.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A row as a case writes it: "50" a ledger row outstanding 50; "M80" a stock row; "-" the
// empty row; "100=99" a ledger row on which 99 was set by hand before.
WierszKompensaty wiersz(const std::string& opis)
{
    WierszKompensaty w;
    if (opis == "-")
        return w;
    std::string kwota = opis;
    w.numerDok = "D";
    w.rok = Rok(2026);
    if (kwota.front() == 'M') {
        w.rok = std::nullopt;
        kwota.erase(0, 1);
    }
    if (const auto r = kwota.find('='); r != std::string::npos) {
        w.rozlicz = Liczba::zTekstu(kwota.substr(r + 1));
        kwota.resize(r);
    }
    w.wartosc = Liczba::zTekstu(kwota) + Liczba(7);
    w.zaplacono = Liczba(7);
    return w;
}

std::vector<WierszKompensaty> lista(const std::vector<std::string>& opisy)
{
    std::vector<WierszKompensaty> l;
    l.reserve(opisy.size());
    for (const auto& o : opisy)
        l.push_back(wiersz(o));
    return l;
}

std::vector<std::string> rozliczone(const std::vector<WierszKompensaty>& l)
{
    std::vector<std::string> r;
    r.reserve(l.size());
    for (const auto& w : l)
        r.push_back(w.rozlicz.tekst());
    return r;
}

TEST(DopasowanieKompensaty, PrzykladyZTabeli)
{
    struct Przypadek {
        const char* opis;
        std::vector<std::string> naleznosci, zobowiazania;
        std::vector<std::string> naleznosciPo, zobowiazaniaPo;
    };
    const Przypadek przypadki[] = {
        {"the earlier receivable in full, the rest of the cap on the next",
         {"50", "100"},
         {"120"},
         {"50", "70"},
         {"120"}},
        {"equal sums settle every row in full", {"30", "20"}, {"45.5", "4.5"}, {"30", "20"}, {"45.5", "4.5"}},
        {"a side of only the empty row: nothing", {"-"}, {"40"}, {"0"}, {"0"}},
        {"a side of only stock rows: nothing", {"M80"}, {"40"}, {"0"}, {"0"}},
        {"a stock row is passed over and keeps 0", {"M80", "60"}, {"60", "10"}, {"0", "60"}, {"60", "0"}},
        {"amounts set by hand are replaced, 0 after the cap", {"100=99", "50=5"}, {"100"}, {"100", "0"}, {"100"}},
        {"a row equal to the remaining cap takes it whole", {"40", "10"}, {"25", "15"}, {"40", "0"}, {"25", "15"}},
        {"an overpaid row lowers its side's sum and gives the cap back",
         {"-20", "50", "30"},
         {"40", "10"},
         {"-20", "50", "20"},
         {"40", "10"}},
        {"a cap below 0 gives nobody anything", {"-10"}, {"30"}, {"0"}, {"0"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ListyKompensaty listy{lista(p.naleznosci), lista(p.zobowiazania)};
        dopasujKompensate(listy);
        EXPECT_EQ(rozliczone(listy.naleznosci), p.naleznosciPo);
        EXPECT_EQ(rozliczone(listy.zobowiazania), p.zobowiazaniaPo);
        // Run again on the same lists: the same result.
        dopasujKompensate(listy);
        EXPECT_EQ(rozliczone(listy.naleznosci), p.naleznosciPo);
        // A cap above 0 is reached on both sides, so the compensation balances.
        EXPECT_EQ(sumaRozliczen(listy.naleznosci), sumaRozliczen(listy.zobowiazania));
    }
}

}   // namespace
