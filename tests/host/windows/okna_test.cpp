// The windows layer on its own: pickers over a register, the contractor card, the search
// window, and an error in an action.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>

#include <QTableView>
#include <QTimer>

#include "host/print/wydruk.h"
#include "host/windows/aplikacja.h"
#include "host/windows/przegladarka.h"
#include "host/windows/qt_impl.h"

#include "host/registers/pola_rejestrow.h"
#include "host/registers/wizytowka_klienta.h"
#include "host/tables/pola.h"
#include "host/windows/dialogi.h"
#include "host/windows/menu_podreczne.h"
#include "host/windows/okno_edycji.h"
#include "host/windows/okno_modalne.h"
#include "host/windows/okno_oczekiwania.h"
#include "host/windows/okno_szukania.h"
#include "host/windows/plan.h"
#include "host/windows/pola.h"
#include "host/windows/przycisk.h"
#include "support/magazyny.h"
#include "support/sterownik.h"

namespace {

// Builds windows, fields, browsers and printouts in code, drives them as a user would, and checks
// what they show, store and report. The TEST_P cases stand on a contractor table that is filled
// again before each of them, while the plain TEST cases keep their data in local variables or
// write to a new directory. A window is created, given its controls and shown, then found by its
// title through the driver, which types, presses buttons and reads back. A dialog is announced
// with oczekuj before the step that raises it.
class Okna : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        // A skip in the base SetUp returns from that function alone. Without this check the code
        // below would go on to open KLIENT for a case that was already called off.
        if (IsSkipped())
            return;
        auto k = OtworzZbior("KLIENT");
        // The names go in out of alphabetical order, so a sorted list cannot come from the order
        // of writing. Sorted they are ALFA, BETA MEBLE, ŁOŚ, ŻUBR, and later tests rely on these
        // places: row 0 is ALFA, row 1 BETA MEBLE and row 3 ŻUBR.
        for (const char* n : {"ŻUBR", "ALFA", "BETA MEBLE", "ŁOŚ"}) {
            k.RecAppend();
            k.ustaw(NAZWA_SKR, n);
            k.ustaw(NAZWA_PEL, std::string(n) + " sp. z o.o.");
            k.ustaw(MIASTO, "Kraków");
            k.RecUnlock();
        }
    }
    SterownikTestowy u;
};

TEST_P(Okna, PoleKlientaPodpowiadaIZglaszaWybor)
{
    auto okno = std::make_shared<OknoModalne>();
    okno->init({400, 80}, "Wybór kontrahenta");
    okno->drawingArea().dodaj<Napis>(Pozycja{10, 40}, "Kontrahent");
    auto& pole = okno->drawingArea().dodaj<PoleKlienta>(Pozycja{100, 40});
    okno->show();
    EXPECT_EQ(pole.wartosci(), (std::vector<std::string>{"ALFA", "BETA MEBLE", "ŁOŚ", "ŻUBR"}));
    int wybrano = 0;
    // Hooked up after the window is shown, so the count of 1 below comes from ustawDana alone and
    // not from the filling of the list.
    pole.itemSelected = [&] { ++wybrano; };
    pole.ustawDana("ŁOŚ");
    EXPECT_EQ(wybrano, 1) << "a value set by the program is reported";
    EXPECT_EQ(pole.pobierzDana(), "ŁOŚ");
    auto& o = u.okno("Wybór kontrahenta");
    u.wpisz(o, "Kontrahent", "NIKT");
    std::string powod;
    // The reason comes back through the argument. NIKT is not among the four names, so the field
    // refuses it and the reason says so.
    EXPECT_FALSE(pole.poprawna(powod));
    EXPECT_NE(powod.find("nie występuje"), std::string::npos);
}

