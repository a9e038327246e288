// The interest note: which documents it takes, with which periods, and its window driven as a
// user would: unmarking, the colours, the recalculation and the cases without a note.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/windows/przegladarka.h"
#include "host/windows/qt_impl.h"
#include "interest/kolory_pism.h"
#include "interest/odsetki.h"
#include "interest/pisma_testowe.h"
#include "support/dokumenty.h"
#include "support/sterownik.h"

namespace {

Data D(int m, int d, int r = 2026)
{
    return Data::zDnia(r, m, d);
}

class NotaOdsetkowa : public PismaOdsetkowe {
protected:
    void SetUp() override
    {
        PismaOdsetkowe::SetUp();
        if (IsSkipped())
            return;
        // As of 10 April, from 1 March: FV/1 and FV/5 (paid in full, late) bear interest.
        DopiszWiersz("DZIENNIK", {.numerDok = "FV/1", .brutto = L("1000"), .wartoscR = L("1000")});
        DopiszWiersz("DZIENNIK", {.numerDok = "FV/2", .data = D(3, 3), .brutto = L("700"), .terminP = D(4, 10)});
        DopiszWiersz("WPISY", {.numerDok = "FV/3", .data = D(3, 4), .brutto = L("300"), .terminP = D(3, 10)});
        DopiszWiersz("DZIENNIK", {.numerDok = "FZ/1", .data = D(3, 4), .rozlTyp = 2, .brutto = L("300")});
        DopiszWiersz("DZIENNIK", {.numerDok = "FV/0", .data = D(2, 20), .brutto = L("100"), .terminP = D(3, 1)});
        DopiszWiersz(
            "DZIENNIK",
            {.numerDok = "FV/5", .data = D(3, 5), .brutto = L("500"), .wartoscZ = L("500"), .terminP = D(3, 19)});
        DopiszPlatnosc({"ALFA", "FV/5", D(3, 5), BiezacyRokKsiegowy()}, L("500"), D(3, 25));
    }
    SterownikTestowy u;
};

std::vector<std::string> Numery(const std::vector<WierszNoty>& w)
{
    std::vector<std::string> n;
    n.reserve(w.size());
    for (const auto& r : w)
        n.push_back(r.numerDok + "/" + std::to_string(r.grupa) + "=" + r.odsetki.tekst(2));
    return n;
}

TEST_P(NotaOdsetkowa, BierzeDokumentyPoTerminieOdDatyPoczatkowejZOkresamiZDziennika)
{
    // Not taken: due on the as-of day (no period), only entered, a payable, dated before the start.
    EXPECT_EQ(Numery(Odsetki::utworz("ALFA", std::nullopt, D(4, 10), false, D(3, 1))),
              (std::vector<std::string>{"FV/1/1=4.73", "/1=3.36", "R A Z E M/1=8.09", "FV/5/2=0.95", "R A Z E M/2=0.95",
                                        "R A Z E M/0=9.04"}));
    // Only the unsettled: the late-paid FV/5 goes, and with one document no grand total.
    EXPECT_EQ(Numery(Odsetki::utworz("ALFA", std::nullopt, D(4, 10), true, D(3, 1))),
              (std::vector<std::string>{"FV/1/1=4.73", "/1=3.36", "R A Z E M/1=8.09"}));
    // The start date only chooses documents; it does not cut their periods.
    const auto odFv5 = Odsetki::utworz("ALFA", std::nullopt, D(4, 10), false, D(3, 5));
    ASSERT_EQ(odFv5.size(), 2U);
    EXPECT_EQ(odFv5[0].od, D(3, 20));
    // One document: the year and its number and date.
    const auto jeden =
        Odsetki::utworz("ALFA", KluczDokumentu{"ALFA", "FV/1", D(3, 2), Rok(2026)}, D(4, 10), false, D(3, 1));
    ASSERT_EQ(jeden.size(), 3U);
    EXPECT_EQ(jeden[0].wartosc, L("1000"));
    EXPECT_EQ(jeden[0].termin, D(3, 16));
    EXPECT_TRUE(
        Odsetki::utworz("ALFA", KluczDokumentu{"ALFA", "FV/1", D(3, 2), Rok(2025)}, D(4, 10), false, D(3, 1)).empty());
}

TEST_P(NotaOdsetkowa, OknoOdznaczaDokumentKoloremIZmniejszaSume)
{
    Odsetki::nowy("ALFA", std::nullopt, D(4, 10), D(3, 1));
    auto& nota = u.okno("Nota odsetkowa");
    auto& lista = dynamic_cast<Przegladarka&>(u.lista(nota));
    ASSERT_EQ(lista.liczbaWierszy(), 6U);
    EXPECT_EQ(u.komorka(nota, 0, 0), "✓");
    EXPECT_EQ(u.komorka(nota, 0, 1), "FV/1");
    EXPECT_EQ(u.komorka(nota, 0, 2), "02-03-2026");
    EXPECT_EQ(u.komorka(nota, 0, 4), "1 000,00");
    EXPECT_EQ(u.komorka(nota, 0, 8), "11,5000");
    EXPECT_EQ(u.komorka(nota, 1, 1), "");
    EXPECT_EQ(u.komorka(nota, 1, 4), "") << "a continuation row shows no document value";
    EXPECT_EQ(u.komorka(nota, 5, 9), "9,04");
    EXPECT_FALSE(u.zaznaczone(nota, "Generowanie noty odsetkowej tylko za niezapłacone faktury"));
    if (!TabelaBezKoloru()) {
        EXPECT_EQ(lista.ColorBlock(2)->tlo, KolorSumy.tlo);
        EXPECT_EQ(lista.ColorBlock(1)->tlo, KolorParzysty.tlo);
        EXPECT_FALSE(lista.ColorBlock(0));
    }

    // Unmarking FV/5 from its total row: all its rows in the alert colour, the grand total down.
    u.wybierzWiersz(nota, 4);
    u.nacisnij(nota, "Zaznacz");
    EXPECT_EQ(u.komorka(nota, 3, 0), "");
    EXPECT_EQ(u.komorka(nota, 5, 9), "8,09");
    EXPECT_EQ(lista.ColorBlock(3)->tlo, KolorAlarmu.tlo);
    EXPECT_EQ(lista.ColorBlock(4)->tlo, KolorAlarmu.tlo);
    // Its key marks it back.
    u.wybierzWiersz(nota, 3);
    u.klawisz(nota, Klawisz::F3);
    EXPECT_EQ(u.komorka(nota, 5, 9), "9,04");
    EXPECT_EQ(u.komorka(nota, 3, 0), "✓");
    if (const char* k = std::getenv("ROZ_ZRZUTY"))
        u.zrzut(nota, std::string(k) + "/nota-odsetkowa.png");
    u.klawisz(nota, Klawisz::Esc);
    EXPECT_FALSE(u.otwarte("Nota odsetkowa"));
}

// The note opens with the focus on its rows: the arrows walk them and Enter unmarks a document.
TEST_P(NotaOdsetkowa, OtwieraSieNaWierszachKtorePrzechodziSieStrzalkami)
{
    Odsetki::nowy("ALFA", std::nullopt, D(4, 10), D(3, 1));
    auto& nota = u.okno("Nota odsetkowa");
    auto& lista = u.lista(nota);
    QApplication::processEvents();
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_TRUE(fokus && lista.impl().widget->isAncestorOf(fokus)) << "the focus is not on the rows";
    QTest::keyClick(fokus, Qt::Key_Down);
    QTest::keyClick(fokus, Qt::Key_Down);
    EXPECT_EQ(lista.biezacyWiersz(), 2U);
    QTest::keyClick(fokus, Qt::Key_Return);
    EXPECT_EQ(u.komorka(nota, 0, 0), "") << "Enter on FV/1's total row unmarks FV/1";
}

TEST_P(NotaOdsetkowa, PrzeliczenieNotyDokumentuOtwieraNoteKontrahenta)
{
    Odsetki::nowy("ALFA", KluczDokumentu{"ALFA", "FV/5", D(3, 5), Rok(2026)}, D(4, 10), D(3, 5));
    auto& jeden = u.okno("Nota odsetkowa");
    EXPECT_EQ(u.lista(jeden).liczbaWierszy(), 2U);
    EXPECT_EQ(u.odczytaj(jeden, "Data początkowa"), "05-03-2026");
    EXPECT_EQ(u.odczytaj(jeden, "Data naliczenia"), "10-04-2026");
    u.wpisz(jeden, "Data początkowa", "01-03-2026");
    u.nacisnij(jeden, "Oblicz wg. nowych ustawień");
    auto& wszystkie = u.okno("Nota odsetkowa");
    EXPECT_EQ(u.lista(wszystkie).liczbaWierszy(), 6U) << "all of the contractor's documents";

    // With the box ticked only the unsettled ones; the new note's box starts unticked again.
    u.zaznacz(wszystkie, "Generowanie noty odsetkowej tylko za niezapłacone faktury");
    u.klawisz(wszystkie, Klawisz::F4);
    auto& niezaplacone = u.okno("Nota odsetkowa");
    EXPECT_EQ(u.lista(niezaplacone).liczbaWierszy(), 3U);
    EXPECT_FALSE(u.zaznaczone(niezaplacone, "Generowanie noty odsetkowej tylko za niezapłacone faktury"));
}

// Interest is reckoned up to a day: a "Data naliczenia" cleared or not a date is refused and the
// note stays as it was, never reckoned to the empty date ("nie zalega na dzień  z płatnościami").
// An overpaid document is paid: the only-unpaid box leaves it out.
TEST_P(NotaOdsetkowa, PrzeliczenieBezDniaNaliczeniaOdmowione)
{
    Odsetki::nowy("ALFA", std::nullopt, D(4, 10), D(3, 1));
    auto& nota = u.okno("Nota odsetkowa");
    ASSERT_EQ(u.lista(nota).liczbaWierszy(), 6U);
    for (const auto& [tekst, komunikat] : {std::pair{"", "Nie można utworzyć odsetek dla tak zdefiniowanych dat."},
                                           std::pair{"99-99-2026", "99-99-2026"}}) {
        SCOPED_TRACE(tekst);
        u.wpisz(nota, "Data naliczenia", tekst);
        u.oczekuj(RodzajDialogu::Niepowodzenie, komunikat);
        u.klawisz(nota, Klawisz::F4);
        u.sprawdzOczekiwane();
        EXPECT_EQ(&u.okno("Nota odsetkowa"), &nota) << "the same note stays";
        EXPECT_EQ(u.lista(nota).liczbaWierszy(), 6U);
    }
    u.zrzut(nota, "nota-po-odmowie.png");
    u.wpisz(nota, "Data naliczenia", "10-04-2026");
    u.klawisz(nota, Klawisz::F4);
    EXPECT_EQ(u.lista(u.okno("Nota odsetkowa")).liczbaWierszy(), 6U);

    const WierszDokumentu nadplacony{.numerDok = "FV/6", .data = D(3, 2), .brutto = L("100"), .terminP = D(3, 16)};
    DopiszWiersz("DZIENNIK", nadplacony);
    DopiszPlatnosc(KluczWiersza(nadplacony), L("150"), D(3, 30));
    FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(nadplacony));
    const auto wszystkie = Numery(Odsetki::utworz("ALFA", std::nullopt, D(4, 10), false, D(3, 1)));
    EXPECT_NE(std::find(wszystkie.begin(), wszystkie.end(), "FV/6/2=0.44"), wszystkie.end()) << "it was paid late";
    EXPECT_EQ(Numery(Odsetki::utworz("ALFA", std::nullopt, D(4, 10), true, D(3, 1))),
              (std::vector<std::string>{"FV/1/1=4.73", "/1=3.36", "R A Z E M/1=8.09"}));
}

TEST_P(NotaOdsetkowa, BezOdsetekNieMaOknaTylkoKomunikat)
{
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Tworzenie noty odsetkowej dla danego dokumentu jest zbędne.");
    EXPECT_FALSE(Odsetki::nowy("ALFA", KluczDokumentu{"ALFA", "FV/2", D(3, 3), Rok(2026)}, D(4, 10), D(3, 1)));
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Kontrahent BETA nie zalega na dzień 10-04-2026 z płatnościami.");
    EXPECT_FALSE(Odsetki::nowy("BETA", std::nullopt, D(4, 10), D(3, 1)));
    u.sprawdzOczekiwane();
    EXPECT_FALSE(u.otwarte("Nota odsetkowa"));
}

NA_MAGAZYNACH(NotaOdsetkowa);

}   // namespace
