// The stored transfer orders export driven from the host's list of transfer orders: the marked
// orders or all of them, written as stored but for the accounts, taken as their 26 digits; one
// notice for a foreign currency, a warning for an account whose check digits disagree; orders
// that the transfer-order editor stored, in the lines of both formats; and the list's own
// editing.

#include "transfer_export/eksport_przelewow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/pliki/odczyt_pliku.h"
#include "host/registers/edycja_przelewu.h"
#include "host/registers/plan_przelewow.h"
#include "host/rejestr_klas.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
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
            u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz zastąpić istniejący plik?");
        u.oczekuj(RodzajDialogu::Powiadomienie, "Plik został wyeksportowany");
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
    const std::string konto = "93765432109876543210987654";
    const std::string nrRach = "94345678901234567890123456";
    dopisz({Data::zDnia(2020, 3, 3), "10", "Czynsz", "Zarządca, ul. Długa 1", konto, "Biuro", nrRach, ""});
    dopisz({Data::zDnia(2020, 3, 1), "20.5", "Faktura 1", "Hurtownia", "PL93 7654 3210 9876 5432 1098 7654", "Biuro",
            "94 3456 7890 1234 5678 9012 3456", "EUR"});
    dopisz({Data::zDnia(2020, 3, 2), "30", "Faktura 2", "", konto, "", nrRach, "EUR"});
    dopisz({Data::zDnia(2020, 3, 4), "0", "Zero", "Ktoś", konto, "Biuro", nrRach, "PLN"});
    dopisz({Data::zDnia(2020, 3, 5), "40", "Faktura 3", "Ktoś", konto, "Biuro", nrRach, "USD"});
    auto plan = PlanPrzelewow::nowy();
    auto& lista = u.okno("Polecenia przelewu");

    // Nothing marked: every order, in the list's order of dates; one notice for three foreign ones.
    u.oczekuj(RodzajDialogu::Powiadomienie,
              "Wybrano eksport przelewów z walutą obcą. Eksport może nie być prawidłowy.");
    const auto wszystkie = eksportuj(lista);
    ASSERT_EQ(wszystkie.size(), 5U);
    const auto pierwsza = PolaLinii(wszystkie[0]);
    EXPECT_EQ(pierwsza.at(1), "20200301");
    EXPECT_EQ(pierwsza.at(2), "2050") << "unconverted";
    // The blanks and the country code gone, the bank numbers are characters 3 to 10 of the digits.
    EXPECT_EQ(pierwsza.at(3), "\"34567890\"");
    EXPECT_EQ(pierwsza.at(5), "\"" + nrRach + "\"");
    EXPECT_EQ(pierwsza.at(6), "\"" + konto + "\"");
    EXPECT_EQ(pierwsza.at(7), "\"Biuro|||\"");
    EXPECT_EQ(pierwsza.at(8), "\"Hurtownia|||\"");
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
    u.oczekuj(RodzajDialogu::Powiadomienie, "walutą obcą");
    const auto zaznaczone = eksportuj(lista, "CP 852");
    ASSERT_EQ(zaznaczone.size(), 2U);
    EXPECT_EQ(PolaLinii(zaznaczone[0]).at(11), "\"Faktura 2\"");
    EXPECT_EQ(PolaLinii(zaznaczone[1]).at(11), "\"Faktura 3\"");
    EXPECT_EQ(plan->WorkSpace()[TYTULEM], "Zero") << "the current order stays";
    plan->destroy();
}

TEST_P(EksportPrzelewowTest, ListaEdytujeIUsuwaPolecenia)
{
    const std::string konto = "93765432109876543210987654";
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
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz usunąć polecenie przelewu Czynsz za marzec?", false);
    u.nacisnij(lista, "Usuń");
    EXPECT_EQ(plan->Przegladarka->liczbaWierszy(), 1U);
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz usunąć polecenie przelewu Czynsz za marzec?");
    u.nacisnij(lista, "Usuń");
    EXPECT_EQ(plan->Przegladarka->liczbaWierszy(), 0U);
    // An empty list: nothing to export, and the failure says so.
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie odnaleziono dokumentów, które można by wyeksportować");
    u.nacisnij(lista, "Eksport");
    plan->destroy();
}