TEST_P(Okna, WizytowkaIWyszukiwanie)
{
    auto karta = WizytowkaKlientaDuza::nowa("ALFA");
    ASSERT_TRUE(karta);
    auto& w = u.okno("Wizytówka kontrahenta");
    EXPECT_EQ(u.odczytaj(w, "Nazwa pełna"), "ALFA sp. z o.o.");
    // The test still holds karta here, so it is the key that closes the window and not the release
    // of its last reference.
    u.klawisz(w, Klawisz::Esc);
    EXPECT_FALSE(u.otwarte("Wizytówka kontrahenta"));
    // Announced before the call because nowa itself raises the dialog; for an unknown name it then
    // gives back an empty pointer.
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie ma w rejestrze");
    EXPECT_FALSE(WizytowkaKlientaDuza::nowa("NIKT"));

    auto plan = std::make_shared<Plan>();
    plan->Init(nullptr, {400, 300}, "Kontrahenci");
    auto& lista = plan->utworzPrzegladarke({5, 40}, OtworzZbior("KLIENT"));
    lista.addColumn([](const ObszarRoboczy& k) { return Wartosc(k[NAZWA_SKR]); }, 20, "Kontrahent", Typ::Tekst, 1);
    lista.create();
    plan->show();
    auto szukanie = OknoSzukania::nowe({"NAZWA_SKR"}, {"Kontrahent"}, lista);
    auto& s = u.okno("Wyszukaj");
    // Lower case and not the beginning of the name: finding BETA MEBLE shows that the search
    // ignores case and looks inside the text.
    u.wpisz(s, "Szukany tekst", "meble");
    u.nacisnij(s, "Szukaj");
    // The search hands its result over by moving the list's own work area to the record found, and
    // a hit closes the search window.
    EXPECT_EQ(lista.WorkSpace()[NAZWA_SKR], "BETA MEBLE");
    EXPECT_FALSE(u.otwarte("Wyszukaj"));
    u.sprawdzOczekiwane();
}

TEST_P(Okna, BladWAkcjiJestJednymKomunikatemIOknoDzialaDalej)
{
    auto okno = std::make_shared<OknoModalne>();
    okno->init({300, 60}, "Akcja");
    auto& p = okno->drawingArea().dodaj<Przycisk>(Pozycja{100, 10}, Rozmiar{100, 25}, "Zrób", 9);
    int razy = 0;
    p.activate = [&] {
        // Counted before the failing call, so razy shows that the action was entered even though
        // the error cuts it short.
        ++razy;
        auto t = OtworzZbior("NIE_MA_TAKIEJ");
    };
    okno->show();
    auto& o = u.okno("Akcja");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nieznana tabela NIE_MA_TAKIEJ");
    u.nacisnij(o, "Zrób");
    // One announcement goes with one press. The second round shows that the first error left both
    // the button and the window working.
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nieznana tabela");
    u.nacisnij(o, "Zrób");
    EXPECT_EQ(razy, 2);
    EXPECT_TRUE(u.otwarte("Akcja"));
    u.sprawdzOczekiwane();
}

TEST_P(Okna, PrzyciskDzialaNaZaznaczonychWierszach)
{
    auto plan = std::make_shared<Plan>();
    plan->Init(nullptr, {400, 300}, "Kontrahenci");
    auto& lista = plan->utworzPrzegladarke({5, 40}, OtworzZbior("KLIENT"));
    lista.addColumn([](const ObszarRoboczy& k) { return Wartosc(k[NAZWA_SKR]); }, 20, "Kontrahent", Typ::Tekst, 1);
    lista.create();
    std::vector<std::string> odwiedzone;
    // The block takes no row argument: it reads the plan's work area, which stands on the row
    // being handled. It captures plan by reference, so the window does not hold a shared pointer
    // to itself, and plan and odwiedzone must outlive the presses.
    plan->Ramka->dodajDlaZaznaczonych("Policz", 9, "", *plan,
                                      [&] { odwiedzone.push_back(plan->WorkSpace()[NAZWA_SKR]); });
    plan->Ramka->rozmiesc();
    plan->show();
    auto& o = u.okno("Kontrahenci");
    u.wybierzWiersz(o, 1);
    u.nacisnij(o, "Policz");
    EXPECT_EQ(odwiedzone, std::vector<std::string>{"BETA MEBLE"}) << "no row marked: the current one";
    odwiedzone.clear();
    // Marks rows 0 and 3, ALFA and ŻUBR. Marking works on the current row, so the row is chosen
    // first. BETA MEBLE, current in the first round, must not come back in the result.
    for (std::size_t w : {0U, 3U}) {
        u.wybierzWiersz(o, w);
        plan->Zaznacz();
    }
    u.nacisnij(o, "Policz");
    // Sorted because the test fixes which rows are visited, not in what order.
    std::sort(odwiedzone.begin(), odwiedzone.end());
    EXPECT_EQ(odwiedzone, (std::vector<std::string>{"ALFA", "ŻUBR"}));
}

