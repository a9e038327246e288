// The keyboard in the host's windows, as a user without a mouse meets it: where the focus is
// when a window opens and after one closes, Tab out of a list, Home and End in a list, Enter on
// buttons and in fields, Alt with a letter for buttons without a key, F1, the answer a question
// offers first, and the key that prints from a preview; and what the user reads at once: the
// headings of narrow columns, columns fitted to their list, a window wide enough for its list,
// a preview large enough to read, an amount kept on one line of a message; a list's popup menu
// and a window's own keys.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>

#include "host/print/wydruk.h"
#include "host/tables/obszar.h"
#include "host/windows/aplikacja.h"
#include "host/windows/dialogi.h"
#include "host/windows/klawisze_okna.h"
#include "host/windows/menu_podreczne.h"
#include "host/windows/okno_modalne.h"
#include "host/windows/plan.h"
#include "host/windows/pola.h"
#include "host/windows/przegladarka.h"
#include "host/windows/przycisk.h"
#include "host/windows/qt_impl.h"
#include "support/sterownik.h"

namespace {

QWidget* fokus()
{
    QApplication::processEvents();
    return QApplication::focusWidget();
}

bool wKontrolce(Kontrolka& k)
{
    QWidget* w = k.impl().widget;
    QWidget* f = fokus();
    return f && w && (f == w || w->isAncestorOf(f));
}

void nacisnij(Qt::Key klawisz, Qt::KeyboardModifiers modyfikatory = Qt::NoModifier)
{
    QTest::keyClick(fokus(), klawisz, modyfikatory);
    QApplication::processEvents();
}

// A window with a list of three rows over two buttons, the list edited row by row or cell by cell.
struct OknoZListaIPrzyciskami {
    std::shared_ptr<OknoModalne> okno = std::make_shared<OknoModalne>();
    Przegladarka* lista = nullptr;
    Przycisk* pierwszy = nullptr;
    Przycisk* drugi = nullptr;
    std::vector<std::string> nacisniete;

