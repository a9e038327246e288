// Every list window of the module, on the sample firm, on each storage: first with a filter that
// hides every row, then with one that hides the row that was current. Each of its buttons, the
// items of the popup menus they open and its keys are pressed in turn, every question answered
// "Tak", as the most careless user would. A list that shows no row acts on none: nothing is
// written and no window opens but those that need no row (a new record, the filter, a search).
// A list that hides the current row stands on a row it shows, and nothing that is done from it
// touches the rows it hides. Every window met on the way is held to the test driver's layout check.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <functional>
#include <iostream>
#include <set>

#include "bank/plan_banku.h"
#include "bank/plan_kont_bankowych.h"
#include "cash/plan_kasy.h"
#include "compensation/zestawienie_kompensat.h"
#include "host/print/wydruk.h"
#include "host/registers/plan_przelewow.h"
#include "host/tables/magazyn.h"
#include "host/tables/opis_tabeli.h"
#include "host/tables/pola.h"
#include "host/tables/wyrazenie.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/aplikacja.h"
#include "host/windows/dialogi_plikow.h"
#include "host/windows/klawisze_okna.h"
#include "host/windows/menu_podreczne.h"
#include "host/windows/plan.h"
#include "host/windows/przegladarka.h"
#include "host/windows/qt_impl.h"
#include "interest/plan_odsetek.h"
#include "interest/plan_stawek_odsetki.h"
#include "payment_lists/historia_rozliczenia.h"
#include "payment_lists/zestawienie_zaplat.h"
#include "payment_lists/zestawienie_zaplat_dla_dokumentow.h"
#include "payment_lists/zestawienie_zaplat_klienta.h"
#include "settlements/plan_rozliczenia_kontrahentow.h"
#include "settlements/terminarz_naleznosci.h"
#include "settlements/terminarz_zobowiazan.h"
#include "settlements/zestawienie_naleznosci.h"
#include "settlements/zestawienie_rozrachunkow.h"
#include "settlements/zestawienie_zobowiazan.h"
#include "support/magazyny.h"
#include "support/sterownik.h"
#include "system/firma_przykladowa_w_magazynie.h"
#include "system/ksiegi.h"

