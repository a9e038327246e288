// The interest of posted receivables read from the journal, the payments and the rate table,
// previewed and stored, on every storage; and that replacing stored periods is all or nothing.

#include "interest/odsetki.h"

#include <gtest/gtest.h>

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/sql/polaczenie.h"
#include "interest/wypisz_okres.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"

namespace {

Data D(int rok, int miesiac, int dzien)
{
    return Data::zDnia(rok, miesiac, dzien);
}

void DopiszStawke(const Data& od, const char* stawka)
{
    auto t = OtworzZbior("STODST");
    t.RecAppend();
    t.ustaw(DATA, od);
    t.ustaw(STAWKA, L(stawka));
    t.RecUnlock();
}

void UstawOdDniaRoboczego(bool tak)
{
    auto u = OtworzZbior("USTAWIENIA");
    if (u)
        u.ForceRecLock();
    else
        u.RecAppend();
    u.ustaw(SNUO, Liczba(tak ? 1 : 0));
    u.RecUnlock();
}

// The stored periods of a document in the order they were written.
std::vector<OkresOdsetek> Zapisane(const KluczDokumentu& k, int rok = 2026)
{
    std::vector<OkresOdsetek> okresy;
    for (auto q = XQL("FROM ODSETKI WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}",
                      {rok, k.nazwaSkr, k.numerDok, k.dataDok});
         q.XqlNext();)
        okresy.push_back({q[OD], q[DO], q[DO] - q[OD] + 1, q[KWOTA], q[STAWKA], q[ODSETKI_ODSETKI]});
    return okresy;
}

int WszystkichZapisanych()
{
    return static_cast<int>(ObszarRoboczy::otworz("ODSETKI", Rok(2026)).policz());
}

std::vector<OkresOdsetek> Podglad(const KluczDokumentu& k, const Data& naDzien)
{
    return Odsetki::nalicz(Rok(2026), k.nazwaSkr, k.numerDok, k.dataDok, naDzien, true);
}

std::vector<OkresOdsetek> Zapisz(const KluczDokumentu& k, const Data& naDzien)
{
    return Odsetki::nalicz(Rok(2026), k.nazwaSkr, k.numerDok, k.dataDok, naDzien);
}

class NaliczanieOdsetek : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        DopiszStawke(D(2020, 1, 1), "11.5");
        DopiszStawke(D(2026, 4, 1), "12.25");
    }
};