// A plan reads its list again when it gets the focus back, for what was written meanwhile; not
// when the list was read since it lost the focus, as after its own work under a wait window.
TEST_P(Okna, ListaCzytanaPonownieGdyOknoOdzyskaFokus)
{
    auto plan = std::make_shared<Plan>();
    plan->Init(nullptr, {400, 300}, "Kontrahenci");
    auto& lista = plan->utworzPrzegladarke({5, 40}, OtworzZbior("KLIENT"));
    lista.addColumn([](const ObszarRoboczy& k) { return Wartosc(k[NAZWA_SKR]); }, 20, "Kontrahent", Typ::Tekst, 1);
    lista.create();
    plan->show();
    StableEvents();
    ASSERT_EQ(lista.liczbaWierszy(), 4U);
    // Writes through a work area of its own, so the list's work area takes no part and the new row
    // shows up only after the list is read again.
    const auto dopisz = [](const char* nazwa) {
        auto k = OtworzZbior("KLIENT");
        k.RecAppend();
        k.ustaw(NAZWA_SKR, nazwa);
        k.RecUnlock();
    };

    // Another window writes while the plan waits behind it.
    auto inne = std::make_shared<OknoModalne>();
    inne->init({200, 60}, "Inne", plan.get());
    inne->show();
    // Lets the change of focus happen before the write. The plan must really have lost the focus,
    // or getting it back would mean nothing.
    StableEvents();
    dopisz("GAMMA");
    inne->destroy();
    StableEvents();
    EXPECT_EQ(lista.liczbaWierszy(), 5U) << "read again on getting the focus back";

    // The plan's own work: written and shown under a wait window.
    const auto odczytow = lista.odczytow();
    {
        OknoOczekiwania czekaj("Trwa liczenie...");
        dopisz("DELTA");
        czekaj.destroy();
        // This is the one read the test allows. It falls after the plan lost the focus to the wait
        // window, so when the events run below the list counts as fresh. The rows go from 5 to 6
        // and the read counter rises by 1; a second read on focus would make it 2.
        lista.refreshAll();
    }
    StableEvents();
    EXPECT_EQ(lista.liczbaWierszy(), 6U);
    EXPECT_EQ(lista.odczytow(), odczytow + 1) << "read once, not again when the wait window gave the focus back";
}

// An editor with a unique key refuses a second record with the same key, and saves the first.
class EdycjaKonta : public OknoEdycji {
protected:
    void TworzPola() override
    {
        Rozmiar_ = {350, 90};
        // The table the editor opens for itself when init is given no work area, as in the last
        // part of the test below.
        WewnetrznyZbior = "KONTAB";
        drawingArea().dodaj<Napis>(Pozycja{10, 55}, "Nazwa");
        nazwa_ = &drawingArea().dodaj<PoleTekstowe>(Pozycja{120, 55}, Rozmiar{200, 20}, 50);
        nazwa_->wymagane();
        nazwa_->ustawEtykiete("Nazwa");
        Pole = {nazwa_};
        NumerIndeksu = 3;
        // Counts from 0 within Pole, which holds nazwa_ alone. A field put before it in that list
        // would shift this position.
        PozycjaKlucza = 0;
        KluczPowtarzalny = false;
        KomunikatKluczaPowtorzonego = "Konto o takiej nazwie już istnieje.";
    }
    void WypelnijPola() override
    {
        if (Rekord)
            nazwa_->ustawDana(WorkSpace()[NAZWA]);
    }
    // Text in the field counts as a change, with no comparison against the stored name. This is
    // why Esc in the refused editor below leads to a question before the window closes.
    bool SaZmiany() override { return !nazwa_->pusta(); }
    void ZapiszZmiany() override { WorkSpace().ustaw(NAZWA, nazwa_->pobierzDana()); }

private:
    // Set by TworzPola and null until then; the other overrides use it without a check, so they
    // depend on TworzPola having run first.
    PoleTekstowe* nazwa_ = nullptr;
};

