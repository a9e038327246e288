// The payment reminder: the overdue unsettled receivables of all years and both journals in
// their own currencies with a total per currency, its window, and when it opens no window.

#include "interest/wezwanie.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/print/wydruk.h"
#include "host/tables/magazyn.h"
#include "host/windows/przegladarka.h"
#include "host/windows/qt_impl.h"
#include "interest/kolory_pism.h"
#include "interest/pisma_testowe.h"
#include "support/dokumenty.h"
#include "support/serwer_poczty.h"
#include "support/sterownik.h"

namespace {

Data D(int m, int d, int r = 2026)
{
    return Data::zDnia(r, m, d);
}

class WezwanieDoZaplaty : public PismaOdsetkowe {
protected:
    void SetUp() override
    {
        PismaOdsetkowe::SetUp();
        if (IsSkipped())
            return;
        // Today is 29 December 2026.
        Magazyn::biezacy().dodajRok(2025);
        DopiszWiersz(
            "DZIENNIK",
            {.numerDok = "FV/9", .data = D(11, 20, 2025), .brutto = L("300"), .terminP = D(12, 4, 2025), .rok = 2025});
        DopiszWiersz(
            "DZIENNIK",
            {.numerDok = "FV/1", .data = D(3, 2), .brutto = L("1000"), .wartoscR = L("1000"), .wartoscZ = L("250")});
        DopiszWiersz("DZIENNIK", {.numerDok = "FE/1",
                                  .data = D(2, 1),
                                  .brutto = L("430.12"),
                                  .wartoscR = L("100"),
                                  .waluta = "EUR",
                                  .kurs = L("4.3012"),
                                  .terminP = D(2, 15)});
        DopiszWiersz("WPISY", {.numerDok = "FV/3", .data = D(5, 4), .brutto = L("200"), .terminP = D(5, 18)});
        // Not in it: due today, settled, a payable.
        DopiszWiersz("DZIENNIK", {.numerDok = "FV/4", .data = D(12, 1), .brutto = L("90"), .terminP = D(12, 29)});
        DopiszWiersz(
            "DZIENNIK",
            {.numerDok = "FV/5", .data = D(6, 1), .brutto = L("90"), .wartoscZ = L("90"), .terminP = D(6, 15)});
        DopiszWiersz("DZIENNIK", {.numerDok = "FZ/1", .data = D(6, 1), .rozlTyp = 2, .brutto = L("90")});
        // Yesterday's due date is overdue.
        DopiszWiersz("DZIENNIK", {.numerDok = "FV/6", .data = D(12, 14), .brutto = L("40"), .terminP = D(12, 28)});
    }
    SterownikTestowy u;
};

std::vector<std::string> Opis(const std::vector<WierszWezwania>& w)
{
    std::vector<std::string> o;
    o.reserve(w.size());
    for (const auto& r : w)
        o.push_back(r.numerDok + " " + (r.wartosc - r.zaplacono).tekst(2) + " " + r.waluta);
    return o;
}

TEST_P(WezwanieDoZaplaty, ZaleglosciWszystkichLatWeWlasnychWalutachZSumami)
{
    EXPECT_EQ(Opis(Wezwanie::utworz("ALFA")),
              (std::vector<std::string>{"FV/9 300.00 PLN", "FE/1 100.00 EUR", "FV/1 750.00 PLN", "FV/3 200.00 PLN",
                                        "FV/6 40.00 PLN", "R A Z E M 1290.00 PLN", "R A Z E M 100.00 EUR"}));
    // One document by its number and date, of any year or journal.
    EXPECT_EQ(Opis(Wezwanie::utworz("ALFA", "FV/9", D(11, 20, 2025))),
              (std::vector<std::string>{"FV/9 300.00 PLN", "R A Z E M 300.00 PLN"}));
    EXPECT_TRUE(Wezwanie::utworz("ALFA", "FV/4", D(12, 1)).empty());
}

TEST_P(WezwanieDoZaplaty, OknoPokazujeSumyTylkoReszta)
{
    auto w = Wezwanie::nowy("ALFA");
    ASSERT_TRUE(w);
    auto& okno = u.okno("Wezwanie do zapłaty");
    auto& lista = dynamic_cast<Przegladarka&>(u.lista(okno));
    ASSERT_EQ(lista.liczbaWierszy(), 7U);
    EXPECT_EQ(u.komorka(okno, 0, 0), "1");
    EXPECT_EQ(u.komorka(okno, 2, 4), "1 000,00");
    EXPECT_EQ(u.komorka(okno, 2, 5), "250,00");
    EXPECT_EQ(u.komorka(okno, 2, 6), "750,00");
    // A total row: no position, dates, value or paid amount; the remainder and the currency.
    EXPECT_EQ(u.komorka(okno, 6, 0), "");
    EXPECT_EQ(u.komorka(okno, 6, 1), "R A Z E M");
    EXPECT_EQ(u.komorka(okno, 6, 2), "");
    EXPECT_EQ(u.komorka(okno, 6, 4), "");
    EXPECT_EQ(u.komorka(okno, 6, 6), "100,00");
    EXPECT_EQ(u.komorka(okno, 6, 7), "EUR");
    EXPECT_EQ(lista.ColorBlock(6)->tlo, KolorSumy.tlo);
    EXPECT_EQ(lista.ColorBlock(1)->tlo, KolorParzysty.tlo);
    // It opens on its rows, as the note does.
    QApplication::processEvents();
    EXPECT_TRUE(QApplication::focusWidget() && lista.impl().widget->isAncestorOf(QApplication::focusWidget()));
    if (const char* k = std::getenv("ROZ_ZRZUTY"))
        u.zrzut(okno, std::string(k) + "/wezwanie-do-zaplaty.png");
    u.nacisnij(okno, "OK");
    EXPECT_FALSE(u.otwarte("Wezwanie do zapłaty"));
}

TEST_P(WezwanieDoZaplaty, BezZaleglosciKomunikatAlboNic)
{
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie można wystawić wezwania do zapłaty dla niezaksięgowanej faktury.");
    EXPECT_FALSE(Wezwanie::nowy("ALFA", KluczDokumentu{"ALFA", "FV/3", D(5, 4), Rok(2026)}));
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Kontrahent BETA nie zalega obecnie z płatnościami.");
    EXPECT_FALSE(Wezwanie::nowy("BETA"));
    u.sprawdzOczekiwane();
    // A posted document that is not overdue: no window and not a word.
    EXPECT_FALSE(Wezwanie::nowy("ALFA", KluczDokumentu{"ALFA", "FV/4", D(12, 1), Rok(2026)}));
    EXPECT_TRUE(u.dialogi().size() == 2U);
    EXPECT_FALSE(u.otwarte("Wezwanie do zapłaty"));
}

// A reminder asks only for what is owed. An overpaid document is never a debt, and a contractor
// whose overdue documents owe nothing (an overpaid invoice and an unpaid correction) is told it
// owes nothing; a document is judged whole, however its paid amount lies on its rows (all of it on
// the first, as posting a compensation leaves it); a currency that nets to less than nothing is
// not asked for, on screen or on paper.
TEST_P(WezwanieDoZaplaty, NadplataNigdyNieJestDlugiem)
{
    const WierszDokumentu nadplacony{
        .nazwaSkr = "GAMMA", .numerDok = "FV/8", .data = D(10, 8), .brutto = L("4797"), .terminP = D(10, 22)};
    DopiszWiersz("DZIENNIK", nadplacony);
    DopiszPlatnosc(KluczWiersza(nadplacony), L("4920"));
    FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(nadplacony));
    DopiszWiersz(
        "DZIENNIK",
        {.nazwaSkr = "GAMMA", .numerDok = "FK/1", .data = D(10, 21), .brutto = L("-246"), .terminP = D(11, 4)});
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Kontrahent GAMMA nie zalega obecnie z płatnościami.");
    EXPECT_FALSE(Wezwanie::nowy("GAMMA"));
    EXPECT_FALSE(Wezwanie::nowy("GAMMA", KluczDokumentu{"GAMMA", "FV/8", D(10, 8), Rok(2026)}));
    u.sprawdzOczekiwane();

