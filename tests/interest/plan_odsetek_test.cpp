// The interest overview: opening stores the interest of the year's receivables, the pane shows
// the current document's stored periods (also right after "Nalicz"), the date dialog refuses
// what it must, the alert colour, and the note opened for a row.

#include "interest/plan_odsetek.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "interest/kolory_pism.h"
#include "interest/odsetki.h"
#include "interest/pisma_testowe.h"
#include "interest/przegladarka_odsetek.h"
#include "support/dokumenty.h"
#include "support/sterownik.h"

namespace {

Data D(int m, int d, int r = 2026)
{
    return Data::zDnia(r, m, d);
}

int Zapisanych(const std::string& numer)
{
    return static_cast<int>(XQL("FROM ODSETKI WHERE ROK={1} AND NUMER_DOK={2}", {2026, numer}).policz());
}

class PrzegladOdsetek : public PismaOdsetkowe {
protected:
    void SetUp() override
    {
        PismaOdsetkowe::SetUp();
        if (IsSkipped())
            return;
        // Today is 29 December 2026. FV/1 spans the rate change; FV/2 is paid in full, late;
        // FV/3 is due today, FV/4 yesterday; FZ/1 is a payable.
        DopiszWiersz("DZIENNIK", {.numerDok = "FV/1", .brutto = L("1000"), .wartoscR = L("1000")});
        DopiszWiersz(
            "DZIENNIK",
            {.numerDok = "FV/2", .data = D(6, 1), .brutto = L("500"), .wartoscZ = L("500"), .terminP = D(6, 15)});
        DopiszPlatnosc({"ALFA", "FV/2", D(6, 1), BiezacyRokKsiegowy()}, L("500"), D(6, 30));
        DopiszWiersz("DZIENNIK", {.numerDok = "FV/3", .data = D(12, 15), .brutto = L("50"), .terminP = D(12, 29)});
        DopiszWiersz("DZIENNIK", {.numerDok = "FV/4", .data = D(12, 14), .brutto = L("60"), .terminP = D(12, 28)});
        DopiszWiersz("DZIENNIK", {.numerDok = "FZ/1", .rozlTyp = 2, .brutto = L("90")});
    }

