// The contractor settlement hub driven as a user would: the pane following the marked
// contractor, a payment from the pane, the interest dates, the document of a row, and an empty
// register on which no button fails.

#include "settlements/plan_rozliczenia_kontrahentow.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>
#include <utility>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/registers/pola_rejestrow.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"
#include "host/windows/pola.h"
#include "host/windows/przegladarka.h"
#include "host/windows/qt_impl.h"
#include "payment_lists/przegladarka_rozrachunkow_kontrahenta.h"
#include "settlements/potwierdzenie_salda.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/sterownik.h"

namespace {

const char* const Tytul = "Rozrachunki z kontrahentami";

class Hub : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        UstawDzisiaj(Data::zDnia(2026, 5, 4));
    }
    void TearDown() override
    {
        u.sprawdzOczekiwane();
        UstawDzisiaj(std::nullopt);
        NaMagazynach::TearDown();
    }
    // The pane's rows: document numbers, the total row last.
    static std::vector<std::string> numery(PlanRozliczeniaKontrahentow& hub)
    {
        std::vector<std::string> wynik;
        auto& o = hub.rozrachunki().WorkSpace();
        auto d = o.drugi();
        d.ustawPorzadek(o.porzadek());
        for (bool jest = d.idzNaPoczatek(); jest; jest = d.pomin())
            wynik.push_back(d[NUMER_DOK]);
        return wynik;
    }
    // Stands the pane on the document with that number.
    static void stanNa(PlanRozliczeniaKontrahentow& hub, const std::string& numer)
    {
        auto& o = hub.rozrachunki().WorkSpace();
        for (bool jest = o.idzNaPoczatek(); jest; jest = o.pomin())
            if (o[NUMER_DOK] == numer)
                return;
        FAIL() << "nie ma " << numer;
    }
    SterownikTestowy u;
};

TEST_P(Hub, PanelIdzieZaKontrahentemIZaplataGoOdswieza)
{
    DopiszKlienta("ALFA", "Alfa Sp. z o.o.", "Kraków");
    DopiszKlienta("BETA", "Beta S.A.", "Gdańsk");
    DopiszWiersz(
        "DZIENNIK",
        {.nazwaSkr = "ALFA", .numerDok = "FV/1", .brutto = L("100"), .wartoscR = L("100"), .formaP = "kompensata"});
    DopiszWiersz("DZIENNIK",
                 {.nazwaSkr = "BETA", .numerDok = "FZ/7", .rozlTyp = 2, .brutto = L("50"), .wartoscR = L("50")});
    auto hub = PlanRozliczeniaKontrahentow::nowy();
    ASSERT_TRUE(hub);
    auto& o = u.okno(Tytul);
    EXPECT_EQ(numery(*hub), (std::vector<std::string>{"FV/1", ""})) << "the first contractor, then the total";

    u.wybierzWiersz(o, 1);
    EXPECT_EQ(numery(*hub), (std::vector<std::string>{"FZ/7", ""}));
    u.wybierzWiersz(o, 0);

    // On the total row nothing is paid.
    hub->rozrachunki().WorkSpace().idzNaKoniec();
    hub->zaplata();
    EXPECT_FALSE(u.otwarte("Wprowadzenie nowej zapłaty"));

    stanNa(*hub, "FV/1");
    hub->zaplata();
    auto& zaplata = u.okno("Wprowadzenie nowej zapłaty");
    u.wpisz(zaplata, "Kwota zapłaty", "30");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
    u.nacisnij(zaplata, "OK");
    EXPECT_FALSE(u.otwarte("Wprowadzenie nowej zapłaty"));
    EXPECT_EQ(FunkcjeRozliczenia::zaplaconoZaDokument({"ALFA", "FV/1", Data::zDnia(2026, 3, 2), Rok(2026)}).liczba(),
              L("30"));
    // The pane was built again: the row shows what is paid now.
    stanNa(*hub, "FV/1");
    EXPECT_EQ(FunkcjeRozliczenia::zaplacono(hub->rozrachunki().WorkSpace()).liczba(), L("30"));
}

