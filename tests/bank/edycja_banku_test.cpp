// The bank operation editor: the payments it proposes through the payment window for the
// documents an operation names, its preview, and the settlement picker of its number fields;
// the accounts' editor, list and picker, with the default account and the carry-over.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <thread>

#include "bank/bank_testowy.h"
#include "bank/edycja_banku.h"
#include "bank/edycja_konta_bankowego.h"
#include "bank/plan_banku.h"
#include "bank/plan_kont_bankowych.h"
#include "bank/pole_konta_bankowego.h"
#include "bank/pole_numeru_rozrachunku.h"
#include "bank/saldo_banku.h"
#include "host/registers/firma.h"
#include "host/rejestr_klas.h"
#include "host/tables/transakcja.h"
#include "host/values/zegar.h"
#include "host/windows/pola.h"
#include "host/windows/qt_impl.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/pomocnik.h"

namespace {

class OperacjaBankowa : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        UstawDzisiaj(Data::zDnia(2026, 5, 4));
        auto f = OtworzZbior("FZAPLATY");
        f.RecAppend();
        f.ustaw(NAZWA, std::string("przelew"));
        f.ustaw(DOKUMENT, Liczba(0));
        f.RecUnlock();
        DopiszKlienta("ALFA", "Alfa Sp. z o.o.", "Kraków");
        DopiszKonto("Rachunek bieżący", "Bank Testowy", KontoPln);
        DopiszKonto("Rachunek walutowy", "Bank Testowy", KontoEur, "EUR");
        UstawFirme("Bank Testowy", KontoPln, "BPKOPLPW");
        DopiszWiersz("DZIENNIK", {.numerDok = "FV/1", .brutto = L("80"), .wartoscR = L("80")});
        DopiszWiersz("DZIENNIK", {.numerDok = "FV/2", .brutto = L("80"), .wartoscR = L("80")});
        // A foreign document: its proposal is in euro, as the payment's amount is.
        DopiszWiersz(
            "DZIENNIK",
            {.numerDok = "FE/1", .brutto = L("430"), .wartoscR = L("100"), .waluta = "EUR", .kurs = L("4.30")});
        // The same number in an older year is never proposed while the current year has it.
        DopiszWiersz("DZIENNIK", {.numerDok = "FV/1",
                                  .data = Data::zDnia(2025, 3, 2),
                                  .brutto = L("500"),
                                  .wartoscR = L("500"),
                                  .rok = 2025});
        plan = PlanBanku::nowy(nullptr);
    }
    void TearDown() override
    {
        if (plan)
            plan->destroy();
        u.sprawdzOczekiwane();
        UstawDzisiaj(std::nullopt);
        NaMagazynach::TearDown();
    }
    EdycjaBanku& nowa(const std::string& kwota, std::vector<std::string> numery)
    {
        u.nacisnij(u.okno("Bank"), "Nowy");
        auto& e = u.okno("Wprowadzanie nowej operacji");
        u.wpisz(e, "Kwota", kwota);
        u.wpisz(e, "Kontrahent", "ALFA");
        auto& edytor = dynamic_cast<EdycjaBanku&>(e);
        for (std::size_t i = 0; i < numery.size(); ++i)
            edytor.numer(i).wstaw(numery[i], "ALFA");
        return edytor;
    }
    // The payment window: what it proposes, then closed without a payment.
    void zamknijZaplate(std::vector<std::string>& kwoty, int ile)
    {
        u.gdyOtworzy("Wprowadzenie nowej zapłaty", [this, &kwoty, ile](Okno& o) {
            kwoty.push_back(u.odczytaj(o, "Kwota zapłaty"));
            u.nacisnij(o, "Anuluj");
            if (ile > 1)
                zamknijZaplate(kwoty, ile - 1);
        });
    }

    SterownikTestowy u;
    std::shared_ptr<PlanBanku> plan;
};

TEST_P(OperacjaBankowa, PropozycjeIdaPrzezOknoZaplaty)
{
    ASSERT_TRUE(plan);
    auto& e = nowa("100", {"FV/1", "FV/2"});
    Zrzut(u, e, "wprowadzanie_nowej_operacji");
    EXPECT_TRUE(u.bledyUkladu(e).empty());
    EXPECT_EQ(e.propozycja(0)->pobierzDana(), L("80"));
    EXPECT_EQ(e.propozycja(1)->pobierzDana(), L("20"));
    std::vector<std::string> kwoty;
    zamknijZaplate(kwoty, 1);
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić zapłatę za dokument FV/1 w kwocie 80,00 zł?");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz anulować wprowadzanie nowej zapłaty?");
    // Closed without storing, the remainder still falls by the proposal.
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić zapłatę za dokument FV/2 w kwocie 20,00 zł?", false);
    u.nacisnij(e, "OK");
    EXPECT_EQ(kwoty, std::vector<std::string>{"80,00"});
    EXPECT_EQ(Salda(KontoPln), "100=100");
}

