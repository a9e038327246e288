// The bank register on every storage: the running balance per account, the list's columns,
// filter and deletion, statement import from MT940 and CSV files in the three encodings with
// their questions, and the audit-file hand-off.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>

#include <QTimer>

#include "bank/bank_testowy.h"
#include "bank/plan_banku.h"
#include "bank/plan_kont_bankowych.h"
#include "bank/pole_konta_bankowego.h"
#include "bank/saldo_banku.h"
#include "host/klasa.h"
#include "host/print/wydruk.h"
#include "host/registers/generator_jpk.h"
#include "host/registers/opcje.h"
#include "host/rejestr_klas.h"
#include "host/values/strony_kodowe.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/okno.h"
#include "host/windows/pola.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"

namespace {

class RejestrBankowy : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        UstawDzisiaj(Data::zDnia(2026, 5, 4));
        // An encoding dialog that no test answers fails the test instead of waiting for a user.
        QObject::connect(&niepytane_, &QTimer::timeout, [this] {
            bool czeka = false;
            for (auto& o : Okno::otwarte())
                if (o->title() == "Wybierz ustawienia" && !o->zamkniete()) {
                    czeka = true;
                    if (++cykle_ > 20) {
                        ADD_FAILURE() << "Okno \"Wybierz ustawienia\" czeka na odpowiedź";
                        o->destroy();
                    }
                }
            if (!czeka)
                cykle_ = 0;
        });
        niepytane_.start(50);
        DopiszKonto("Rachunek bieżący", "Bank Testowy", KontoPln);
        DopiszKonto("Rachunek walutowy", "Bank Testowy", KontoEur, "EUR");
        UstawFirme("Bank Testowy", KontoPln, "BPKOPLPW");
    }
    void TearDown() override
    {
        niepytane_.stop();
        u.sprawdzOczekiwane();
        UstawDzisiaj(std::nullopt);
        NaMagazynach::TearDown();
    }
    std::filesystem::path plik(const std::string& nazwa, const std::string& tresc)
    {
        auto p = katalog_ / nazwa;
        std::ofstream(p, std::ios::binary) << tresc;
        return p;
    }
    // The encoding dialog answered with OK on the given encoding.
    void wybierzKodowanie(const std::string& kodowanie)
    {
        u.gdyOtworzy("Wybierz ustawienia", [this, kodowanie](Okno& o) {
            Zrzut(u, o, "wybierz_ustawienia");
            u.wpisz(o, "Kodowanie", kodowanie);
            u.nacisnij(o, "OK");
        });
    }
    std::vector<std::string> kolumna(Okno& o, std::size_t k)
    {
        std::vector<std::string> t;
        for (std::size_t i = 0; i < u.lista(o).liczbaWierszy(); ++i)
            t.push_back(u.komorka(o, i, k));
        return t;
    }

    // The account chosen as the user does: the picker's list, its n-th row, "Wybierz".
    void wybierzKonto(std::size_t wiersz)
    {
        dynamic_cast<PlanBanku&>(u.okno("Bank")).poleKonta().wybierz();
        auto& l = u.okno("Wybierz konto bankowe");
        u.wybierzWiersz(l, wiersz);
        u.nacisnij(l, "Wybierz");
    }
    void zaznacz(Okno& o, const std::string& opis)
    {
        const auto opisy = kolumna(o, 1);
        const auto i = std::find(opisy.begin(), opisy.end(), opis);
        ASSERT_NE(i, opisy.end()) << opis;
        u.wybierzWiersz(o, static_cast<std::size_t>(i - opisy.begin()));
        u.nacisnij(o, "Zaznacz");
    }
    void filtrOd(Okno& o, const std::string& data)
    {
        u.klawisz(o, Klawisz::F6);
        auto& f = u.okno("Wybierz filtr");
        u.zaznacz(f, "Od");
        u.wpisz(f, "Od", data);
        u.nacisnij(f, "OK");
    }
    // Account A (PLN): A1 100, A2 50, A3 -30; account B (EUR) between them: B1 7, B2 3; both
    // balances right.
    void dwaKonta()
    {
        {
            auto b = OtworzZbior("BANK");
            b.ustawPorzadek(0);
            for (bool jest = b.idzNaPoczatek(); jest; jest = b.idzNaPoczatek())
                b.UsunRekord();
        }
        DopiszOperacje(KontoPln, Data::zDnia(2026, 3, 1), L("100"), "A1");
        DopiszOperacje(KontoEur, Data::zDnia(2026, 3, 2), L("7"), "B1");
        DopiszOperacje(KontoPln, Data::zDnia(2026, 3, 5), L("50"), "A2");
        DopiszOperacje(KontoEur, Data::zDnia(2026, 3, 6), L("3"), "B2");
        DopiszOperacje(KontoPln, Data::zDnia(2026, 3, 10), L("-30"), "A3");
        PrzeliczSaldaBanku(KontoPln);
        PrzeliczSaldaBanku(KontoEur);
    }

    SterownikTestowy u;
    std::filesystem::path katalog_ = NowyKatalog();
    QTimer niepytane_;
    int cykle_ = 0;
};