    // The overview's row of a document, made current.
    static std::size_t wybierz(Plan& plan, const std::string& numer)
    {
        auto& lista = *plan.Przegladarka;
        for (std::size_t i = 0; i < lista.liczbaWierszy(); ++i) {
            lista.ustawWiersz(i);
            if (PrzytnijPrawo(plan.WorkSpace()[NUMER_DOK]) == numer)
                return i;
        }
        ADD_FAILURE() << "no row " << numer;
        return 0;
    }
    SterownikTestowy u;
};

TEST_P(PrzegladOdsetek, OtwarcieZapisujeOdsetkiAPanelPokazujeOkresyBiezacegoDokumentu)
{
    auto plan = PlanOdsetek::nowy(nullptr);
    ASSERT_TRUE(plan);
    auto& okno = u.okno("Odsetki");
    EXPECT_EQ(plan->Przegladarka->liczbaWierszy(), 4U) << "the receivables";
    EXPECT_EQ(Zapisanych("FV/1"), 2);
    EXPECT_EQ(Zapisanych("FV/2"), 1) << "a settled receivable is recalculated too";
    EXPECT_EQ(Zapisanych("FV/3"), 0);
    EXPECT_EQ(Zapisanych("FV/4"), 1);
    EXPECT_EQ(Zapisanych("FZ/1"), 0);

    // Alert: underpaid and due before today; FV/3 is due today, FV/2 is paid.
    auto& lista = *plan->Przegladarka;
    for (const auto& [numer, alarm] : {std::pair{"FV/4", true}, {"FV/3", false}, {"FV/2", false}, {"FV/1", true}}) {
        SCOPED_TRACE(numer);
        wybierz(*plan, numer);
        EXPECT_EQ(lista.ColorBlock(plan->WorkSpace()).tlo == KolorAlarmu.tlo, alarm);
    }

    // The pane follows the current row: FV/1's two periods and the total over their span.
    wybierz(*plan, "FV/1");
    const auto& w = plan->okresy().wiersze();
    ASSERT_EQ(w.size(), 3U);
    EXPECT_EQ(w[0].od, "17-03-2026");
    EXPECT_EQ(w[0].dni, "15");
    EXPECT_EQ(w[2].kwota, "R A Z E M");
    EXPECT_EQ(w[2].od, "17-03-2026");
    EXPECT_EQ(w[2].do_, "29-12-2026");
    EXPECT_EQ(w[2].odsetki, w[0].odsetki + w[1].odsetki);
    EXPECT_EQ(plan->okresy().przegladarka().tekstKomorki(2, 0), "") << "the total row has no number";
    wybierz(*plan, "FV/3");
    ASSERT_EQ(plan->okresy().wiersze().size(), 1U) << "nothing stored: the empty row";
    if (const char* k = std::getenv("ROZ_ZRZUTY"))
        u.zrzut(okno, std::string(k) + "/odsetki.png");
}

TEST_P(PrzegladOdsetek, NaliczZawezaListeIPanelPokazujeNoweOkresy)
{
    auto plan = PlanOdsetek::nowy(nullptr);
    auto& okno = u.okno("Odsetki");
    wybierz(*plan, "FV/1");
    const auto przed = plan->okresy().wiersze().back().odsetki;

    u.nacisnij(okno, "Nalicz");
    auto& dialog = u.okno("Naliczanie odsetek");
    EXPECT_EQ(u.odczytaj(dialog, "Od dnia"), "01-01-2026");
    EXPECT_EQ(u.odczytaj(dialog, "Na dzień"), "29-12-2026");
    if (const char* k = std::getenv("ROZ_ZRZUTY"))
        u.zrzut(dialog, std::string(k) + "/naliczanie-odsetek.png");
    u.wpisz(dialog, "Od dnia", "01-03-2026");
    u.wpisz(dialog, "Na dzień", "10-04-2026");
    u.nacisnij(dialog, "OK");
    EXPECT_FALSE(u.otwarte("Naliczanie odsetek"));

    // Only FV/1 is dated in that period; its periods are now those up to 10 April, in the pane
    // at once, although the current document did not change.
    EXPECT_EQ(plan->Przegladarka->liczbaWierszy(), 1U);
    EXPECT_EQ(PrzytnijPrawo(plan->WorkSpace()[NUMER_DOK]), "FV/1");
    const auto& w = plan->okresy().wiersze();
    ASSERT_EQ(w.size(), 3U);
    EXPECT_EQ(w[2].do_, "10-04-2026");
    EXPECT_LT(w[2].odsetki, przed);
    EXPECT_EQ(Zapisanych("FV/4"), 1) << "documents outside the period are left as stored";

    // The next dialog proposes the window's own dates again.
    u.klawisz(okno, Klawisz::F4);
    auto& znowu = u.okno("Naliczanie odsetek");
    EXPECT_EQ(u.odczytaj(znowu, "Od dnia"), "01-01-2026");
    u.nacisnij(znowu, "Anuluj");
    EXPECT_EQ(plan->Przegladarka->liczbaWierszy(), 1U);
}

TEST_P(PrzegladOdsetek, DialogOdmawiaDatSpozaRoku)
{
    struct Przypadek {
        Data od, do_;
        bool przyjete;
    };
    const Przypadek przypadki[] = {
        {D(3, 1), D(3, 1), false},   {D(3, 1), D(2, 28), false}, {D(3, 1), D(12, 29), true},
        {D(3, 1), D(12, 30), false}, {D(1, 1), D(3, 1), true},   {D(12, 31, 2025), D(3, 1), false},
        {Data(), D(3, 1), false},    {D(3, 1), Data(), false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.od.tekst() + " " + p.do_.tekst());
        EXPECT_EQ(!BladDatNaliczenia(p.od, p.do_, D(12, 29), 2026), p.przyjete);
    }
    // In the dialog a refusal is said and the dialog stays with the dates as typed.
    auto plan = PlanOdsetek::nowy(nullptr);
    plan->rozpocznij(plan->dataOd(), plan->dataDo());
    auto& dialog = u.okno("Naliczanie odsetek");
    u.wpisz(dialog, "Od dnia", "31-12-2025");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie można utworzyć odsetek dla tak zdefiniowanych dat.");
    u.nacisnij(dialog, "OK");
    u.sprawdzOczekiwane();
    EXPECT_EQ(u.odczytaj(dialog, "Od dnia"), "31-12-2025");
}

TEST_P(PrzegladOdsetek, NotaWierszaPodRokiemDziennika)
{
    // The accounting year 2025, whose journal holds a document dated in 2026: the note finds it
    // in the journal that holds it, not under the year of its date.
    Magazyn::biezacy().dodajRok(2025);
    DopiszWiersz("DZIENNIK",
                 {.numerDok = "FV/0", .data = D(1, 5), .brutto = L("80"), .terminP = D(1, 19), .rok = 2025});
    Magazyn::biezacy().ustawRokKsiegowy(2025);
    auto plan = PlanOdsetek::nowy(nullptr);
    auto& okno = u.okno("Odsetki");
    ASSERT_EQ(plan->Przegladarka->liczbaWierszy(), 1U);
    wybierz(*plan, "FV/0");
    u.nacisnij(okno, "Odsetki");
    auto& nota = u.okno("Nota odsetkowa");
    EXPECT_EQ(u.komorka(nota, 0, 1), "FV/0");
    u.nacisnij(nota, "OK");
    // The preview of the current document.
    u.klawisz(okno, Klawisz::F3);
    auto& podglad = u.okno("Podgląd wprowadzanego dokumentu");
    EXPECT_EQ(u.odczytaj(podglad, "Numer dokumentu"), "FV/0");
    if (const char* k = std::getenv("ROZ_ZRZUTY"))
        u.zrzut(podglad, std::string(k) + "/podglad-dokumentu.png");
}

TEST_P(PrzegladOdsetek, PostepIdzieRazNaDokumentListy)
{
    int krokow = 0;
    Odsetki::naliczIZapisz(Rok(2026), {{"ALFA", "FV/1", D(3, 2), Rok(2026)}, {"ALFA", "FV/1", D(3, 2), Rok(2026)}},
                           D(4, 10), [&] { ++krokow; });
    EXPECT_EQ(krokow, 2);
    EXPECT_EQ(Zapisanych("FV/1"), 2);
}

NA_MAGAZYNACH(PrzegladOdsetek);

}   // namespace
