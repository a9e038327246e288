// The transfer-order editor, preset as the payment windows preset it and finished by a user:
// what OK stores in PRZELEWY (names and addresses in the bank's lines of 35 characters), what
// it refuses, and which blocks run when it closes.

#include "host/registers/edycja_przelewu.h"

#include <gtest/gtest.h>

#include <functional>

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/sterownik.h"

namespace {

const std::string KontoFirmy = "61109010140000071219812874";
const std::string KontoAlfy = "27114020040000300201355387";
const char* const Tytul = "Zapłata za dokument";

class EdycjaPrzelewuTest : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        auto f = OtworzZbior("FIRMA");
        f.RecAppend();
        f.ustaw(NAZWAPELNA, "Biuro Rachunkowe Testowe");
        f.ustaw(ULICA, "Lipowa");
        f.ustaw(NRDOMU, "7");
        f.ustaw(NRLOKALU, "2");
        f.ustaw(KOD, "00-950");
        f.ustaw(MIEJSCOWOS, "Warszawa");
        f.ustaw(NIP, "5260250274");
        f.ustaw(KONTO, KontoFirmy);
        f.RecUnlock();
        auto k = OtworzZbior("KLIENT");
        k.RecAppend();
        k.ustaw(NAZWA_SKR, "ALFA");
        k.ustaw(NAZWA_PEL, "Hurtownia Alfa Sp. z o.o.");
        k.ustaw(ADRES, "ul. Polna 5");
        k.ustaw(KOD, "30-001");
        k.ustaw(MIASTO, "Kraków");
        k.ustaw(NIP, "6750001923");
        k.ustaw(KONTO, KontoAlfy);
        k.RecUnlock();
    }

    // A payable as the payment windows open it: the contractor is paid by the firm.
    std::shared_ptr<EdycjaPrzelewu> otworzDlaZobowiazania(const std::string& tytulem, bool podzielona)
    {
        auto e = EdycjaPrzelewu::nowy(Tytul);
        EXPECT_TRUE(e);
        e->ustawKwote(Kwota::zl(L("1230")));
        e->ustawOdbiorce("ALFA");
        e->ustawZleceniodawce();
        e->ustawTytulem(tytulem);
        if (podzielona)
            e->ustawPodzielonaPlatnosc(L("230"), "6750001923");
        e->bNaOK = [this] { bloki_.emplace_back("OK"); };
        e->bNaKoniec = [this] { bloki_.emplace_back("koniec"); };
        return e;
    }

    SterownikTestowy u;
    std::vector<std::string> bloki_;
};