TEST_P(Okna, KluczPowtarzalnyOdmawiaDrugiegoRekordu)
{
    auto konta = OtworzZbior("KONTAB");
    // Both rounds type the same name. Round 0 saves and the window closes; round 1 is refused with
    // the message set in TworzPola and the window stays open, which is what the comparison with i
    // == 1 checks.
    for (int i = 0; i < 2; ++i) {
        auto e = std::make_shared<EdycjaKonta>();
        e->init("Nowe konto", konta);
        ASSERT_TRUE(e->otworz());
        auto& o = u.okno("Nowe konto");
        u.wpisz(o, "Nazwa", "Rachunek główny");
        if (i == 1)
            u.oczekuj(RodzajDialogu::Niepowodzenie, "Konto o takiej nazwie już istnieje.");
        u.nacisnij(o, "OK");
        EXPECT_EQ(u.otwarte("Nowe konto"), i == 1);
        if (i == 1) {
            // The refused text is still in the field, so leaving has to be confirmed; the test
            // waits for the question before it sends Esc.
            u.oczekuj(RodzajDialogu::Pytanie, "zrezygnować", true);
            u.klawisz(o, Klawisz::Esc);
        }
    }
    // Counted through a freshly opened work area: the refused editor must not leave a second or an
    // empty record behind.
    EXPECT_EQ(OtworzZbior("KONTAB").policz(), 1);

    // Opened with no work area, the editor opens its table itself.
    auto wlasne = std::make_shared<EdycjaKonta>();
    wlasne->init("Nowe konto");
    ASSERT_TRUE(wlasne->otworz());
    auto& o = u.okno("Nowe konto");
    // A different name from the one saved above, so the unique key lets it in and the count goes
    // from 1 to 2.
    u.wpisz(o, "Nazwa", "Rachunek walutowy");
    u.nacisnij(o, "OK");
    EXPECT_EQ(OtworzZbior("KONTAB").policz(), 2);
    u.sprawdzOczekiwane();
}

// The rate field follows its currency and date: the last rate published before that day.
TEST_P(Okna, PoleKursuBierzeOstatniKursPrzedData)
{
    auto k = OtworzZbior("KURSY");
    for (const auto& [dzien, kurs, tabela] :
         {std::tuple{1, "4,2500", "231/A/NBP/2026"}, std::tuple{28, "4,3000", "250/A/NBP/2026"}}) {
        k.RecAppend();
        k.ustaw(WALUTA, "EUR");
        k.ustaw(DATA, Data::zDnia(2026, 12, dzien));
        k.ustaw(KURS, Liczba::zTekstu(kurs));
        k.ustaw(TABELA, tabela);
        k.RecUnlock();
    }
    k.ZamknijZbior();
    auto okno = std::make_shared<OknoModalne>();
    okno->init({360, 110}, "Kurs");
    auto& obszar = okno->drawingArea();
    obszar.dodaj<Napis>(Pozycja{10, 75}, "Waluta");
    auto& waluta = obszar.dodaj<PoleWaluty>(Pozycja{120, 75}, Rozmiar{80, 20});
    obszar.dodaj<Napis>(Pozycja{10, 45}, "Data zapłaty");
    auto& data = obszar.dodaj<PoleDaty>(Pozycja{120, 45});
    obszar.dodaj<Napis>(Pozycja{10, 15}, "Kurs");
    auto& kurs = obszar.dodaj<PoleKursu>(Pozycja{120, 15}, Rozmiar{100, 20});
    // Ties the rate to the two fields before either changes. From then on the test does not set
    // the rate itself: it follows waluta and data.
    kurs.powiaz(waluta, data);
    okno->show();
    auto& o = u.okno("Kurs");
    waluta.ustawDana("EUR");
    EXPECT_EQ(kurs.pobierzDana(), Liczba::zTekstu("4.3"));
    EXPECT_EQ(kurs.tabela(), "250/A/NBP/2026");
    // With 28 December typed, the table of that same day is left out and the one of 1 December is
    // taken, so the rate falls from 4.30 to 4.25. The table's date must change along with the
    // rate.
    u.wpisz(o, "Data zapłaty", "28-12-2026");
    EXPECT_EQ(kurs.pobierzDana(), Liczba::zTekstu("4.25")) << "the day itself does not count";
    EXPECT_EQ(kurs.dataTabeli(), Data::zDnia(2026, 12, 1));
    // Without a currency there is nothing to look up, and the rate goes back to zero instead of
    // keeping 4.25.
    waluta.ustawDana("");
    EXPECT_TRUE(kurs.pobierzDana().zero());
}

