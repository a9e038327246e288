// The full settlement: what it writes for each kind of document, and that a failure between the
// payment row and the paid amount leaves neither.

#include "payments/nowa_zaplata.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/zegar.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/pomocnik.h"

namespace {

using F = FunkcjeRozliczenia;

class PelneRozliczenie : public NaMagazynach {
protected:
    // The single payment row of a year's table.
    static ObszarRoboczy jedynaPlatnosc(int rok)
    {
        auto z = ObszarRoboczy::otworz("ZAPLATK", Rok(rok));
        EXPECT_EQ(z.policz(), 1);
        return z;
    }
};

TEST_P(PelneRozliczenie, PlaciResztePoKwocieIWalucieDokumentu)
{
    struct Przypadek {
        const char* opis;
        WierszDokumentu wiersz;
        const char* zaplacono;   // before, in the document's currency
        const char* kwota;       // the payment written
        const char* waluta;
        const char* kurs;
    };
    const Przypadek przypadki[] = {
        {"partly paid",
         {.numerDok = "A", .brutto = L("100"), .wartoscR = L("100"), .formaP = "gotówka"},
         "30.5",
         "69.5",
         "",
         "0"},
        {"overpaid: a negative payment",
         {.numerDok = "B", .brutto = L("100"), .wartoscR = L("100")},
         "130",
         "-30",
         "",
         "0"},
        {"unpaid correction: a negative payment of its value",
         {.numerDok = "C", .brutto = L("-100"), .wartoscR = L("-100")},
         "0",
         "-100",
         "",
         "0"},
        {"EUR: the remainder in euro with the document's rate",
         {.numerDok = "D", .brutto = L("430.12"), .wartoscR = L("100.03"), .waluta = "EUR", .kurs = L("4.2999")},
         "0.01",
         "100.02",
         "EUR",
         "4.2999"},
        {"home code: no currency and no rate",
         {.numerDok = "E", .brutto = L("50"), .wartoscR = L("50"), .waluta = "PLN", .kurs = L("1")},
         "0",
         "50",
         "",
         "0"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const auto rekord = DopiszWiersz("DZIENNIK", p.wiersz);
        const auto k = KluczWiersza(p.wiersz);
        if (!L(p.zaplacono).zero())
            DopiszPlatnosc(k, L(p.zaplacono));
        F::aktualizujZaplacono(k);

        ASSERT_TRUE(NowaZaplata::rozlicz(k));

        auto z = XQL("FROM ZAPLATK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4} AND DATA={5}",
                     {RokKsiegowy(), k.nazwaSkr, k.numerDok, k.dataDok, Dzisiaj()});
        ASSERT_TRUE(z);
        EXPECT_EQ(z[KWOTA], L(p.kwota));
        EXPECT_EQ(z[FORMA_P], p.wiersz.formaP);
        EXPECT_EQ(z[UWAGI], "");
        EXPECT_EQ(z[WALUTA], p.waluta);
        EXPECT_EQ(z[KURS], L(p.kurs));
        EXPECT_EQ(z[TABELA], "");
        EXPECT_TRUE(z[TABELA_D].pusta());
        EXPECT_FALSE(z.XqlNext() && z.XqlNext()) << "one payment";
        // Settled now, and the paid amount of the row with it.
        EXPECT_EQ(F::zaplaconoZaDokumentWWalucie(k), Kwota(p.wiersz.wartoscR, p.wiersz.waluta));
        EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", rekord), p.wiersz.wartoscR);
        EXPECT_FALSE(NowaZaplata::rozlicz(k)) << "nothing remains";
    }
}

TEST_P(PelneRozliczenie, NicNiePiszeDlaRozliczonegoINiezaksiegowanego)
{
    const WierszDokumentu rozliczony{.numerDok = "R", .brutto = L("10"), .wartoscR = L("10")};
    DopiszWiersz("DZIENNIK", rozliczony);
    DopiszPlatnosc(KluczWiersza(rozliczony), L("10"));
    const WierszDokumentu wpis{.numerDok = "W", .brutto = L("10"), .wartoscR = L("10")};
    DopiszWiersz("WPISY", wpis);
    DopiszDokumentMagazynowy({.faktura = "M", .wartoscF = L("10")});

    EXPECT_FALSE(NowaZaplata::rozlicz(KluczWiersza(rozliczony)));
    EXPECT_FALSE(NowaZaplata::rozlicz(KluczWiersza(wpis)));
    EXPECT_FALSE(NowaZaplata::rozlicz({"ALFA", "M", Data::zDnia(2026, 4, 1), BiezacyRokKsiegowy()}));
    EXPECT_FALSE(NowaZaplata::rozlicz({"ALFA", "NIE MA", rozliczony.data, BiezacyRokKsiegowy()}));
    EXPECT_EQ(LiczbaPlatnosci(), 1);
}

TEST_P(PelneRozliczenie, DokumentZeszlegoRokuIRokPominiety)
{
    Magazyn::biezacy().dodajRok(2025);
    const WierszDokumentu stary{
        .numerDok = "S", .data = Data::zDnia(2025, 11, 30), .brutto = L("40"), .wartoscR = L("40"), .rok = 2025};
    const auto rekord = DopiszWiersz("DZIENNIK", stary);
    // The same number and date in the current year is another document.
    const WierszDokumentu biezacy{
        .numerDok = "S", .data = Data::zDnia(2025, 11, 30), .brutto = L("70"), .wartoscR = L("70")};
    const auto rekordBiezacy = DopiszWiersz("DZIENNIK", biezacy);

    ASSERT_TRUE(NowaZaplata::rozlicz(KluczWiersza(stary)));
    EXPECT_EQ(jedynaPlatnosc(2025)[KWOTA], L("40"));
    EXPECT_EQ(jedynaPlatnosc(2025)[DATA], Dzisiaj());
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", rekord, 2025), L("40"));
    EXPECT_EQ(LiczbaPlatnosci(2026), 0);

    ASSERT_TRUE(NowaZaplata::rozlicz({"ALFA", "S", biezacy.data, BiezacyRokKsiegowy()}));   // the current year
    EXPECT_EQ(jedynaPlatnosc(2026)[KWOTA], L("70"));
    EXPECT_EQ(jedynaPlatnosc(2026).rokRekordu(), Rok(2026));
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", rekordBiezacy), L("70"));
    EXPECT_EQ(LiczbaPlatnosci(2025), 1);
}

TEST_P(PelneRozliczenie, BladPrzedAktualizacjaZaplaconegoNieZostawiaPlatnosci)
{
    const WierszDokumentu w{.brutto = L("100"), .wartoscR = L("100")};
    const auto rekord = DopiszWiersz("DZIENNIK", w);
    // Another workstation holds the document's row, so its paid amount cannot be written.
    auto inny = UruchomPomocnika("blokadaDokumentu", miejsce());
    ASSERT_EQ(inny.odpowiedz, 'T');
    EXPECT_THROW(NowaZaplata::rozlicz(KluczWiersza(w)), BladMagazynu);
    inny.zabij();
    EXPECT_EQ(LiczbaPlatnosci(), 0);
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", rekord), L("0"));
    // Once it lets go, the settlement goes through.
    EXPECT_TRUE(NowaZaplata::rozlicz(KluczWiersza(w)));
    EXPECT_EQ(LiczbaPlatnosci(), 1);
}

TEST_P(PelneRozliczenie, WszystkieNaRazPlaciJakKazdyZOsobna)
{
    Magazyn::biezacy().dodajRok(2025);
    struct Przypadek {
        WierszDokumentu wiersz;
        const char* zaplacono;   // before
        const char* kwota;       // the payment written, "" for none
    };
    const Przypadek przypadki[] = {
        {{.numerDok = "A", .brutto = L("100"), .wartoscR = L("100")}, "30.5", "69.5"},
        {{.numerDok = "B", .brutto = L("100"), .wartoscR = L("100")}, "130", "-30"},
        {{.numerDok = "C", .brutto = L("-100"), .wartoscR = L("-100")}, "0", "-100"},
        {{.numerDok = "D", .brutto = L("430.12"), .wartoscR = L("100.03"), .waluta = "EUR", .kurs = L("4.2999")},
         "0.01",
         "100.02"},
        {{.numerDok = "E", .brutto = L("10"), .wartoscR = L("10")}, "10", ""},
        {{.numerDok = "S", .data = Data::zDnia(2025, 11, 30), .brutto = L("40"), .wartoscR = L("40"), .rok = 2025},
         "0",
         "40"},
    };
    std::vector<KluczDokumentu> klucze;
    for (const auto& p : przypadki) {
        DopiszWiersz("DZIENNIK", p.wiersz);
        const auto k = KluczWiersza(p.wiersz);
        if (!L(p.zaplacono).zero())
            DopiszPlatnosc(k, L(p.zaplacono));
        F::aktualizujZaplacono(k);
        klucze.push_back(k);
    }
    // A second row of A in the entered journal, and a document that is only entered.
    const WierszDokumentu drugiA{.numerDok = "A", .brutto = L("20"), .wartoscR = L("20")};
    const auto rekordDrugiegoA = DopiszWiersz("WPISY", drugiA);
    const WierszDokumentu wpis{.numerDok = "W", .brutto = L("10"), .wartoscR = L("10")};
    DopiszWiersz("WPISY", wpis);
    klucze.push_back(KluczWiersza(wpis));

    EXPECT_EQ(NowaZaplata::rozliczWszystkie(klucze), 5);
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        const auto& p = przypadki[i];
        SCOPED_TRACE(p.wiersz.numerDok);
        const auto& k = klucze[i];
        // Settled, the row's paid amount with it.
        EXPECT_EQ(F::zaplaconoZaDokumentWWalucie(k), F::wartoscRozrachunkuDokumentuWWalucie(k));
        if (!*p.kwota)
            continue;
        auto z =
            ObszarRoboczy::zapytanie("FROM ZAPLATK WHERE NAZWA_SKR={1} AND NUMER_DOK={2} AND DATA_DOK={3} AND DATA={4}",
                                     {k.nazwaSkr, k.numerDok, k.dataDok, Dzisiaj()}, k.rok);
        ASSERT_TRUE(z.XqlNext());
        // A's second row adds its 20 to the payment.
        EXPECT_EQ(z[KWOTA], p.wiersz.numerDok == "A" ? L("89.5") : L(p.kwota));
        EXPECT_EQ(z[WALUTA], p.wiersz.waluta);
    }
    EXPECT_EQ(ZaplaconoWDzienniku("WPISY", rekordDrugiegoA), L("20"));
    EXPECT_EQ(LiczbaPlatnosci(2025), 1);
    EXPECT_EQ(NowaZaplata::rozliczWszystkie(klucze), 0) << "nothing remains";
}

// What the books hold for the settlement: every payment of the years with its fields (in any
// order), and the paid amount of every journal and stock row.
std::vector<std::string> stanKsiag(std::initializer_list<int> lata)
{
    std::vector<std::string> stan;
    std::vector<std::string> platnosci;
    for (const int rok : lata) {
        for (const char* tabela : {"DZIENNIK", "WPISY", "OBROTYD"}) {
            auto t = ObszarRoboczy::otworz(tabela, Rok(rok));
            t.ustawPorzadek(0);
            for (bool jest = t.idzNaPoczatek(); jest; jest = t.pomin())
                stan.push_back(std::string(tabela) + " " + std::to_string(t.rekord()) + " " + t[WARTOSC_Z].tekst());
        }
        auto z = ObszarRoboczy::otworz("ZAPLATK", Rok(rok));
        for (bool jest = z.idzNaPoczatek(); jest; jest = z.pomin())
            platnosci.push_back(std::to_string(rok) + " " + z[NAZWA_SKR] + "|" + z[NUMER_DOK] + "|" + z[DATA_DOK].iso()
                                + "|" + z[DATA].iso() + "|" + z[KWOTA].tekst() + "|" + z[FORMA_P] + "|" + z[WALUTA]
                                + "|" + z[KURS].tekst());
    }
    std::sort(platnosci.begin(), platnosci.end());
    stan.insert(stan.end(), platnosci.begin(), platnosci.end());
    return stan;
}

// The same documents in two years: the earlier one's few rows are walked, the current one's
// tables, filled with another contractor's rows, are read key by key.
TEST_P(PelneRozliczenie, WszystkieNaRazZostawiajaKsiegiJakPoJednymWKazdymSposobieCzytania)
{
    Magazyn::biezacy().dodajRok(2025);
    std::vector<KluczDokumentu> klucze;
    {
        Transakcja t;
        for (const int rok : {2025, 2026}) {
            const Data dzien = Data::zDnia(rok, 3, 2);
            auto wiersz = [&](const char* tabela, WierszDokumentu w) {
                if (!w.data.pusta())
                    w.data = dzien;
                w.rok = rok;
                DopiszWiersz(tabela, w);
                return KluczDokumentu{w.nazwaSkr, w.numerDok, w.data, Rok(rok)};
            };
            const auto a = wiersz("DZIENNIK", {.numerDok = "A", .brutto = L("100"), .wartoscR = L("100")});
            wiersz("WPISY", {.numerDok = "A", .brutto = L("20"), .wartoscR = L("20")});
            DopiszPlatnosc(a, L("30.5"));
            F::aktualizujZaplacono(a);
            // Posted by a row of no settlement type, whose payment form the payment takes.
            wiersz("DZIENNIK", {.numerDok = "P", .rozlTyp = 0, .brutto = L("5"), .formaP = "gotówka"});
            const auto p = wiersz("DZIENNIK", {.numerDok = "P", .brutto = L("100"), .wartoscR = L("100")});
            // Posted with no settlement row: its figures are the stock document's.
            const auto m = wiersz("DZIENNIK", {.numerDok = "M", .rozlTyp = 0, .brutto = L("50")});
            DopiszDokumentMagazynowy({.faktura = "M", .dataFakt = dzien, .wartoscF = L("50"), .rok = rok});
            // No date: posted by a row of any date, valued by the rows of none.
            const auto n =
                wiersz("DZIENNIK", {.numerDok = "N", .data = Data(), .brutto = L("30"), .wartoscR = L("30")});
            const auto b = wiersz("DZIENNIK", {.numerDok = "B", .brutto = L("100"), .wartoscR = L("100")});
            DopiszPlatnosc(b, L("130"));
            const auto e = wiersz("DZIENNIK", {.numerDok = "E",
                                               .brutto = L("430.12"),
                                               .wartoscR = L("100.03"),
                                               .waluta = "EUR",
                                               .kurs = L("4.2999")});
            const auto w = wiersz("WPISY", {.numerDok = "W", .brutto = L("10"), .wartoscR = L("10")});
            const auto z = wiersz("DZIENNIK", {.numerDok = "Z", .brutto = L("10"), .wartoscR = L("10")});
            DopiszPlatnosc(z, L("10"));
            F::aktualizujZaplacono(z);
            klucze.insert(klucze.end(), {a, p, m, n, b, e, w, z, a});
        }
        for (int i = 0; i < 120; ++i) {
            const WierszDokumentu inny{.nazwaSkr = "INNY", .numerDok = "F/" + std::to_string(i), .brutto = L("1")};
            DopiszWiersz("DZIENNIK", inny);
            DopiszWiersz("WPISY", inny);
            DopiszPlatnosc(KluczWiersza(inny), L("1"));
        }
        klucze.push_back({"ALFA", "A", Data::zDnia(2019, 3, 2), Rok(2019)});   // a year without data
        t.zatwierdz();
    }

    // Each way from the same books: the transaction around it is rolled back.
    auto rozliczone = [&](bool naRaz) {
        Transakcja t;
        int zaplacone = 0;
        if (naRaz)
            zaplacone = NowaZaplata::rozliczWszystkie(klucze);
        else
            for (const auto& k : klucze)
                zaplacone += NowaZaplata::rozlicz(k) ? 1 : 0;
        return std::pair{zaplacone, stanKsiag({2025, 2026})};
    };
    const auto poJednym = rozliczone(false);
    const auto naRaz = rozliczone(true);
    EXPECT_EQ(poJednym.first, 12) << "A, P, M, N, B and E of each year";
    EXPECT_EQ(naRaz.first, poJednym.first);
    EXPECT_EQ(naRaz.second, poJednym.second);
    EXPECT_NE(naRaz.second, stanKsiag({2025, 2026}));
}

NA_MAGAZYNACH(PelneRozliczenie);

// The second process: locks the first journal row of the current year and waits to be killed.
POMOCNIK(blokadaDokumentu)
{
    Magazyn::otworz(miejsce, std::nullopt, 2026);
    auto d = OtworzZbior("DZIENNIK");
    odpowiedz(d.RecLock() ? 'T' : 'N');
    czekaj();
}

}   // namespace