TEST_P(EdycjaPrzelewuTest, ZapisujePrzelewZUstawieniamiIPoprawkamiUzytkownika)
{
    // A title set by the program is kept whole, Polish letters and all, up to what a transfer holds.
    std::string dlugi = "Zapłata za fakturę FV/2026/12/0001, ";
    while (dlugi.size() < 300)
        dlugi += "żółć ";
    dlugi = Obetnij(dlugi, 140);
    auto e = otworzDlaZobowiazania(dlugi, true);
    e->ustawDokument("ALFA", "FV/2026/12/0001");
    auto& okno = u.okno(Tytul);
    EXPECT_EQ(u.odczytaj(okno, "Data wykonania"), "29-12-2026");
    EXPECT_EQ(u.odczytaj(okno, "Tytułem"), dlugi);
    EXPECT_EQ(u.odczytaj(okno, "Odbiorca"), "Hurtownia Alfa Sp. z o.o.");
    EXPECT_EQ(u.odczytaj(okno, "Odbiorca", 1), "");
    EXPECT_EQ(u.odczytaj(okno, "Adres odbiorcy"), "ul. Polna 5");
    EXPECT_EQ(u.odczytaj(okno, "Adres odbiorcy", 1), "30-001 Kraków");
    EXPECT_EQ(u.odczytaj(okno, "Rachunek odbiorcy"), KontoAlfy);
    EXPECT_EQ(u.odczytaj(okno, "Zleceniodawca"), "Biuro Rachunkowe Testowe");
    EXPECT_EQ(u.odczytaj(okno, "Adres zleceniodawcy"), "Lipowa 7/2");
    EXPECT_EQ(u.odczytaj(okno, "Adres zleceniodawcy", 1), "00-950 Warszawa");
    EXPECT_EQ(u.odczytaj(okno, "Rachunek zleceniodawcy"), KontoFirmy);
    EXPECT_TRUE(u.zaznaczone(okno, "Mechanizm podzielonej płatności"));

    u.wpisz(okno, "Data wykonania", "30-12-2026");
    u.wpisz(okno, "Kwota", "1 000,50");
    u.wpisz(okno, "Odbiorca", "Hurtownia Alfa");
    u.wpisz(okno, "Odbiorca", "Spółka z o.o.", 1);
    u.klawisz(okno, Klawisz::F2);
    EXPECT_FALSE(u.otwarte(Tytul));
    EXPECT_EQ(bloki_, (std::vector<std::string>{"OK", "koniec"}));

    otworzPonownie();
    auto p = OtworzZbior("PRZELEWY");
    ASSERT_EQ(p.policz(), 1);
    p.idzNaPoczatek();
    EXPECT_EQ(p[DATA], Data::zDnia(2026, 12, 30));
    EXPECT_EQ(p[KWOTA], L("1000,50"));
    EXPECT_EQ(p[TYTULEM], dlugi);
    // The four lines side by side, each 35 wide: what the Elixir line takes and Elixir-O parts.
    EXPECT_EQ(p[NAZWA],
              Fill("Hurtownia Alfa", 35) + Fill("Spółka z o.o.", 35) + Fill("ul. Polna 5", 35) + "30-001 Kraków");
    EXPECT_EQ(p[KONTO], KontoAlfy);
    EXPECT_EQ(p[NAZWAZL], Fill("Biuro Rachunkowe Testowe", 70) + Fill("Lipowa 7/2", 35) + "00-950 Warszawa");
    EXPECT_EQ(p[NRRACH], KontoFirmy);
    EXPECT_EQ(p[WALUTA], "");
    EXPECT_EQ(p[NAZWA_SKR], "ALFA");
    EXPECT_EQ(p[NUMER_DOK], "FV/2026/12/0001");
    EXPECT_TRUE(p[PODZIELONA]);
    EXPECT_EQ(p[VAT], L("230"));
    EXPECT_EQ(p[NIP], "6750001923");
    u.sprawdzOczekiwane();
}

// A receivable: the firm receives, the contractor pays; without split payment no VAT is
// stored, even one the user typed before clearing the box.
TEST_P(EdycjaPrzelewuTest, NaleznoscBezPodzielonejPlatnosci)
{
    auto e = EdycjaPrzelewu::nowy(Tytul);
    e->ustawKwote(Kwota::zl(L("99,99")));
    e->ustawOdbiorce();
    e->ustawZleceniodawce("ALFA");
    e->ustawTytulem("FS/7");
    auto& okno = u.okno(Tytul);
    u.zaznacz(okno, "Mechanizm podzielonej płatności", true);
    u.wpisz(okno, "Kwota VAT", "18,70");
    u.zaznacz(okno, "Mechanizm podzielonej płatności", false);
    u.nacisnij(okno, "OK");
    EXPECT_FALSE(u.otwarte(Tytul));
    auto p = OtworzZbior("PRZELEWY");
    ASSERT_TRUE(p.idzNaPoczatek());
    EXPECT_EQ(p[NAZWA], Fill("Biuro Rachunkowe Testowe", 70) + Fill("Lipowa 7/2", 35) + "00-950 Warszawa");
    EXPECT_EQ(p[KONTO], KontoFirmy);
    // Opened again, the lines come back where they were.
    auto edycja = EdycjaPrzelewu::edycja("Edycja polecenia przelewu", p, p.rekord());
    auto& o = u.okno("Edycja polecenia przelewu");
    EXPECT_EQ(u.odczytaj(o, "Odbiorca"), "Biuro Rachunkowe Testowe");
    EXPECT_EQ(u.odczytaj(o, "Adres odbiorcy"), "Lipowa 7/2");
    EXPECT_EQ(u.odczytaj(o, "Zleceniodawca"), "Hurtownia Alfa Sp. z o.o.");
    u.nacisnij(o, "Anuluj");
    EXPECT_EQ(p[NRRACH], KontoAlfy);
    // The paying contractor is the order's contractor when no document was named.
    EXPECT_EQ(p[NAZWA_SKR], "ALFA");
    EXPECT_EQ(p[NUMER_DOK], "");
    EXPECT_FALSE(p[PODZIELONA]);
    EXPECT_EQ(p[VAT], Liczba());
    EXPECT_EQ(p[NIP], "");
}