// TEST_P cases run for the parameters their suite is instantiated with, so the fixture has to be
// named here. The TEST cases below need no parameter.
NA_MAGAZYNACH(Okna);

// What a user types in a date, time or amount field: read as the field's own form says, shown
// back in that form once left, and what is no value of the field refused with the reason.
TEST(Pola, WpisanyTekstCzytanyWPostaciPolaAlboOdrzucony)
{
    auto okno = std::make_shared<OknoModalne>();
    okno->init({300, 110}, "Pola");
    auto& obszar = okno->drawingArea();
    obszar.dodaj<Napis>(Pozycja{10, 75}, "Data");
    auto& data = obszar.dodaj<PoleDaty>(Pozycja{120, 75});
    obszar.dodaj<Napis>(Pozycja{10, 45}, "Godzina");
    auto& czas = obszar.dodaj<PoleCzasu>(Pozycja{120, 45});
    obszar.dodaj<Napis>(Pozycja{10, 15}, "Kwota");
    auto& kwota = obszar.dodaj<PoleZlotowki>(Pozycja{120, 15}, Rozmiar{100, 20});
    // Nine digits before the comma, two after it, minus allowed. That is why -1234.5 passes in the
    // table below while 12,345, with three places, is refused.
    kwota.Ustaw(9, 2, true);
    okno->show();
    SterownikTestowy u;
    auto& o = u.okno("Pola");

    struct Przypadek {
        const char* etykieta;
        const char* wpisane;
        const char* pokazane;   // nullptr: refused
    };
    const Przypadek przypadki[] = {
        {"Data", "01012026", "01-01-2026"},   // eight digits under "DD-MM-RRRR" are DDMMYYYY
        {"Data", "29022028", "29-02-2028"}, {"Data", "05-02-2026", "05-02-2026"}, {"Data", "2026-02-05", "05-02-2026"},
        {"Data", "20260101", nullptr},   // not a day, month and year in that order
        {"Data", "31022026", nullptr},      {"Data", "99-99-2026", nullptr},      {"Data", "jutro", nullptr},
        {"Godzina", "0800", "08:00"},   // four digits in a time field are HHMM
        {"Godzina", "2359", "23:59"},       {"Godzina", "09:30", "09:30"},        {"Godzina", "2400", nullptr},
        {"Godzina", "0860", nullptr},       {"Godzina", "8:00", nullptr},         {"Kwota", "12,30", "12,30"},
        {"Kwota", "-1234.5", "-1 234,50"},  {"Kwota", "12,3,4abc", nullptr},      {"Kwota", "12,345", nullptr},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.etykieta) + " " + p.wpisane);
        u.wpisz(o, p.etykieta, p.wpisane);
        // The labels are plain char pointers, so they are turned into strings to compare text and
        // not addresses. The casts give the three different field types one common base, which the
        // conditional expression needs.
        PoleEdycji& pole = std::string(p.etykieta) == "Data"      ? static_cast<PoleEdycji&>(data)
                           : std::string(p.etykieta) == "Godzina" ? static_cast<PoleEdycji&>(czas)
                                                                  : static_cast<PoleEdycji&>(kwota);
        std::string powod;
        EXPECT_EQ(pole.poprawna(powod), p.pokazane != nullptr) << powod;
        if (p.pokazane) {
            EXPECT_EQ(u.odczytaj(o, p.etykieta), p.pokazane);
        } else {
            EXPECT_FALSE(powod.empty());
            EXPECT_EQ(u.odczytaj(o, p.etykieta), p.wpisane) << "what was typed stays to be mended";
        }
    }
    // The table checks the text shown; these lines check the value behind it. 0805 must give hour
    // 8 and minute 5.
    u.wpisz(o, "Data", "01012026");
    EXPECT_EQ(data.pobierzDana(), Data::zDnia(2026, 1, 1));
    u.wpisz(o, "Godzina", "0805");
    EXPECT_EQ(czas.pobierzDana().godzina, 8);
    EXPECT_EQ(czas.pobierzDana().minuta, 5);
    okno->destroy();
}