namespace {

// The contractor whose rows the test looks at: one with documents, payments and cash.
const char* const Kontrahent = "SALON KREDENSIK";

struct ListaOkna {
    const char* nazwa;
    std::function<std::shared_ptr<Okno>()> otworz;
    // Windows that an action may open with no row shown: they need none, or refuse on OK (the
    // copies of a cash document).
    std::vector<std::string> bezWiersza;
    // The field that tells the rows apart where all are of one contractor.
    const char* pole = nullptr;
};

// Captions of buttons that are no row actions: they close the window.
const std::set<std::string> Zamykajace = {"Zamknij", "Anuluj", "Koniec", "Zakończ", "Wyjście"};

std::string podpis(QPushButton* b)
{
    QString t = BezLitery(b->text());
    if (const auto k = t.indexOf(" ["); k >= 0)
        t = t.left(k);
    return t.trimmed().toStdString();
}

// The first table list of the window: the one its row actions act on.
ProstaPrzegladarka* glownaLista(Okno& okno)
{
    for (auto& k : okno.impl().obszar->kontrolki)
        if (auto* p = dynamic_cast<ProstaPrzegladarka*>(k.get()))
            return p;
    return nullptr;
}

class PrzejscieList : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        UstawDzisiaj(Data::zDnia(2026, 12, 29));
        ZapiszFirmePrzykladowa(Dzisiaj());
        katalog_ = NowyKatalog();
        UstawPodgladDoKatalogu(katalog_.string());
        Aplikacja::zapewnij();
    }
    void TearDown() override
    {
        UstawOdpowiadacza(nullptr);
        for (auto& o : Okno::otwarte())
            o->destroy();
        QApplication::processEvents();
        UstawPodgladDoKatalogu("");
        UstawDzisiaj(std::nullopt);
        NaMagazynach::TearDown();
    }

    // Every question gets "Tak"; notices are read and let go.
    void odpowiadajTak()
    {
        UstawOdpowiadacza([](RodzajDialogu /*rodzaj*/, const std::string& /*tekst*/) { return true; });
    }

    // Runs one action. A window it opens is noted and closed, also one that waits in its own
    // event loop; a popup menu it opens is closed, its items noted in `menu`.
    std::vector<std::string> wykonaj(const std::function<void()>& akcja, std::vector<std::string>* menu = nullptr,
                                     std::string wybor = "")
    {
        std::set<Okno*> byly;
        for (auto& o : Okno::otwarte())
            byly.insert(o.get());
        auto nowe = std::make_shared<std::vector<std::string>>();
        auto zamknijNowe = [this, byly, nowe] {
            for (auto& o : Okno::otwarte())
                if (!byly.contains(o.get()) && !o->zamkniete()) {
                    nowe->push_back(o->title());
                    sprawdzUklad(*o);
                    o->destroy();
                }
        };
        QTimer straz;
        QObject::connect(&straz, &QTimer::timeout, zamknijNowe);
        straz.start(5);
        WybierzPlikWNastepnymOknie("");
        WybierzZNastepnegoMenu([menu, wybor](const std::vector<std::string>& podpisy) {
            if (menu)
                *menu = podpisy;
            return wybor;
        });
        akcja();
        QApplication::processEvents();
        zamknijNowe();
        straz.stop();
        WybierzZNastepnegoMenu(std::string());
        WybierzPlikWNastepnymOknie("");
        return *nowe;
    }

    struct Czynnosc {
        std::string nazwa;
        std::function<void()> akcja;
        std::string wybor;   // the popup item chosen
    };

    // Runs the actions in turn, and after a button or key the items of the popup menu it opened,
    // each checked by `sprawdz` around it.
    void przejdz(Okno& okno,
                 const std::function<void(const Czynnosc&, const std::function<std::vector<std::string>()>&)>& sprawdz)
    {
        std::deque<Czynnosc> kolejka;
        for (auto& c : czynnosci(okno))
            kolejka.push_back(std::move(c));
        while (!kolejka.empty() && !okno.zamkniete()) {
            const Czynnosc c = kolejka.front();
            kolejka.pop_front();
            std::vector<std::string> menu;
            sprawdz(c, [&] { return wykonaj(c.akcja, c.wybor.empty() ? &menu : nullptr, c.wybor); });
            for (const auto& pozycja : menu)
                kolejka.push_back({c.nazwa + " / " + pozycja, c.akcja, pozycja});
        }
    }

    // The row actions of a window: its visible buttons but those that close it, each item of the
    // popup menus they open, and the keys of a list.
    std::vector<Czynnosc> czynnosci(Okno& okno)
    {
        std::vector<Czynnosc> wynik;
        for (auto* b : okno.impl().dialog->findChildren<QPushButton*>()) {
            const std::string p = podpis(b);
            if (!b->isVisible() || !b->isEnabled() || p.empty() || Zamykajace.contains(p))
                continue;
            QPointer<QPushButton> przycisk(b);
            auto nacisnij = [przycisk] {
                if (przycisk && przycisk->isVisible() && przycisk->isEnabled())
                    przycisk->click();
            };
            wynik.push_back({"przycisk " + p, nacisnij, ""});
        }
        for (const Qt::Key k :
             {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9, Qt::Key_F10,
              Qt::Key_Return, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Space, Qt::Key_Menu}) {
            QPointer<QWidget> d = okno.impl().dialog.data();
            wynik.push_back({"klawisz " + QKeySequence(k).toString().toStdString(),
                             [d, k] {
                                 if (!d)
                                     return;
                                 QApplication::setActiveWindow(d);
                                 auto* widok = d->findChild<QTableView*>();
                                 QWidget* cel = widok && widok->isVisible() ? widok : d.data();
                                 QTest::keyClick(cel, k);
                             },
                             ""});
        }
        return wynik;
    }

    // Every window the walk meets is held to the layout check, each title once a storage.
    void sprawdzUklad(Okno& okno)
    {
        if (!sprawdzone_.insert(okno.title()).second)
            return;
        if (std::getenv("ROZ_SLAD"))
            std::cerr << "układ: " << okno.title() << std::endl;
        for (const auto& b : SterownikTestowy::bledyUkladu(okno))
            ADD_FAILURE() << okno.title() << ": " << b;
    }

    std::filesystem::path katalog_;
    std::set<std::string> sprawdzone_;
};

