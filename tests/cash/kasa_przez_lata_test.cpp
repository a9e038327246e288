// The cash register across the years: a year's opening balance carries on the closing balance of
// the year before, so a write into one year's register reruns its balances and those of the
// years after it that carried them on; and a cash payment and its cash document, which lie in
// different years' tables when a document is paid while the firm works in a later year, are
// found and deleted together from every list that deletes either.

#include <gtest/gtest.h>

#include "cash/edycja_kasy.h"
#include "cash/kasa_testowa.h"
#include "cash/plan_kasy.h"
#include "cash/saldo_kasy.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"
#include "host/windows/przegladarka.h"
#include "payment_lists/zestawienie_zaplat.h"
#include "payment_lists/zestawienie_zaplat_dla_dokumentow.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/sterownik.h"

void PrintTo(const KwotaISaldo& k, std::ostream* os)
{
    *os << k.kwota.tekst(2) << "/" << k.saldo.tekst(2);
}

namespace {

Data D(int r, int m, int d)
{
    return Data::zDnia(r, m, d);
}

std::vector<KwotaISaldo> kasa(std::initializer_list<std::pair<const char*, const char*>> wiersze)
{
    std::vector<KwotaISaldo> w;
    for (const auto& [kwota, saldo] : wiersze)
        w.push_back({L(kwota), L(saldo)});
    return w;
}

// 2025: opened with 1 000,00, a KP of 300,00 for ALFA's FV/1/2025 paid that year, a KW of 100,00;
// it closes with 1 200,00, which 2026 opens with. 2026: a KP of 50,00, a KP of 400,00 for the
// same FV/1/2025 paid in 2026 (its payment in the 2025 payment table, its cash document in the
// 2026 register), a KW of 522,18 for BETA's payable FZ/3.
class KasaPrzezLata : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        UstawDzisiaj(D(2026, 5, 20));
        Magazyn::biezacy().dodajRok(2025);
        for (const auto& [nazwa, dokument] : {std::pair{"przelew", 1}, std::pair{"gotówka", 2}}) {
            auto f = OtworzZbior("FZAPLATY");
            f.RecAppend();
            f.ustaw(NAZWA, std::string(nazwa));
            f.ustaw(DOKUMENT, Liczba(dokument));
            f.RecUnlock();
        }
        DopiszKlienta("ALFA", "Alfa Sp. z o.o.", "Kraków");
        DopiszKlienta("BETA", "Beta S.A.", "Gdańsk");
        rekordStarego = DopiszWiersz("DZIENNIK", stary);
        DopiszWiersz("DZIENNIK", koszt);
        DopiszPlatnosc(KluczWiersza(stary), L("300"), D(2025, 6, 10));
        DopiszPlatnosc(KluczWiersza(stary), L("400"), D(2026, 2, 10));
        DopiszPlatnosc(KluczWiersza(koszt), L("522.18"), D(2026, 3, 5));
        FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(stary));
        FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(koszt));
        const auto dokument = [](const WierszDokumentu& w) { return std::pair{w.nazwaSkr, w.numerDok}; };
        const auto [alfa, fv] = dokument(stary);
        const auto [beta, fz] = dokument(koszt);
        DopiszKase(
            {.symbol = "BO", .data = D(2025, 1, 1), .godzina = 7, .kwota = L("1000"), .saldo = L("1000"), .rok = 2025});
        DopiszKase({.numer = 16,
                    .data = D(2025, 6, 10),
                    .kwota = L("300"),
                    .saldo = L("1300"),
                    .nazwaSkr = alfa,
                    .numerDok = fv,
                    .dataDok = stary.data,
                    .rok = 2025});
        DopiszKase({.symbol = "KW", .data = D(2025, 7, 1), .kwota = L("-100"), .saldo = L("1200"), .rok = 2025});
        DopiszKase({.symbol = "BO", .data = D(2026, 1, 1), .godzina = 7, .kwota = L("1200"), .saldo = L("1200")});
        DopiszKase({.data = D(2026, 2, 1), .kwota = L("50"), .saldo = L("1250")});
        DopiszKase({.numer = 2,
                    .data = D(2026, 2, 10),
                    .kwota = L("400"),
                    .saldo = L("1650"),
                    .nazwaSkr = alfa,
                    .numerDok = fv,
                    .dataDok = stary.data});
        DopiszKase({.symbol = "KW",
                    .numer = 17,
                    .data = D(2026, 3, 5),
                    .kwota = L("-522.18"),
                    .saldo = L("1127.82"),
                    .nazwaSkr = beta,
                    .numerDok = fz,
                    .dataDok = koszt.data});
    }
    void TearDown() override
    {
        u.sprawdzOczekiwane();
        UstawDzisiaj(std::nullopt);
        NaMagazynach::TearDown();
    }

    Liczba zaplacono(const WierszDokumentu& w)
    {
        return FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(KluczWiersza(w)).liczba();
    }

    const WierszDokumentu stary{.numerDok = "FV/1/2025",
                                .data = D(2025, 6, 2),
                                .brutto = L("1000"),
                                .terminP = D(2025, 6, 16),
                                .formaP = "gotówka",
                                .rok = 2025};
    const WierszDokumentu koszt{.nazwaSkr = "BETA",
                                .numerDok = "FZ/3",
                                .data = D(2026, 3, 2),
                                .rozlTyp = 2,
                                .brutto = L("1000"),
                                .terminP = D(2026, 3, 16),
                                .formaP = "gotówka"};
    std::int64_t rekordStarego = 0;
    SterownikTestowy u;
};