// An array browser: a cell edited in place, the sum under its column, the first column frozen.
TEST(Przegladarka, KomorkaEdytowanaWMiejscuISumaPodKolumna)
{
    SterownikTestowy u;
    struct Wiersz {
        std::string numer;
        Liczba kwota;
    };
    // Declared before okno, so it is destroyed after it: the browser's blocks hold the rows by
    // reference and read them whenever the list is drawn or summed.
    std::vector<Wiersz> wiersze = {{"FV 1", Liczba(100)}, {"FV 2", Liczba::zTekstu("20,50")}};
    auto okno = std::make_shared<OknoModalne>();
    okno->init({400, 200}, "Pozycje");
    auto& lista = okno->drawingArea().dodaj<Przegladarka>(Pozycja{5, 40}, Rozmiar{390, 150});
    lista.liczba = [&] { return wiersze.size(); };
    lista.addColumn([&](std::size_t w) { return Wartosc(wiersze[w].numer); }, 12, "Numer\rdokumentu", Typ::Tekst);
    auto& kwota = lista.addColumn([&](std::size_t w) { return Wartosc(wiersze[w].kwota); }, 14, "Kwota", Typ::Liczba);
    // Decides whether an edited cell is accepted. On false the row is left as it was and the model
    // reports the edit as refused; a minus amount is turned down here without a dialog.
    kwota.zapisz = [&](std::size_t w, const Wartosc& v) {
        if (v.liczba().znak() < 0)
            return false;
        wiersze[w].kwota = v.liczba();
        return true;
    };
    lista.Wiersze = 2;
    lista.kolumnaSumowana(1);
    lista.zamrozPierwszaKolumne();
    lista.create();
    lista.przeskalujProporcjonalnie(3);
    okno->show();
    auto& o = u.okno("Pozycje");
    EXPECT_EQ(lista.sumaKolumny(1), "120,50");
    // Edits go straight to the view's model in the edit role, as a cell editor's would. Index (1,
    // 1) is the second row, FV 2, in the amount column.
    auto& model = *lista.impl().widget->findChild<QTableView*>()->model();
    EXPECT_TRUE(model.setData(model.index(1, 1), QString("30,25"), Qt::EditRole));
    EXPECT_FALSE(model.setData(model.index(1, 1), QString("-1"), Qt::EditRole));
    // Placed between the two refusals because just the second raises a dialog: -1 is a number that
    // zapisz rejects, while the word is no number at all.
    u.oczekuj(RodzajDialogu::Niepowodzenie, "nie jest liczbą");
    EXPECT_FALSE(model.setData(model.index(1, 1), QString("trzy"), Qt::EditRole));
    EXPECT_EQ(wiersze[1].kwota, Liczba::zTekstu("30,25"));
    lista.refreshAll();
    // 100 and the new 30,25 give 130,25. The refused edits add nothing, and the total is checked
    // after the list has been read again.
    EXPECT_EQ(lista.sumaKolumny(1), "130,25");
    EXPECT_TRUE(u.bledyUkladu(o).empty());
    u.sprawdzOczekiwane();
}