const std::vector<ListaOkna>& Listy()
{
    static const std::vector<ListaOkna> l = {
        {"kasa",
         [] { return PlanKasy::nowy(nullptr); },
         {"Wybierz filtr", "Wprowadzanie nowego dokumentu kasowego", "Drukowanie"}},
        {"rejestr bankowy", [] { return PlanBanku::nowy(nullptr); }, {"Wybierz filtr", "Wprowadzanie nowej operacji"}},
        {"konta bankowe", [] { return PlanKontBankowych::nowy(nullptr); }, {"Nowe konto bankowe"}},
        {"stawki odsetek", [] { return PlanStawekOdsetki::nowy(nullptr); }, {"Nowa stawka"}},
        {"odsetki", [] { return PlanOdsetek::nowy(nullptr); }, {"Naliczanie odsetek", "Wyszukaj"}},
        {"dokumenty z zapłatami",
         [] { return ZestawienieZaplatDlaDokumentow::nowy(nullptr); },
         {"Wybierz filtr", "Wyszukaj"}},
        {"wszystkie zapłaty", [] { return ZestawienieZaplat::nowy(nullptr); }, {"Wybierz filtr", "Wyszukaj"}},
        {"historia rozliczenia", [] { return HistoriaRozliczenia::nowy(Kontrahent); }, {"Wybierz filtr"}, "NUMER_DOK"},
        {"zestawienie zapłat kontrahenta",
         [] { return ZestawienieZaplatKlienta::nowy(Kontrahent); },
         {"Wybierz filtr"}},
        {"terminarz należności", [] { return TerminarzNaleznosci::nowy(); }, {"Wybierz filtr", "Wyszukaj"}},
        {"terminarz zobowiązań", [] { return TerminarzZobowiazan::nowy(); }, {"Wybierz filtr", "Wyszukaj"}},
        {"zestawienie należności", [] { return ZestawienieNaleznosci::nowy(); }, {"Wybierz filtr", "Wyszukaj"}},
        {"zestawienie zobowiązań", [] { return ZestawienieZobowiazan::nowy(); }, {"Wybierz filtr", "Wyszukaj"}},
        {"zestawienie rozrachunków",
         [] {
             auto o = ZestawienieRozrachunkow::nowy();
             for (auto& p : Okno::otwarte())
                 if (p->title() == "Wybierz parametry zestawienia")
                     for (auto* b : p->impl().dialog->findChildren<QPushButton*>())
                         if (podpis(b) == "Utwórz")
                             b->click();
             return o;
         },
         {"Wybierz filtr", "Wyszukaj", "Wybierz parametry zestawienia"}},
        {"rejestr kompensat",
         [] {
             // A second document, of another contractor, beside the sample firm's one.
             auto k = OtworzZbior("KOMPENS");
             k.RecAppend();
             k.ustaw(NUMER, Liczba(99));
             k.ustaw(NAZWA_SKR, Kontrahent);
             k.ustaw(DATA_DOK, Dzisiaj());
             k.RecUnlock();
             k.ZamknijZbior();
             return ZestawienieKompensat::otworz(nullptr);
         },
         {"Wprowadzanie nowej kompensaty"}},
        {"rozrachunki z kontrahentami",
         [] { return PlanRozliczeniaKontrahentow::nowy(); },
         {"Wprowadzanie nowej kompensaty", "Wyszukaj"}},
        {"polecenia przelewu",
         [] {
             // Two stored orders, of two contractors.
             auto p = OtworzZbior("PRZELEWY");
             for (const char* kto : {"SALON KREDENSIK", "MARKET SIEDLISKO"}) {
                 p.RecAppend();
                 p.ustaw(DATA, Dzisiaj());
                 p.ustaw(KWOTA, Liczba(100));
                 p.ustaw(TYTULEM, "Zapłata");
                 p.ustaw(NAZWA_SKR, kto);
                 p.ustaw(NAZWA, kto);
                 p.ustaw(NRRACH, "11 1020 0000 0000 0000 0000 0001");
                 p.RecUnlock();
             }
             p.ZamknijZbior();
             return PlanPrzelewow::nowy();
         },
         {"Nowe polecenie przelewu"}},
    };
    return l;
}

// The filter of the list joined with one more condition, as a window's own filter joins its
// conditions.
void dodajWarunek(ProstaPrzegladarka& lista, const std::string& warunek)
{
    auto& obszar = lista.WorkSpace();
    const std::string byl = obszar.filtr();
    obszar.ustawFiltr(byl.empty() ? warunek : "(" + byl + ").AND.(" + warunek + ")");
    lista.refreshAll();
    QApplication::processEvents();
}

