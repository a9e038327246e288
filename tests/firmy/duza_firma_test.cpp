// The benchmark's large firm, made small through the same code: the declared shape, books that
// agree, on every storage.

#include "firmy/duza_firma.h"

#include <gtest/gtest.h>

#include <set>

#include "ksiegi_testowe.h"
#include "support/magazyny.h"

namespace {

class DuzaFirma : public NaMagazynach {
protected:
    ParametryDuzejFirmy p_{.ostatniRok = 2026,
                           .lata = 3,
                           .dokumentowNaRok = 200,
                           .zaplat = 800,
                           .kontrahentow = 40,
                           .operacjiBankowych = 200,
                           .dokumentowKasowych = 120,
                           .stawekOdsetek = 30};
};

TEST_P(DuzaFirma, MaZapowiedzianyKsztaltIZgodneKsiegi)
{
    UtworzDuzaFirme(Magazyn::biezacy(), p_);
    EXPECT_EQ(PodpisZapisanejFirmy(), p_.podpis());
    EXPECT_EQ(Magazyn::biezacy().lata(), (std::vector<int>{2024, 2025, 2026}));

    const KsiegiFirmy k = OdczytajKsiegi();
    for (const auto& blad : Niezgodnosci(k, Data::zDnia(2026, 12, 31)))
        ADD_FAILURE() << blad;

    std::map<int, int> dokumenty;
    std::map<int, int> naleznosci;
    std::map<int, int> otwarte;
    std::map<int, int> kasa;
    for (const auto& w : k.dziennik) {
        EXPECT_TRUE(w.zaksiegowany);
        ++dokumenty[w.rok];
        naleznosci[w.rok] += w.rozlTyp == 1;
        otwarte[w.rok] += w.wartoscZ != w.wartoscR;
    }
    for (int rok : {2024, 2025, 2026}) {
        EXPECT_EQ(dokumenty[rok], 200) << rok;
        EXPECT_EQ(naleznosci[rok], 100) << rok;
        EXPECT_EQ(otwarte[rok], 20) << rok;
    }
    for (const auto& w : k.kasa)
        ++kasa[w.rok];
    EXPECT_EQ(kasa, (std::map<int, int>{{2026, 120}}));
    EXPECT_EQ(k.zaplaty.size(), 800U);
    EXPECT_EQ(k.kontrahenci.size(), 40U);
    EXPECT_EQ(k.bank.size(), 200U);
    EXPECT_EQ(k.stawki.size(), 30U);
    std::set<std::string> waluty;
    for (const auto& w : k.dziennik)
        waluty.insert(w.waluta);
    EXPECT_EQ(waluty, (std::set<std::string>{"", "EUR"}));
}

TEST_P(DuzaFirma, TenSamKsztaltZTychSamychParametrowIOdmowaNiemozliwego)
{
    auto p = p_;
    p.zaplat = 100;
    EXPECT_THROW(UtworzDuzaFirme(Magazyn::biezacy(), p), std::invalid_argument)
        << "every settled document needs a payment";
    EXPECT_TRUE(PodpisZapisanejFirmy().empty());
    p = p_;
    p.ziarno += 1;
    EXPECT_NE(p.podpis(), p_.podpis());
}

NA_MAGAZYNACH(DuzaFirma);

}   // namespace
