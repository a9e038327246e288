// The one writer of payment rows: payments of many documents over two years land each in its
// document's year, the paid amounts follow by the ledger's rule, and a refused payment leaves
// nothing of the batch.

#include "payments/zapis_zaplat.h"

#include <gtest/gtest.h>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"

namespace {

using F = FunkcjeRozliczenia;

class ZapisZaplatTest : public NaMagazynach {};

Liczba L(const char* t)
{
    return Liczba::zTekstu(t);
}

TEST_P(ZapisZaplatTest, DopisujeWRokuDokumentuIUsuwa)
{
    Magazyn::biezacy().dodajRok(2025);
    const WierszDokumentu stary{
        .numerDok = "A", .data = Data::zDnia(2025, 6, 1), .brutto = L("100"), .wartoscR = L("100"), .rok = 2025};
    // Two rows of one EUR document: the paid amount fills the first, the rest goes on the last.
    const WierszDokumentu eur1{
        .numerDok = "E", .brutto = L("430"), .wartoscR = L("100"), .waluta = "EUR", .kurs = L("4.3")};
    const WierszDokumentu eur2{
        .numerDok = "E", .brutto = L("215"), .wartoscR = L("50"), .waluta = "EUR", .kurs = L("4.3")};
    const auto rStary = DopiszWiersz("DZIENNIK", stary);
    const auto r1 = DopiszWiersz("DZIENNIK", eur1);
    const auto r2 = DopiszWiersz("DZIENNIK", eur2);
    const Data dzien = Data::zDnia(2026, 12, 1);

    ZapisZaplat::dopisz({{KluczWiersza(stary), {.data = dzien, .kwota = L("60")}},
                         {KluczWiersza(eur1), {.data = dzien, .kwota = L("120"), .waluta = "EUR", .kurs = L("4.3")}},
                         {KluczWiersza(eur1), {.data = dzien, .kwota = L("10"), .waluta = "EUR", .kurs = L("4.3")}}});
    EXPECT_EQ(LiczbaPlatnosci(2025), 1);
    EXPECT_EQ(LiczbaPlatnosci(2026), 2);
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", rStary, 2025), L("60"));
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", r1), L("100"));
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", r2), L("30"));
    EXPECT_EQ(F::zaplaconoZaDokumentWWalucie(KluczWiersza(eur1)), Kwota(L("130"), "EUR"));

    // Deleting the first payment of E leaves 10 EUR, on the first row.
    auto z = ObszarRoboczy::otworz("ZAPLATK", Rok(2026));
    std::int64_t pierwsza = -1;
    for (bool jest = z.idzNaPoczatek(); jest; jest = z.pomin())
        if (z[KWOTA] == L("120"))
            pierwsza = z.rekord();
    z.ZamknijZbior();
    ASSERT_GE(pierwsza, 0);
    EXPECT_TRUE(ZapisZaplat::usun(KluczWiersza(eur1), pierwsza));
    EXPECT_FALSE(ZapisZaplat::usun(KluczWiersza(eur1), pierwsza)) << "already gone";
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", r1), L("10"));
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", r2), L("0"));
}

TEST_P(ZapisZaplatTest, ZaplataBezDatyNieZostawiaNiczego)
{
    const WierszDokumentu w{.brutto = L("100"), .wartoscR = L("100")};
    const auto r = DopiszWiersz("DZIENNIK", w);
    EXPECT_ANY_THROW(ZapisZaplat::dopisz({{KluczWiersza(w), {.data = Data::zDnia(2026, 12, 1), .kwota = L("40")}},
                                          {KluczWiersza(w), {.kwota = L("5")}}}));
    EXPECT_EQ(LiczbaPlatnosci(), 0);
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", r), L("0"));
}

NA_MAGAZYNACH(ZapisZaplatTest);

}   // namespace