TEST_P(OperacjaBankowa, WydatekWalutaIPonownaEdycja)
{
    ASSERT_TRUE(plan);
    // An expense previews 0 and proposes from its absolute amount; a foreign document its euro.
    auto& e = nowa("-300", {"FE/1", "FV/2"});
    EXPECT_EQ(e.propozycja(0)->pobierzDana(), L("0"));
    std::vector<std::string> kwoty;
    zamknijZaplate(kwoty, 2);
    u.oczekuj(RodzajDialogu::Pytanie, "za dokument FE/1 w kwocie 100,00 EUR?");
    // The firm has no euro rates: the payment window says so.
    u.oczekuj(RodzajDialogu::Powiadomienie, "Tabela kursów nie ma kursu waluty EUR");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz anulować wprowadzanie nowej zapłaty?");
    u.oczekuj(RodzajDialogu::Pytanie, "za dokument FV/2 w kwocie 80,00 zł?");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz anulować wprowadzanie nowej zapłaty?");
    u.nacisnij(e, "OK");
    EXPECT_EQ(kwoty, (std::vector<std::string>{"100,00", "80,00"}));

    // Edited: only a number added in this edit is asked about, from the whole amount again.
    auto& o = u.okno("Bank");
    u.wybierzWiersz(o, 0);
    u.nacisnij(o, "Edytuj");
    auto& ed = dynamic_cast<EdycjaBanku&>(u.okno("Edycja wprowadzonej operacji"));
    Zrzut(u, ed, "edycja_wprowadzonej_operacji");
    EXPECT_EQ(ed.propozycja(0), nullptr);
    ed.numer(2).wstaw("FV/1", "ALFA");
    u.oczekuj(RodzajDialogu::Pytanie, "za dokument FV/1 w kwocie 80,00 zł?", false);
    u.nacisnij(ed, "OK");
}

TEST_P(OperacjaBankowa, KontoWalutoweNieProponuje)
{
    ASSERT_TRUE(plan);
    plan->poleKonta().ustawDana(KontoEur);
    auto& e = nowa("50", {});
    EXPECT_FALSE(e.numer(0).aktywna());
    u.nacisnij(e, "OK");
    EXPECT_EQ(Salda(KontoEur), "50=50");
}

TEST_P(OperacjaBankowa, WyborRozrachunkuPoNazwie)
{
    ASSERT_TRUE(plan);
    auto& e = nowa("80", {});
    auto& edytor = dynamic_cast<EdycjaBanku&>(e);
    u.gdyOtworzy("Wybierz dokument kontrahenta ALFA", [this](Okno& o) {
        Zrzut(u, o, "wybierz_dokument");
        EXPECT_EQ(u.lista(o).liczbaWierszy(), 4U);   // FV/1 of two years, FV/2, FE/1
        u.wybierzWiersz(o, 1);
        u.nacisnij(o, "Wybierz");
    });
    edytor.numer(0).wybierz();
    StableEvents();
    EXPECT_FALSE(edytor.numer(0).pobierzDana().empty());
    EXPECT_NE(edytor.propozycja(0)->pobierzDana(), L("0"));

    // Without the picker class, the field says it is not there.
    const OpisKlasy* wlasny = ZnajdzKlase("WybierzPozycje");
    WyrejestrujKlase("WybierzPozycje");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Wybór dokumentów rozrachunkowych nie jest zainstalowany.");
    edytor.numer(1).wybierz();
    ZarejestrujKlase(wlasny);
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz zrezygnować");
    u.nacisnij(e, "Anuluj");
}

