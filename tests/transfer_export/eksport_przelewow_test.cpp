// The stored transfer orders export driven from the host's list of transfer orders: the marked
// orders or all of them, written as stored but for the blanks in their accounts, one notice for
// a foreign currency; and the list's own editing.

#include "transfer_export/eksport_przelewow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/pliki/odczyt_pliku.h"
#include "host/registers/plan_przelewow.h"
#include "host/rejestr_klas.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/windows/dialogi_plikow.h"
#include "support/dokumenty.h"
#include "support/sterownik.h"
#include "transfer_export/przelewy_testowe.h"

namespace {

struct Polecenie {
    Data data;
    const char* kwota;
    std::string tytul, nazwa, konto, nazwaZl, nrRach, waluta;
};

class EksportPrzelewowTest : public DanePrzelewow {
protected:
    void SetUp() override
    {
        DanePrzelewow::SetUp();
        if (IsSkipped())
            return;
        ZarejestrujKlase(EKSPORTPRZELEWOW());
    }
    void TearDown() override
    {
        u.sprawdzOczekiwane();
        WyrejestrujKlase("EksportPrzelewow");
        DanePrzelewow::TearDown();
    }
    static void dopisz(const Polecenie& p)
    {
        auto o = OtworzZbior("PRZELEWY");
        o.RecAppend();
        o.ustaw(DATA, p.data);
        o.ustaw(KWOTA, L(p.kwota));
        o.ustaw(TYTULEM, p.tytul);
        o.ustaw(NAZWA, p.nazwa);
        o.ustaw(KONTO, p.konto);
        o.ustaw(NAZWAZL, p.nazwaZl);
        o.ustaw(NRRACH, p.nrRach);
        o.ustaw(WALUTA, p.waluta);
        o.RecUnlock();
    }
    // Presses "Eksport" on the list and accepts the small dialog; the file's lines.
    std::vector<std::string> eksportuj(Okno& lista, const std::string& kodowanie = "UTF-8")
    {
        u.gdyOtworzy("Eksportowanie polecenia przelewu", [this, kodowanie](Okno& o) {
            u.wpisz(o, "Kodowanie", kodowanie);
            u.nacisnij(o, "OK");
        });
        WybierzPlikWNastepnymOknie(plik_);
        if (std::filesystem::exists(plik_))
            u.oczekuj('P', "Czy chcesz zastąpić istniejący plik?");
        u.oczekuj('W', "Plik został wyeksportowany");
        u.nacisnij(lista, "Eksport");
        u.sprawdzOczekiwane();
        std::vector<std::string> linie;
        const std::string tresc = CzytajPlik(plik_);
        for (std::size_t od = 0, k; (k = tresc.find("\r\n", od)) != std::string::npos; od = k + 2)
            linie.push_back(tresc.substr(od, k + 2 - od));
        return linie;
    }

