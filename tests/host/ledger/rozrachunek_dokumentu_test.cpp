// How a document's paid amount lies on its rows.

#include "host/ledger/rozrachunek_dokumentu.h"

#include <gtest/gtest.h>

#include "support/dokumenty.h"

namespace {

std::string tekst(const std::vector<Liczba>& czesci)
{
    std::string s;
    for (const auto& c : czesci)
        s += (s.empty() ? "" : " ") + c.tekst();
    return s;
}

TEST(RozlozZaplacono, WKolejnosciKazdyDoSwojejWartosciResztaNaOstatnim)
{
    struct Przypadek {
        const char* suma;
        std::vector<const char*> wartosci;
        const char* czesci;
    };
    const Przypadek przypadki[] = {
        {"120", {"100", "50"}, "100 20"},
        {"30", {"100", "50"}, "30 0"},
        {"200", {"100", "50"}, "100 100"},   // overpaid: the rest on the last
        {"-10", {"100", "50"}, "0 -10"},
        {"0", {"100", "50", "30"}, "0 0 0"},
        {"77", {"100"}, "77"},
        {"-60", {"-100", "-50"}, "-60 0"},   // a correction in two rows
        {"-170", {"-100", "-50"}, "-100 -70"},
        // A negative line of an invoice is matched in full, so a settled invoice has every row settled.
        {"80", {"100", "-20"}, "100 -20"},
        {"0", {"100", "-20"}, "20 -20"},
        {"50", {"-20", "100", "30"}, "-20 70 0"},
        {"0", {"100", "-100"}, "100 -100"},
    };
    for (const auto& p : przypadki) {
        std::vector<Liczba> wartosci;
        for (const char* w : p.wartosci)
            wartosci.push_back(L(w));
        EXPECT_EQ(tekst(RozlozZaplacono(L(p.suma), wartosci)), p.czesci) << p.suma;
    }
    EXPECT_TRUE(RozlozZaplacono(L("10"), {}).empty());
}

}   // namespace