// Each document read from the journal reckons as its rows and payments say, previewed one by one
// and stored as a batch; the walk itself is tested on its own, so these cases check what is read:
// which rows, which payments, which figures.
TEST_P(NaliczanieOdsetek, CzytaDokumentZDziennikaIZaplat)
{
    struct Przypadek {
        const char* opis;
        const char* numer;
        std::vector<OkresOdsetek> okresy;   // as of 10 April 2026
    };
    // FV/1: 1000 zł due 16 March, 250 paid on 20 March, and a payment of another document.
    DopiszWiersz("DZIENNIK", {.numerDok = "FV/1", .brutto = L("1000"), .wartoscR = L("1000")});
    DopiszPlatnosc({"ALFA", "FV/1", D(2026, 3, 2), BiezacyRokKsiegowy()}, L("250"), D(2026, 3, 20));
    DopiszPlatnosc({"ALFA", "FV/9", D(2026, 3, 2), BiezacyRokKsiegowy()}, L("1000"), D(2026, 3, 18));
    // FV/2: in euro at 4.3012; WARTOSC_R and the payment in euro, BRUTTO in złoty.
    DopiszWiersz(
        "DZIENNIK",
        {.numerDok = "FV/2", .brutto = L("4301.20"), .wartoscR = L("1000"), .waluta = "EUR", .kurs = L("4.3012")});
    DopiszPlatnosc({"ALFA", "FV/2", D(2026, 3, 2), BiezacyRokKsiegowy()}, L("333.33"), D(2026, 3, 20));
    // FV/3: two receivable rows due on different days and a payable row that does not count.
    DopiszWiersz("DZIENNIK", {.numerDok = "FV/3", .brutto = L("1000"), .wartoscR = L("1000")});
    DopiszWiersz("DZIENNIK", {.numerDok = "FV/3", .brutto = L("500"), .wartoscR = L("500"), .terminP = D(2026, 3, 31)});
    DopiszWiersz(
        "DZIENNIK",
        {.numerDok = "FV/3", .rozlTyp = 2, .brutto = L("700"), .wartoscR = L("700"), .terminP = D(2026, 3, 1)});
    // A home row imported without WARTOSC_R settles its BRUTTO.
    DopiszWiersz("DZIENNIK", {.numerDok = "FV/4", .brutto = L("1234.56")});
    // Nothing to reckon: a payable, a document only entered, one of last year, a correction.
    DopiszWiersz("DZIENNIK", {.numerDok = "FZ/1", .rozlTyp = 2, .brutto = L("1000"), .wartoscR = L("1000")});
    DopiszWiersz("WPISY", {.numerDok = "FV/5", .brutto = L("1000"), .wartoscR = L("1000")});
    Magazyn::biezacy().dodajRok(2025);
    DopiszWiersz("DZIENNIK", {.numerDok = "FV/6", .brutto = L("1000"), .wartoscR = L("1000"), .rok = 2025});
    DopiszWiersz("DZIENNIK", {.numerDok = "KOR/1", .brutto = L("-100"), .wartoscR = L("-100")});

    const Przypadek przypadki[] = {
        {"its own payment only",
         "FV/1",
         {{D(2026, 3, 17), D(2026, 3, 20), 4, L("1000"), L("11.5"), L("1.26")},
          {D(2026, 3, 21), D(2026, 3, 31), 11, L("750"), L("11.5"), L("2.60")},
          {D(2026, 4, 1), D(2026, 4, 10), 10, L("750"), L("12.25"), L("2.52")}}},
        {"euro kept in euro, shown in złoty",
         "FV/2",
         {{D(2026, 3, 17), D(2026, 3, 20), 4, L("4301.20"), L("11.5"), L("5.42")},
          {D(2026, 3, 21), D(2026, 3, 31), 11, L("2867.48"), L("11.5"), L("9.94")},
          {D(2026, 4, 1), D(2026, 4, 10), 10, L("2867.48"), L("12.25"), L("9.62")}}},
        {"receivable rows each from their own start",
         "FV/3",
         {{D(2026, 3, 17), D(2026, 3, 31), 15, L("1000"), L("11.5"), L("4.73")},
          {D(2026, 4, 1), D(2026, 4, 10), 10, L("1500"), L("12.25"), L("5.03")}}},
        {"value from BRUTTO",
         "FV/4",
         {{D(2026, 3, 17), D(2026, 3, 31), 15, L("1234.56"), L("11.5"), L("5.83")},
          {D(2026, 4, 1), D(2026, 4, 10), 10, L("1234.56"), L("12.25"), L("4.14")}}},
        {"payable", "FZ/1", {}},
        {"not posted", "FV/5", {}},
        {"posted in another year", "FV/6", {}},
        {"correction", "KOR/1", {}},
        {"no such document", "FV/7", {}},
    };
    std::vector<KluczDokumentu> klucze;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        klucze.push_back({"ALFA", p.numer, D(2026, 3, 2), BiezacyRokKsiegowy()});
        EXPECT_EQ(Podglad(klucze.back(), D(2026, 4, 10)), p.okresy);
    }
    EXPECT_EQ(WszystkichZapisanych(), 0) << "a preview stores nothing";

    // The batch reads the whole year at once, and must read the same; FV/3 is listed once per
    // journal row, as the overview lists it.
    klucze.push_back(klucze[2]);
    Odsetki::naliczIZapisz(Rok(2026), klucze, D(2026, 4, 10));
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(Zapisane({"ALFA", p.numer, D(2026, 3, 2), BiezacyRokKsiegowy()}), p.okresy);
    }
}

TEST_P(NaliczanieOdsetek, UstawienieDniaRoboczegoIDzisiejszaData)
{
    // Due on Friday 13 March: the day after is a Saturday.
    const WierszDokumentu w{.brutto = L("1000"), .wartoscR = L("1000"), .terminP = D(2026, 3, 13)};
    DopiszWiersz("DZIENNIK", w);
    const auto k = KluczWiersza(w);
    EXPECT_EQ(Podglad(k, D(2026, 3, 20)).front().od, D(2026, 3, 14)) << "no settings record";
    UstawOdDniaRoboczego(true);
    EXPECT_EQ(Podglad(k, D(2026, 3, 20)).front().od, D(2026, 3, 16));
    UstawOdDniaRoboczego(false);
    EXPECT_EQ(Podglad(k, D(2026, 3, 20)).front().od, D(2026, 3, 14));

    // Without an as-of date the interest runs to today (29 December in these tests).
    const auto doDzis = Odsetki::nalicz(Rok(2026), k.nazwaSkr, k.numerDok, k.dataDok, std::nullopt, true);
    EXPECT_EQ(doDzis.back().do_, D(2026, 12, 29));
}