// What a user without a mouse meets: the first number field's label in full, Tab walking the
// number fields in order as each is filled, and a picker that offers only documents the
// operation can pay; the question names the amount as the fields show it.
TEST_P(OperacjaBankowa, NumeryZKlawiaturyIZWyboru)
{
    ASSERT_TRUE(plan);
    DopiszWiersz("DZIENNIK", {.numerDok = "FV/3", .brutto = L("17398.65"), .wartoscR = L("17398.65")});
    // Neither an unposted stock invoice nor an entry not yet posted can be paid from here.
    DopiszDokumentMagazynowy({.faktura = "FA/9", .wartoscF = L("50")});
    DopiszWiersz("WPISY", {.numerDok = "FW/4", .brutto = L("60"), .wartoscR = L("60")});
    u.nacisnij(u.okno("Bank"), "Nowy");
    auto& e = dynamic_cast<EdycjaBanku&>(u.okno("Wprowadzanie nowej operacji"));
    u.wpisz(e, "Kwota", "20000");
    u.wpisz(e, "Kontrahent", "ALFA");
    u.wpisz(e, "Zapłata za dokument", "FV/3");
    EXPECT_EQ(e.numer(0).pobierzDana(), "FV/3");

    const auto fokus = [] {
        QApplication::processEvents();
        return QApplication::focusWidget();
    };
    const auto klawisz = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(fokus(), k, m);
        QApplication::processEvents();
    };
    QApplication::setActiveWindow(e.impl().dialog);
    e.numer(1).setInputFocus();
    ASSERT_EQ(fokus(), e.numer(1).impl().widget);
    QTest::keyClicks(fokus(), "FV/1");
    klawisz(Qt::Key_Tab);
    EXPECT_EQ(fokus(), e.numer(2).impl().widget) << "Tab from the second number";
    QTest::keyClicks(fokus(), "FV/2");
    klawisz(Qt::Key_Tab);
    EXPECT_EQ(fokus(), e.numer(3).impl().widget) << "Tab from the third number";
    klawisz(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(fokus(), e.numer(2).impl().widget) << "Shift+Tab back";
    klawisz(Qt::Key_Backtab, Qt::ShiftModifier);
    klawisz(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(fokus(), e.numer(0).impl().widget) << "Shift+Tab to the first";

    u.gdyOtworzy("Wybierz dokument kontrahenta ALFA", [this](Okno& o) {
        std::vector<std::string> numery;
        for (std::size_t i = 0; i < u.lista(o).liczbaWierszy(); ++i)
            numery.push_back(u.komorka(o, i, 0));
        std::sort(numery.begin(), numery.end());
        EXPECT_EQ(numery, (std::vector<std::string>{"FE/1", "FV/1", "FV/1", "FV/2", "FV/3"}));
        u.nacisnij(o, "Anuluj");
    });
    e.numer(3).wybierz();
    StableEvents();

    std::vector<std::string> kwoty;
    zamknijZaplate(kwoty, 1);
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić zapłatę za dokument FV/3 w kwocie 17 398,65 zł?");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz anulować wprowadzanie nowej zapłaty?");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić zapłatę za dokument FV/1 w kwocie 80,00 zł?", false);
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić zapłatę za dokument FV/2 w kwocie 80,00 zł?", false);
    u.nacisnij(e, "OK");
    EXPECT_EQ(kwoty, std::vector<std::string>{"17 398,65"});
}

NA_MAGAZYNACH(OperacjaBankowa);

class KontaBankowe : public NaMagazynach {
protected:
    void TearDown() override
    {
        u.sprawdzOczekiwane();
        NaMagazynach::TearDown();
    }
    SterownikTestowy u;
};