    explicit OknoZListaIPrzyciskami(bool komorkowa)
    {
        okno->init({400, 200}, "Lista");
        auto& o = okno->drawingArea();
        lista = &o.dodaj<Przegladarka>(Pozycja{5, 45}, Rozmiar{390, 150});
        lista->liczba = [] { return std::size_t{3}; };
        for (const char* naglowek : {"Numer", "Kontrahent", "Kwota"})
            lista->addColumn([](std::size_t w) { return Wartosc(std::to_string(w)); }, 10, naglowek, Typ::Tekst);
        if (komorkowa)
            lista->kursorKomorkowy(true);
        lista->create();
        pierwszy = &o.dodaj<Przycisk>(Pozycja{90, 10}, Rozmiar{100, 25}, "Wczytaj", 48);
        pierwszy->activate = [this] { nacisniete.emplace_back("Wczytaj"); };
        drugi = &o.dodaj<Przycisk>(Pozycja{210, 10}, Rozmiar{100, 25}, "Zaznacz", 9);
        drugi->activate = [this] { nacisniete.emplace_back("Zaznacz"); };
        okno->show();
        QApplication::setActiveWindow(okno->impl().dialog);
        lista->ustawWiersz(0);
        lista->setInputFocus();
    }
    ~OknoZListaIPrzyciskami() { okno->destroy(); }
};

// Tab leaves a list of rows for the next control, so that a button without a key is reached from
// any row; a list edited cell by cell walks its cells first.
TEST(Klawiatura, TabWychodziZListyWierszyDoPrzyciskow)
{
    SterownikTestowy u;
    {
        OknoZListaIPrzyciskami o(false);
        ASSERT_TRUE(wKontrolce(*o.lista));
        nacisnij(Qt::Key_Tab);
        EXPECT_TRUE(wKontrolce(*o.pierwszy));
        nacisnij(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(wKontrolce(*o.lista));
        EXPECT_EQ(o.lista->biezacyWiersz(), 0U) << "the row stays";
    }
    {
        OknoZListaIPrzyciskami o(true);
        nacisnij(Qt::Key_Tab);
        EXPECT_TRUE(wKontrolce(*o.lista));
        EXPECT_EQ(o.lista->biezacaKolumna(), 1U);
    }
}

// Enter presses the button that has the focus, and from a field the window's default button
// alone; a window without one does nothing on Enter in a field.
TEST(Klawiatura, EnterNaciskaPrzyciskZFokusemAlboDomyslny)
{
    SterownikTestowy u;
    struct Przypadek {
        bool domyslny;
        bool zPola;
        std::vector<std::string> nacisniete;
    };
    for (const auto& p : {Przypadek{false, false, {"Zaznacz"}}, Przypadek{true, false, {"Zaznacz"}},
                          Przypadek{true, true, {"Wczytaj"}}, Przypadek{false, true, {}}}) {
        auto okno = std::make_shared<OknoModalne>();
        okno->init({320, 80}, "Drukowanie");
        auto& o = okno->drawingArea();
        auto& pole = o.dodaj<PoleLiczby>(Pozycja{120, 50}, Rozmiar{110, 20});
        std::vector<std::string> nacisniete;
        auto& ok = o.dodaj<Przycisk>(Pozycja{10, 10}, Rozmiar{100, 25}, "Wczytaj", 9);
        ok.activate = [&] { nacisniete.emplace_back("Wczytaj"); };
        auto& inny = o.dodaj<Przycisk>(Pozycja{120, 10}, Rozmiar{100, 25}, "Zaznacz", 24);
        inny.activate = [&] { nacisniete.emplace_back("Zaznacz"); };
        if (p.domyslny)
            ok.domyslny();
        okno->show();
        QApplication::setActiveWindow(okno->impl().dialog);
        (p.zPola ? static_cast<Kontrolka&>(pole) : inny).setInputFocus();
        nacisnij(Qt::Key_Return);
        EXPECT_EQ(nacisniete, p.nacisniete) << "domyślny " << p.domyslny << ", z pola " << p.zPola;
        if (p.domyslny) {
            EXPECT_EQ(qobject_cast<QPushButton*>(ok.impl().widget.data())->text().toStdString(), "Wczytaj [Enter]");
        }
        okno->destroy();
    }
}

// A window that closes gives the focus back to the one it was opened from, so that the keys of
// that window work again at once.
TEST(Klawiatura, ZamknieteOknoOddajeFokusOknuZKtoregoJeOtwarto)
{
    SterownikTestowy u;
    OknoZListaIPrzyciskami glowne(false);
    glowne.okno->skrot(Klawisz::F2, [&] { glowne.nacisniete.emplace_back("F2"); });
    auto drugie = std::make_shared<OknoModalne>();
    drugie->init({200, 60}, "Wizytówka", glowne.okno.get());
    drugie->show();
    QApplication::setActiveWindow(drugie->impl().dialog);
    ASSERT_EQ(QApplication::activeWindow(), drugie->impl().dialog.data());
    drugie->destroy();
    // As without a window manager: nobody else gives the focus to anyone.
    QApplication::setActiveWindow(nullptr);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), glowne.okno->impl().dialog.data());
    nacisnij(Qt::Key_F2);
    EXPECT_EQ(glowne.nacisniete, std::vector<std::string>{"F2"});
}

// A plan window opens with the focus on its list even when its buttons were made first.
TEST(Klawiatura, PlanOtwieraSieZFokusemNaLiscie)
{
    SterownikTestowy u;
    auto plan = std::make_shared<Plan>();
    ASSERT_TRUE(plan->Init(nullptr, {400, 300}, "Rozrachunki z kontrahentami"));
    plan->Ramka->dodaj("Zapłata", 21, "", [] {}).skrotKlawiszowy(Klawisz::F2);
    plan->Ramka->rozmiesc();
    auto& lista = plan->utworzPrzegladarke({5, 40}, ObszarRoboczy::tymczasowa("ZZAPLAT"));
    lista.addColumn([](const ObszarRoboczy&) { return Wartosc(std::string("x")); }, 10, "Numer", Typ::Tekst);
    lista.create();
    plan->show();
    QApplication::setActiveWindow(plan->impl().dialog);
    EXPECT_TRUE(wKontrolce(lista));
    plan->destroy();
}