// From the documents list, working in 2026: the payment of 2025 goes with KP 16/2025, and 2025's
// balances are rerun and carried on into 2026, which opens with 900,00; the payment made in 2026
// goes with its KP in the 2026 register, which is asked about as any other.
TEST_P(KasaPrzezLata, ListaDokumentowUsuwaZaplateZDokumentemKasowymKazdegoRoku)
{
    auto lista = ZestawienieZaplatDlaDokumentow::nowy(nullptr);
    auto& okno = u.okno("Zestawienie zapłat dla dokumentów");
    auto& p = *lista->Przegladarka;
    for (std::size_t i = 0; i < p.liczbaWierszy(); ++i) {
        p.ustawWiersz(i);
        if (lista->WorkSpace()[NUMER_DOK] == stary.numerDok)
            break;
    }
    ASSERT_EQ(lista->WorkSpace()[NUMER_DOK], stary.numerDok);
    for (const char* kwota : {"300.00", "400.00"}) {
        SCOPED_TRACE(kwota);
        lista->zaplaty().przegladarka().ustawWiersz(0);
        u.oczekuj(RodzajDialogu::Pytanie, std::string("usunąć zapłatę za fakturę w kwocie ") + kwota + " zł?");
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz usunąć także powiązany dokument kasowy?");
        u.nacisnij(okno, "Usuń");
        u.sprawdzOczekiwane();
    }
    EXPECT_EQ(zaplacono(stary), L("0"));
    u.zrzut(okno, "dokumenty-po-usunieciu-kasy-lat.png");
    EXPECT_EQ(SaldaKasy(2025), kasa({{"1000", "1000"}, {"-100", "900"}}));
    EXPECT_EQ(SaldaKasy(2026), kasa({{"900", "900"}, {"50", "950"}, {"-522.18", "427.82"}}));
    lista->destroy();
}

