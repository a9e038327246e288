// Exchange differences: the currency-pair rule, the difference and the text that shows it,
// the choice of booking account, the posting step, and the window for a stored payment.

#include "payments/roznice_kursowe.h"

#include <gtest/gtest.h>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/sterownik.h"

namespace {

using RK = RozniceKursowe;
constexpr auto N = TypRozrachunku::Naleznosc;
constexpr auto Z = TypRozrachunku::Zobowiazanie;

TEST(RozniceKursowe, ParaWalutIRoznica)
{
    SterownikTestowy u;
    struct Przypadek {
        const char* opis;
        TypRozrachunku typ;
        const char* cd;
        const char* rd;
        const char* cp;
        const char* rp;
        const char* a;
        const char* p;
        const char* roznica;
        const char* komunikat;   // of waliduj, "" when the pair is allowed
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {"both home", N, "", "0", "PLN", "0", "100", "0", "0", "", ""},
        {"receivable paid in złoty: more came in", N, "EUR", "4.3", "PLN", "0", "100", "440", "10", "",
         "440,00 PLN - 100,00 EUR * 4,3000 PLN/EUR = 10,00 PLN"},
        {"thousands in groups, as the fields show them", N, "EUR", "4.2", "PLN", "0", "2000", "8497.2", "97.2", "",
         "8 497,20 PLN - 2 000,00 EUR * 4,2000 PLN/EUR = 97,20 PLN"},
        {"payable paid in złoty: more went out", Z, "EUR", "4.3", "", "0", "100", "440", "-10", "",
         "100,00 EUR * 4,3000 PLN/EUR - 440,00 PLN = -10,00 PLN"},
        {"receivable in euro at a higher rate gains", N, "EUR", "4.3", "EUR", "4.35", "100", "0", "5", "",
         "100,00 EUR * 4,3500 PLN/EUR - 100,00 EUR * 4,3000 PLN/EUR = 5,00 PLN"},
        {"the same for a payable loses; type 0 is a payable", TypRozrachunku::Brak, "EUR", "4.3", "EUR", "4.35", "100",
         "0", "-5", "", "100,00 EUR * 4,3000 PLN/EUR - 100,00 EUR * 4,3500 PLN/EUR = -5,00 PLN"},
        {"a home document paid in a foreign currency", N, "PLN", "0", "EUR", "4.3", "100", "0", "0",
         "Nie można wprowadzić zapłaty w innej walucie niż \"PLN\".", ""},
        {"two foreign currencies: the code as passed", N, "EUR ", "4.3", "USD", "3.9", "100", "0", "0",
         "Nie można wprowadzić zapłaty w innej walucie niż waluta dokumentu \"EUR \" lub \"PLN\".", ""},
        {"no payment rate is no difference", N, "EUR", "4.3", "EUR", "0", "100", "0", "0", "",
         "100,00 EUR * 0,0000 PLN/EUR - 100,00 EUR * 4,3000 PLN/EUR = 0,00 PLN"},
        {"a correction's negative payment", N, "EUR", "4.3", "EUR", "4.35", "-100", "0", "-5", "",
         "-100,00 EUR * 4,3500 PLN/EUR - -100,00 EUR * 4,3000 PLN/EUR = -5,00 PLN"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const Liczba d = RK::oblicz(p.typ, p.cd, L(p.rd), p.cp, L(p.rp), L(p.a), L(p.p));
        EXPECT_EQ(d, L(p.roznica));
        if (*p.komunikat)
            u.oczekuj('N', p.komunikat);
        EXPECT_EQ(RK::waliduj(p.cd, p.cp), *p.komunikat == 0);
        u.sprawdzOczekiwane();
        EXPECT_EQ(RK::tekstObliczenia(p.typ, p.cd, L(p.rd), p.cp, L(p.rp), L(p.a), L(p.p), d), p.tekst);
    }
}

class PostingRoznic : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        UstawDzisiaj(Data::zDnia(2026, 5, 4));
    }
    void TearDown() override
    {
        u.sprawdzOczekiwane();
        UstawDzisiaj(std::nullopt);
        NaMagazynach::TearDown();
    }
    SterownikTestowy u;
    int naKoniec = 0;
    std::function<void()> blok()
    {
        return [this] { ++naKoniec; };
    }
};