TEST_P(Hub, DatyOdsetekIDokumentWiersza)
{
    DopiszKlienta("ALFA", "Alfa Sp. z o.o.", "Kraków");
    DopiszKlienta("GAMMA", "Gamma", "Łódź");
    // The same number at another contractor comes first in the contractor order: not it.
    DopiszWiersz("DZIENNIK", {.nazwaSkr = "GAMMA", .numerDok = "FV/9", .brutto = L("70"), .wartoscR = L("70")});
    DopiszWiersz("DZIENNIK", {.nazwaSkr = "ALFA", .numerDok = "FV/9", .brutto = L("100"), .wartoscR = L("100")});
    auto hub = PlanRozliczeniaKontrahentow::nowy();
    ASSERT_TRUE(hub);
    u.okno(Tytul);

    // "Saldo" opens the confirmation with the marked contractor's rows already built.
    u.nacisnij(u.okno(Tytul), "Saldo");
    ASSERT_TRUE(u.otwarte("Potwierdzenie salda"));
    auto& saldo = u.okno("Potwierdzenie salda");
    EXPECT_EQ(dynamic_cast<PotwierdzenieSalda&>(saldo).oKontrahent->pobierzDana(), "ALFA");
    EXPECT_GT(u.lista(saldo).liczbaWierszy(), 0U);
    saldo.destroy();

    stanNa(*hub, "FV/9");
    hub->wyszukajDokumentKsiegowy();
    auto& podglad = u.okno("Podgląd dokumentu księgowego");
    EXPECT_EQ(u.odczytaj(podglad, "Kontrahent"), "ALFA");
    podglad.destroy();

    struct Przypadek {
        const char* od;
        const char* do_;
        bool przyjete;
    };
    const Przypadek przypadki[] = {
        {"04-05-2026", "04-05-2026", false},   // the end must come after the start
        {"01-01-2026", "05-05-2026", false},   // not after today
        {"", "04-05-2026", true},              // an empty start is before every date
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.od) + " " + p.do_);
        hub->rozpocznij();
        auto& daty = u.okno("Naliczanie odsetek");
        EXPECT_EQ(u.odczytaj(daty, "Na dzień"), "04-05-2026");
        EXPECT_EQ(u.odczytaj(daty, "Od dnia"), (Data::zDnia(2026, 5, 4) - 1095).tekst());
        u.wpisz(daty, "Od dnia", p.od);
        u.wpisz(daty, "Na dzień", p.do_);
        if (!p.przyjete) {
            u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie można utworzyć odsetek dla tak zdefiniowanych dat.");
            u.nacisnij(daty, "OK");
            EXPECT_TRUE(u.otwarte("Naliczanie odsetek"));
            u.nacisnij(daty, "Anuluj");
        } else {
            // The contractor's overdue document bears interest: the note opens for its dates.
            u.nacisnij(daty, "OK");
            EXPECT_FALSE(u.otwarte("Naliczanie odsetek"));
            ASSERT_TRUE(u.otwarte("Nota odsetkowa"));
            u.okno("Nota odsetkowa").destroy();
        }
        u.sprawdzOczekiwane();
    }
}

TEST_P(Hub, PustyRejestrNicNiePsuje)
{
    auto hub = PlanRozliczeniaKontrahentow::nowy();
    ASSERT_TRUE(hub);
    auto& o = u.okno(Tytul);
    // Made larger, the pane keeps its check box clear of both lists.
    o.impl().dialog->resize(1300, 850);
    QApplication::processEvents();
    EXPECT_EQ(u.bledyUkladu(o), std::vector<std::string>{});
    for (const char* p : {"Zapłata", "Wezwanie", "Saldo", "Historia", "Zapłaty", "Dokument", "Wizytówka"})
        u.nacisnij(o, p);
    hub->odsetki(Dzisiaj(), Dzisiaj() - 30);
    EXPECT_EQ(Okno::otwarte().size(), 1U) << "nothing opened but the hub";
    u.nacisnij(o, "Kompensata");
    EXPECT_TRUE(u.otwarte("Wprowadzanie nowej kompensaty")) << "a compensation needs no contractor";
}