// The heading of a column narrower than its heading is shown whole.
TEST(Klawiatura, KolumnaNieJestWezszaNizJejNaglowek)
{
    SterownikTestowy u;
    auto okno = std::make_shared<OknoModalne>();
    okno->init({400, 200}, "Wybierz konto bankowe");
    auto& lista = okno->drawingArea().dodaj<Przegladarka>(Pozycja{5, 45}, Rozmiar{390, 150});
    lista.liczba = [] { return std::size_t{1}; };
    lista.addColumn([](std::size_t) { return Wartosc(std::string("EUR")); }, 3, "Waluta", Typ::Tekst);
    lista.addColumn([](std::size_t) { return Wartosc(std::string("")); }, 3, "Czas do\rzapłaty", Typ::Tekst);
    lista.create();
    okno->show();
    auto* widok = lista.impl().widget->findChild<QTableView*>();
    ASSERT_TRUE(widok);
    const QFontMetrics fm(widok->horizontalHeader()->font());
    EXPECT_GT(widok->columnWidth(0), fm.horizontalAdvance("Waluta"));
    EXPECT_GT(widok->columnWidth(1), fm.horizontalAdvance("zapłaty"));
    okno->destroy();
}

// The preview's print, whose dialog also saves a PDF file, is reached by Ctrl+P, and the
// preview opens large enough to read its page.
TEST(Klawiatura, PodgladDrukujeCtrlPIJestCzytelny)
{
    SterownikTestowy u;
    UstawPodgladDoKatalogu("");
    Wydruk w("Raport kasowy");
    w.kolumny = {{"Numer", 10, false}};
    w.dodajWiersz({"KP 1/2026"});
    QString tekstAkcji;
    int wysokosc = 0;
    QTimer::singleShot(0, [&] {
        auto* podglad = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(podglad && podglad->inherits("QPrintPreviewDialog"));
        wysokosc = podglad->height();
        for (QAction* a : podglad->findChildren<QAction*>())
            if (a->shortcut() == QKeySequence(QKeySequence::Print))
                tekstAkcji = a->text();
        podglad->reject();
    });
    w.podglad();
    EXPECT_EQ(tekstAkcji, QCoreApplication::translate("QPrintPreviewDialog", "Print"));
    // The page is read at once: the preview is nearly as tall as the screen.
    EXPECT_GE(wysokosc, QGuiApplication::primaryScreen()->availableGeometry().height() * 8 / 10);
}

// Home and End go to the first and the last row of a list of rows, and the view keeps the
// columns it shows; a list without rows stays as it is.
TEST(Klawiatura, HomeIEndIdaDoPierwszegoIOstatniegoWiersza)
{
    SterownikTestowy u;
    OknoZListaIPrzyciskami o(false);
    o.lista->ustawWiersz(1);
    nacisnij(Qt::Key_End);
    EXPECT_EQ(o.lista->biezacyWiersz(), 2U);
    EXPECT_EQ(o.lista->biezacaKolumna(), 0U) << "the column stays";
    nacisnij(Qt::Key_Home);
    EXPECT_EQ(o.lista->biezacyWiersz(), 0U);
}

// Each button and check box without a key of its own gets Alt with a free letter of its caption,
// a word's first letter where it can; a button with a key keeps it, and F1 on a control without
// help lists the window's keys.
TEST(Klawiatura, PrzyciskBezKlawiszaMaAltZLitera)
{
    SterownikTestowy u;
    auto okno = std::make_shared<OknoModalne>();
    okno->init({500, 80}, "Bank");
    auto& o = okno->drawingArea();
    std::vector<std::string> nacisniete;
    auto dodaj = [&](int x, const char* podpis) -> Przycisk& {
        auto& b = o.dodaj<Przycisk>(Pozycja{x, 10}, Rozmiar{90, 25}, podpis, 9);
        b.activate = [&nacisniete, podpis] { nacisniete.emplace_back(podpis); };
        return b;
    };
    dodaj(10, "Nowy").skrotKlawiszowy(Klawisz::F2);
    dodaj(110, "Wczytaj");
    dodaj(210, "Wizytówka");
    dodaj(310, "Z/O zmień");
    auto& tylko = o.dodaj<PoleZaznaczenia>(Pozycja{10, 50}, Rozmiar{200, 20}, "Tylko niezapłacone");
    okno->show();
    QApplication::setActiveWindow(okno->impl().dialog);
    tylko.setInputFocus();
    // A button pressed by its letter shows itself pressed for a moment before it acts.
    auto alt = [](Qt::Key k) {
        nacisnij(k, Qt::AltModifier);
        QTest::qWait(200);
    };
    for (const Qt::Key k : {Qt::Key_W, Qt::Key_I, Qt::Key_Z, Qt::Key_N})
        alt(k);
    EXPECT_EQ(nacisniete, (std::vector<std::string>{"Wczytaj", "Wizytówka", "Z/O zmień"}));
    alt(Qt::Key_T);
    EXPECT_TRUE(tylko.pobierzDana());
    const QString klawisze = KlawiszeOkna(okno->impl().dialog);
    for (const char* linia :
         {"F2 – Nowy", "Alt+W – Wczytaj", "Alt+I – Wizytówka", "Alt+Z – Z/O zmień", "Alt+T – Tylko niezapłacone"})
        EXPECT_TRUE(klawisze.contains(QString::fromUtf8(linia))) << linia << "\n" << klawisze.toStdString();
    nacisnij(Qt::Key_F1);
    EXPECT_EQ(QToolTip::text(), klawisze);
    okno->destroy();
}

