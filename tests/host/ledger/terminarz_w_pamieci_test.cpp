// The payment schedule rows: one per unsettled document of any year, in złoty and in the
// document's currency.

#include <gtest/gtest.h>

#include "host/ledger/funkcje_rozliczenia.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"

namespace {

using F = FunkcjeRozliczenia;

class Terminarz : public NaMagazynach {};

// Joins year and number in list order, so one comparison checks which documents are listed, their
// years and their sequence.
std::string numery(const std::vector<WierszTerminarza>& wiersze)
{
    std::string s;
    for (const auto& w : wiersze)
        s += (s.empty() ? "" : " ") + std::to_string(w.rok) + ":" + w.numerDok;
    return s;
}

TEST_P(Terminarz, JedenWierszNaNierozliczonyDokumentKazdegoRoku)
{
    Magazyn::biezacy().dodajRok(2025);
    // Only ALFA gets a client record; it is also the contractor of the rows below that name none.
    DopiszKlienta("ALFA", "Alfa sp. z o.o.", "Kraków");
    // The open invoice rests on two posted rows and an entered one; its payments are in WARTOSC_Z.
    DopiszWiersz("DZIENNIK", {.numerDok = "OTWARTA",
                              .brutto = L("100"),
                              .wartoscR = L("100"),
                              .wartoscZ = L("100"),
                              .terminP = Data::zDnia(2026, 3, 20),
                              .formaP = "przelew",
                              .vat = L("18.7")});
    // This row gives no payment term or form, yet the merged document must still show those of the
    // first row.
    DopiszWiersz(
        "DZIENNIK",
        {.numerDok = "OTWARTA", .brutto = L("50"), .wartoscR = L("50"), .wartoscZ = L("10"), .vat = L("9.35")});
    DopiszWiersz("WPISY", {.numerDok = "OTWARTA", .brutto = L("20"), .wartoscR = L("20")});
    DopiszWiersz("DZIENNIK", {.numerDok = "ROZLICZONA", .brutto = L("80"), .wartoscR = L("80"), .wartoscZ = L("80")});
    // Paid 90 against 80, it stays on the list: a document drops out when the two are equal, as in
    // the row above, not once enough is paid.
    DopiszWiersz("DZIENNIK", {.numerDok = "NADPLACONA", .brutto = L("80"), .wartoscR = L("80"), .wartoscZ = L("90")});
    // The stored gross of 430 differs on purpose from 100 × 4.3001 = 430.01, so the check below
    // shows which of the two the schedule uses.
    DopiszWiersz("DZIENNIK", {.numerDok = "EURO",
                              .brutto = L("430"),
                              .wartoscR = L("100"),
                              .wartoscZ = L("40"),
                              .waluta = "EUR",
                              .kurs = L("4.3001")});
    DopiszWiersz("DZIENNIK", {.numerDok = "KOREKTA", .brutto = L("-30"), .wartoscR = L("-30")});
    // Type 2 goes to the payables list checked at the end, and type 0 to neither list.
    DopiszWiersz("DZIENNIK", {.numerDok = "ZAKUP", .rozlTyp = 2, .brutto = L("60"), .wartoscR = L("60")});
    DopiszWiersz("DZIENNIK", {.numerDok = "BEZ", .rozlTyp = 0, .brutto = L("60"), .wartoscR = L("60")});
    DopiszWiersz(
        "DZIENNIK",
        {.numerDok = "STARA", .data = Data::zDnia(2025, 6, 1), .brutto = L("10"), .wartoscR = L("10"), .rok = 2025});
    // No client record exists for this contractor; the document must still be listed, with an
    // empty full name.
    DopiszWiersz("DZIENNIK", {.nazwaSkr = "NIEZNANY", .numerDok = "OBCY", .brutto = L("5"), .wartoscR = L("5")});
    // Stock documents: unposted invoiced sales count unless the journal has their key.
    DopiszDokumentMagazynowy({.faktura = "FA/1", .wartoscF = L("200"), .wartoscZ = L("50")});
    // Same number and date as the posted OTWARTA, so its 999 must not enter that document's
    // amounts or add a second row.
    DopiszDokumentMagazynowy(
        {.symbol = "WZ", .faktura = "OTWARTA", .dataFakt = Data::zDnia(2026, 3, 2), .wartoscF = L("999")});
    // Four that must stay off the receivables: one with state 1, one with no invoice number, a PZ
    // that belongs to the payables, and one paid in full.
    DopiszDokumentMagazynowy({.faktura = "FA/2", .stan = 1, .wartoscF = L("200")});
    DopiszDokumentMagazynowy({.faktura = "", .wartoscF = L("200")});
    DopiszDokumentMagazynowy({.symbol = "PZ", .faktura = "FZ/1", .wartoscF = L("70")});
    DopiszDokumentMagazynowy({.faktura = "FA/3", .wartoscF = L("70"), .wartoscZ = L("70")});

    const auto n = F::przygotujTerminarzNaleznosciWPamieci();
    // The earlier year comes first, then the journal's documents in the order written, then the
    // stock document. A mismatch stops the test, because the checks below index into the list.
    ASSERT_EQ(numery(n), "2025:STARA 2026:OTWARTA 2026:NADPLACONA 2026:EURO 2026:KOREKTA 2026:OBCY 2026:FA/1");

    const auto& otwarta = n[1];
    EXPECT_EQ(otwarta.nazwaSkr, "ALFA");
    EXPECT_EQ(otwarta.nazwaPel, "Alfa sp. z o.o.");
    EXPECT_EQ(otwarta.miasto, "Kraków");
    EXPECT_EQ(otwarta.data, Data::zDnia(2026, 3, 2));
    // Posted and entered rows add up: 100 + 50 + 20 = 170 gross, 100 + 10 = 110 paid, and 18.70 +
    // 9.35 = 28.05 of VAT.
    EXPECT_EQ(otwarta.brutto, Kwota::zl(L("170")));
    EXPECT_EQ(otwarta.wartoscZ, Kwota::zl(L("110")));
    EXPECT_EQ(otwarta.vat, Kwota::zl(L("28.05")));
    EXPECT_EQ(otwarta.terminP, Data::zDnia(2026, 3, 20));
    EXPECT_EQ(otwarta.formaP, "przelew");
    EXPECT_EQ(otwarta.dziennik, 2);
    EXPECT_EQ(otwarta.wpisy, 1);
    // The matching stock document is counted here even though its value is left out of the sums.
    EXPECT_EQ(otwarta.obrotyd, 1);
    EXPECT_EQ(n[3].brutto, Kwota::zl(L("430.01")));   // in złoty
    // 40 × 4.3001 = 172.004, rounded to 172.00.
    EXPECT_EQ(n[3].zaplaconoWZlotych(), Kwota::zl(L("172")));
    // and in the document's currency, with its rate
    EXPECT_EQ(n[3].wartoscR, Kwota(L("100"), "EUR"));
    EXPECT_EQ(n[3].wartoscZ, Kwota(L("40"), "EUR"));
    EXPECT_EQ(n[3].kurs, L("4.3001"));
    EXPECT_EQ(n[4].brutto, Kwota::zl(L("-30")));
    EXPECT_EQ(n[5].nazwaPel, "");
    const auto& magazynowy = n[6];
    EXPECT_EQ(magazynowy.data, Data::zDnia(2026, 4, 1));
    EXPECT_EQ(magazynowy.terminP, Data::zDnia(2026, 4, 15));
    EXPECT_EQ(magazynowy.brutto, Kwota::zl(L("200")));
    EXPECT_EQ(magazynowy.wartoscZ, Kwota::zl(L("50")));
    // Neither journal table has a row for it, so the stock document is its only source.
    EXPECT_EQ(magazynowy.dziennik + magazynowy.wpisy, 0);
    EXPECT_EQ(magazynowy.obrotyd, 1);

    // The payables draw on both sources too: the type 2 journal row, then the PZ.
    EXPECT_EQ(numery(F::przygotujTerminarzZobowiazanWPamieci()), "2026:ZAKUP 2026:FZ/1");
}

// With no documents written, both lists come back empty.
TEST_P(Terminarz, PustyGdyNieMaDokumentow)
{
    EXPECT_TRUE(F::przygotujTerminarzNaleznosciWPamieci().empty());
    EXPECT_TRUE(F::przygotujTerminarzZobowiazanWPamieci().empty());
}

NA_MAGAZYNACH(Terminarz);

}   // namespace