// An order that the program's own transfer-order editor stored: its name and address in the
// lines both formats lay out, the sender's "PL…" account giving its real sort code; and an
// account whose check digits disagree is named before the file is written, "Nie" first.
TEST_P(EksportPrzelewowTest, PolecenieZEdytoraIZlyNumerKonta)
{
    dopiszKlienta({.nazwaSkr = "ALFA", .nazwa = "Hurtownia Alfa Spółka z ograniczoną odpowiedzialnością"});
    {
        auto k = OtworzZbior("KLIENT");
        ASSERT_TRUE(k.szukaj({Wartosc(std::string("ALFA"))}));
        k.RecLock();
        k.ustaw(KONTO, std::string("93 7654 3210 9876 5432 1098 7654"));
        k.RecUnlock();
    }
    auto plan = PlanPrzelewow::nowy();
    auto& lista = u.okno("Polecenia przelewu");
    u.nacisnij(lista, "Nowy");
    auto& e = dynamic_cast<EdycjaPrzelewu&>(u.okno("Nowe polecenie przelewu"));
    e.ustawKwote(Kwota::zl(L("62")));
    e.ustawTytulem("FV 5/2026");
    e.ustawOdbiorce("ALFA");
    e.ustawZleceniodawce();
    auto& okno = u.okno("Nowe polecenie przelewu");
    u.wpisz(okno, "Odbiorca", "Hurtownia Alfa Spółka z o.o.", 1);
    u.wpisz(okno, "Rachunek zleceniodawcy", "PL19 1940 0011 0000 0000 1234 5678");
    u.klawisz(okno, Klawisz::F2);
    ASSERT_FALSE(u.otwarte("Nowe polecenie przelewu"));
    EXPECT_EQ(u.komorka(lista, 0, 4),
              "Hurtownia Alfa Spółka z ograniczoną, Hurtownia Alfa Spółka z o.o., ul. Polna 5, 30-001 Kraków");

    // The sender's account has wrong check digits: asked, and "Nie" writes nothing.
    u.gdyOtworzy("Eksportowanie polecenia przelewu", [this](Okno& o) { u.nacisnij(o, "OK"); });
    u.oczekuj(RodzajDialogu::PytanieDomyslnieNie,
              "Nieprawidłowy numer konta „19194000110000000012345678” w przelewie „FV 5/2026” z dnia "
                  + Dzisiaj().tekst() + ".",
              false);
    u.nacisnij(lista, "Eksport");
    EXPECT_FALSE(std::filesystem::exists(plik_));

    // "Tak" writes it, its bank number the sort code of the digits.
    u.oczekuj(RodzajDialogu::PytanieDomyslnieNie, "Nieprawidłowy numer konta", true);
    const auto linie = eksportuj(lista);
    ASSERT_EQ(linie.size(), 1U);
    const auto pola = PolaLinii(linie[0]);
    EXPECT_EQ(pola.at(3), "\"19400011\"");
    EXPECT_EQ(pola.at(5), "\"19194000110000000012345678\"");
    EXPECT_EQ(pola.at(6), "\"93765432109876543210987654\"");
    EXPECT_EQ(pola.at(8),
              "\"Hurtownia Alfa Spółka z ograniczoną|Hurtownia Alfa Spółka z o.o.|ul. Polna 5|30-001 Kraków\"");
    EXPECT_EQ(pola.at(7), "\"Biuro Rachunkowe Testowe||Lipowa 7/2|00-950 Warszawa\"");

    // Elixir: the same lines, 35 characters each.
    u.gdyOtworzy("Eksportowanie polecenia przelewu", [this](Okno& o) {
        u.wpisz(o, "Format", "ELIXIR");
        u.wpisz(o, "Kodowanie", "UTF-8");
        u.nacisnij(o, "OK");
    });
    u.oczekuj(RodzajDialogu::PytanieDomyslnieNie, "Nieprawidłowy numer konta", true);
    WybierzPlikWNastepnymOknie(plik_);
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz zastąpić istniejący plik?");
    u.oczekuj(RodzajDialogu::Powiadomienie, "Plik został wyeksportowany");
    u.nacisnij(lista, "Eksport");
    EXPECT_EQ(PolaLinii(CzytajPlik(plik_)).at(8), "\"" + Fill("Hurtownia Alfa Spółka z ograniczoną", 35)
                                                      + Fill("Hurtownia Alfa Spółka z o.o.", 35)
                                                      + Fill("ul. Polna 5", 35) + "30-001 Kraków\"");
    plan->destroy();
}

NA_MAGAZYNACH(EksportPrzelewowTest);

}   // namespace