// F1 shows the help of the field with the focus.
TEST(Klawiatura, F1PokazujePomocPola)
{
    SterownikTestowy u;
    auto okno = std::make_shared<OknoModalne>();
    okno->init({320, 80}, "Naliczanie odsetek");
    auto& pole = okno->drawingArea().dodaj<PoleLiczby>(Pozycja{120, 40}, Rozmiar{110, 20});
    pole.helplink("Podaj na jaki dzień mają być naliczane odsetki");
    okno->show();
    QApplication::setActiveWindow(okno->impl().dialog);
    pole.setInputFocus();
    nacisnij(Qt::Key_F1);
    EXPECT_EQ(QToolTip::text().toStdString(), "Podaj na jaki dzień mają być naliczane odsetki");
    okno->destroy();
}

// A list's columns are fitted to it by its first rows: a text column whose cells would be cut
// takes the room an emptier one leaves, and columns that ask for more than the list has fit
// within it when their cells allow; a list too narrow even so scrolls sideways.
TEST(Klawiatura, KolumnyDopasowaneDoListy)
{
    SterownikTestowy u;
    struct Przypadek {
        int szerokoscListy;   // layout units
        bool miesciSie;
    };
    // The number column asks for far more than its cells need, the transaction type for less.
    for (const auto& p : {Przypadek{500, true}, Przypadek{200, false}}) {
        auto okno = std::make_shared<OknoModalne>();
        okno->init({520, 200}, "Terminarz należności");
        auto& lista = okno->drawingArea().dodaj<Przegladarka>(Pozycja{5, 45}, Rozmiar{p.szerokoscListy, 150});
        lista.liczba = [] { return std::size_t{2}; };
        lista.addColumn([](std::size_t) { return Wartosc(std::string("FV/1/12/2026")); }, 60, "Numer", Typ::Tekst);
        lista.addColumn([](std::size_t) { return Wartosc(std::string("Dostawa wewnątrzwspólnotowa")); }, 10,
                        "Transakcja", Typ::Tekst);
        lista.addColumn([](std::size_t) { return Wartosc(Liczba(100)); }, 13, "Kwota", Typ::Liczba);
        lista.create();
        okno->show();
        auto* widok = lista.impl().widget->findChild<QTableView*>();
        ASSERT_TRUE(widok);
        const QFontMetrics fm(widok->font());
        int razem = 0;
        for (int k = 0; k < 3; ++k)
            razem += widok->columnWidth(k);
        const bool transakcjaCala =
            widok->columnWidth(1) >= fm.horizontalAdvance(QString::fromUtf8("Dostawa wewnątrzwspólnotowa"));
        EXPECT_TRUE(transakcjaCala) << p.szerokoscListy;
        EXPECT_EQ(razem <= widok->viewport()->width(), p.miesciSie) << p.szerokoscListy;
        EXPECT_EQ(widok->columnWidth(2), fm.horizontalAdvance('0') * 13 + 8) << "a number column keeps its width";
        okno->destroy();
    }
}

// A plan window opens wide enough for its list's columns, as far as the screen has room.
TEST(Klawiatura, PlanOtwieraSieSzerokiNaKolumny)
{
    SterownikTestowy u;
    auto plan = std::make_shared<Plan>();
    ASSERT_TRUE(plan->Init(nullptr, {300, 200}, "Terminarz zobowiązań"));
    auto& lista = plan->utworzPrzegladarke({5, 40}, ObszarRoboczy::tymczasowa("ZZAPLAT"));
    for (const char* naglowek : {"Numer", "Kontrahent", "Wartość", "Pozostało"})
        lista.addColumn([](const ObszarRoboczy&) { return Wartosc(Liczba(1)); }, 13, naglowek, Typ::Liczba);
    lista.create();
    plan->show();
    QApplication::processEvents();
    auto* widok = lista.impl().widget->findChild<QTableView*>();
    ASSERT_TRUE(widok);
    int razem = 0;
    for (int k = 0; k < 4; ++k)
        razem += widok->columnWidth(k);
    const int ekran = plan->impl().dialog->screen()->availableGeometry().width();
    EXPECT_GT(plan->impl().dialog->width(), NaPiksele(300));
    EXPECT_TRUE(razem <= widok->viewport()->width() || plan->impl().dialog->width() >= ekran - 20);
    plan->destroy();
}

