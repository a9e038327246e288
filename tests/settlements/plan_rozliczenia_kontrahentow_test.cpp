// The contractor settlement hub driven as a user would: the pane following the marked
// contractor, a payment from the pane, the interest dates, the document of a row, and an empty
// register on which no button fails.

#include "settlements/plan_rozliczenia_kontrahentow.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/registers/pola_rejestrow.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"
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
    u.oczekuj('P', "Czy chcesz wprowadzić nową zapłatę?");
    u.nacisnij(zaplata, "OK");
    EXPECT_FALSE(u.otwarte("Wprowadzenie nowej zapłaty"));
    EXPECT_EQ(FunkcjeRozliczenia::zaplaconoZaDokument({"ALFA", "FV/1", Data::zDnia(2026, 3, 2), 2026}), L("30"));
    // The pane was built again: the row shows what is paid now.
    stanNa(*hub, "FV/1");
    EXPECT_EQ(FunkcjeRozliczenia::zaplacono(hub->rozrachunki().WorkSpace()), L("30"));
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
            u.oczekuj('N', "Nie można utworzyć odsetek dla tak zdefiniowanych dat.");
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

NA_MAGAZYNACH(Hub);

}   // namespace