// A panel keeps its controls inside it, and a field's button acts without taking a Tab stop.
TEST(Panel, KontrolkiPaneluIPrzyciskPola)
{
    SterownikTestowy u;
    auto okno = std::make_shared<OknoModalne>();
    okno->init({320, 110}, "Panel");
    auto& panel = okno->drawingArea().dodaj<PanelSkalowany>(Pozycja{10, 40}, Rozmiar{270, 30});
    panel.obszar().dodaj<Napis>(Pozycja{5, 5}, "Razem do rozliczenia");
    auto& razem = panel.obszar().dodaj<PoleZlotowki>(Pozycja{150, 5}, Rozmiar{100, 20});
    // Entered with one decimal place and read back below as 1234.50: amounts compare by value, and
    // a disabled field still gives its value.
    razem.ustawDana(Liczba::zTekstu("1234,5"));
    razem.disable();
    int nacisniety = 0;
    auto& przycisk = okno->drawingArea().dodaj<PrzyciskPola>(Pozycja{285, 45}, 21);
    przycisk.activate = [&] { ++nacisniety; };
    // A button of an icon alone has its key all the same, named in its help.
    przycisk.helplink("Sprawdź.");
    przycisk.skrotKlawiszowy(Klawisz::F3);
    okno->show();
    auto& o = u.okno("Panel");
    EXPECT_TRUE(u.bledyUkladu(o).empty());
    EXPECT_EQ(razem.pobierzDana(), Liczba::zTekstu("1234.50"));
    // The direct press and the F3 key must both end in the same activate block, so the counter
    // goes to 1 and then to 2.
    przycisk.nacisnij();
    EXPECT_EQ(nacisniety, 1);
    u.klawisz(o, Klawisz::F3);
    EXPECT_EQ(nacisniety, 2);
    EXPECT_EQ(przycisk.impl().widget->toolTip().toStdString(), "Sprawdź. [F3]");
}

// A window that waits for another in the event loop goes on once that one closes; a popup
// menu runs the chosen action; a progress window counts its steps.
TEST(Okno, OczekiwanieNaOknoMenuIPostep)
{
    SterownikTestowy u;
    auto okno = std::make_shared<OknoModalne>();
    okno->init({300, 60}, "Czekające");
    auto& p = okno->drawingArea().dodaj<Przycisk>(Pozycja{100, 10}, Rozmiar{100, 25}, "Inne", 117);
    std::string wybrane;
    p.activate = [&] {
        // The tilde is not part of the text by which an item is chosen below. The third value,
        // true, makes the second item disabled, so choosing it must leave wybrane empty.
        MenuPodreczne(p, {{"~Rozlicz wszystkie dokumenty", [&] { wybrane = "rozlicz"; }},
                          {"Wyłączona", [&] { wybrane = "wyłączona"; }, true}});
    };
    okno->show();
    // The choice is arranged before the press, because the menu opens inside nacisnij and the
    // result is read as soon as that returns.
    WybierzZNastepnegoMenu("Wyłączona");
    p.nacisnij();
    EXPECT_EQ(wybrane, "");
    WybierzZNastepnegoMenu("Rozlicz wszystkie dokumenty");
    p.nacisnij();
    EXPECT_EQ(wybrane, "rozlicz");

    auto drugie = std::make_shared<OknoModalne>();
    drugie->init({200, 60}, "Drugie", okno.get());
    drugie->show();
    // Set before EventLoop, which does not return until the window is closed. Without the timer
    // nothing would close it and the test would wait forever.
    QTimer::singleShot(20, [&] { drugie->destroy(); });
    EventLoop(*drugie);
    EXPECT_TRUE(drugie->zamkniete());
    EXPECT_TRUE(u.otwarte("Czekające"));

    OknoPostepu postep(1000, "Liczenie...");
    for (int i = 0; i < 1000; ++i)
        postep.zrob();
    EXPECT_EQ(postep.zrobione(), 1000);
}

// The opener's blocks run once, after the window's own hand-back block, however it closes; set
// on a closed window, never.
struct OknoZPowrotem : OknoModalne {
    std::function<void()> bNaKoniec;

protected:
    // Runs the window's own block, which may be unset. The opener's blocks are kept apart, through
    // naZamkniecie, and must come after this one.
    void poZamknieciu() override
    {
        if (bNaKoniec)
            bNaKoniec();
    }
};

TEST(Okno, BlokiOtwierajacegoPoZamknieciu)
{
    for (const bool anuluj : {false, true}) {
        SCOPED_TRACE(anuluj ? "cancelled" : "destroyed");
        std::vector<std::string> kolejnosc;
        auto okno = std::make_shared<OknoZPowrotem>();
        okno->init({300, 60}, "Z powrotem");
        okno->bNaKoniec = [&] { kolejnosc.push_back("own"); };
        okno->naZamkniecie([&] { kolejnosc.push_back("opener 1"); });
        okno->naZamkniecie([&] { kolejnosc.push_back("opener 2"); });
        okno->show();
        anuluj ? okno->anuluj() : okno->destroy();
        // The window is already closed by either route, so this second call must not run the
        // blocks again; the list would otherwise hold more than three entries.
        okno->destroy();
        okno->naZamkniecie([&] { kolejnosc.push_back("too late"); });
        EXPECT_EQ(kolejnosc, (std::vector<std::string>{"own", "opener 1", "opener 2"}));
    }
}

