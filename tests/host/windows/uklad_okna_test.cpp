// The test driver's layout check, on windows made to break its rules: a value that does not fit
// its field or its column, and a button that no key reaches. Every window a test looks at is held
// to these, so each rule must fire where it should and stay quiet where the window is right.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "host/windows/klawisze_okna.h"
#include "host/windows/kontrolka.h"
#include "host/windows/okno_modalne.h"
#include "host/windows/pola.h"
#include "host/windows/przegladarka.h"
#include "host/windows/przycisk.h"
#include "host/windows/qt_impl.h"
#include "support/sterownik.h"

namespace {

bool jest(const std::vector<std::string>& bledy, const std::string& fragment)
{
    return std::any_of(bledy.begin(), bledy.end(),
                       [&](const std::string& b) { return b.find(fragment) != std::string::npos; });
}

std::string wszystkie(const std::vector<std::string>& bledy)
{
    std::string w;
    for (const auto& b : bledy)
        w += b + "\n";
    return w;
}

TEST(UkladOkna, PrzyciskBezKlawiszaTylkoGdyZadenGoNieSiega)
{
    SterownikTestowy u;
    auto okno = std::make_shared<OknoModalne>();
    okno->init({420, 150}, "Klawisze");
    auto& o = okno->drawingArea();
    o.dodaj<Napis>(Pozycja{10, 110}, "Numer");
    auto& numer = o.dodaj<PoleLiczby>(Pozycja{100, 110}, Rozmiar{60, 20});
    auto& numeracja = o.dodaj<PrzyciskPola>(Pozycja{165, 110}, 40);
    numeracja.helplink("Numeracja.");
    int menu = 0;
    numeracja.activate = [&] { ++menu; };
    numeracja.zPola(numer);
    auto& karta = o.dodaj<PrzyciskPola>(Pozycja{190, 110}, 111);
    karta.helplink("Wizytówka.");
    auto& nic = o.dodaj<PrzyciskPola>(Pozycja{215, 110}, 21);
    nic.helplink("Bez klawisza.");
    // No Latin letter to underline: Alt with a Polish letter is AltGr.
    o.dodaj<Przycisk>(Pozycja{10, 10}, Rozmiar{100, 25}, "Żółć", 9);
    o.dodaj<Przycisk>(Pozycja{120, 10}, Rozmiar{100, 25}, "Zapisz", 9);
    okno->show();

    auto bledy = u.bledyUkladu(*okno);
    EXPECT_TRUE(jest(bledy, "(Bez klawisza.) nie ma klawisza")) << wszystkie(bledy);
    EXPECT_TRUE(jest(bledy, "(Wizytówka.) nie ma klawisza")) << wszystkie(bledy);
    EXPECT_TRUE(jest(bledy, "\"Żółć\" () nie ma klawisza")) << wszystkie(bledy);
    EXPECT_FALSE(jest(bledy, "Numeracja")) << "the Down arrow in its field reaches it";
    EXPECT_FALSE(jest(bledy, "Zapisz")) << "it has a letter";

    karta.skrotKlawiszowy(Klawisz::F7);
    nic.disable();
    bledy = u.bledyUkladu(*okno);
    EXPECT_FALSE(jest(bledy, "Wizytówka")) << wszystkie(bledy);
    EXPECT_FALSE(jest(bledy, "Bez klawisza")) << "a disabled button is pressed by nobody";
    // A field that cannot take the focus cannot pass its key on.
    numer.disable();
    EXPECT_TRUE(jest(u.bledyUkladu(*okno), "(Numeracja. [Strzałka w dół w polu obok]) nie ma klawisza"));
    numer.enable();

    // The Down arrow in the field presses the button; F1's keys name both by their help.
    numer.setInputFocus();
    QApplication::setActiveWindow(okno->impl().dialog);
    QTest::keyClick(numer.impl().widget, Qt::Key_Down);
    EXPECT_EQ(menu, 1);
    const std::string klawisze = KlawiszeOkna(okno->impl().dialog).toStdString();
    EXPECT_NE(klawisze.find("F7 – Wizytówka."), std::string::npos) << klawisze;
    EXPECT_NE(klawisze.find("Strzałka w dół w polu obok – Numeracja."), std::string::npos) << klawisze;
}

TEST(UkladOkna, WartoscPokazanaMusiSieZmiescicAWpisanaMozeSiePrzewijac)
{
    SterownikTestowy u;
    auto okno = std::make_shared<OknoModalne>();
    okno->init({420, 150}, "Wartości");
    auto& o = okno->drawingArea();
    o.dodaj<Napis>(Pozycja{10, 110}, "Numer dokumentu");
    auto& numer = o.dodaj<PoleTekstowe>(Pozycja{120, 110}, Rozmiar{80, 20}, 20);
    o.dodaj<Napis>(Pozycja{10, 80}, "Uwagi");
    auto& uwagi = o.dodaj<PoleTekstowe>(Pozycja{120, 80}, Rozmiar{80, 20}, 100);
    o.dodaj<Napis>(Pozycja{10, 50}, "Kwota");
    auto& kwota = o.dodaj<PoleZlotowki>(Pozycja{120, 50}, Rozmiar{80, 20}, "zł");
    kwota.Ustaw(9, 2, false);
    okno->show();

    const std::string dlugi = "FAKTURA/2026/05/0001/KOREKTA";
    numer.ustawDana(dlugi);
    numer.disable();
    kwota.ustawDana(Liczba::zTekstu("999999999.99"));
    auto bledy = u.bledyUkladu(*okno);
    EXPECT_TRUE(jest(bledy, "wartość \"" + dlugi + "\" nie mieści się w polu \"Numer dokumentu\"")) << wszystkie(bledy);
    EXPECT_TRUE(jest(bledy, "wartość \"999 999 999,99\" nie mieści się w polu \"Kwota\"")) << wszystkie(bledy);

    // What the user types in a field he can walk through scrolls there; a shown one that fits passes.
    numer.ustawDana("FV/1");
    kwota.ustawDana(Liczba(12));
    u.wpisz(*okno, "Uwagi", "Zapłata za fakturę FV/2026/05/0001 przelewem z rachunku firmy");
    bledy = u.bledyUkladu(*okno);
    EXPECT_TRUE(bledy.empty()) << wszystkie(bledy);
    EXPECT_FALSE(uwagi.pobierzDana().empty());
}

TEST(UkladOkna, KolumnaRosnieDlaWierszyKtorePrzyszlyPozniejIWartoscWKolumnieSieMiesci)
{
    SterownikTestowy u;
    std::vector<std::pair<std::string, Liczba>> wiersze = {{"", Liczba(1)}};
    auto okno = std::make_shared<OknoModalne>();
    okno->init({500, 200}, "Kolumny");
    auto& lista = okno->drawingArea().dodaj<Przegladarka>(Pozycja{5, 40}, Rozmiar{490, 150});
    lista.liczba = [&] { return wiersze.size(); };
    lista.addColumn([&](std::size_t i) { return Wartosc(wiersze[i].first); }, 30, "Tytuł", Typ::Tekst);
    lista.addColumn([&](std::size_t i) { return Wartosc(wiersze[i].second); }, 6, "Kwota", Typ::Liczba);
    lista.addColumn([&](std::size_t) { return Wartosc(std::string("ALFA")); }, 20, "Kontrahent", Typ::Tekst);
    lista.create();
    okno->show();
    auto& o = u.okno("Kolumny");
    // Opened on a row without a title: the column gave its room away. Rows that came later are
    // read whole all the same, a figure wider than its column too.
    wiersze.push_back({"Zapłata za fakturę FV/2026/05/0001", Liczba::zTekstu("1234567.89")});
    lista.refreshAll();
    const auto bledy = u.bledyUkladu(o);
    EXPECT_TRUE(bledy.empty()) << wszystkie(bledy);

    // A column made too narrow by hand is reported.
    auto* widok = lista.impl().widget->findChild<QTableView*>();
    widok->setColumnWidth(1, 20);
    const auto waskie = u.bledyUkladu(o);
    EXPECT_TRUE(jest(waskie, "nie mieści się w kolumnie \"Kwota\"")) << wszystkie(waskie);
}

// A figure field laid out in the width it names for its widest value shows that value whole,
// its unit inside its right end however the field was resized.
TEST(UkladOkna, PoleLiczbyWSzerokosciNajszerszejMiesciKazdaSwojaWartosc)
{
    SterownikTestowy u;
    struct Przypadek {
        int cyfry, miejsca;
        bool minus;
        const char* symbol;
        const char* wartosc;
    };
    const Przypadek przypadki[] = {
        {9, 2, true, "zł", "-999999999.99"}, {12, 2, true, "EUR", "-888888888888.88"},
        {10, 2, false, "", "9999999999.99"}, {6, 4, false, "%", "999999.9999"},
        {5, 0, false, "", "99999"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wartosc);
        auto okno = std::make_shared<OknoModalne>();
        okno->init({420, 80}, "Najszersza");
        auto& o = okno->drawingArea();
        o.dodaj<Napis>(Pozycja{10, 40}, "Kwota");
        auto& pole = o.dodaj<PoleZlotowki>(Pozycja{100, 40}, Rozmiar{50, 20}, p.symbol);
        pole.Ustaw(p.cyfry, p.miejsca, p.minus);
        pole.przesun(pole.pozycja(), {pole.szerokoscNajszerszej(), 20});
        pole.ustawDana(Liczba::zTekstu(p.wartosc));
        pole.disable();
        okno->show();
        const auto bledy = u.bledyUkladu(*okno);
        EXPECT_TRUE(bledy.empty()) << wszystkie(bledy);
        auto* e = qobject_cast<QLineEdit*>(pole.impl().widget.data());
        ASSERT_NE(e, nullptr);
        if (auto* jednostka = e->findChild<QLabel*>("symbol")) {
            EXPECT_LE(jednostka->geometry().right(), e->width());
            EXPECT_GE(jednostka->geometry().left(), e->width() - e->textMargins().right() - 2);
        }
        okno->destroy();
    }
}

// A figure column is as wide as its total, and a list that opens at its end fits its columns to
// the rows it then shows, not to its first ones.
TEST(UkladOkna, KolumnaMiesciSumeIWierszeListyOtwartejNaKoncu)
{
    SterownikTestowy u;
    std::vector<std::pair<std::string, Liczba>> wiersze(200, {"FV/1", Liczba::zTekstu("999999999.99")});
    wiersze.back().first = "FV/2026/12/0001/KOREKTA/ODDZIAŁ/WIELKOPOLSKA";
    auto okno = std::make_shared<OknoModalne>();
    okno->init({500, 200}, "Na końcu");
    auto& lista = okno->drawingArea().dodaj<Przegladarka>(Pozycja{5, 40}, Rozmiar{490, 150});
    lista.liczba = [&] { return wiersze.size(); };
    lista.addColumn([&](std::size_t i) { return Wartosc(wiersze[i].first); }, 10, "Numer", Typ::Tekst);
    lista.addColumn([&](std::size_t i) { return Wartosc(wiersze[i].second); }, 13, "Kwota", Typ::Liczba);
    lista.kolumnaSumowana(1);
    lista.create();
    okno->show();
    lista.skoczNaKoniec();
    QApplication::processEvents();
    const auto bledy = u.bledyUkladu(*okno);
    EXPECT_TRUE(bledy.empty()) << wszystkie(bledy);
}

// A list fitted to its rows shows each text whole, to the pixel, in every row the current one
// included, and each total whole under its column: a text whose last letter reaches past the
// font's advance too, which a measure by the advance alone gave a pixel too little. A column a
// pixel narrower is reported by the layout check, which reads the cells from their painting.
TEST(UkladOkna, KolumnaDopasowanaMiesciTekstWKazdymWierszuAPikselWezszaNie)
{
    SterownikTestowy u;
    const char* const teksty[] = {"FV/1/01/2025/KOREKTA/ODDZIAŁ/WIELKOPOLSK",
                                  "TW/307/2026/KOREKTA/ODDZIAŁ/WIELKOPOLSKA", "SALON KREDENSIK WYPOSAŻENIE WN",
                                  "FK/1/03/2025"};
    for (const char* tekst : teksty) {
        SCOPED_TRACE(tekst);
        auto okno = std::make_shared<OknoModalne>();
        okno->init({560, 200}, "Dopasowana");
        auto& lista = okno->drawingArea().dodaj<Przegladarka>(Pozycja{5, 40}, Rozmiar{550, 150});
        lista.liczba = [] { return std::size_t{3}; };
        lista.addColumn([tekst](std::size_t) { return Wartosc(std::string(tekst)); }, 4, "Numer", Typ::Tekst);
        lista.addColumn([](std::size_t) { return Wartosc(Liczba::zTekstu("3333333333.33")); }, 4, "Kwota", Typ::Liczba);
        lista.kolumnaSumowana(1);
        lista.create();
        okno->show();
        lista.setInputFocus();
        QApplication::processEvents();
        const auto bledy = u.bledyUkladu(*okno);
        EXPECT_TRUE(bledy.empty()) << wszystkie(bledy);

        auto* widok = lista.impl().widget->findChild<QTableView*>();
        widok->setColumnWidth(0, widok->columnWidth(0) - 1);
        const auto waskie = u.bledyUkladu(*okno);
        EXPECT_TRUE(jest(waskie, "nie mieści się w kolumnie \"Numer\"")) << wszystkie(waskie);
        okno->destroy();
    }
}

}   // namespace

