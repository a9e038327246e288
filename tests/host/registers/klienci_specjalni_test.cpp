// The special contractors: the list window driven as a user would, and the contractor that
// `pobierz` keeps for a purpose, made once and found ever after.

#include "host/registers/klienci_specjalni.h"

#include <gtest/gtest.h>

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/sterownik.h"

namespace {

const std::string Roznice = "Księgowanie różnic kursowych";

std::int64_t wierszy(const char* tabela)
{
    return OtworzZbior(tabela).policz();
}

class KlienciSpecjalni : public NaMagazynach {
protected:
    SterownikTestowy u;
};

TEST_P(KlienciSpecjalni, PobierzTworzyRazPotemZnajduje)
{
    EXPECT_EQ(PlanKlientowSpecjalnych::pobierz(Roznice, false), "");
    EXPECT_EQ(wierszy("KLIENT"), 0);

    const std::string nazwa = PlanKlientowSpecjalnych::pobierz(Roznice, true);
    EXPECT_EQ(nazwa, "KSIĘGOWANIE RÓŻNIC KURSOWYCH");
    EXPECT_EQ(PlanKlientowSpecjalnych::pobierz(Roznice, true), nazwa);
    EXPECT_EQ(PlanKlientowSpecjalnych::pobierz(Roznice, false), nazwa);
    otworzPonownie();
    EXPECT_EQ(PlanKlientowSpecjalnych::pobierz(Roznice, true), nazwa);
    EXPECT_EQ(wierszy("KLIENT"), 1);
    EXPECT_EQ(wierszy("KLIENCI_SPECJALNI"), 1);
    const auto k = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {Wartosc(nazwa)});
    ASSERT_TRUE(k);
    EXPECT_EQ(k[NAZWA_PEL], Roznice);

    // A purpose that begins like another is a purpose of its own.
    EXPECT_EQ(PlanKlientowSpecjalnych::pobierz("Księgowanie", false), "");
}

// The short name fits its field and is not taken; a contractor gone from the register is kept
// no more, and the purpose gets a new one in the same row.
TEST_P(KlienciSpecjalni, NazwaWolnaIMieszczacaSie)
{
    DopiszKlienta("KSIĘGOWANIE RÓŻNIC KURSOWYCH", "Inny kontrahent", "Poznań");
    EXPECT_EQ(PlanKlientowSpecjalnych::pobierz(Roznice, true), "KSIĘGOWANIE RÓŻNIC KURSOWYCH 2");

    // Cut to 30 characters, and shorter still to make room for the number.
    const std::string dlugi = "Rozliczenie kompensat z kontrahentami zagranicznymi";
    DopiszKlienta("ROZLICZENIE KOMPENSAT Z KONTRA", "Zajęta nazwa", "Kraków");
    const std::string nazwa = PlanKlientowSpecjalnych::pobierz(dlugi, true);
    EXPECT_EQ(nazwa, "ROZLICZENIE KOMPENSAT Z KONT 2");
    {
        auto k = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {Wartosc(nazwa)});
        ASSERT_TRUE(k);
        k.XqlDeleteRecord();
    }
    EXPECT_EQ(PlanKlientowSpecjalnych::pobierz(dlugi, false), "");
    EXPECT_EQ(PlanKlientowSpecjalnych::pobierz(dlugi, true), nazwa);
    EXPECT_TRUE(XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {Wartosc(nazwa)}));
    EXPECT_EQ(wierszy("KLIENCI_SPECJALNI"), 2);
}

TEST_P(KlienciSpecjalni, ListaNowyEdycjaIUsuniecie)
{
    DopiszKlienta("ALFA", "Alfa Sp. z o.o.", "Poznań");
    DopiszKlienta("BETA", "Beta S.A.", "Gniezno");
    PlanKlientowSpecjalnych::pobierz(Roznice, true);
    auto plan = PlanKlientowSpecjalnych::nowy();
    ASSERT_TRUE(plan);
    auto& lista = u.okno("Kontrahenci specjalni");
    ASSERT_EQ(u.lista(lista).liczbaWierszy(), 1U);
    EXPECT_EQ(u.komorka(lista, 0, 0), Roznice);

    u.nacisnij(lista, "Nowy");
    auto& nowy = u.okno("Nowy kontrahent specjalny");
    u.wpisz(nowy, "Cel", "Kompensaty");
    u.wpisz(nowy, "Kontrahent", "ALFA");
    u.klawisz(nowy, Klawisz::F2);
    EXPECT_FALSE(u.otwarte("Nowy kontrahent specjalny"));
    ASSERT_EQ(u.lista(lista).liczbaWierszy(), 2U);
    EXPECT_EQ(u.komorka(lista, 0, 0), "Kompensaty");
    EXPECT_EQ(u.komorka(lista, 0, 1), "ALFA");
    EXPECT_EQ(PlanKlientowSpecjalnych::pobierz("Kompensaty", false), "ALFA");

    // One contractor per purpose; both fields are needed.
    u.klawisz(lista, Klawisz::F2);
    auto& drugi = u.okno("Nowy kontrahent specjalny");
    u.wpisz(drugi, "Cel", "Kompensaty");
    u.wpisz(drugi, "Kontrahent", "BETA");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Dla tego celu jest już wybrany kontrahent.");
    u.nacisnij(drugi, "OK");
    u.wpisz(drugi, "Cel", "Noty odsetkowe");
    u.wpisz(drugi, "Kontrahent", "");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Pole \"Kontrahent\" musi być wypełnione.");
    u.nacisnij(drugi, "OK");
    u.oczekuj(RodzajDialogu::Pytanie, "zrezygnować", true);
    u.klawisz(drugi, Klawisz::Esc);
    EXPECT_EQ(u.lista(lista).liczbaWierszy(), 2U);

    u.wybierzWiersz(lista, 0);
    u.klawisz(lista, Klawisz::F4);
    auto& edycja = u.okno("Edycja kontrahenta specjalnego");
    EXPECT_EQ(u.odczytaj(edycja, "Kontrahent"), "ALFA");
    u.wpisz(edycja, "Kontrahent", "BETA");
    u.nacisnij(edycja, "OK");
    EXPECT_EQ(PlanKlientowSpecjalnych::pobierz("Kompensaty", false), "BETA");

    // Removing a purpose leaves its contractor in the register.
    u.wybierzWiersz(lista, 0);
    u.oczekuj(RodzajDialogu::Pytanie, "Czy jesteś pewien, że chcesz usunąć cel \"Kompensaty\"", false);
    u.klawisz(lista, Klawisz::F8);
    EXPECT_EQ(u.lista(lista).liczbaWierszy(), 2U);
    u.oczekuj(RodzajDialogu::Pytanie, "Kontrahent BETA pozostanie w rejestrze.", true);
    u.nacisnij(lista, "Usuń");
    EXPECT_EQ(u.lista(lista).liczbaWierszy(), 1U);
    EXPECT_EQ(PlanKlientowSpecjalnych::pobierz("Kompensaty", false), "");
    EXPECT_TRUE(XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {Wartosc(std::string("BETA"))}));
    u.sprawdzOczekiwane();
}

NA_MAGAZYNACH(KlienciSpecjalni);

}   // namespace