TEST_P(PostingRoznic, BezPostinguBlokBiegnieOdRazu)
{
    EXPECT_FALSE(RK::wprowadz("FV/1", N, Data::zDnia(2026, 5, 4), Liczba(), "EUR", L("4.3"), "EUR", L("4.3"), L("100"),
                              Liczba(), blok()));
    EXPECT_EQ(naKoniec, 1) << "no question for a zero difference";

    u.oczekuj('P', "Czy chcesz teraz wprowadzić różnicę kursową?", false);
    EXPECT_FALSE(RK::wprowadz("FV/1", N, Data::zDnia(2026, 5, 4), L("5"), "EUR", L("4.3"), "EUR", L("4.35"), L("100"),
                              Liczba(), blok()));
    EXPECT_EQ(naKoniec, 2);

    u.oczekuj('P', "Czy chcesz teraz wprowadzić różnicę kursową?");
    u.oczekuj('N', "Proszę zaksięgować różnicę kursową w 2025 roku.");
    EXPECT_FALSE(RK::wprowadz("FV/1", N, Data::zDnia(2025, 12, 30), L("5"), "EUR", L("4.3"), "EUR", L("4.35"), L("100"),
                              Liczba(), blok()));
    EXPECT_EQ(naKoniec, 3);
    EXPECT_FALSE(u.otwarte("Księgowanie różnic kursowych"));
}

void DopiszKonto(const std::string& konto, const std::string& ksiega, int rejestr)
{
    auto k = OtworzZbior("KONTA");
    k.RecAppend();
    k.ustaw(KONTO, konto);
    k.ustaw(NAZWA, "Konto " + konto);
    k.ustaw(KSIEGA, ksiega);
    k.ustaw(REJESTR, Liczba(rejestr));
    k.RecUnlock();
}

void UstawRyczalt(bool tak)
{
    auto f = OtworzZbior("FIRMA");
    if (f)
        ASSERT_TRUE(f.RecLock());
    else
        f.RecAppend();
    f.ustaw(RYCZALT, tak);
    f.RecUnlock();
}

TEST_P(PostingRoznic, KontoKolumnyIWpisRoznicy)
{
    EXPECT_EQ(RK::znajdzKonto(8), "") << "no accounts";
    DopiszKonto("700", "8", 1);
    DopiszKonto("701", "K8", 0);
    DopiszKonto("702", "8", 0);   // equal to 701, later: not chosen
    DopiszKonto("750", "13", 2);
    DopiszKonto("751", "13", 3);   // equal to 750, later
    DopiszKonto("760", "", 0);     // register 0 alone is not enough
    EXPECT_EQ(RK::znajdzKonto(8), "701");
    EXPECT_EQ(RK::znajdzKonto(13), "750");
    EXPECT_EQ(RK::znajdzKonto(5), "");

    // A loss: the expense column's account, the amount positive, the calculation in the notes.
    u.oczekuj('P', "Czy chcesz teraz wprowadzić różnicę kursową?");
    EXPECT_TRUE(RK::wprowadz(" FV/9 ", Z, Data::zDnia(2026, 5, 4), L("-5"), "EUR", L("4.3"), "EUR", L("4.35"), L("100"),
                             Liczba(), blok()));
    auto& wpis = u.okno("Księgowanie różnic kursowych");
    EXPECT_EQ(u.odczytaj(wpis, "Konto księgowe"), "750");
    EXPECT_EQ(u.odczytaj(wpis, "Kwota"), "5,00");
    EXPECT_EQ(u.odczytaj(wpis, "Opis zdarzenia"), "Różnice kursowe FV/9");
    EXPECT_EQ(naKoniec, 0) << "the block waits for the editor";
    u.klawisz(wpis, Klawisz::F2);
    EXPECT_FALSE(u.otwarte("Księgowanie różnic kursowych"));
    EXPECT_EQ(naKoniec, 1);
    auto w = OtworzZbior("WPISY");
    ASSERT_TRUE(w);
    EXPECT_EQ(w[KONTO], "750");
    EXPECT_EQ(w[KWOTA], L("5"));
    EXPECT_EQ(w[DATA], Data::zDnia(2026, 5, 4));
    EXPECT_TRUE(w[ROZL_TYP].zero());
    EXPECT_EQ(w[NAZWA_SKR], "KSIĘGOWANIE RÓŻNIC KURSOWYCH") << "the contractor kept for the purpose, made once";
    EXPECT_EQ(w[NOTATKI], "Ujemne różnice kursowe FV/9 (100,00 EUR * 4,3000 PLN/EUR - 100,00 EUR * 4,3500 PLN/EUR = "
                          "-5,00 PLN)");

    // At a flat rate no account is looked for, and the loss keeps its sign.
    UstawRyczalt(true);
    u.oczekuj('P', "Czy chcesz teraz wprowadzić różnicę kursową?");
    EXPECT_TRUE(RK::wprowadz("FV/9", Z, Data::zDnia(2026, 5, 4), L("-5"), "EUR", L("4.3"), "EUR", L("4.35"), L("100"),
                             Liczba(), blok()));
    auto& ryczalt = u.okno("Księgowanie różnic kursowych");
    EXPECT_EQ(u.odczytaj(ryczalt, "Konto księgowe"), "");
    EXPECT_EQ(u.odczytaj(ryczalt, "Kwota"), "-5,00");
    ryczalt.destroy();
    EXPECT_EQ(naKoniec, 2);

    // Without a flat rate and with no account for the column, the editor opens all the same and
    // the message says where a difference belongs.
    UstawRyczalt(false);
    auto konta = OtworzZbior("KONTA");
    for (bool jest = konta.idzNaPoczatek(); jest; jest = konta.idzNaPoczatek())
        konta.UsunRekord();
    u.oczekuj('P', "Czy chcesz teraz wprowadzić różnicę kursową?");
    u.oczekuj('N', "Nie można było odnaleźć odpowiedniego konta księgowego.");
    EXPECT_TRUE(RK::wprowadz("FV/9", N, Data::zDnia(2026, 5, 4), L("5"), "EUR", L("4.3"), "EUR", L("4.35"), L("100"),
                             Liczba(), blok()));
    EXPECT_TRUE(u.otwarte("Księgowanie różnic kursowych"));
}