// The lines of one text that the other lacks, for a message that says what changed.
std::string roznica(const std::vector<std::string>& przed, const std::vector<std::string>& po)
{
    std::string w;
    for (const auto& l : przed)
        if (std::find(po.begin(), po.end(), l) == po.end())
            w += "- " + l + "\n";
    for (const auto& l : po)
        if (std::find(przed.begin(), przed.end(), l) == przed.end())
            w += "+ " + l + "\n";
    return w;
}

std::vector<std::string> linie(const std::string& tekst)
{
    std::vector<std::string> w;
    std::size_t p = 0;
    while (p < tekst.size()) {
        const std::size_t k = tekst.find('\n', p);
        w.push_back(tekst.substr(p, k == std::string::npos ? std::string::npos : k - p));
        p = k == std::string::npos ? tekst.size() : k + 1;
    }
    return w;
}

// The stored rows of every table whose field `pole` holds `wartosc`, all years, each as a line of
// its fields but the running balance, which a change of any earlier row moves.
std::vector<std::string> wierszeZWartoscia(const std::string& pole, const std::string& wartosc)
{
    std::vector<std::string> wynik;
    for (const OpisTabeli& t : DefinicjeTabel()) {
        if (t.tymczasowa)
            continue;
        const auto jest =
            std::find_if(t.pola.begin(), t.pola.end(), [&](const OpisPola& p) { return p.nazwa == pole; });
        if (jest == t.pola.end())
            continue;
        const auto k = static_cast<std::size_t>(jest - t.pola.begin());
        const std::vector<int> lata = t.roczna ? Magazyn::biezacy().lata() : std::vector<int>{0};
        for (int rok : lata) {
            auto o = t.roczna ? ObszarRoboczy::otworz(t.nazwa, Rok(rok)) : ObszarRoboczy::otworz(t.nazwa);
            for (bool e = o.idzNaPoczatek(); e; e = o.pomin()) {
                if (Przytnij(o.wartoscKolumny(static_cast<int>(k)).pokaz()) != wartosc)
                    continue;
                std::string w = t.nazwa;
                for (std::size_t i = 0; i < t.pola.size(); ++i)
                    if (t.pola[i].nazwa != "SALDO")
                        w += "|" + o.wartoscKolumny(static_cast<int>(i)).pokaz();
                wynik.push_back(std::move(w));
            }
        }
    }
    std::sort(wynik.begin(), wynik.end());
    return wynik;
}

// The field by which a row is told from others: the contractor where the table has one.
const OpisPola* poleTozsamosci(const OpisTabeli& t, const char* nazwa)
{
    for (const auto& p : t.pola)
        if (p.nazwa == (nazwa ? nazwa : "NAZWA_SKR"))
            return &p;
    for (const auto& p : t.pola)
        if (p.typ == Typ::Tekst)
            return &p;
    return nullptr;
}

TEST_P(PrzejscieList, ListaBezWierszaNieDzialaNaZadnymWierszu)
{
    for (const auto& opis : Listy()) {
        SCOPED_TRACE(opis.nazwa);
        odpowiadajTak();
        auto okno = opis.otworz();
        ASSERT_TRUE(okno) << opis.nazwa;
        QApplication::processEvents();
        sprawdzUklad(*okno);
        auto* lista = glownaLista(*okno);
        ASSERT_NE(lista, nullptr);
        ASSERT_GT(lista->liczbaWierszy(), 0U) << "the sample firm shows rows here";
        // The user has pointed at a row of each pane too (a payment of the document, say).
        for (auto& k : okno->impl().obszar->kontrolki)
            if (auto* pane = dynamic_cast<PrzegladarkaBazowa*>(k.get()); pane && pane != lista)
                pane->ustawWiersz(0);
        dodajWarunek(*lista, ".F.");
        EXPECT_EQ(lista->liczbaWierszy(), lista->rekordNaKoncu ? 1U : 0U);
        EXPECT_TRUE(lista->rekordNaKoncu || lista->WorkSpace().eof());
        // The panes that follow the list's row show none either: no row, or a blank or total one.
        for (auto& k : okno->impl().obszar->kontrolki) {
            auto* pane = dynamic_cast<PrzegladarkaBazowa*>(k.get());
            if (!pane || pane == lista)
                continue;
            for (std::size_t w = 0; w < pane->liczbaWierszy(); ++w)
                for (std::size_t c = 0; c < pane->kolumny().size(); ++c) {
                    const std::string t = Przytnij(pane->tekstKomorki(w, c));
                    // A pane numbers its rows, the blank one included.
                    EXPECT_TRUE(t.empty() || t == "0,00" || t == "0" || t == std::to_string(w + 1)
                                || t.starts_with("R A Z E M") || t == "Razem")
                        << opis.nazwa << ": panel pokazuje \"" << t << "\" w wierszu " << w;
                }
        }
        przejdz(*okno, [&](const Czynnosc& c, const std::function<std::vector<std::string>()>& wykonajJa) {
            const auto przed = linie(ZrzutDanych());
            if (std::getenv("ROZ_SLAD"))
                std::cerr << opis.nazwa << ": " << c.nazwa << std::endl;
            for (const auto& tytul : wykonajJa())
                if (std::find(opis.bezWiersza.begin(), opis.bezWiersza.end(), tytul) == opis.bezWiersza.end())
                    ADD_FAILURE() << opis.nazwa << ": " << c.nazwa << " otworzył okno \"" << tytul << "\"";
            const auto po = linie(ZrzutDanych());
            if (po != przed)
                ADD_FAILURE() << opis.nazwa << ": " << c.nazwa << " zapisał, choć lista nie pokazuje wiersza:\n"
                              << roznica(przed, po);
        });
        if (!okno->zamkniete())
            okno->destroy();
        QApplication::processEvents();
    }
}