// Every cell of the pane, row by row.
std::vector<std::vector<std::string>> komorki(ProstaPrzegladarka& p)
{
    std::vector<std::vector<std::string>> w(p.liczbaWierszy());
    for (std::size_t i = 0; i < w.size(); ++i)
        for (std::size_t k = 0; k < p.kolumny().size(); ++k)
            w[i].push_back(p.tekstKomorki(i, k));
    return w;
}

// The document the pane stands on; "" on its total row or with none.
std::string biezacyDokument(PlanRozliczeniaKontrahentow& hub)
{
    const auto& o = hub.rozrachunki().WorkSpace();
    return o.eof() ? std::string("(eof)") : std::string(o[NUMER_DOK]);
}

// Whatever is done in a window opened from the hub, its pane then shows what a hub opened
// afresh shows, and stays on the document it stood on while that is still listed; never on
// another document that took its place.
TEST_P(Hub, PanelPokazujePrawdePoKazdymOknie)
{
    DopiszKlienta("ALFA", "Alfa Sp. z o.o.", "Kraków");
    DopiszWiersz("DZIENNIK",
                 {.numerDok = "FV/100", .brutto = L("100"), .wartoscR = L("100"), .terminP = Data::zDnia(2026, 3, 10)});
    DopiszWiersz("DZIENNIK",
                 {.numerDok = "FV/7", .brutto = L("50"), .wartoscR = L("50"), .terminP = Data::zDnia(2026, 4, 10)});
    DopiszWiersz("DZIENNIK", {.numerDok = "FZ/60", .rozlTyp = 2, .brutto = L("60"), .wartoscR = L("60")});
    auto hub = PlanRozliczeniaKontrahentow::nowy();
    ASSERT_TRUE(hub);
    auto& o = u.okno(Tytul);
    auto& panel = hub->rozrachunki().przegladarka();
    auto zaplac = [&](const char* kwota) {
        auto& z = u.okno("Wprowadzenie nowej zapłaty");
        if (kwota)
            u.wpisz(z, "Kwota zapłaty", kwota);
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
        u.nacisnij(z, "OK");
    };

    struct Przypadek {
        const char* opis;
        const char* dokument;   // the pane's row before
        bool tylkoNiezaplacone;
        std::function<void()> akcja;
        const char* potem;   // the pane's row after
    };
    const Przypadek przypadki[] = {
        {"a payment from the pane", "FV/7", false,
         [&] {
             u.nacisnij(o, "Zapłata");
             zaplac("20");
         },
         "FV/7"},
        {"a compensation", "FV/100", false,
         [&] {
             u.nacisnij(o, "Kompensata");
             auto& k = u.okno("Wprowadzanie nowej kompensaty");
             // For the marked contractor, its documents listed at once.
             EXPECT_EQ(u.odczytaj(k, "Kontrahent"), "ALFA");
             EXPECT_EQ(u.komorka(k, 0, 0), "FV/100");
             u.oczekuj(RodzajDialogu::Pytanie, "automatycznej kompensaty", true);
             u.nacisnij(k, "Auto");
             u.oczekuj(RodzajDialogu::Pytanie, "wydrukować", false);
             u.nacisnij(k, "Rozlicz");
         },
         "FV/100"},
        {"a payment in the history", "FV/100", false,
         [&] {
             u.nacisnij(o, "Historia");
             auto& h = u.okno("Historia rozrachunków");
             u.wybierzWiersz(h, 0);
             u.klawisz(h, Klawisz::F2);
             zaplac("5");
             u.klawisz(h, Klawisz::Esc);
         },
         "FV/100"},
        // The document paid in full leaves the list of unpaid ones: the pane goes to its total.
        {"a full payment of an unpaid one", "FV/7", true,
         [&] {
             u.nacisnij(o, "Zapłata");
             zaplac(nullptr);
         },
         ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        hub->rozrachunki().tylkoNieZaplacone().ustawDana(p.tylkoNiezaplacone);
        hub->rozrachunki().aktualizuj("ALFA", true);
        stanNa(*hub, p.dokument);
        const int platnosci = LiczbaPlatnosci();
        p.akcja();
        u.sprawdzOczekiwane();
        ASSERT_EQ(Okno::otwarte().size(), 1U) << "only the hub is left";
        EXPECT_GT(LiczbaPlatnosci(), platnosci);

        auto swiezy = PlanRozliczeniaKontrahentow::nowy();
        ASSERT_TRUE(swiezy);
        swiezy->rozrachunki().tylkoNieZaplacone().ustawDana(p.tylkoNiezaplacone);
        swiezy->rozrachunki().aktualizuj("ALFA", true);
        EXPECT_EQ(komorki(panel), komorki(swiezy->rozrachunki().przegladarka()));
        swiezy->destroy();
        EXPECT_EQ(biezacyDokument(*hub), p.potem);
        EXPECT_TRUE(panel.maBiezacy());
    }
    hub->rozrachunki().tylkoNieZaplacone().ustawDana(false);
}

// Both lists share the window's height: a larger window gives the pane more rows, and a window
// made small again gives back the first layout.
TEST_P(Hub, PanelIdzieZaRozmiaremOkna)
{
    DopiszKlienta("ALFA", "Alfa Sp. z o.o.", "Kraków");
    auto hub = PlanRozliczeniaKontrahentow::nowy();
    ASSERT_TRUE(hub);
    auto& o = u.okno(Tytul);
    auto wysokosci = [&] {
        return std::pair{hub->rozrachunki().currentSize().wysokosc, hub->Przegladarka->rozmiar().wysokosc};
    };
    const auto [panel, lista] = wysokosci();
    const QSize bylo = o.impl().dialog->size();
    o.impl().dialog->resize(bylo.width() * 2, bylo.height() * 2);
    QApplication::processEvents();
    const auto [panelDuzy, listaDuza] = wysokosci();
    EXPECT_GT(panelDuzy, panel * 3 / 2) << "the pane grows with the window";
    EXPECT_GT(listaDuza, lista * 3 / 2) << "and so does the list";
    EXPECT_EQ(u.bledyUkladu(o), std::vector<std::string>{});
    o.impl().dialog->resize(bylo);
    QApplication::processEvents();
    EXPECT_EQ(wysokosci(), std::pair(panel, lista));
}

// With no row shown, neither in the contractor list nor in the pane, no button and no key acts
// or opens anything; with the current row hidden, they act on the row shown in its place.
TEST_P(Hub, BezWidocznegoWierszaNicNieOtwiera)
{
    DopiszKlienta("ALFA", "Alfa Sp. z o.o.", "Kraków");
    DopiszKlienta("BETA", "Beta S.A.", "Gdańsk");
    // Overdue and unpaid: each would open a reminder, a note, a payment.
    DopiszWiersz("DZIENNIK", {.numerDok = "FV/1", .brutto = L("100"), .wartoscR = L("100")});
    DopiszWiersz("DZIENNIK", {.nazwaSkr = "BETA", .numerDok = "FV/2", .brutto = L("70"), .wartoscR = L("70")});
    auto hub = PlanRozliczeniaKontrahentow::nowy();
    ASSERT_TRUE(hub);
    auto& o = u.okno(Tytul);
    stanNa(*hub, "FV/1");
    const int platnosci = LiczbaPlatnosci();
    auto nicSieNieOtwiera = [&](const char* jak) {
        SCOPED_TRACE(jak);
        for (const char* p :
             {"Zapłata", "Wezwanie", "Saldo", "Odsetki", "Historia", "Zapłaty", "Dokument", "Wizytówka"}) {
            u.nacisnij(o, p);
            EXPECT_EQ(Okno::otwarte().size(), 1U) << p;
        }
        for (const Klawisz k : {Klawisz::F2, Klawisz::F3, Klawisz::F4, Klawisz::F5, Klawisz::F6, Klawisz::Enter}) {
            u.klawisz(o, k);
            EXPECT_EQ(Okno::otwarte().size(), 1U) << static_cast<int>(k);
        }
        EXPECT_EQ(LiczbaPlatnosci(), platnosci);
        u.sprawdzOczekiwane();
    };

    // No contractor passes: the list and its pane are empty.
    hub->WorkSpace().ustawFiltr(R"((AllTrim(FIELD->NAZWA_SKR)=="NIKT"))");
    hub->Przegladarka->refreshAll();
    EXPECT_EQ(hub->Przegladarka->liczbaWierszy(), 0U);
    EXPECT_EQ(hub->rozrachunki().przegladarka().liczbaWierszy(), 0U);
    nicSieNieOtwiera("no contractor shown");

    // The contractor that was current is hidden: the list stands on the one it shows, and the
    // pane and every action follow that one.
    hub->WorkSpace().ustawFiltr(R"((AllTrim(FIELD->NAZWA_SKR)=="BETA"))");
    hub->Przegladarka->refreshAll();
    ASSERT_EQ(hub->Przegladarka->liczbaWierszy(), 1U);
    EXPECT_EQ(numery(*hub), (std::vector<std::string>{"FV/2", ""}));
    stanNa(*hub, "FV/2");
    u.nacisnij(o, "Zapłata");
    ASSERT_TRUE(u.otwarte("Wprowadzenie nowej zapłaty"));
    EXPECT_EQ(u.odczytaj(u.okno("Wprowadzenie nowej zapłaty"), "Kontrahent"), "BETA");
    u.okno("Wprowadzenie nowej zapłaty").destroy();
    u.nacisnij(o, "Historia");
    ASSERT_TRUE(u.otwarte("Historia rozrachunków"));
    EXPECT_EQ(u.odczytaj(u.okno("Historia rozrachunków"), "Kontrahent"), "BETA");
    u.okno("Historia rozrachunków").destroy();

    // The pane with no document row left (every one paid, "Tylko niezapłacone"): its total row
    // alone, on which nothing is paid or shown.
    hub->WorkSpace().ustawFiltr("");
    hub->Przegladarka->refreshAll();
    hub->rozrachunki().tylkoNieZaplacone().ustawDana(true);
    DopiszPlatnosc({"ALFA", "FV/1", Data::zDnia(2026, 3, 2), Rok(2026)}, L("100"));
    DopiszPlatnosc({"BETA", "FV/2", Data::zDnia(2026, 3, 2), Rok(2026)}, L("70"));
    FunkcjeRozliczenia::aktualizujZaplacono({"ALFA", "FV/1", Data::zDnia(2026, 3, 2), Rok(2026)});
    FunkcjeRozliczenia::aktualizujZaplacono({"BETA", "FV/2", Data::zDnia(2026, 3, 2), Rok(2026)});
    hub->rozrachunki().aktualizuj(hub->rozrachunki().obecnyKontrahent(), true);
    EXPECT_EQ(numery(*hub), (std::vector<std::string>{""}));
    for (const char* p : {"Zapłata", "Dokument"}) {
        u.nacisnij(o, p);
        EXPECT_EQ(Okno::otwarte().size(), 1U) << p;
    }
    u.klawisz(o, Klawisz::F2);
    EXPECT_EQ(Okno::otwarte().size(), 1U);
    hub->rozrachunki().tylkoNieZaplacone().ustawDana(false);
}

NA_MAGAZYNACH(Hub);

}   // namespace