TEST_P(PostingRoznic, OknoDlaZapisanejZaplaty)
{
    const WierszDokumentu w{.numerDok = "EX/1",
                            .brutto = L("430"),
                            .wartoscR = L("100"),
                            .waluta = "EUR",
                            .kurs = L("4.3"),
                            .formaP = "przelew"};
    DopiszWiersz("DZIENNIK", w);
    DopiszPlatnosc(KluczWiersza(w), L("40"));
    DopiszPlatnosc(KluczWiersza(w), L("60"), Data::zDnia(2026, 5, 6));
    FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(w));
    auto z = XQL("FROM ZAPLATK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4} AND DATA={5}",
                 {RokKsiegowy(), w.nazwaSkr, w.numerDok, w.data, Data::zDnia(2026, 5, 6)});
    ASSERT_TRUE(z);
    auto okno = RK::nowy(z);
    z.XqlClose();
    ASSERT_TRUE(okno->otwarte());
    auto& o = u.okno("Wprowadzanie różnic kursowych");
    // Paid before this payment only.
    EXPECT_EQ(u.odczytaj(o, "Kwota zapłaty"), "60,00");
    EXPECT_EQ(okno->Pole.zaplacono->pobierzDana(), L("40"));
    EXPECT_FALSE(okno->Pole.kurs->widoczna()) << "hidden until a currency event";

    u.oczekuj('N', "Różnice kursowe wynoszą zero.");
    u.nacisnij(o, "OK");
    EXPECT_TRUE(u.otwarte("Wprowadzanie różnic kursowych"));

    // Paid in złoty: 264 for 60 EUR booked at 258.
    u.wpisz(o, "Waluta rozliczenia", "PLN");
    EXPECT_TRUE(okno->Pole.kwotaPln->widoczna());
    u.wpisz(o, "Kwota w PLN", "264");
    EXPECT_EQ(okno->Pole.roznica->pobierzDana(), L("6"));

    u.oczekuj('P', "Czy chcesz anulować wprowadzanie różnicy kursowej?", false);
    u.nacisnij(o, "Anuluj");
    EXPECT_TRUE(u.otwarte("Wprowadzanie różnic kursowych"));
    u.oczekuj('P', "Czy chcesz teraz wprowadzić różnicę kursową?", false);
    u.nacisnij(o, "OK");
    EXPECT_FALSE(u.otwarte("Wprowadzanie różnic kursowych"));
}

TEST_P(PostingRoznic, OdmowaDlaZlotowkowegoIInnegoRoku)
{
    Magazyn::biezacy().dodajRok(2025);
    const WierszDokumentu zl{.numerDok = "ZL/1", .brutto = L("100"), .wartoscR = L("100")};
    DopiszWiersz("DZIENNIK", zl);
    DopiszPlatnosc(KluczWiersza(zl), L("10"));
    const WierszDokumentu stary{.numerDok = "EX/2",
                                .data = Data::zDnia(2025, 6, 1),
                                .brutto = L("430"),
                                .wartoscR = L("100"),
                                .waluta = "EUR",
                                .kurs = L("4.3"),
                                .rok = 2025};
    DopiszWiersz("DZIENNIK", stary);
    DopiszPlatnosc(KluczWiersza(stary), L("10"));

    auto z = OtworzZbior("ZAPLATK");
    ASSERT_TRUE(z.idzNaPoczatek());
    u.oczekuj('N', "Nie można wprowadzić różnicy kursowej dla dokumentu w walucie krajowej.");
    EXPECT_FALSE(RK::nowy(z)->otwarte());

    auto s = ObszarRoboczy::otworz("ZAPLATK", Rok(2025));
    ASSERT_TRUE(s.idzNaPoczatek());
    // Looked up in the current year only.
    u.oczekuj('N', "Nie można wprowadzić różnic kursowych dla tego dokumentu.");
    EXPECT_FALSE(RK::nowy(s)->otwarte());
}

NA_MAGAZYNACH(PostingRoznic);

}   // namespace