TEST_P(PrzejscieList, ListaZUkrytymBiezacymStoiNaWidocznymINieDotykaUkrytych)
{
    std::size_t przejrzanych = 0;
    for (const auto& opis : Listy()) {
        SCOPED_TRACE(opis.nazwa);
        odpowiadajTak();
        auto okno = opis.otworz();
        ASSERT_TRUE(okno) << opis.nazwa;
        QApplication::processEvents();
        auto* lista = glownaLista(*okno);
        ASSERT_NE(lista, nullptr);
        auto& obszar = lista->WorkSpace();
        // A list of rows without a text (the interest rates) has nothing to tell its rows by here;
        // the first walk covers it.
        const OpisPola* pole = poleTozsamosci(obszar.opis(), opis.pole);
        if (!pole)
            continue;
        // The row that is current, and the value that tells it; a list of one value only has
        // nothing else to show.
        if (lista->rekordNaKoncu && obszar.rekord() == lista->rekordNaKoncu())
            lista->skoczNaPoczatek();
        const std::string ukryty = Przytnij(obszar.wartosc(IdentyfikatorPola(pole->nazwa.c_str())).pokaz());
        if (ukryty.empty()) {
            ADD_FAILURE() << opis.nazwa << ": bieżący wiersz nie ma wartości " << pole->nazwa;
            continue;
        }
        dodajWarunek(*lista, "AllTrim(FIELD->" + pole->nazwa + ")<>\"" + BezpiecznyString(ukryty) + "\"");
        if (lista->liczbaWierszy() == (lista->rekordNaKoncu ? 1U : 0U)) {
            ADD_FAILURE() << opis.nazwa << ": lista bez wierszy " << ukryty << " jest pusta";
            continue;
        }
        ASSERT_FALSE(obszar.eof());
        const auto& rekordy = lista->rekordy();
        ASSERT_LT(lista->biezacyWiersz(), rekordy.size());
        EXPECT_EQ(rekordy[lista->biezacyWiersz()], obszar.rekord()) << "the list and its area stand on one row";
        EXPECT_NE(Przytnij(obszar.wartosc(IdentyfikatorPola(pole->nazwa.c_str())).pokaz()), ukryty);

        ++przejrzanych;
        przejdz(*okno, [&](const Czynnosc& c, const std::function<std::vector<std::string>()>& wykonajJa) {
            const auto przed = wierszeZWartoscia(pole->nazwa, ukryty);
            wykonajJa();
            const auto po = wierszeZWartoscia(pole->nazwa, ukryty);
            if (po != przed)
                ADD_FAILURE() << opis.nazwa << ": " << c.nazwa << " zmienił wiersze, których lista nie pokazuje:\n"
                              << roznica(przed, po);
            if (!okno->zamkniete() && !obszar.eof()) {
                EXPECT_NE(Przytnij(obszar.wartosc(IdentyfikatorPola(pole->nazwa.c_str())).pokaz()), ukryty)
                    << opis.nazwa << ": po " << c.nazwa;
            }
        });
        if (!okno->zamkniete())
            okno->destroy();
        QApplication::processEvents();
    }
    // Every list but the interest rates, whose rows carry no text to tell them by.
    EXPECT_EQ(przejrzanych, Listy().size() - 1);
}

NA_MAGAZYNACH(PrzejscieList);

}   // namespace
