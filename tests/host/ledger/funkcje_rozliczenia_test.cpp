// The settlement figures by key and on the record: home and foreign documents, corrections,
// documents of several rows, stock-only keys, the paid-amount update, states, colours, delays.

#include "host/ledger/funkcje_rozliczenia.h"

#include <gtest/gtest.h>

#include "host/tables/enumerator_rekordow.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/zegar.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"

namespace {

using F = FunkcjeRozliczenia;

class Rozliczenia : public NaMagazynach {};

// Rows that don't name a field take the defaults of WierszDokumentu, so those below belong to
// ALFA's FV/1 of one date unless they say otherwise. Rows and payments that must stay out carry
// large or odd amounts, so a wrongly included one shows in the sum.
TEST_P(Rozliczenia, DokumentZKilkuWierszyWDziennikuIWpisach)
{
    // One invoice in three rows: two posted, one entered; the paid amounts come from ZAPLATK.
    WierszDokumentu w{.brutto = L("100"), .wartoscR = L("100")};
    DopiszWiersz("DZIENNIK", w);
    // With WARTOSC_R at zero the row counts with its BRUTTO, so the document is worth 100 + 30 +
    // 20 = 150.
    DopiszWiersz("DZIENNIK", {.brutto = L("30"), .wartoscR = L("0")});   // imported without WARTOSC_R
    DopiszWiersz("WPISY", {.brutto = L("20"), .wartoscR = L("20")});
    DopiszWiersz("DZIENNIK", {.rozlTyp = 0, .brutto = L("999"), .wartoscR = L("999")});   // not a settlement row
    DopiszWiersz("DZIENNIK", {.data = Data::zDnia(2026, 3, 3), .brutto = L("7"), .wartoscR = L("7")});   // another date
    DopiszWiersz("DZIENNIK", {.numerDok = "FV/10", .brutto = L("5"), .wartoscR = L("5")});   // the number as a prefix
    const auto k = KluczWiersza(w);
    DopiszPlatnosc(k, L("40"));
    DopiszPlatnosc(k, L("2.5"));
    DopiszPlatnosc({"ALFA", "FV/1", Data::zDnia(2026, 3, 3), BiezacyRokKsiegowy()}, L("1000"));

    EXPECT_EQ(F::wartoscRozrachunkuDokumentuWWalucie(k), Kwota(L("150"), "PLN"));
    EXPECT_EQ(F::wartoscRozrachunkuDokumentu(k), Kwota::zl(L("150")));
    // The WPISY row of 20 is left out here, which leaves 100 + 30.
    EXPECT_EQ(F::wartoscRozrachunkuDokumentuTylkoZaksiegowanaWWalucie(k), Kwota(L("130"), "PLN"));
    // 40 and 2.5 are added; the payment of 1000 belongs to the same number on another date and
    // must not count.
    EXPECT_EQ(F::zaplaconoZaDokumentWWalucie(k), Kwota(L("42.5"), "PLN"));
    EXPECT_EQ(F::zaplaconoZaDokument(k), Kwota::zl(L("42.5")));
    EXPECT_EQ(F::doZaplatyDokument(k), Kwota::zl(L("107.5")));
    // The year 0 is the current year, and trailing blanks of a key do not matter.
    EXPECT_EQ(F::wartoscRozrachunkuDokumentuWWalucie({"ALFA  ", "FV/1 ", w.data, BiezacyRokKsiegowy()}),
              Kwota(L("150"), "PLN"));
    // Another year, or a key that names nothing.
    EXPECT_EQ(F::wartoscRozrachunkuDokumentuWWalucie({"ALFA", "FV/1", w.data, Rok(2019)}), Kwota(L("0"), "PLN"));
    // A key without a document gives zero in PLN and not an error, so callers needn't look first
    // whether the document exists.
    EXPECT_EQ(F::zaplaconoZaDokumentWWalucie({"ALFA", "FV/2", w.data, BiezacyRokKsiegowy()}), Kwota(L("0"), "PLN"));
}

TEST_P(Rozliczenia, DokumentWWalucieIKorekta)
{
    struct Przypadek {
        const char* opis;
        WierszDokumentu wiersz;
        const char* zaplacono;   // document currency
        const char* wartoscWWalucie;
        const char* wartoscPln;
        const char* zaplaconoPln;
        const char* doZaplaty;
    };
    // The first case shows the rounding: 33.33 at 4.321 is 144.01893, kept as 144.02, and the
    // amount due is 432.10 less that rounded figure, 288.08. The next two leave amounts
    // unconverted, once for a zero rate and once for PLN despite a rate of 4. The correction keeps
    // its minus sign throughout. Each case has its own document number, because the rows of
    // earlier cases stay in the journal.
    const Przypadek przypadki[] = {
        {"EUR at 4.321",
         {.numerDok = "E/1", .brutto = L("432.10"), .wartoscR = L("100"), .waluta = "EUR", .kurs = L("4.321")},
         "33.33",
         "100",
         "432.10",
         "144.02",
         "288.08"},
        {"EUR without a rate stays unconverted",
         {.numerDok = "E/2", .brutto = L("0"), .wartoscR = L("10.01"), .waluta = "EUR", .kurs = L("0")},
         "0",
         "10.01",
         "10.01",
         "0",
         "10.01"},
        {"home code PLN with a rate is not converted",
         {.numerDok = "P/1", .brutto = L("10.01"), .wartoscR = L("10.01"), .waluta = "PLN", .kurs = L("4")},
         "1",
         "10.01",
         "10.01",
         "1",
         "9.01"},
        {"unpaid correction",
         {.numerDok = "K/1", .brutto = L("-100"), .wartoscR = L("-100")},
         "0",
         "-100",
         "-100",
         "0",
         "-100"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        DopiszWiersz("DZIENNIK", p.wiersz);
        const auto k = KluczWiersza(p.wiersz);
        // A case with nothing paid writes no payment row at all, so it also covers a document that
        // has no payments.
        if (!L(p.zaplacono).zero())
            DopiszPlatnosc(k, L(p.zaplacono));
        EXPECT_EQ(F::wartoscRozrachunkuDokumentuWWalucie(k), Kwota(L(p.wartoscWWalucie), p.wiersz.waluta));
        EXPECT_EQ(F::zaplaconoZaDokumentWWalucie(k), Kwota(L(p.zaplacono), p.wiersz.waluta));
        // The call that fetches both amounts together must agree with the two separate calls
        // above.
        const auto razem = F::kwotyDokumentuWWalucie(k);
        EXPECT_EQ(razem.wartosc, Kwota(L(p.wartoscWWalucie), p.wiersz.waluta));
        EXPECT_EQ(razem.zaplacono, Kwota(L(p.zaplacono), p.wiersz.waluta));
        EXPECT_EQ(F::wartoscRozrachunkuDokumentu(k), Kwota::zl(L(p.wartoscPln)));
        EXPECT_EQ(F::zaplaconoZaDokument(k), Kwota::zl(L(p.zaplaconoPln)));
        EXPECT_EQ(F::doZaplatyDokument(k), Kwota::zl(L(p.doZaplaty)));
    }
}

TEST_P(Rozliczenia, KluczTylkoNiezaksiegowanegoDokumentuMagazynowego)
{
    DopiszDokumentMagazynowy(
        {.faktura = "FA/7", .wartoscF = L("200"), .wartoscZ = L("50"), .waluta = "EUR", .kurs = L("4.5")});
    DopiszDokumentMagazynowy({.faktura = "FA/8", .stan = 1, .wartoscF = L("300")});   // posted: the journal's
    const KluczDokumentu k{"ALFA", "FA/7", Data::zDnia(2026, 4, 1), BiezacyRokKsiegowy()};
    EXPECT_EQ(F::wartoscRozrachunkuDokumentuWWalucie(k), Kwota(L("200"), "EUR"));
    // No payment has been written yet, so the 50 can come from nowhere but the stock document's
    // own WARTOSC_Z.
    EXPECT_EQ(F::zaplaconoZaDokumentWWalucie(k), Kwota(L("50"), "EUR"));
    EXPECT_EQ(F::kwotyDokumentuWWalucie(k).zaplacono, Kwota(L("50"), "EUR"));
    EXPECT_EQ(F::wartoscRozrachunkuDokumentu(k), Kwota::zl(L("900")));
    // 200 - 50 leaves 150 EUR, which is 675 at 4.5; the same follows from 900 less 225.
    EXPECT_EQ(F::doZaplatyDokument(k), Kwota::zl(L("675")));
    // A stock document that isn't posted has no part in the posted value, and the empty result is
    // in PLN, not in the document's EUR.
    EXPECT_EQ(F::wartoscRozrachunkuDokumentuTylkoZaksiegowanaWWalucie(k), Kwota(L("0"), "PLN"));
    // FA/8 has STAN 1 and no journal row, so it counts nowhere: the stock document isn't used as a
    // substitute for the missing rows.
    EXPECT_EQ(F::wartoscRozrachunkuDokumentuWWalucie({"ALFA", "FA/8", Data::zDnia(2026, 4, 1), BiezacyRokKsiegowy()}),
              Kwota(L("0"), "PLN"));

    // Its payments brought up to date land on the stock document itself.
    DopiszPlatnosc(k, L("120"));
    // The paid amount is worked out anew from the payments: 120 takes the place of the 50 stored
    // before and is not added to it.
    F::aktualizujZaplacono(k);
    EXPECT_EQ(F::zaplaconoZaDokumentWWalucie(k), Kwota(L("120"), "EUR"));

    // Once the journal has the key, its rows stand and the stock document is left alone.
    DopiszWiersz(
        "WPISY",
        {.numerDok = "FA/7", .data = Data::zDnia(2026, 4, 1), .wartoscR = L("210"), .waluta = "EUR", .kurs = L("4.5")});
    // The journal's 210 replaces the stock document's 200. Taking both would give 410.
    EXPECT_EQ(F::wartoscRozrachunkuDokumentuWWalucie(k), Kwota(L("210"), "EUR"));
    // The payment of 120 is counted once, though the stock document still holds the same figure
    // after its update.
    EXPECT_EQ(F::zaplaconoZaDokumentWWalucie(k), Kwota(L("120"), "EUR"));
}

TEST_P(Rozliczenia, AktualizujZaplaconoRozkladaWKolejnosciResztaNaOstatnim)
{
    const WierszDokumentu w{.brutto = L("100"), .wartoscR = L("100")};
    const auto pierwszy = DopiszWiersz("DZIENNIK", w);
    // Starts with an old paid amount of 7, which the first update must overwrite: 20 is expected,
    // not 27.
    const auto drugi = DopiszWiersz("DZIENNIK", {.brutto = L("50"), .wartoscR = L("50"), .wartoscZ = L("7")});
    const auto wpis = DopiszWiersz("WPISY", {.brutto = L("30"), .wartoscR = L("30")});
    const auto k = KluczWiersza(w);
    struct Krok {
        const char* platnosc;
        const char* pierwszy;
        const char* drugi;
        const char* wpis;
    };
    // Payments add up from step to step, so the order of the steps matters: the totals are 120,
    // 180, 250, 0 and -10. The rows take up to 100, 50 and 30 in turn, the WPISY row last. At 250
    // the first two are full, and the last gets its 30 and the 70 left over. At -10 the first two
    // fall to zero and the last carries the minus.
    const Krok kroki[] = {
        {"120", "100", "20", "0"},  {"60", "100", "50", "30"},
        {"70", "100", "50", "100"},                             // overpaid by 70: on the last row
        {"-250", "0", "0", "0"},    {"-10", "0", "0", "-10"},   // more returned than paid: on the last row too
    };
    for (const auto& krok : kroki) {
        SCOPED_TRACE(krok.platnosc);
        DopiszPlatnosc(k, L(krok.platnosc));
        F::aktualizujZaplacono(k);
        EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", pierwszy), L(krok.pierwszy));
        EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", drugi), L(krok.drugi));
        EXPECT_EQ(ZaplaconoWDzienniku("WPISY", wpis), L(krok.wpis));
    }
}

TEST_P(Rozliczenia, AktualizujZaplaconoZagniezdzoneWTransakcjiWywolujacego)
{
    const WierszDokumentu w{.brutto = L("100"), .wartoscR = L("100")};
    const auto rekord = DopiszWiersz("DZIENNIK", w);
    {
        // The caller's transaction surrounds both the payment and the update. The update must join
        // it: if it made its own changes final, the 100 would still be there after the block.
        Transakcja wywolujacego;
        DopiszPlatnosc(KluczWiersza(w), L("100"));
        F::aktualizujZaplacono(KluczWiersza(w));
        // Inside the transaction the new amount can already be read, although nothing has been
        // committed.
        EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", rekord), L("100"));
        // not committed
    }
    // Leaving the block without a commit undoes both changes, the paid amount on the row and the
    // payment itself, so the two cannot drift apart.
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", rekord), L("0"));
    EXPECT_EQ(LiczbaPlatnosci(), 0);
}

TEST_P(Rozliczenia, StanyKolorIZwlokaNaRekordzie)
{
    // Today is 29-12-2026.
    struct Przypadek {
        const char* opis;
        const char* wartosc;
        const char* zaplacono;
        Data termin;
        bool rozliczony;
        bool niedoplata;
        bool nadplata;
        KoloryWiersza kolory;
        int zwloka;
        int czasDoZaplaty;
    };
    // The colour follows the state, with one exception: an underpaid row whose due date has passed
    // gets the overdue colour. Due today is not yet overdue.
    const KoloryWiersza rozliczony{0x1E5631, 0xE3F4E1};
    const KoloryWiersza niedoplata{0x5C4300, 0xFFF4D6};
    const KoloryWiersza poTerminie{0x8B1A1A, 0xFADBD8};
    const KoloryWiersza nadplata{0x1A3D7C, 0xDCE8FA};
    const Data wczoraj = Data::zDnia(2026, 12, 28);
    const Data dzis = Data::zDnia(2026, 12, 29);
    const Data zaTydzien = dzis + 7;
    // States are judged in the direction of the document's sign: -150 paid on -100 is overpaid,
    // although -150 is the smaller number. Zero against zero counts as settled. Delay and time
    // left are not both above zero in any case, and both are zero when nothing is owed or there is
    // no due date.
    const Przypadek przypadki[] = {
        {"settled, long overdue", "100", "100", Data::zDnia(2026, 1, 1), true, false, false, rozliczony, 0, 0},
        {"underpaid, due in a week", "100", "40", zaTydzien, false, true, false, niedoplata, 0, 7},
        {"underpaid, due today", "100", "40", dzis, false, true, false, niedoplata, 0, 0},
        {"underpaid, due yesterday", "100", "40", wczoraj, false, true, false, poTerminie, 1, 0},
        {"underpaid, no due date", "100", "0", Data(), false, true, false, niedoplata, 0, 0},
        // Nothing is owed on an overpaid document: it is neither late nor has time left.
        {"overpaid, overdue", "100", "140", wczoraj, false, false, true, nadplata, 0, 0},
        {"unpaid correction", "-100", "0", wczoraj, false, true, false, poTerminie, 1, 0},
        {"correction overpaid", "-100", "-150", zaTydzien, false, false, true, nadplata, 0, 0},
        {"nothing at all", "0", "0", wczoraj, true, false, false, rozliczony, 0, 0},
    };
    // Rows are written in the order of the table above, and the walk below relies on this to match
    // each row with its case.
    for (std::size_t n = 0; n < std::size(przypadki); ++n)
        DopiszWiersz("DZIENNIK", {.numerDok = "S/" + std::to_string(n),
                                  .wartoscR = L(przypadki[n].wartosc),
                                  .wartoscZ = L(przypadki[n].zaplacono),
                                  .terminP = przypadki[n].termin});
    // A walk that reads only the fields the functions name gives the same answers.
    EnumeratorRekordow e("DZIENNIK");
    // The field list is given before the walk is opened. A function on the record that starts to
    // read another field needs that field in polaNaRekordzie() too.
    e.TylkoPola = F::polaNaRekordzie();
    e.Otworz();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // An assertion that stops the test, because reading fields with no row to stand on would
        // make the checks below meaningless.
        ASSERT_TRUE(e.Nastepny());
        const auto& d = e.obszar();
        EXPECT_EQ(F::rozliczony(d), p.rozliczony);
        // Not settled is the exact opposite of settled, so an overpaid document belongs to it just
        // as an underpaid one does.
        EXPECT_EQ(F::nieRozliczony(d), !p.rozliczony);
        EXPECT_EQ(F::niedoplata(d), p.niedoplata);
        EXPECT_EQ(F::nadplata(d), p.nadplata);
        const auto k = F::ColorBlock(d);
        EXPECT_EQ(k.tekst, p.kolory.tekst);
        EXPECT_EQ(k.tlo, p.kolory.tlo);
        EXPECT_EQ(F::opoznienie(d), p.zwloka);
        EXPECT_EQ(F::czasDoZaplaty(d), p.czasDoZaplaty);
    }
}

// The same functions are asked on three kinds of record, which keep their amounts in different
// fields and find their rate in different ways.
TEST_P(Rozliczenia, FiguryNaRekordzieDziennikaMagazynuITabeliTymczasowej)
{
    // A journal row and a stock document in EUR read their own fields and rate.
    const WierszDokumentu eur{.numerDok = "E/1",
                              .brutto = L("431"),
                              .wartoscR = L("100"),
                              .wartoscZ = L("40"),
                              .waluta = "EUR",
                              .kurs = L("4.3333")};
    const auto rekord = DopiszWiersz("DZIENNIK", eur);
    auto d = OtworzZbior("DZIENNIK");
    ASSERT_TRUE(d.idzDo(rekord));
    EXPECT_EQ(F::wartoscRozrachunkuWWalucie(d), Kwota(L("100"), "EUR"));
    EXPECT_EQ(F::zaplaconoWWalucie(d), Kwota(L("40"), "EUR"));
    // BRUTTO is 431 on purpose, to show that it isn't used: the value is 100 at 4.3333, which is
    // 433.33.
    EXPECT_EQ(F::wartoscRozrachunku(d), Kwota::zl(L("433.33")));
    EXPECT_EQ(F::zaplacono(d), Kwota::zl(L("173.33")));
    // 40 at 4.3333 is 173.332, rounded to 173.33, and 433.33 less 173.33 leaves 260.00.
    EXPECT_EQ(F::doZaplaty(d), Kwota::zl(L("260.00")));

    DopiszDokumentMagazynowy({.wartoscF = L("10"), .wartoscZ = L("0"), .waluta = "EUR", .kurs = L("4")});
    auto m = OtworzZbior("OBROTYD");
    // The stock document uses its own rate: 10 at 4 makes 40.
    EXPECT_EQ(F::wartoscRozrachunku(m), Kwota::zl(L("40")));
    EXPECT_TRUE(F::niedoplata(m));
    // The due date was not set above, so the expected delay counts from 15 April 2026, the date
    // the stock row gets by default.
    EXPECT_EQ(F::opoznienie(m), Data::zDnia(2026, 12, 29) - Data::zDnia(2026, 4, 15));

    // A list's own row holds its figures in BRUTTO and WARTOSC_Z, in the document's currency;
    // without KURS a foreign one takes the rate of its document by key.
    auto t = ObszarRoboczy::tymczasowa("RozliczK");
    // The four fields set first form the key of the journal document above. If one of them didn't
    // match, the rate of 4.3333 could not be found for this row.
    t.RecAppend();
    t.ustaw(NAZWA_SKR, eur.nazwaSkr);
    t.ustaw(NUMER_DOK, eur.numerDok);
    t.ustaw(DATA, eur.data);
    t.ustaw(ROK, RokKsiegowy());
    t.ustaw(BRUTTO, L("100"));
    t.ustaw(WARTOSC_Z, L("40"));
    t.ustaw(WALUTA, "EUR");
    t.RecUnlock();
    EXPECT_EQ(F::wartoscRozrachunkuWWalucie(t), Kwota(L("100"), "EUR"));
    // The row has no rate of its own, so 433.33 shows that the rate came from the stored document.
    EXPECT_EQ(F::wartoscRozrachunku(t), Kwota::zl(L("433.33")));
    EXPECT_EQ(F::doZaplaty(t), Kwota::zl(L("260.00")));
    // This row has neither a currency nor a key. Its amounts are taken as złoty and no document is
    // needed: 12.5 less 2.5 leaves 10.
    t.RecAppend();
    t.ustaw(BRUTTO, L("12.5"));
    t.ustaw(WARTOSC_Z, L("2.5"));
    t.RecUnlock();
    EXPECT_EQ(F::wartoscRozrachunku(t), Kwota::zl(L("12.5")));
    EXPECT_EQ(F::doZaplaty(t), Kwota::zl(L("10")));
}

TEST_P(Rozliczenia, DataZaplatyIOpoznienieDokumentu)
{
    const WierszDokumentu w{.brutto = L("100"), .wartoscR = L("100"), .terminP = Data::zDnia(2026, 3, 16)};
    DopiszWiersz("DZIENNIK", w);
    const auto k = KluczWiersza(w);
    DopiszPlatnosc(k, L("60"), Data::zDnia(2026, 3, 10));
    // With 60 of 100 paid the document is still open, so there is no payment date yet, although a
    // payment exists.
    EXPECT_TRUE(F::dataZaplaty(k).pusta());
    // An open document's delay runs up to today, from 16 March to 29 December.
    EXPECT_EQ(F::opoznienie(k), Data::zDnia(2026, 12, 29) - Data::zDnia(2026, 3, 16));
    DopiszPlatnosc(k, L("40"), Data::zDnia(2026, 3, 20));
    EXPECT_EQ(F::dataZaplaty(k), Data::zDnia(2026, 3, 20));
    // Once the document is paid in full the delay stops at the closing payment: 16 to 20 March is
    // 4 days, whatever today is.
    EXPECT_EQ(F::opoznienie(k), 4);
    // Entered last but dated earlier than the closing payment, so this shows whether the date is
    // chosen by day or by order of entry.
    DopiszPlatnosc(k, L("0.01"), Data::zDnia(2026, 3, 12));
    EXPECT_EQ(F::dataZaplaty(k), Data::zDnia(2026, 3, 20));   // the last one, in date order
    // Paid before the due date: no delay.
    const WierszDokumentu wczesny{.numerDok = "FV/2", .wartoscR = L("10"), .terminP = Data::zDnia(2026, 3, 16)};
    DopiszWiersz("DZIENNIK", wczesny);
    DopiszPlatnosc(KluczWiersza(wczesny), L("10"), Data::zDnia(2026, 3, 1));
    // The payment came fifteen days early, and the result stops at 0 and doesn't become -15.
    EXPECT_EQ(F::opoznienie(KluczWiersza(wczesny)), 0);
}

// One name is the beginning of the other, so a search that accepts a partial match would give
// itself away. The shortened ALF and the empty name must give an empty text, not the first client
// that fits.
TEST_P(Rozliczenia, PrzedstawicielHandlowy)
{
    DopiszKlienta("ALFA", "Alfa sp. z o.o.", "Kraków", "K1");
    DopiszKlienta("ALFABET", "Alfabet", "Łódź", "L2");
    EXPECT_EQ(F::przedstawicielHandlowy("ALFA"), "K1");
    EXPECT_EQ(F::przedstawicielHandlowy("ALFABET"), "L2");
    EXPECT_EQ(F::przedstawicielHandlowy("ALF"), "");
    EXPECT_EQ(F::przedstawicielHandlowy(""), "");
}

TEST_P(Rozliczenia, FiltrListyPytaORozliczenieWiersza)
{
    // Another test of this process may have lent those names a stand-in of its own.
    F::udostepnijWyrazeniom();
    DopiszWiersz("DZIENNIK", {.numerDok = "A", .wartoscR = L("100"), .wartoscZ = L("100")});
    DopiszWiersz("DZIENNIK", {.numerDok = "B", .wartoscR = L("100"), .wartoscZ = L("40")});
    DopiszWiersz("DZIENNIK", {.numerDok = "C", .wartoscR = L("100"), .wartoscZ = L("140")});
    // Opens a new cursor for each filter, so no filter is left over from the call before. The
    // numbers are joined in walk order, which lets one string show both which rows passed and in
    // what sequence.
    auto numery = [](const char* filtr) {
        auto d = OtworzZbior("DZIENNIK");
        // The filter is set before the move to the first row, so that this move already skips rows
        // that don't pass.
        d.ustawFiltr(filtr);
        std::string s;
        for (bool jest = d.idzNaPoczatek(); jest; jest = d.pomin())
            s += d[NUMER_DOK];
        return s;
    };
    // A is paid exactly, B has 40 of 100 and C has 140 of 100, so the three states are told apart
    // by one letter each.
    EXPECT_EQ(numery("FunkcjeRozliczenia():rozliczony()"), "A");
    // C is overpaid and still counts as not settled, so it appears beside B.
    EXPECT_EQ(numery("(.T.).AND.FunkcjeRozliczenia():nierozliczony()"), "BC");
    EXPECT_EQ(numery("FunkcjeRozliczenia():niedoplata()"), "B");
    // A method's answer can be combined with a plain field comparison: C passes as overpaid and A
    // by its number.
    EXPECT_EQ(numery("FunkcjeRozliczenia():nadplata().OR.NUMER_DOK==\"A\""), "AC");
}

NA_MAGAZYNACH(Rozliczenia);

}   // namespace