TEST_P(EdycjaPrzelewuTest, OdmawiaNiepelnegoPrzelewuIZostajeOtwarty)
{
    struct Przypadek {
        std::function<void(Okno&)> zmien;
        const char* komunikat;
    };
    const std::vector<Przypadek> przypadki = {
        {[&](Okno& o) { u.wpisz(o, "Kwota", "0"); }, "Kwota przelewu musi być większa od zera."},
        {[&](Okno& o) { u.wpisz(o, "Rachunek odbiorcy", ""); }, "Podaj numer rachunku odbiorcy."},
        {[&](Okno& o) { u.wpisz(o, "Tytułem", ""); }, "Podaj tytuł przelewu."},
        {[&](Okno& o) { u.wpisz(o, "Kwota VAT", "1230,01"); }, "kwota VAT musi być większa od zera i nie większa"},
        {[&](Okno& o) { u.wpisz(o, "NIP", ""); }, "Przy podzielonej płatności podaj NIP."},
        {[&](Okno& o) {
             for (const char* l : {"Odbiorca", "Adres odbiorcy"})
                 for (std::size_t i = 0; i < 2; ++i)
                     u.wpisz(o, l, "", i);
         },
         "Podaj nazwę i adres odbiorcy."},
    };
    for (const auto& p : przypadki) {
        auto e = otworzDlaZobowiazania("FV/1", true);
        auto& okno = u.okno(Tytul);
        p.zmien(okno);
        u.oczekuj(RodzajDialogu::Niepowodzenie, p.komunikat);
        u.klawisz(okno, Klawisz::F2);
        EXPECT_TRUE(u.otwarte(Tytul)) << p.komunikat;
        u.oczekuj(RodzajDialogu::Pytanie, "zrezygnować", true);
        u.klawisz(okno, Klawisz::Esc);
        EXPECT_FALSE(u.otwarte(Tytul));
    }
    // A title longer than a transfer holds is shown whole and refused, not cut unseen.
    const std::string zaDlugi(150, 'x');
    auto e = otworzDlaZobowiazania(zaDlugi, false);
    auto& okno = u.okno(Tytul);
    EXPECT_EQ(u.odczytaj(okno, "Tytułem"), zaDlugi);
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Tytuł przelewu może mieć najwyżej 140 znaków, a ma 150.");
    u.nacisnij(okno, "OK");
    EXPECT_TRUE(u.otwarte(Tytul));
    // Closed without a change of the user's, it asks nothing.
    u.nacisnij(okno, "Anuluj");
    EXPECT_FALSE(u.otwarte(Tytul));

    // A contractor's name longer than two lines is shown whole and refused, not cut unseen.
    {
        auto k = OtworzZbior("KLIENT");
        k.ustawPorzadek(0);
        k.idzNaPoczatek();
        k.RecLock();
        k.ustaw(NAZWA_PEL, "Przedsiębiorstwo Handlowo-Usługowe Hurtownia Alfa Spółka z ograniczoną odpowiedzialnością");
        k.RecUnlock();
    }
    auto d = otworzDlaZobowiazania("FV/2", false);
    auto& dlugaNazwa = u.okno(Tytul);
    EXPECT_EQ(u.odczytaj(dlugaNazwa, "Odbiorca"), "Przedsiębiorstwo Handlowo-Usługowe");
    EXPECT_EQ(u.odczytaj(dlugaNazwa, "Odbiorca", 1), "Hurtownia Alfa Spółka z ograniczoną odpowiedzialnością");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Linia 2 nazwy i adresu odbiorcy może mieć najwyżej 35 znaków, a ma 54.");
    u.nacisnij(dlugaNazwa, "OK");
    u.nacisnij(dlugaNazwa, "Anuluj");

    EXPECT_EQ(OtworzZbior("PRZELEWY").policz(), 0);
    EXPECT_EQ(bloki_, std::vector<std::string>(przypadki.size() + 2, "koniec"));
    u.sprawdzOczekiwane();
}

NA_MAGAZYNACH(EdycjaPrzelewuTest);

}   // namespace