TEST_P(KontaBankowe, PierwszeKontoDomyslnePrzeniesienieIUsuwanie)
{
    UstawFirme("Bank Stary", KontoPln, "STARPLPW");
    EXPECT_EQ(PlanKontBankowych::liczbaKont(), 0);
    auto lista = PlanKontBankowych::nowy(nullptr);
    auto& l = u.okno("Konta bankowe");
    u.nacisnij(l, "Nowy");
    auto& e = u.okno("Nowe konto bankowe");
    Zrzut(u, e, "nowe_konto_bankowe");
    EXPECT_TRUE(u.bledyUkladu(e).empty());
    EXPECT_EQ(u.odczytaj(e, "Konto"), KontoPln);   // the firm's first account starts from its record
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Proszę podać nazwę konta");
    u.nacisnij(e, "OK");
    u.wpisz(e, "Nazwa", "Bieżący");
    u.wpisz(e, "Bank", "Bank Nowy");
    u.nacisnij(e, "OK");
    EXPECT_EQ(oFirma().bank, "Bank Nowy");   // the only account is the default
    EXPECT_EQ(u.komorka(l, 0, 0), "✓");

    // Contractors and stock documents that named the old number, carried over after the questions.
    {
        auto k = OtworzZbior("KLIENT");
        for (const std::string& p : {std::string(KontoPln), std::string(" ") + KontoPln}) {
            k.RecAppend();
            k.ustaw(NAZWA_SKR, "K" + std::to_string(k.rekord()));
            k.ustaw(P_KONTO, p);
            k.RecUnlock();
        }
        DopiszDokumentMagazynowy({});
        auto d = OtworzZbior("OBROTYD");
        d.RecLock();
        d.ustaw(VOK_KONTO, std::string(KontoPln));
        d.RecUnlock();
    }
    DopiszKonto("Drugie", "Bank Inny", KontoEur);
    u.wybierzWiersz(l, 0);
    u.nacisnij(l, "Edytuj");
    auto& ed = u.okno("Edycja konta bankowego");
    u.wpisz(ed, "Konto", "99 0000");
    u.oczekuj(RodzajDialogu::Pytanie, "W bazie danych są kontrahenci, którzy mieli przypisane to konto do płatności.");
    u.oczekuj(RodzajDialogu::Pytanie,
              "W bazie są dokumenty magazynowe, w których było przypisane to konto do płatności.");
    u.nacisnij(ed, "OK");
    {
        auto k = OtworzZbior("KLIENT");
        EXPECT_EQ(k[P_KONTO], "99 0000");
        EXPECT_EQ(k[P_BANK], "Bank Nowy");
        k.pomin();
        EXPECT_EQ(k[P_KONTO], std::string(" ") + KontoPln);   // a blank before it is another number
        auto d = OtworzZbior("OBROTYD");
        EXPECT_EQ(d[VOK_KONTO], "99 0000");
        EXPECT_EQ(d[KONTO], "");
    }
    // The renumbered account was the default: the default goes with it.
    EXPECT_EQ(oFirma().konto, "99 0000");

    // An account with operations cannot go; one without can.
    DopiszOperacje(KontoEur, Data::zDnia(2026, 3, 1), L("1"));
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie można usunąć konta bankowego. Wskazane konto bankowe Bank Inny - "
                                                + std::string(KontoEur) + " ma wprowadzoną historię.");
    EXPECT_FALSE(PlanKontBankowych::moznaUsunac("Bank Inny", KontoEur));
    u.oczekuj(RodzajDialogu::Pytanie,
              "Czy chcesz ustawić konto Bank Inny " + std::string(KontoEur) + " jako domyślne konto firmy?");
    u.oczekuj(RodzajDialogu::Powiadomienie,
              "Konto Bank Inny " + std::string(KontoEur) + " zostało ustawione jako domyślne konto firmy.");
    u.wybierzWiersz(l, 0);
    u.nacisnij(l, "Ustaw");
    EXPECT_EQ(oFirma().konto, KontoEur);
    lista->destroy();
}

// Renumbering the default account carries its operations and the firm's default to the new
// number, in the save's transaction: the register shows them under it, and the account, having
// operations, cannot be deleted.
TEST_P(KontaBankowe, NowyNumerZabieraOperacjeIDomyslneKonto)
{
    DopiszKonto("Bieżący", "Bank Stary", KontoPln, "", "STARPLPW");
    DopiszKonto("Drugie", "Bank Inny", KontoEur);
    UstawFirme("Bank Stary", KontoPln, "STARPLPW");
    const char* const kwoty[] = {"10000.00", "5000.00", "-700.00", "150.00"};
    for (int i = 0; i < 4; ++i)
        DopiszOperacje(KontoPln, Data::zDnia(2026, 3, 1 + i), L(kwoty[i]));
    DopiszOperacje(KontoEur, Data::zDnia(2026, 3, 2), L("5"));
    PrzeliczSaldaBanku(KontoPln);
    PrzeliczSaldaBanku(KontoEur);
    const std::string nowy = "33 1020 0000 0000 0000 0000 0003";

    auto lista = PlanKontBankowych::nowy(nullptr);
    auto& l = u.okno("Konta bankowe");
    // The list goes by bank: "Bank Inny", then "Bank Stary".
    const std::size_t wiersz = 1;
    u.wybierzWiersz(l, wiersz);
    ASSERT_EQ(u.komorka(l, wiersz, 3), KontoPln);
    u.nacisnij(l, "Edytuj");
    auto& e = u.okno("Edycja konta bankowego");
    u.wpisz(e, "Konto", nowy);
    u.nacisnij(e, "OK");
    EXPECT_FALSE(u.otwarte("Edycja konta bankowego"));

    EXPECT_EQ(oFirma().konto, nowy);
    EXPECT_EQ(oFirma().bank, "Bank Stary");
    EXPECT_EQ(u.komorka(l, wiersz, 0), "✓") << "the renumbered account still shows as the default";
    EXPECT_EQ(SaldoKontaNaKoniec(nowy, std::nullopt), L("14450"));
    EXPECT_TRUE(SaldoKontaNaKoniec(KontoPln, std::nullopt).zero()) << "nothing left under the old number";
    EXPECT_EQ(OperacjeKontaOd(nowy, std::nullopt).operacje.back().saldo, L("14450"));
    EXPECT_EQ(SaldoKontaNaKoniec(KontoEur, std::nullopt), L("5")) << "another account's operations stay";

    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie można usunąć konta bankowego. Wskazane konto bankowe Bank Stary - "
                                                + nowy + " ma wprowadzoną historię.");
    u.wybierzWiersz(l, wiersz);
    u.nacisnij(l, "Usuń");
    EXPECT_EQ(PlanKontBankowych::liczbaKont(), 2);
    lista->destroy();
}