// A list of 10,000 rows prints: every row, column heads on every page, the totals last.
TEST(Wydruk, DziesiecTysiecyWierszyDrukujeSieDoPdf)
{
    // No driver or window is made in this test, and Qt needs an application object before it can
    // lay out text for the printout.
    Aplikacja::zapewnij();
    Wydruk w("Lista próbna");
    w.kolumny = {{"Numer", 8, false}, {"Kontrahent", 30, false}, {"Kwota\rdo zapłaty", 14, true}};
    Liczba suma;
    for (int i = 1; i <= 10000; ++i) {
        // Built from a whole number of hundredths, so nothing is rounded: row 1 is 1,37 and row
        // 10000 is 13 700,00. The total comes to 68 506 850,00.
        const Liczba kwota = Liczba::zMantysy(static_cast<__int128>(i) * 137, 2);
        suma += kwota;
        w.dodajWiersz({std::to_string(i), "Kontrahent " + std::to_string(i % 97), kwota.polski()});
    }
    w.dodajSume({"Razem", "", suma.polski()});
    const auto katalog = NowyKatalog();
    const std::string pdf = (katalog / "lista.pdf").string();
    ASSERT_TRUE(w.zapiszPdf(pdf));
    EXPECT_GT(w.liczbaStron(), 100);
    // Checks the finished PDF through its extracted text, so the pdftotext program must be
    // installed; a nonzero exit ends the test here.
    ASSERT_EQ(std::system(("pdftotext -layout " + pdf + " " + (katalog / "lista.txt").string()).c_str()), 0);
    std::ifstream plik(katalog / "lista.txt");
    const std::string tekst((std::istreambuf_iterator<char>(plik)), std::istreambuf_iterator<char>());
    // The number of the last row. The amounts group their thousands, so they do not contain this
    // run of digits.
    EXPECT_NE(tekst.find("10000"), std::string::npos);
    EXPECT_NE(tekst.find(suma.polski()), std::string::npos);
    EXPECT_NE(tekst.find("Strona " + std::to_string(w.liczbaStron())), std::string::npos);
    std::filesystem::remove_all(katalog);
}

// A name longer than its column is printed whole: beside the table while the page has room,
// and when the columns would fill the page, a column wider than its values yields its room.
TEST(Wydruk, NazwaNigdyNieJestUcieta)
{
    Aplikacja::zapewnij();
    const std::string nazwa = "PENSJONAT KARASIOWY STAW";
    const auto katalog = NowyKatalog();
    // The name has 24 characters and its column 12. With 10 for the description the widths add up
    // to 45 and leave room beside the table; with 150 they add up to 185, and the room has to come
    // from the description, whose value has just 7 letters.
    for (const int szerokoscOpisu : {10, 150}) {
        Wydruk w("Raport kasowy");
        w.kolumny = {
            {"Numer", 10, false}, {"Kontrahent", 12, false}, {"Opis", szerokoscOpisu, false}, {"Kwota", 13, true}};
        w.dodajWiersz({"KP 1/2026", nazwa, "Zapłata", "1 234,56"});
        const std::string pdf = (katalog / "raport.pdf").string();
        ASSERT_TRUE(w.zapiszPdf(pdf));
        const std::string txt = (katalog / "raport.txt").string();
        ASSERT_EQ(std::system(fmt::format("pdftotext -layout {} {}", pdf, txt).c_str()), 0);
        std::ifstream plik(txt);
        const std::string tekst((std::istreambuf_iterator<char>(plik)), std::istreambuf_iterator<char>());
        // The search wants the name unbroken on one line, so a name cut short or wrapped into two
        // lines fails as well.
        EXPECT_NE(tekst.find(nazwa), std::string::npos) << szerokoscOpisu << "\n" << tekst;
        EXPECT_NE(tekst.find("1 234,56"), std::string::npos);
    }
    std::filesystem::remove_all(katalog);
}

}   // namespace
