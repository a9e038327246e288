// The full settlement: what it writes for each kind of document, and that a failure between the
// payment row and the paid amount leaves neither.

#include "payments/nowa_zaplata.h"

#include <gtest/gtest.h>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/pola.h"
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
        auto z = ObszarRoboczy::otworz("ZAPLATK", rok);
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
        EXPECT_EQ(F::zaplaconoZaDokumentWWalucie(k), p.wiersz.wartoscR);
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
    EXPECT_FALSE(NowaZaplata::rozlicz({"ALFA", "M", Data::zDnia(2026, 4, 1), 0}));
    EXPECT_FALSE(NowaZaplata::rozlicz({"ALFA", "NIE MA", rozliczony.data, 0}));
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

    ASSERT_TRUE(NowaZaplata::rozlicz({"ALFA", "S", biezacy.data}));   // year omitted
    EXPECT_EQ(jedynaPlatnosc(2026)[KWOTA], L("70"));
    EXPECT_EQ(jedynaPlatnosc(2026).rokRekordu(), 2026);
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
                                     {k.nazwaSkr, k.numerDok, k.dataDok, Dzisiaj()}, k.rokLubBiezacy());
        ASSERT_TRUE(z.XqlNext());
        // A's second row adds its 20 to the payment.
        EXPECT_EQ(z[KWOTA], p.wiersz.numerDok == "A" ? L("89.5") : L(p.kwota));
        EXPECT_EQ(z[WALUTA], p.wiersz.waluta);
    }
    EXPECT_EQ(ZaplaconoWDzienniku("WPISY", rekordDrugiegoA), L("20"));
    EXPECT_EQ(LiczbaPlatnosci(2025), 1);
    EXPECT_EQ(NowaZaplata::rozliczWszystkie(klucze), 0) << "nothing remains";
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