// A list's popup menu opens by Shift+F10, by the Menu key and by the right mouse button, which
// picks the row under it first; an item that is off does nothing. A window's own key that has a
// name is in F1's list of keys.
TEST(Klawiatura, MenuListyIKlawiszOkna)
{
    SterownikTestowy u;
    OknoZListaIPrzyciskami o(false);
    std::vector<std::string> wybrane;
    o.lista->menuPodreczne = [&] {
        const std::string wiersz = std::to_string(o.lista->biezacyWiersz());
        return std::vector<PozycjaMenu>{{"~Pokaż", [&, wiersz] { wybrane.push_back("Pokaż " + wiersz); }},
                                        {"~Usuń", [&] { wybrane.emplace_back("Usuń"); }, true}};
    };
    auto* widok = o.lista->impl().widget->findChild<QTableView*>();
    ASSERT_TRUE(widok);
    struct Sposob {
        const char* nazwa;
        std::function<void()> otworz;
    };
    const Sposob sposoby[] = {
        {"Shift+F10", [] { nacisnij(Qt::Key_F10, Qt::ShiftModifier); }},
        {"Menu", [] { nacisnij(Qt::Key_Menu); }},
        {"right click on row 2",
         [widok] {
             const QPoint w = widok->visualRect(widok->model()->index(2, 1)).center();
             QContextMenuEvent e(QContextMenuEvent::Mouse, w, widok->viewport()->mapToGlobal(w));
             QApplication::sendEvent(widok->viewport(), &e);
             QApplication::processEvents();
         }},
    };
    for (const auto& s : sposoby) {
        WybierzZNastepnegoMenu("Pokaż");
        s.otworz();
        WybierzZNastepnegoMenu("Usuń");
        s.otworz();
        WybierzZNastepnegoMenu("");
    }
    EXPECT_EQ(wybrane, (std::vector<std::string>{"Pokaż 0", "Pokaż 0", "Pokaż 2"}));

    o.okno->skrot(
        Klawisz::F7, [&] { wybrane.emplace_back("F7"); }, "Pokaż albo ukryj tabelę zapłat");
    nacisnij(Qt::Key_F7);
    EXPECT_EQ(wybrane.back(), "F7");
    EXPECT_TRUE(KlawiszeOkna(o.okno->impl().dialog).contains(QString::fromUtf8("F7 – Pokaż albo ukryj tabelę zapłat")));
}

// A question that must not be answered yes by a hasty Enter offers "Nie" first; the ordinary
// one "Tak". The amounts in a question never break across its lines.
TEST(Klawiatura, PytanieZNieNaPoczatekIKwotyWJednejLinii)
{
    Aplikacja::zapewnij();
    const std::string tekst = "Saldo początkowe 5 000,00 zł i operacje na -2 375,00 zł dają 2 625,00 zł, a saldo "
                              "końcowe wynosi 1 234 567,89 EUR. Czy mimo to chcesz zaimportować ten wyciąg?";
    for (const bool domyslnieNie : {true, false}) {
        std::string domyslny;
        QString pokazany;
        QTimer::singleShot(100, [&] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(m);
            domyslny = m->defaultButton()->text().toStdString();
            pokazany = m->text();
            m->defaultButton()->click();
        });
        EXPECT_EQ(domyslnieNie ? PytanieDomyslnieNie(tekst) : Pytanie(tekst), !domyslnieNie);
        EXPECT_EQ(domyslny, domyslnieNie ? "Nie" : "Tak");
        for (const char* kwota : {"5\u00A0000,00\u00A0zł", "-2\u00A0375,00\u00A0zł", "1\u00A0234\u00A0567,89\u00A0EUR"})
            EXPECT_TRUE(pokazany.contains(QString::fromUtf8(kwota))) << kwota;
        EXPECT_TRUE(pokazany.contains("operacje na -2"));
    }
}

}   // namespace