TEST_P(RejestrBankowy, SaldoBiegnieWKolejnosciDatDlaJednegoKonta)
{
    DopiszOperacje(KontoPln, Data::zDnia(2026, 3, 10), L("100"));
    DopiszOperacje(KontoEur, Data::zDnia(2026, 3, 5), L("7"));
    DopiszOperacje(KontoPln, Data::zDnia(2026, 3, 1), L("50"));
    const auto pozniej = DopiszOperacje(KontoPln, Data::zDnia(2026, 3, 20), L("-30"));
    PrzeliczSaldaBanku(KontoPln);
    EXPECT_EQ(Salda(KontoPln), "50=50 100=150 -30=120");
    EXPECT_EQ(Salda(KontoEur), "7=0");   // another account is never touched

    // A change from a date on reruns from there, seeded with the balance before it.
    {
        auto b = OtworzZbior("BANK");
        ASSERT_TRUE(b.idzDo(pozniej));
        b.RecLock();
        b.ustaw(KWOTA, L("-40"));
        b.RecUnlock();
    }
    EXPECT_EQ(PrzeliczSaldaBanku(KontoPln, Data::zDnia(2026, 3, 20)), 1U);
    EXPECT_EQ(Salda(KontoPln), "50=50 100=150 -40=110");
    EXPECT_EQ(PrzeliczSaldaBanku(""), 0U);
}

TEST_P(RejestrBankowy, ListaKolumnyFiltrIUsuwanie)
{
    DopiszOperacje(KontoPln, Data::zDnia(2026, 3, 5), L("0"), "Zero", "ALFA");
    DopiszOperacje(KontoPln, Data::zDnia(2026, 3, 12), L("-120.50"), "Opłata", "");
    DopiszOperacje(KontoPln, Data::zDnia(2026, 3, 15), L("300"), "Wpływ", "BETA");
    DopiszOperacje(KontoPln, Data::zDnia(2026, 3, 25), L("40"), "Późny", "");
    DopiszOperacje(KontoEur, Data::zDnia(2026, 3, 14), L("9"), "Euro", "");
    {
        auto b = OtworzZbior("BANK");
        b.ustawPorzadek(0);
        ASSERT_TRUE(b.idzDo(3));
        b.RecLock();
        b.ustaw(NUMER_DOK2, std::string(" FV/2 "));
        b.ustaw(NUMER_DOK5, std::string("FV/5"));
        b.RecUnlock();
    }
    auto plan = PlanBanku::nowy(nullptr);
    ASSERT_TRUE(plan);
    auto& o = u.okno("Bank");
    Zrzut(u, o, "bank");
    EXPECT_TRUE(u.bledyUkladu(o).empty());
    EXPECT_EQ(plan->poleKonta().wyswietlJako(), "Rachunek bieżący");
    EXPECT_EQ(kolumna(o, 1), (std::vector<std::string>{"Zero", "Opłata", "Wpływ", "Późny"}));
    EXPECT_EQ(kolumna(o, 3), (std::vector<std::string>{"0,00", "", "300,00", "40,00"}));
    EXPECT_EQ(kolumna(o, 4), (std::vector<std::string>{"", "120,50", "", ""}));
    EXPECT_EQ(kolumna(o, 5), (std::vector<std::string>{"0,00", "-120,50", "179,50", "219,50"}));
    EXPECT_EQ(u.komorka(o, 2, 6), "FV/2, FV/5");

    // Dates from the 10th to the 20th, both inclusive; the balances stay those of the whole account.
    plan->aktualizujFiltr(std::vector<bool>{true, true, false},
                          std::vector<Wartosc>{Data::zDnia(2026, 3, 10), Data::zDnia(2026, 3, 20), std::string()});
    EXPECT_EQ(kolumna(o, 1), (std::vector<std::string>{"Opłata", "Wpływ"}));
    EXPECT_EQ(kolumna(o, 5), (std::vector<std::string>{"-120,50", "179,50"}));
    // The contractor ticked empty: only rows without one; another account keeps the conditions.
    plan->aktualizujFiltr(std::vector<bool>{true, true, true}, std::nullopt);
    EXPECT_EQ(kolumna(o, 1), (std::vector<std::string>{"Opłata"}));
    EXPECT_EQ(plan->filtr.tekst(), "(AllTrim(FIELD->KONTO)==\"11 1020 0000 0000 0000 0000 0001\")"
                                   ".AND.(FIELD->DATA>=CToD(\"10-03-2026\")).AND.(FIELD->DATA<=CToD(\"20-03-2026\"))"
                                   ".AND.(AllTrim(FIELD->NAZWA_SKR)==AllTrim(\"\"))");
    plan->poleKonta().ustawDana(KontoEur);
    EXPECT_EQ(kolumna(o, 1), (std::vector<std::string>{"Euro"}));
    plan->poleKonta().ustawDana(KontoPln);
    plan->aktualizujFiltr(std::vector<bool>{false, false, false}, std::nullopt);

    // The listing prints the rows the list shows, with the account and its closing balance.
    const auto podglady = NowyKatalog();
    UstawPodgladDoKatalogu(podglady.string());
    u.nacisnij(o, "Drukuj");
    const std::string pdf = OstatniPodglad();
    UstawPodgladDoKatalogu("");
    EXPECT_TRUE(std::filesystem::exists(pdf));
    if (const char* katalog = std::getenv("ROZ_ZRZUTY"))
        std::filesystem::copy_file(pdf, std::string(katalog) + "/rejestr_bankowy.pdf",
                                   std::filesystem::copy_options::overwrite_existing);

    // One row: its own question; marked rows: one confirmation, one balance run.
    u.wybierzWiersz(o, 0);
    u.oczekuj(RodzajDialogu::Pytanie, "Czy naprawdę chcesz usunąć operację Zero z dnia 05-03-2026?", false);
    u.nacisnij(o, "Usuń");
    EXPECT_EQ(u.lista(o).liczbaWierszy(), 4U);
    u.wybierzWiersz(o, 0);
    u.nacisnij(o, "Zaznacz");
    u.wybierzWiersz(o, 2);
    u.nacisnij(o, "Zaznacz");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy jesteś pewien, że chcesz usunąć wybrane operacje?");
    u.nacisnij(o, "Usuń");
    EXPECT_EQ(kolumna(o, 1), (std::vector<std::string>{"Opłata", "Późny"}));
    EXPECT_EQ(Salda(KontoPln), "-120.5=-120.5 40=-80.5");
    plan->destroy();
}