// The number is a unique key: a second account with the number of another is refused, before
// the save and again inside its transaction, when another workstation took it meanwhile.
TEST_P(KontaBankowe, NumerKontaJestKluczem)
{
    DopiszKonto("Bieżący", "Bank", KontoPln);
    auto lista = PlanKontBankowych::nowy(nullptr);
    auto& l = u.okno("Konta bankowe");
    u.nacisnij(l, "Nowy");
    auto& e = u.okno("Nowe konto bankowe");
    u.wpisz(e, "Nazwa", "Drugie");
    u.wpisz(e, "Bank", "Bank");
    u.wpisz(e, "Konto", std::string(KontoPln) + " ");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Konto bankowe o tym numerze już istnieje.");
    u.nacisnij(e, "OK");
    EXPECT_TRUE(u.maFokus(e, "Konto"));
    EXPECT_EQ(PlanKontBankowych::liczbaKont(), 1);

    u.wpisz(e, "Konto", KontoEur);
    auto pomocnik = UruchomPomocnika("dopisz_konto_eur", miejsce());
    ASSERT_EQ(pomocnik.odpowiedz, 'T');
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Konto bankowe o tym numerze już istnieje.");
    u.nacisnij(e, "OK");
    pomocnik.zabij();
    EXPECT_TRUE(u.otwarte("Nowe konto bankowe"));
    EXPECT_EQ(PlanKontBankowych::liczbaKont(), 2) << "the other workstation's only";

    // An account saved unchanged keeps its own number.
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz zrezygnować");
    u.nacisnij(e, "Anuluj");
    u.wybierzWiersz(l, 0);
    u.nacisnij(l, "Edytuj");
    auto& ed = u.okno("Edycja konta bankowego");
    u.wpisz(ed, "Nazwa", "Bieżący PLN");
    u.nacisnij(ed, "OK");
    EXPECT_FALSE(u.otwarte("Edycja konta bankowego"));
    lista->destroy();
}

TEST_P(KontaBankowe, NapisPolaKonta)
{
    const RekordKontaBankowego pelne{"Bieżący", "Bank", "123", "EUR", ""};
    const RekordKontaBankowego bezNazwy{"", "Bank", "123", "", ""};
    EXPECT_EQ(PoleKontaBankowego::wyswietlJako("123", pelne), "Bieżący [EUR]");
    EXPECT_EQ(PoleKontaBankowego::wyswietlJako("123", {"Bieżący", "Bank", "123", "", ""}), "Bieżący");
    EXPECT_EQ(PoleKontaBankowego::wyswietlJako("123", bezNazwy), "123 - Bank");
    EXPECT_EQ(PoleKontaBankowego::wyswietlJako("123", {"", "Bank", "123", "EUR", ""}), "123 - Bank [EUR]");
    EXPECT_EQ(PoleKontaBankowego::wyswietlJako("", pelne), "");
}

NA_MAGAZYNACH(KontaBankowe);

POMOCNIK(dopisz_konto_eur)
{
    Magazyn::otworz(miejsce, std::nullopt, 2026);
    Transakcja t;
    DopiszKonto("Walutowe", "Bank", KontoEur);
    odpowiedz('T');
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    t.zatwierdz();
    czekaj();
}

}   // namespace