    SterownikTestowy u;
    std::string plik_ = (NowyKatalog() / "polecenia.txt").string();
};

TEST_P(EksportPrzelewowTest, WszystkieLubZaznaczoneJakZapisaneBezOdstepowWRachunkach)
{
    const std::string konto = "98765432109876543210987654";
    const std::string nrRach = "12345678901234567890123456";
    dopisz({Data::zDnia(2020, 3, 3), "10", "Czynsz", "Zarządca, ul. Długa 1", konto, "Biuro", nrRach, ""});
    dopisz({Data::zDnia(2020, 3, 1), "20.5", "Faktura 1", "Hurtownia", "98 7654 3210 9876 5432 1098 7654", "Biuro",
            "12 3456 7890 1234 5678 9012 3456", "EUR"});
    dopisz({Data::zDnia(2020, 3, 2), "30", "Faktura 2", "", konto, "", nrRach, "EUR"});
    dopisz({Data::zDnia(2020, 3, 4), "0", "Zero", "Ktoś", konto, "Biuro", nrRach, "PLN"});
    dopisz({Data::zDnia(2020, 3, 5), "40", "Faktura 3", "Ktoś", konto, "Biuro", nrRach, "USD"});
    auto plan = PlanPrzelewow::nowy();
    auto& lista = u.okno("Polecenia przelewu");

    // Nothing marked: every order, in the list's order of dates; one notice for three foreign ones.
    u.oczekuj('W', "Wybrano eksport przelewów z walutą obcą. Eksport może nie być prawidłowy.");
    const auto wszystkie = eksportuj(lista);
    ASSERT_EQ(wszystkie.size(), 5U);
    const auto pierwsza = PolaLinii(wszystkie[0]);
    EXPECT_EQ(pierwsza.at(1), "20200301");
    EXPECT_EQ(pierwsza.at(2), "2050") << "unconverted";
    // The blanks gone, the bank numbers are characters 3 to 10 of the digits.
    EXPECT_EQ(pierwsza.at(3), "\"34567890\"");
    EXPECT_EQ(pierwsza.at(5), "\"" + nrRach + "\"");
    EXPECT_EQ(pierwsza.at(6), "\"" + konto + "\"");
    EXPECT_EQ(pierwsza.at(7), "\"Biuro\"");
    EXPECT_EQ(pierwsza.at(8), "\"Hurtownia\"");
    EXPECT_EQ(pierwsza.at(10), "\"76543210\"");
    // An empty name has no contractor to be built from; an empty sender is the firm.
    const auto druga = PolaLinii(wszystkie[1]);
    EXPECT_EQ(druga.at(8), "\"\"");
    EXPECT_EQ(druga.at(7), "\"Biuro Rachunkowe Testowe||Lipowa 7/2|00-950 Warszawa\"");
    EXPECT_EQ(PolaLinii(wszystkie[3]).at(2), "0");

    // Two marked (the foreign one among them): only those, as the list shows them.
    u.wybierzWiersz(lista, 4);
    plan->ZmienZaznaczenie();
    u.wybierzWiersz(lista, 1);
    plan->ZmienZaznaczenie();
    u.wybierzWiersz(lista, 3);
    u.oczekuj('W', "walutą obcą");
    const auto zaznaczone = eksportuj(lista, "CP 852");
    ASSERT_EQ(zaznaczone.size(), 2U);
    EXPECT_EQ(PolaLinii(zaznaczone[0]).at(11), "\"Faktura 2\"");
    EXPECT_EQ(PolaLinii(zaznaczone[1]).at(11), "\"Faktura 3\"");
    EXPECT_EQ(plan->WorkSpace()[TYTULEM], "Zero") << "the current order stays";
    plan->destroy();
}

TEST_P(EksportPrzelewowTest, ListaEdytujeIUsuwaPolecenia)
{
    const std::string konto = "98765432109876543210987654";
    dopisz({Data::zDnia(2020, 3, 3), "10", "Czynsz", "Zarządca", konto, "Biuro", konto, ""});
    auto plan = PlanPrzelewow::nowy();
    auto& lista = u.okno("Polecenia przelewu");
    u.klawisz(lista, Klawisz::F4);
    auto& edycja = u.okno("Edycja polecenia przelewu");
    EXPECT_EQ(u.odczytaj(edycja, "Tytułem"), "Czynsz");
    EXPECT_EQ(u.odczytaj(edycja, "Kwota"), "10,00");
    u.wpisz(edycja, "Tytułem", "Czynsz za marzec");
    u.klawisz(edycja, Klawisz::F2);
    EXPECT_FALSE(u.otwarte("Edycja polecenia przelewu"));
    EXPECT_EQ(u.komorka(lista, 0, 3), "Czynsz za marzec");
    EXPECT_EQ(u.komorka(lista, 0, 5), konto) << "the rest stored as it was";
    u.oczekuj('P', "Czy chcesz usunąć polecenie przelewu Czynsz za marzec?", false);
    u.nacisnij(lista, "Usuń");
    EXPECT_EQ(plan->Przegladarka->liczbaWierszy(), 1U);
    u.oczekuj('P', "Czy chcesz usunąć polecenie przelewu Czynsz za marzec?");
    u.nacisnij(lista, "Usuń");
    EXPECT_EQ(plan->Przegladarka->liczbaWierszy(), 0U);
    // An empty list: nothing to export, and the failure says so.
    u.oczekuj('N', "Nie odnaleziono dokumentów, które można by wyeksportować");
    u.nacisnij(lista, "Eksport");
    plan->destroy();
}

NA_MAGAZYNACH(EksportPrzelewowTest);

}   // namespace