// A mark belongs to the row the list shows. After another account is chosen, or a filter hides a
// marked row, F8 acts only on the marked rows shown, or asks about the current row when none of
// them is marked; what is deleted leaves its account's balance right, in the table and in the
// list's "Saldo".
// The listing's closing balance is the account's at the end of the period the filter's dates
// set: not the last printed row's, which the list's order and its other conditions decide.
TEST_P(RejestrBankowy, SaldoKoncoweWydrukuJestSaldemOkresuWKazdymPorzadku)
{
    DopiszKlienta("ALFA", "Alfa", "Kraków");
    DopiszOperacje(KontoPln, Data::zDnia(2026, 3, 2), Liczba(1000), "Otwarcie");
    DopiszOperacje(KontoPln, Data::zDnia(2026, 3, 10), Liczba(200), "Wpłata Alfy", "ALFA");
    DopiszOperacje(KontoPln, Data::zDnia(2026, 3, 20), Liczba(-50), "Opłata");
    DopiszOperacje(KontoPln, Data::zDnia(2026, 4, 5), Liczba(300), "Wpłata");
    DopiszOperacje(KontoEur, Data::zDnia(2026, 3, 15), Liczba(7777), "Euro");
    PrzeliczSaldaBanku(KontoPln);
    auto plan = PlanBanku::nowy(nullptr);
    auto& o = u.okno("Bank");
    plan->poleKonta().ustawDana(KontoPln);
    auto saldoKoncowe = [&] {
        const Wydruk wydruk = plan->wydruk();
        for (const auto& w : wydruk.wiersze())
            if (w.suma && w.komorki.at(1) == "Saldo końcowe")
                return w.komorki.at(5);
        return std::string("(brak)");
    };
    const Wartosc nic{Data()};
    struct Przypadek {
        const char* opis;
        std::vector<bool> zaznacznik;
        std::vector<Wartosc> filtr;
        const char* saldo;
    };
    const Przypadek przypadki[] = {
        {"no filter: the whole account", {false, false, false}, {nic, nic, Wartosc("")}, "1 450,00"},
        {"March", {true, true, false}, {Data::zDnia(2026, 3, 1), Data::zDnia(2026, 3, 31), Wartosc("")}, "1 150,00"},
        {"March, one contractor",
         {true, true, true},
         {Data::zDnia(2026, 3, 1), Data::zDnia(2026, 3, 31), Wartosc("ALFA")},
         "1 150,00"},
        {"a day with no operation",
         {true, true, false},
         {Data::zDnia(2026, 3, 11), Data::zDnia(2026, 3, 12), Wartosc("")},
         "1 200,00"},
        {"from April on", {true, false, false}, {Data::zDnia(2026, 4, 1), nic, Wartosc("")}, "1 450,00"},
    };
    for (const auto& p : przypadki)
        for (const int porzadek : {1, 2}) {
            SCOPED_TRACE(std::string(p.opis) + ", order " + std::to_string(porzadek));
            plan->aktualizujFiltr(p.zaznacznik, p.filtr);
            u.lista(o).sortujWedlug(porzadek);
            EXPECT_EQ(saldoKoncowe(), p.saldo);
        }
}