// From the all-payments list: a cash payment's cash document is asked about and goes with it.
TEST_P(KasaPrzezLata, WszystkieZaplatyUsuwajaZaplateZDokumentemKasowym)
{
    auto lista = ZestawienieZaplat::nowy(nullptr);
    auto& okno = u.okno("Zestawienie zapłat");
    auto& p = *lista->Przegladarka;
    for (std::size_t i = 0; i < p.liczbaWierszy(); ++i) {
        p.ustawWiersz(i);
        if (lista->WorkSpace()[NUMER_DOK] == koszt.numerDok)
            break;
    }
    ASSERT_EQ(lista->WorkSpace()[NUMER_DOK], koszt.numerDok);
    u.oczekuj(RodzajDialogu::Pytanie, "usunąć zapłatę za fakturę w kwocie 522.18 zł?");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz usunąć także powiązany dokument kasowy?");
    u.nacisnij(okno, "Usuń");
    u.sprawdzOczekiwane();
    EXPECT_EQ(zaplacono(koszt), L("0"));
    EXPECT_EQ(SaldaKasy(2026), kasa({{"1200", "1200"}, {"50", "1250"}, {"400", "1650"}}));
    lista->destroy();
}

// From the cash register of 2026: KP 2/2026 records a payment of a 2025 document, kept in the 2025
// payment table; it is asked about and goes with it, and that document's paid amount follows.
TEST_P(KasaPrzezLata, KasaUsuwaDokumentZZaplataDokumentuZRokuPoprzedniego)
{
    auto plan = PlanKasy::nowy(nullptr);
    auto& okno = u.okno("Kasa");
    auto& p = *plan->Przegladarka;
    for (std::size_t i = 0; i < p.liczbaWierszy(); ++i) {
        p.ustawWiersz(i);
        if (plan->WorkSpace()[KWOTA] == L("400"))
            break;
    }
    u.oczekuj(RodzajDialogu::Pytanie, "Czy naprawdę chcesz usunąć dokument KP 2/2026");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz usunąć także powiązaną z dokumentem kasowym zapłatę za dokument?");
    u.nacisnij(okno, "Usuń");
    u.sprawdzOczekiwane();
    EXPECT_EQ(zaplacono(stary), L("300"));
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", rekordStarego, 2025), L("300"));
    EXPECT_EQ(SaldaKasy(2026), kasa({{"1200", "1200"}, {"50", "1250"}, {"-522.18", "727.82"}}));
    u.zrzut(okno, "kasa-po-usunieciu-z-zaplata-roku-poprzedniego.png");
    plan->destroy();
}

// Working in 2025, a cash document saved in its register carries its change into 2026's opening
// balance; an opening balance that did not carry the year before's closing one is left as typed.
TEST_P(KasaPrzezLata, ZapisWRokuPoprzednimPrzenosiSaldoNaNastepny)
{
    Magazyn::biezacy().ustawRokKsiegowy(2025);
    const auto nowy = [this](const char* kwota) {
        auto e = EdycjaKasy::nowy("Wprowadzanie nowego dokumentu kasowego");
        auto& o = u.okno("Wprowadzanie nowego dokumentu kasowego");
        u.wpisz(o, "Data", "15-12-2025");
        u.wpisz(o, "Godzina", "10:00");
        u.wpisz(o, "Kwota", kwota);
        e->ustawSymbol("KW");
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wydrukować dokument kasowy teraz?", false);
        u.nacisnij(o, "OK");
        u.sprawdzOczekiwane();
    };
    nowy("200");
    EXPECT_EQ(SaldaKasy(2025), kasa({{"1000", "1000"}, {"300", "1300"}, {"-100", "1200"}, {"-200", "1000"}}));
    EXPECT_EQ(SaldaKasy(2026), kasa({{"1000", "1000"}, {"50", "1050"}, {"400", "1450"}, {"-522.18", "927.82"}}));
    {
        auto k = ObszarRoboczy::otworz("KASA", Rok(2026));
        k.ustawPorzadek(1);
        ASSERT_TRUE(k.idzNaPoczatek());
        k.ForceRecLock();
        k.ustaw(KWOTA, L("5000"));
        k.RecUnlock();
    }
    nowy("10");
    EXPECT_EQ(SaldaKasy(2025).back(), (KwotaISaldo{L("-10"), L("990")}));
    EXPECT_EQ(SaldaKasy(2026).front().kwota, L("5000"));
}

NA_MAGAZYNACH(KasaPrzezLata);

}   // namespace