namespace {

// The sums under a list whose first column stays in place keep their label in sight however far
// the list scrolls sideways, as its rows keep their first cells.
TEST(UkladOkna, EtykietaSumZostajeGdyListaPrzewijaSieWBok)
{
    SterownikTestowy u;
    std::vector<Liczba> kwoty = {Liczba(100), Liczba(250)};
    auto okno = std::make_shared<OknoModalne>();
    okno->init({300, 200}, "Sumy");
    auto& lista = okno->drawingArea().dodaj<Przegladarka>(Pozycja{5, 40}, Rozmiar{290, 150});
    lista.liczba = [&] { return kwoty.size(); };
    lista.addColumn([](std::size_t i) { return Wartosc("FV/" + std::to_string(i + 1)); }, 10, "Numer", Typ::Tekst);
    for (int k = 0; k < 6; ++k)
        lista.addColumn([&](std::size_t i) { return Wartosc(kwoty[i]); }, 13, "Kwota " + std::to_string(k + 1),
                        Typ::Liczba);
    for (std::size_t k = 1; k <= 6; ++k)
        lista.kolumnaSumowana(k);
    lista.zamrozPierwszaKolumne();
    lista.create();
    okno->show();
    auto& o = u.okno("Sumy");
    auto* widok = lista.impl().widget->findChild<QTableView*>();
    ASSERT_GT(widok->horizontalScrollBar()->maximum(), 0) << "the list is narrower than its columns";
    widok->horizontalScrollBar()->setValue(widok->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    // What stands at the left edge of the sums is their label.
    QTableWidget* sumy = nullptr;
    for (auto* t : lista.impl().widget->findChildren<QTableWidget*>())
        if (t->parentWidget() == lista.impl().widget)
            sumy = t;
    ASSERT_NE(sumy, nullptr);
    QWidget* naLewo = sumy->childAt(QPoint(sumy->frameWidth() + 4, sumy->height() / 2));
    std::string tekst;
    for (QWidget* w = naLewo; w && tekst.empty(); w = w->parentWidget())
        if (auto* t = qobject_cast<QTableWidget*>(w); t && t->columnCount() > 0) {
            const int k = t->columnAt(t->viewport()->mapFrom(naLewo, QPoint(0, 0)).x() + 1);
            if (k >= 0 && t->item(0, k))
                tekst = t->item(0, k)->text().toStdString();
            if (w == sumy)
                break;
        }
    EXPECT_EQ(tekst, "Razem");
    EXPECT_TRUE(u.bledyUkladu(o).empty());
}

}   // namespace