TEST_P(RejestrBankowy, UsuwanieTylkoPokazanychWierszy)
{
    const std::string jednaOperacja = "Czy naprawdę chcesz usunąć operację ";
    const std::string zaznaczone = "Czy jesteś pewien, że chcesz usunąć wybrane operacje?";
    struct Przypadek {
        const char* nazwa;
        std::vector<std::string> zaznaczNaA;
        std::function<void(Okno&)> potem;
        std::string pytanie;
        std::string saldaA, saldaB;
        std::vector<std::string> opisy, salda;
    };
    const Przypadek przypadki[] = {
        {"inne konto, nic w nim nie zaznaczone",
         {"A2"},
         [this](Okno& o) {
             wybierzKonto(1);
             u.wybierzWiersz(o, 0);
         },
         jednaOperacja + "B1 z dnia 02-03-2026?",
         "100=100 50=150 -30=120",
         "3=3",
         {"B2"},
         {"3,00"}},
        {"inne konto z własnym zaznaczonym",
         {"A2"},
         [this](Okno& o) {
             wybierzKonto(1);
             zaznacz(o, "B1");
         },
         zaznaczone,
         "100=100 50=150 -30=120",
         "3=3",
         {"B2"},
         {"3,00"}},
        {"filtr ukrywa jeden z zaznaczonych",
         {"A1", "A3"},
         [this](Okno& o) { filtrOd(o, "05-03-2026"); },
         zaznaczone,
         "100=100 50=150",
         "7=7 3=10",
         {"A2"},
         {"150,00"}},
        {"filtr ukrywa wszystkie zaznaczone",
         {"A1"},
         [this](Okno& o) {
             filtrOd(o, "05-03-2026");
             u.wybierzWiersz(o, 0);
         },
         jednaOperacja + "A2 z dnia 05-03-2026?",
         "100=100 -30=70",
         "7=7 3=10",
         {"A3"},
         {"70,00"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        dwaKonta();
        auto plan = PlanBanku::nowy(nullptr);
        ASSERT_TRUE(plan);
        auto& o = u.okno("Bank");
        for (const auto& opis : p.zaznaczNaA)
            zaznacz(o, opis);
        p.potem(o);
        u.oczekuj(RodzajDialogu::Pytanie, p.pytanie);
        u.klawisz(o, Klawisz::F8);
        u.sprawdzOczekiwane();
        EXPECT_EQ(Salda(KontoPln), p.saldaA);
        EXPECT_EQ(Salda(KontoEur), p.saldaB);
        EXPECT_EQ(kolumna(o, 1), p.opisy);
        EXPECT_EQ(kolumna(o, 5), p.salda);
        plan->destroy();
    }
}

// A delete of several rows reruns the balance of every account whose rows it deleted, from the
// earliest of them, and leaves every other row's balance as it was.
TEST_P(RejestrBankowy, UsuniecieWieluPrzeliczaKazdeKontoZKtoregoUsuwa)
{
    struct Przypadek {
        std::vector<std::string> usun;
        std::size_t usuniete;
        std::string saldaA, saldaB;
    };
    const Przypadek przypadki[] = {
        {{"A2"}, 1, "100=100 -30=70", "7=7 3=10"}, {{"B1"}, 1, "100=100 50=150 -30=120", "3=3"},
        {{"A1", "B1"}, 2, "50=50 -30=20", "3=3"},  {{"B2", "A3", "A2"}, 3, "100=100", "7=7"},
        {{"A1", "A2", "A3"}, 3, "", "7=7 3=10"},   {{}, 0, "100=100 50=150 -30=120", "7=7 3=10"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(::testing::PrintToString(p.usun));
        dwaKonta();
        std::set<std::int64_t> rekordy;
        {
            auto b = OtworzZbior("BANK");
            b.ustawPorzadek(0);
            for (bool jest = b.idzNaPoczatek(); jest; jest = b.pomin())
                if (std::find(p.usun.begin(), p.usun.end(), Przytnij(b[OPIS])) != p.usun.end())
                    rekordy.insert(b.rekord());
        }
        EXPECT_EQ(UsunOperacjeBanku(rekordy), p.usuniete);
        EXPECT_EQ(Salda(KontoPln), p.saldaA);
        EXPECT_EQ(Salda(KontoEur), p.saldaB);
        // A record already gone is passed over and changes nothing.
        EXPECT_EQ(UsunOperacjeBanku(rekordy), 0U);
        EXPECT_EQ(Salda(KontoPln), p.saldaA);
    }
}

// The account field at the top describes its account as it is stored after every change: one
// made in the field's own list, and one made in the accounts' list while the register waits,
// seen when the register gets the focus back. A deleted account leaves its bare number.
TEST_P(RejestrBankowy, PoleKontaPokazujeKontoPoZmianie)
{
    auto plan = PlanBanku::nowy(nullptr);
    ASSERT_TRUE(plan);
    auto& pole = plan->poleKonta();
    const auto edytujWPolu = [this, &pole](std::size_t wiersz, const std::string& etykieta, const std::string& co) {
        pole.wybierz();
        auto& l = u.okno("Wybierz konto bankowe");
        u.wybierzWiersz(l, wiersz);
        u.nacisnij(l, "Edytuj");
        auto& e = u.okno("Edycja konta bankowe");
        u.wpisz(e, etykieta, co);
        u.nacisnij(e, "OK");
        l.destroy();
    };
    struct Przypadek {
        const char* nazwa;
        std::function<void()> zmiana;
        std::string napis, waluta;
    };
    const Przypadek przypadki[] = {
        {"nazwa w liście pola", [&] { edytujWPolu(0, "Nazwa", "Główny"); }, "Główny", ""},
        {"waluta w liście pola", [&] { edytujWPolu(0, "Waluta", "USD"); }, "Główny [USD]", "USD"},
        {"inne konto w liście pola", [&] { edytujWPolu(1, "Nazwa", "Euro"); }, "Główny [USD]", "USD"},
        {"nazwa w oknie kont, potem powrót do rejestru",
         [&] {
             auto konta = PlanKontBankowych::nowy(nullptr);
             auto& k = u.okno("Konta bankowe");
             u.wybierzWiersz(k, 0);
             u.nacisnij(k, "Edytuj");
             auto& e = u.okno("Edycja konta bankowego");
             u.wpisz(e, "Nazwa", "Z listy kont");
             u.nacisnij(e, "OK");
             konta->destroy();
             plan->setInputFocus();
         },
         "Z listy kont [USD]", "USD"},
        {"usunięte w liście pola",
         [&] {
             pole.ustawDana(KontoEur);
             pole.wybierz();
             auto& l = u.okno("Wybierz konto bankowe");
             u.wybierzWiersz(l, 1);
             u.oczekuj(RodzajDialogu::Pytanie,
                       "Czy jesteś pewien, że chcesz usunąć konto bankowe Bank Testowy - " + std::string(KontoEur));
             u.nacisnij(l, "Usuń");
             l.destroy();
         },
         std::string(KontoEur) + " - ", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        p.zmiana();
        EXPECT_EQ(pole.wyswietlJako(), p.napis);
        EXPECT_EQ(static_cast<PoleTekstowe&>(pole).pobierzDana(), p.napis);
        EXPECT_EQ(pole.cWaluta(), p.waluta);
    }
    plan->destroy();
}

TEST_P(RejestrBankowy, BezKontaOtwieraEdytorKonta)
{
    {
        auto k = OtworzZbior("KONTAB");
        for (bool jest = k.idzNaPoczatek(); jest; jest = k.idzNaPoczatek())
            k.UsunRekord();
    }
    EXPECT_FALSE(PlanBanku::nowy(nullptr));
    auto& e = u.okno("Nowe konto bankowe");
    u.wpisz(e, "Nazwa", "Pierwsze");
    u.nacisnij(e, "OK");
    EXPECT_TRUE(u.otwarte("Bank"));
    u.okno("Bank").destroy();
}

// An MT940 statement with Polish letters in its title and remarks, and a second operation.
std::string Mt940(const std::string& dataDrugiej = "260305")
{
    return ":20:WYCIAG1\r\n:25:/PL11102000000000000000000001\r\n:28C:1/1\r\n:60F:C260301PLN1000,00\r\n"
           ":61:2603020302C150,00NTRFNONREF\r\n:86:020~00PRZELEW\r\n~20Zapłata za fakturę~21 FV/1\r\n"
           "~32Żółć Sp. z o.o.\r\n:61:"
           + dataDrugiej + dataDrugiej.substr(2) + "D50,00NTRFNONREF\r\n:86:Opłata za prowadzenie rachunku\r\n"
           + ":62F:C260305PLN1100,00\r\n-\r\n";
}

std::string Csv()
{
    return "Lista operacji\r\n\r\nData księgowania;Kwota transakcji (waluta rachunku);Opis transakcji;Tytułem;"
           "Szczegóły;Saldo\r\n"
           "2026-03-02;150,00;PRZELEW PRZYCHODZĄCY;Zapłata za fakturę FV/1;Żółć Sp. z o.o.;999\r\n"
           "2026-03-03;;BLOKADA KARTY;;;\r\n"
           "2026-03-05;-50,00;OPŁATA;;Za marzec Treść: Opłata miesięczna;999\r\n";
}

TEST_P(RejestrBankowy, ImportWTrzechKodowaniach)
{
    for (const StronaKodowa strona : {StronaKodowa::Utf8, StronaKodowa::Windows1250, StronaKodowa::Cp852}) {
        SCOPED_TRACE(NazwaStrony(strona));
        {
            auto b = OtworzZbior("BANK");
            b.ustawPorzadek(0);
            for (bool jest = b.idzNaPoczatek(); jest; jest = b.idzNaPoczatek())
                b.UsunRekord();
        }
        DopiszOperacje(KontoPln, Data::zDnia(2026, 3, 1), L("1000"), "Bilans otwarcia");
        auto plan = PlanBanku::nowy(nullptr);
        ASSERT_TRUE(plan);
        const std::string kod = strona == StronaKodowa::Utf8 ? std::string("\xEF\xBB\xBF") : std::string();
        const auto mt = plik("wyciag.sta", kod + ZakodujTekst(Mt940(), strona));
        wybierzKodowanie(NazwaStrony(strona));
        u.oczekuj(RodzajDialogu::Powiadomienie, "Zaimportowano 2 operacje");
        EXPECT_TRUE(plan->importuj(mt.string()));
        EXPECT_EQ(OdczytajOpcje("MT940Encoding"), NazwaStrony(strona));
        // A CSV export is UTF-8 or Windows-1250, and the importer tells which by itself.
        const auto csv =
            plik("operacje.CSV", ZakodujTekst(Csv(), strona == StronaKodowa::Cp852 ? StronaKodowa::Utf8 : strona));
        u.oczekuj(RodzajDialogu::Powiadomienie, "Zaimportowano 2 operacje");
        EXPECT_TRUE(plan->importuj(csv.string()));

        auto& o = u.okno("Bank");
        EXPECT_EQ(kolumna(o, 2), (std::vector<std::string>{"", "Zapłata za fakturę FV/1", "Zapłata za fakturę FV/1",
                                                           "Opłata za prowadzenie rachunku", "Opłata miesięczna"}));
        EXPECT_EQ(kolumna(o, 8)[1], "Żółć Sp. z o.o.");
        EXPECT_EQ(kolumna(o, 8)[2], "Żółć Sp. z o.o.");
        EXPECT_EQ(Salda(KontoPln), "1000=1000 150=1150 150=1300 -50=1250 -50=1200");
        plan->destroy();
    }
}

TEST_P(RejestrBankowy, PytaniaImportuIPrzerwanie)
{
    auto plan = PlanBanku::nowy(nullptr);
    ASSERT_TRUE(plan);
    // Another account's statement, answered no: nothing written.
    std::string inny = Mt940();
    inny.replace(inny.find("0001\r\n"), 4, "0009");
    wybierzKodowanie("UTF-8");
    u.oczekuj(RodzajDialogu::Pytanie, "jest inny niż numer rachunku z importowanego pliku", false);
    EXPECT_FALSE(plan->importuj(plik("inny.mt940", inny).string()));
    EXPECT_EQ(Salda(KontoPln), "");

    // A future operation answered no: the earlier one stays, with its balance, and shows.
    wybierzKodowanie("UTF-8");
    u.oczekuj(RodzajDialogu::Pytanie, "Wczytana data jest z przyszłości 01-06-2026. Czy chcesz kontynuować?", false);
    EXPECT_FALSE(plan->importuj(plik("przyszly.txt", Mt940("260601")).string()));
    EXPECT_EQ(Salda(KontoPln), "150=150");
    EXPECT_EQ(u.lista(u.okno("Bank")).liczbaWierszy(), 1U);

    // The dialog cancelled, an unknown extension, a CSV without an amount column: nothing.
    u.gdyOtworzy("Wybierz ustawienia", [this](Okno& o) { u.nacisnij(o, "Anuluj"); });
    EXPECT_FALSE(plan->importuj(plik("a.sta", Mt940()).string()));
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nierozpoznane rozszerzenie pliku");
    EXPECT_FALSE(plan->importuj(plik("a.xml", Mt940()).string()));
    u.oczekuj(RodzajDialogu::Niepowodzenie, "W pliku brak kolumny KWOTA");
    EXPECT_FALSE(
        plan->importuj(plik("bez_kwoty.csv", "Data księgowania;Opis transakcji\r\n2026-03-02;x\r\n").string()));
    EXPECT_EQ(Salda(KontoPln), "150=150");
    plan->destroy();
}

// A statement of the day: its opening balance, operations (amount and title) and closing
// balance, the right one unless given, in the account and currency given.
std::string WyciagDnia(const Data& dzien, const Liczba& otwarcie,
                       const std::vector<std::pair<Liczba, std::string>>& operacje,
                       std::optional<Liczba> zamkniecie = std::nullopt,
                       const std::string& konto = "/PL11102000000000000000000001", const std::string& waluta = "PLN")
{
    const auto kwota = [](const Liczba& k) { return (k.znak() < 0 ? "D" : "C") + k.bezwzgledna().polski(2, false); };
    const std::string rrmmdd = dzien.dtos().substr(2);
    const auto saldo = [&](const Liczba& k) { return kwota(k).insert(1, rrmmdd + waluta); };
    std::string t = ":20:ST" + rrmmdd + "\r\n:25:" + konto + "\r\n:28C:1/1\r\n:60F:" + saldo(otwarcie) + "\r\n";
    Liczba razem = otwarcie;
    for (const auto& [k, tytul] : operacje) {
        t += ":61:" + rrmmdd + rrmmdd.substr(2) + kwota(k) + "NTRFNONREF\r\n:86:~00PRZELEW~20" + tytul + "\r\n";
        razem += k;
    }
    return t + ":62F:" + saldo(zamkniecie.value_or(razem)) + "\r\n-\r\n";
}

// The last running balance of the account: the register's balance.
std::string SaldoKonta(const std::string& konto)
{
    const std::string s = Salda(konto);
    return s.empty() ? "" : s.substr(s.rfind('=') + 1);
}

// A statement goes in whole or not at all: one cut anywhere is refused with the line where it
// ends; one whose balances disagree with its operations is asked about with the figures, "Nie"
// offered first; a file without operations says so.
TEST_P(RejestrBankowy, WyciagUcietyAlboNiezgodnyZSaldami)
{
    auto plan = PlanBanku::nowy(nullptr);
    ASSERT_TRUE(plan);
    const Data kwietnia1 = Data::zDnia(2026, 4, 1);
    const std::string caly = WyciagDnia(kwietnia1, L("5000"), {{L("1200"), "FV 1/2026"}, {L("-3575"), "Czynsz"}});
    const auto import = [&](const std::string& nazwa, const std::string& tresc) {
        wybierzKodowanie("UTF-8");
        return plan->importuj(plik(nazwa, tresc).string());
    };
    const std::string konczySie = ": tu wyciąg się kończy, a nie ma salda końcowego (:62F:); plik jest ucięty.";
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Linia 7" + konczySie);
    EXPECT_FALSE(import("w_kwocie.sta", caly.substr(0, caly.find("D3575") + 3)));
    // 97 operations cut between lines, after the 39th.
    std::vector<std::pair<Liczba, std::string>> wiele;
    for (int i = 1; i <= 97; ++i)
        wiele.emplace_back(Liczba(i), "FV " + std::to_string(i) + "/2026");
    const std::string dlugi = WyciagDnia(Data::zDnia(2026, 4, 2), L("0"), wiele);
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Linia 82" + konczySie);
    EXPECT_FALSE(import("miedzy_liniami.sta", dlugi.substr(0, dlugi.find(":61:2604020402C40,"))));
    EXPECT_EQ(Salda(KontoPln), "");

    const std::string niezgodny =
        WyciagDnia(kwietnia1, L("5000"), {{L("1200"), "FV 1/2026"}, {L("-3575"), "Czynsz"}}, L("2600"));
    const std::string pytanie =
        "Wyciąg z linii 1–10 nie zgadza się z własnymi saldami: saldo początkowe 5 000,00 zł i "
        "operacje na -2 375,00 zł dają 2 625,00 zł, a saldo końcowe wyciągu wynosi 2 600,00 zł.";
    u.oczekuj(RodzajDialogu::PytanieDomyslnieNie, pytanie, false);
    EXPECT_FALSE(import("niezgodny.sta", niezgodny));
    EXPECT_EQ(Salda(KontoPln), "");
    u.oczekuj(RodzajDialogu::PytanieDomyslnieNie, pytanie, true);
    u.oczekuj(RodzajDialogu::Powiadomienie, "Zaimportowano 2 operacje.");
    EXPECT_TRUE(import("niezgodny.sta", niezgodny));
    EXPECT_EQ(Salda(KontoPln), "1200=1200 -3575=-2375");

    u.oczekuj(RodzajDialogu::Powiadomienie, "W pliku nie ma żadnej operacji; nic nie zaimportowano.");
    EXPECT_TRUE(import("pusty.sta", WyciagDnia(Data::zDnia(2026, 4, 3), L("-2375"), {})));
    plan->destroy();
}

// A statement imported twice, or a file holding its statement twice, is asked about once,
// naming how many operations are there already; "Nie", offered first, leaves them out and
// imports the rest, so the register's balance is the closing balance of the statements.
TEST_P(RejestrBankowy, TeSameOperacjeTylkoRaz)
{
    auto plan = PlanBanku::nowy(nullptr);
    ASSERT_TRUE(plan);
    const std::string pierwszy =
        WyciagDnia(Data::zDnia(2026, 4, 1), L("0"), {{L("1000"), "FV 1/2026"}, {L("-250.50"), "Czynsz"}});
    const std::string drugi =
        WyciagDnia(Data::zDnia(2026, 4, 2), L("749.50"), {{L("100"), "FV 2/2026"}, {L("100"), "FV 2/2026"}});
    const auto import = [&](const std::string& tresc) {
        wybierzKodowanie("UTF-8");
        return plan->importuj(plik("wyciag.sta", tresc).string());
    };
    u.oczekuj(RodzajDialogu::Powiadomienie, "Zaimportowano 2 operacje.");
    EXPECT_TRUE(import(pierwszy));
    u.oczekuj(RodzajDialogu::PytanieDomyslnieNie, "(ta sama data, kwota, tytuł i opis): 2 z 2.", false);
    u.oczekuj(RodzajDialogu::Powiadomienie,
              "Nie zaimportowano żadnej operacji: wszystkie są już w rejestrze tego konta.");
    EXPECT_TRUE(import(pierwszy));
    EXPECT_EQ(SaldoKonta(KontoPln), "749.5");
    // Both statements, each twice: the first is in the register; the second's two alike
    // operations are each their own, and its copy repeats them.
    u.oczekuj(RodzajDialogu::PytanieDomyslnieNie, "6 z 8.", false);
    u.oczekuj(RodzajDialogu::Powiadomienie, "Zaimportowano 2 operacje.\r\nPominięte powtórzone operacje: 6.");
    EXPECT_TRUE(import(pierwszy + drugi + pierwszy + drugi));
    EXPECT_EQ(Salda(KontoPln), "1000=1000 -250.5=749.5 100=849.5 100=949.5");

    // The same for a CSV export; "Tak" imports them again.
    const std::string csv = "Data księgowania;Kwota;Tytułem\r\n2026-04-03;10,00;Zwrot\r\n2026-04-03;-5,00;Opłata\r\n";
    u.oczekuj(RodzajDialogu::Powiadomienie, "Zaimportowano 2 operacje.");
    EXPECT_TRUE(plan->importuj(plik("eksport.csv", csv).string()));
    u.oczekuj(RodzajDialogu::PytanieDomyslnieNie, "2 z 2.", false);
    u.oczekuj(RodzajDialogu::Powiadomienie, "Nie zaimportowano żadnej operacji");
    EXPECT_TRUE(plan->importuj(plik("eksport.csv", csv).string()));
    u.oczekuj(RodzajDialogu::PytanieDomyslnieNie, "2 z 2.", true);
    u.oczekuj(RodzajDialogu::Powiadomienie, "Zaimportowano 2 operacje.");
    EXPECT_TRUE(plan->importuj(plik("eksport.csv", csv).string()));
    EXPECT_EQ(SaldoKonta(KontoPln), "959.5");

    // A copy that differs in a title is no repeat, but it does not go on from the statement
    // before it: asked, "Nie" first, and the import stops after the first.
    const Data kwietnia4 = Data::zDnia(2026, 4, 4);
    const std::string czwarty = WyciagDnia(kwietnia4, L("959.50"), {{L("1"), "FV 4/2026"}});
    const std::string inny = WyciagDnia(kwietnia4, L("959.50"), {{L("1"), "FV 4/2026 korekta"}});
    u.oczekuj(
        RodzajDialogu::PytanieDomyslnieNie,
        "Wyciąg z linii 9–16 nie jest dalszym ciągiem poprzedniego wyciągu w pliku: zaczyna się saldem 959,50 zł, "
        "a poprzedni kończy się saldem 960,50 zł.",
        false);
    EXPECT_FALSE(import(czwarty + inny));
    EXPECT_EQ(SaldoKonta(KontoPln), "960.5");
    plan->destroy();
}

// A month of 31 daily statements of another account asks once whether to go on.
TEST_P(RejestrBankowy, JednoPytanieORachunekNaPlik)
{
    auto plan = PlanBanku::nowy(nullptr);
    ASSERT_TRUE(plan);
    std::string miesiac;
    Liczba saldo;
    for (int dzien = 1; dzien <= 31; ++dzien) {
        // The same account, written as banks write it, with and without its blanks.
        miesiac += WyciagDnia(Data::zDnia(2026, 3, dzien), saldo, {{Liczba(dzien), "FV " + std::to_string(dzien)}},
                              std::nullopt,
                              dzien % 2 ? "/PL67213007720000987600002222" : "PL67 2130 0772 0000 9876 0000 2222");
        saldo += Liczba(dzien);
    }
    wybierzKodowanie("UTF-8");
    u.oczekuj(RodzajDialogu::Pytanie,
              "jest inny niż numer rachunku z importowanego pliku \"/PL67213007720000987600002222\"");
    u.oczekuj(RodzajDialogu::Powiadomienie, "Zaimportowano 31 operacji.");
    EXPECT_TRUE(plan->importuj(plik("marzec.sta", miesiac).string()));
    EXPECT_EQ(SaldoKonta(KontoPln), "496");
    plan->destroy();
}

// The encoding dialog is the MT940 reader's alone; a CSV export is read the way the delimited
// importer finds it, so a UTF-8 one without a byte-order mark keeps its booking date, title
// and details. A file in another currency than the account's, or cut, or read as UTF-8 when
// it is not, is refused and nothing is written.
TEST_P(RejestrBankowy, KodowanieIWalutaPliku)
{
    auto plan = PlanBanku::nowy(nullptr);
    ASSERT_TRUE(plan);
    // Shut at once should it open, and told.
    auto pytanoOKodowanie = std::make_shared<bool>(false);
    QTimer straznik;
    QObject::connect(&straznik, &QTimer::timeout, [pytanoOKodowanie] {
        for (auto& o : Okno::otwarte())
            if (o->title() == "Wybierz ustawienia" && !o->zamkniete()) {
                *pytanoOKodowanie = true;
                o->destroy();
            }
    });
    straznik.start(10);
    const std::string utf8 = "Data transakcji;Data księgowania;Kwota;Tytuł;Szczegóły\n"
                             "30.03.2026;01.04.2026;-120,00;Faktura FV 3/2026;Odbiorca: Żółć Sp. z o.o.\n";
    u.oczekuj(RodzajDialogu::Powiadomienie, "Zaimportowano 1 operację.");
    EXPECT_TRUE(plan->importuj(plik("utf8.csv", utf8).string()));
    EXPECT_FALSE(*pytanoOKodowanie);
    straznik.stop();
    auto& o = u.okno("Bank");
    ASSERT_EQ(u.lista(o).liczbaWierszy(), 1U);
    EXPECT_EQ(u.komorka(o, 0, 0), "01-04-2026");
    EXPECT_EQ(u.komorka(o, 0, 2), "Faktura FV 3/2026");
    EXPECT_EQ(u.komorka(o, 0, 8), "Odbiorca: Żółć Sp. z o.o.");

    const Data kwietnia2 = Data::zDnia(2026, 4, 2);
    const struct {
        const char* plik;
        std::string tresc;
        std::string blad;
    } zle[] = {
        {"euro.csv", "Data;Kwota\n2026-04-02;5,00 PLN\n2026-04-02;-30,00 EUR\n",
         "Linia 3, kolumna 2 („Kwota”): niepoprawna liczba „-30,00 EUR”: kwota w walucie EUR, a oczekiwano PLN."},
        {"dolary.csv", "Data;Kwota\n2026-04-02;12,00 USD\n", "niepoprawna liczba „12,00 USD”"},
        {"dni.csv", "Data;Kwota\n2026-04-02;7 dni\n", "niepoprawna liczba „7 dni”"},
        {"uciety.csv", "Data;Opis;Kwota;Saldo\n2026-04-02;Przelew;1 000,00;880,00\n2026-04-03;Zwrot;10",
         "Linia 3 ma 3 z 4 kolumn; plik jest ucięty albo wiersz niepełny."},
        {"euro.sta",
         WyciagDnia(kwietnia2, L("0"), {{L("5"), "FV"}}, std::nullopt, "/PL11102000000000000000000001", "EUR"),
         "Linia 4: wyciąg jest w walucie EUR, a wybrane konto w PLN; nic nie zaimportowano."},
        {"w1250.sta", ZakodujTekst(WyciagDnia(kwietnia2, L("0"), {{L("5"), "Zapłata"}}), StronaKodowa::Windows1250),
         "Linia 6: plik nie jest zapisany w UTF-8; wybierz kodowanie Windows-1250 albo OEM 852."},
    };
    for (const auto& z : zle) {
        SCOPED_TRACE(z.plik);
        if (std::string_view(z.plik).ends_with(".sta"))
            wybierzKodowanie("UTF-8");
        u.oczekuj(RodzajDialogu::Niepowodzenie, z.blad);
        EXPECT_FALSE(plan->importuj(plik(z.plik, z.tresc).string()));
        EXPECT_EQ(Salda(KontoPln), "-120=-120");
    }

    // The euro account takes amounts and statements in euro.
    plan->poleKonta().ustawDana(KontoEur);
    plan->zmianaKonta();
    u.oczekuj(RodzajDialogu::Powiadomienie, "Zaimportowano 1 operację.");
    EXPECT_TRUE(plan->importuj(plik("euro.csv", "Data;Kwota\n2026-04-02;-30,00 EUR\n").string()));
    wybierzKodowanie("UTF-8");
    u.oczekuj(RodzajDialogu::Powiadomienie, "Zaimportowano 1 operację.");
    EXPECT_TRUE(plan->importuj(plik("euro.sta", WyciagDnia(Data::zDnia(2026, 4, 3), L("-30"), {{L("5"), "FV"}},
                                                           std::nullopt, "/PL22102000000000000000000002", "EUR"))
                                   .string()));
    EXPECT_EQ(Salda(KontoEur), "-30=-30 5=-25");
    plan->destroy();
}

class GeneratorTestowy : public Obiekt, public GeneratorJPK {
public:
    void nowy(const std::string& rodzaj) override { wywolania.push_back(rodzaj); }
    static inline std::vector<std::string> wywolania;
};

TEST_P(RejestrBankowy, JpkSzukanyPoNazwie)
{
    auto plan = PlanBanku::nowy(nullptr);
    ASSERT_TRUE(plan);
    auto& o = u.okno("Bank");
    GeneratorTestowy::wywolania.clear();
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Generator plików JPK nie jest zainstalowany.");
    u.nacisnij(o, "JPK");
    static const OpisKlasy jpk{"JPK", nullptr, [] { return std::make_shared<GeneratorTestowy>(); }};
    ZarejestrujKlase(&jpk);
    u.nacisnij(o, "JPK");
    WyrejestrujKlase("JPK");
    EXPECT_EQ(GeneratorTestowy::wywolania, std::vector<std::string>{"JPK_WB"});
    plan->destroy();
}

NA_MAGAZYNACH(RejestrBankowy);

}   // namespace