TEST_P(NaliczanieOdsetek, ZapisZastepujeOkresyDokumentuIZostawiaInne)
{
    const WierszDokumentu a{.numerDok = "FV/A", .brutto = L("1000"), .wartoscR = L("1000")};
    const WierszDokumentu b{.numerDok = "FV/B", .brutto = L("500"), .wartoscR = L("500")};
    DopiszWiersz("DZIENNIK", a);
    DopiszWiersz("DZIENNIK", b);
    const auto ka = KluczWiersza(a);
    const auto kb = KluczWiersza(b);

    const auto pierwsze = Zapisz(ka, D(2026, 3, 26));
    ASSERT_EQ(pierwsze.size(), 1U);
    EXPECT_EQ(Zapisane(ka), pierwsze);
    Zapisz(kb, D(2026, 4, 10));
    ASSERT_EQ(Zapisane(kb).size(), 2U);

    // Later, with a payment: the document's periods are replaced as a whole, in date order, and
    // are those a preview gives; the other document's stay.
    DopiszPlatnosc(ka, L("400"), D(2026, 3, 31));
    const auto drugie = Zapisz(ka, D(2026, 4, 10));
    EXPECT_EQ(drugie, Podglad(ka, D(2026, 4, 10)));
    EXPECT_EQ(Zapisane(ka),
              (std::vector<OkresOdsetek>{{D(2026, 3, 17), D(2026, 3, 31), 15, L("1000"), L("11.5"), L("4.73")},
                                         {D(2026, 4, 1), D(2026, 4, 10), 10, L("600"), L("12.25"), L("2.01")}}));
    EXPECT_EQ(Zapisane(kb).size(), 2U);
    {
        auto q = XQL("FROM ODSETKI WHERE NUMER_DOK={1}", {"FV/A"});
        ASSERT_TRUE(q.XqlNext());
        EXPECT_EQ(q.rokRekordu(), Rok(2026));
        EXPECT_EQ(q[NAZWA_SKR], "ALFA");
        EXPECT_EQ(q[DATA_DOK], a.data);
    }

    // Paid in full before it fell due: it now bears nothing, and its stored periods go.
    DopiszPlatnosc(ka, L("1000"), D(2026, 3, 10));
    EXPECT_TRUE(Zapisz(ka, D(2026, 4, 10)).empty());
    EXPECT_TRUE(Zapisane(ka).empty());
    EXPECT_EQ(WszystkichZapisanych(), 2);

    // The batch stores what one call per document stores.
    Odsetki::naliczIZapisz(Rok(2026), {ka, kb, {"ALFA", "NIE MA", a.data, BiezacyRokKsiegowy()}}, D(2026, 12, 29));
    EXPECT_EQ(Zapisane(kb), Podglad(kb, D(2026, 12, 29)));
    EXPECT_TRUE(Zapisane(ka).empty());
}

// A period whose interest is too wide for its field cannot be written. The failure comes after
// the old periods were deleted and a new one appended, and must leave the old ones whole.
TEST_P(NaliczanieOdsetek, BladZapisuZostawiaStareOkresy)
{
    DopiszStawke(D(2026, 6, 1), "999");
    const WierszDokumentu duzy{.numerDok = "FV/D", .brutto = L("5000000000000"), .wartoscR = L("5000000000000")};
    const WierszDokumentu maly{.numerDok = "FV/M", .brutto = L("1000"), .wartoscR = L("1000")};
    DopiszWiersz("DZIENNIK", duzy);
    DopiszWiersz("DZIENNIK", maly);
    const auto kd = KluczWiersza(duzy);
    const auto km = KluczWiersza(maly);
    Zapisz(kd, D(2026, 4, 10));
    Zapisz(km, D(2026, 4, 10));
    const auto stareD = Zapisane(kd);
    const auto stareM = Zapisane(km);
    ASSERT_EQ(stareD.size(), 2U);

    // Into June at 999 % the interest of 5 000 000 000 000 zł no longer fits.
    EXPECT_THROW(Zapisz(kd, D(2026, 12, 29)), BladMagazynu);
    EXPECT_EQ(Zapisane(kd), stareD);
    // In a batch the documents before the failing one keep their old periods too.
    EXPECT_THROW(Odsetki::naliczIZapisz(Rok(2026), {km, kd}, D(2026, 12, 29)), BladMagazynu);
    EXPECT_EQ(Zapisane(km), stareM);
    EXPECT_EQ(Zapisane(kd), stareD);
    EXPECT_EQ(WszystkichZapisanych(), 4);
}

NA_MAGAZYNACH(NaliczanieOdsetek);

}   // namespace