    // Two documents of two rows each, their payments all on one row: D/1 owes 150 of 300, D/2 is
    // overpaid by 50.
    const auto dwaWiersze = [](const char* numer, const char* zaplaconoPierwszego, const char* zaplaconoDrugiego,
                               const char* zaplaty) {
        const WierszDokumentu w{.nazwaSkr = "DELTA",
                                .numerDok = numer,
                                .data = D(3, 2),
                                .brutto = L("100"),
                                .wartoscZ = L(zaplaconoPierwszego),
                                .terminP = D(3, 16)};
        DopiszWiersz("DZIENNIK", w);
        DopiszWiersz("DZIENNIK", {.nazwaSkr = "DELTA",
                                  .numerDok = numer,
                                  .data = D(3, 2),
                                  .brutto = L("200"),
                                  .wartoscZ = L(zaplaconoDrugiego),
                                  .terminP = D(3, 16)});
        DopiszPlatnosc(KluczWiersza(w), L(zaplaty));
    };
    dwaWiersze("D/1", "150", "0", "150");
    dwaWiersze("D/2", "0", "350", "350");
    EXPECT_EQ(Opis(Wezwanie::utworz("DELTA")), (std::vector<std::string>{"D/1 150.00 PLN", "R A Z E M 150.00 PLN"}));

    // ALFA's euro correction leaves less than nothing owed in euro: no euro total, none asked for.
    DopiszWiersz("DZIENNIK", {.numerDok = "KE/1",
                              .data = D(2, 3),
                              .brutto = L("-645.18"),
                              .wartoscR = L("-150"),
                              .waluta = "EUR",
                              .kurs = L("4.3012"),
                              .terminP = D(2, 17)});
    const auto wiersze = Wezwanie::utworz("ALFA");
    EXPECT_EQ(Opis(wiersze).back(), "R A Z E M 1290.00 PLN");
    const auto katalog = NowyKatalog();
    ASSERT_TRUE(WydrukWezwaniaDoZaplaty("ALFA", wiersze).zapiszPdf((katalog / "w.pdf").string()));
    const std::string tekst = TekstPdf(katalog / "w.pdf");
    if (const char* k = std::getenv("ROZ_ZRZUTY"))
        std::filesystem::copy_file(katalog / "w.pdf", std::filesystem::path(k) / "wezwanie-bez-nadplat.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_NE(tekst.find("Kwota do zapłaty: 1 290,00 PLN"), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find("-50,00 EUR"), std::string::npos) << tekst;
}

NA_MAGAZYNACH(WezwanieDoZaplaty);

}   // namespace
