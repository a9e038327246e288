// Every printout of the module, made from its window as a user makes it, on the sample firm and
// on the same firm with the longest values its fields allow: each is read as paper by the test
// support (every value whole in its column, nothing running into its neighbour, every page
// numbered with the count of pages, no filter expression), and a list with a filter is printed
// again under one. Then what the paper says of its filter and its totals.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "bank/plan_banku.h"
#include "bank/plan_kont_bankowych.h"
#include "cash/plan_kasy.h"
#include "compensation/edycja_kompensaty.h"
#include "compensation/zestawienie_kompensat.h"
#include "host/print/wydruk.h"
#include "host/registers/pola_rejestrow.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/aplikacja.h"
#include "host/windows/klawisze_okna.h"
#include "host/windows/plan.h"
#include "host/windows/przegladarka.h"
#include "host/windows/qt_impl.h"
#include "interest/odsetki.h"
#include "interest/plan_stawek_odsetki.h"
#include "interest/wezwanie.h"
#include "payment_lists/historia_rozliczenia.h"
#include "payment_lists/zestawienie_zaplat.h"
#include "payment_lists/zestawienie_zaplat_dla_dokumentow.h"
#include "payment_lists/zestawienie_zaplat_klienta.h"
#include "settlements/potwierdzenie_salda.h"
#include "settlements/terminarz_naleznosci.h"
#include "settlements/terminarz_zobowiazan.h"
#include "settlements/zestawienie_naleznosci.h"
#include "settlements/zestawienie_rozrachunkow.h"
#include "settlements/zestawienie_zobowiazan.h"
#include "support/magazyny.h"
#include "support/sterownik.h"
#include "support/wydruki.h"
#include "system/firma_najdluzszych_wartosci.h"
#include "system/firma_przykladowa_w_magazynie.h"

namespace {

namespace fs = std::filesystem;

const char* const Salon = "SALON KREDENSIK";

// A printout of the module: the window it is made from, opened for a contractor, and the button
// that prints; whether the window has a filter, which is then applied and the list printed again.
struct Druk {
    const char* nazwa;
    std::function<std::shared_ptr<Okno>(const std::string& kontrahent)> otworz;
    const char* przycisk = "Drukuj";
    bool filtr = false;
};

template <class T>
std::shared_ptr<Okno> zwykle(const std::string& /*kontrahent*/)
{
    return T::nowy(nullptr);
}

const std::vector<Druk>& Druki()
{
    static const std::vector<Druk> d = {
        {"raport-kasowy", zwykle<PlanKasy>, "Drukuj", true},
        {"dokument-kasowy", zwykle<PlanKasy>, "Drukuj dok."},
        {"rejestr-bankowy", zwykle<PlanBanku>, "Drukuj", true},
        {"konta-bankowe", zwykle<PlanKontBankowych>},
        {"stawki-odsetkowe", zwykle<PlanStawekOdsetki>},
        {"dokumenty-z-zaplatami", zwykle<ZestawienieZaplatDlaDokumentow>, "Drukuj", true},
        {"wszystkie-zaplaty", zwykle<ZestawienieZaplat>, "Drukuj", true},
        {"historia-rozrachunkow", [](const std::string& k) { return HistoriaRozliczenia::nowy(k); }, "Drukuj", true},
        {"zestawienie-zaplat-kontrahenta", [](const std::string& k) { return ZestawienieZaplatKlienta::nowy(k); },
         "Drukuj", true},
        {"nota-odsetkowa", [](const std::string& k) { return Odsetki::nowy(k); }},
        {"wezwanie-do-zaplaty", [](const std::string& k) { return Wezwanie::nowy(k); }},
        {"terminarz-naleznosci", zwykle<TerminarzNaleznosci>, "Drukuj", true},
        {"terminarz-zobowiazan", zwykle<TerminarzZobowiazan>, "Drukuj", true},
        {"zestawienie-naleznosci", zwykle<ZestawienieNaleznosci>, "Drukuj", true},
        {"zestawienie-zobowiazan", zwykle<ZestawienieZobowiazan>, "Drukuj", true},
        {"zestawienie-rozrachunkow",
         [](const std::string& /*k*/) {
             auto o = ZestawienieRozrachunkow::nowy();
             for (auto& p : Okno::otwarte())
                 if (p->title() == "Wybierz parametry zestawienia")
                     for (auto* b : p->impl().dialog->findChildren<QPushButton*>())
                         if (BezLitery(b->text()).startsWith("Utwórz"))
                             b->click();
             return o;
         },
         "Drukuj", true},
        {"potwierdzenie-salda",
         [](const std::string& k) {
             auto o = PotwierdzenieSalda::nowy();
             o->oKontrahent->ustawDana(k);
             return o;
         }},
        {"kompensata", [](const std::string& /*k*/) { return EdycjaKompensaty::nowy(1); }},
        {"rejestr-kompensat", [](const std::string& /*k*/) { return ZestawienieKompensat::otworz(nullptr); }},
    };
    return d;
}

class Wydruki : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        UstawDzisiaj(Data::zDnia(2026, 12, 29));
        katalog_ = NowyKatalog();
        UstawPodgladDoKatalogu(katalog_.string());
        Aplikacja::zapewnij();
    }
    void TearDown() override
    {
        for (auto& o : Okno::otwarte())
            o->destroy();
        QApplication::processEvents();
        UstawPodgladDoKatalogu("");
        UstawDzisiaj(std::nullopt);
        NaMagazynach::TearDown();
    }

    // Presses the button and gives the printout it made, kept under ROZ_ZRZUTY as `nazwa`.pdf;
    // the copies of a cash document are asked for first.
    const Wydruk* drukuj(const std::string& nazwa, Okno& okno, const std::string& przycisk)
    {
        const std::string przed = OstatniPodglad();
        // Only a cash document asks for its copies: a watch set for another printout would wait on
        // and meet the next one's dialog.
        if (przycisk == "Drukuj dok.")
            u.gdyOtworzy("Drukowanie", [this](Okno& d) { u.nacisnij(d, "OK"); });
        u.nacisnij(okno, przycisk);
        QApplication::processEvents();
        const std::string pdf = OstatniPodglad();
        if (pdf == przed) {
            ADD_FAILURE() << nazwa << ": nic nie wydrukowano";
            return nullptr;
        }
        if (const char* z = std::getenv("ROZ_ZRZUTY"))
            fs::copy_file(pdf, fs::path(z) / (nazwa + ".pdf"), fs::copy_options::overwrite_existing);
        return &OstatniWydruk();
    }

    // The window's filter dialog with its first condition ticked, as it stands.
    void filtruj(Okno& okno)
    {
        u.klawisz(okno, Klawisz::F6);
        auto& f = u.okno("Wybierz filtr");
        auto* pierwszy = f.impl().dialog->findChild<QCheckBox*>();
        ASSERT_NE(pierwszy, nullptr);
        pierwszy->setChecked(true);
        u.nacisnij(f, "OK");
    }

    // Every printout, and each list again under a filter.
    void drukujWszystko(const std::string& kontrahent, const std::string& przyrostek)
    {
        for (const auto& d : Druki()) {
            SCOPED_TRACE(d.nazwa);
            auto o = d.otworz(kontrahent);
            ASSERT_TRUE(o) << d.nazwa;
            Okno& okno = u.okno(o->title());
            const std::string nazwa = d.nazwa;
            const Wydruk* w = drukuj(nazwa + przyrostek, okno, d.przycisk);
            if (w && w->formularze.empty()) {
                EXPECT_FALSE(w->wiersze().empty()) << nazwa << ": the sample firm has rows for it";
            }
            if (d.filtr) {
                filtruj(okno);
                const Wydruk* f = drukuj(nazwa + "-filtr" + przyrostek, u.okno(o->title()), d.przycisk);
                if (f) {
                    EXPECT_FALSE(f->filtr.empty()) << nazwa << ": the filter in force is printed";
                }
            }
            if (!o->zamkniete())
                o->destroy();
            QApplication::processEvents();
        }
    }

    fs::path katalog_;
    SterownikTestowy u;
};

TEST_P(Wydruki, KazdyWydrukFirmyPrzykladowej)
{
    ZapiszFirmePrzykladowa(Dzisiaj());
    drukujWszystko(Salon, "");
}

TEST_P(Wydruki, KazdyWydrukNajdluzszychWartosci)
{
    ZapiszFirmeNajdluzszychWartosci(Dzisiaj());
    drukujWszystko(KontrahentNajdluzszy(Salon), "-najdluzsze");
}

// The totals of a printout: its total rows, by the text of the currency column.
std::map<std::string, std::vector<std::string>> sumyWalut(const Wydruk& w, std::size_t waluta)
{
    std::map<std::string, std::vector<std::string>> sumy;
    for (const auto& r : w.wiersze())
        if (r.suma)
            sumy[r.komorki.at(waluta)] = r.komorki;
    return sumy;
}

// The all-payments list and the statement of settlements use the plan window's own print: it
// says their filter in the words of the filter dialog, and totals every amount column in each
// currency apart, equal to the sums of the rows the list shows.
TEST_P(Wydruki, FiltrSlowamiISumyKazdejWaluty)
{
    ZapiszFirmePrzykladowa(Dzisiaj());
    struct Przypadek {
        std::function<std::shared_ptr<Plan>()> otworz;
        std::string filtr;
        std::vector<std::size_t> kwoty;
        std::size_t waluta;
    };
    const Data od = Data::zDnia(2025, 3, 1);
    const Przypadek przypadki[] = {
        {[od] {
             auto z = ZestawienieZaplat::nowy();
             z->aktualizujFiltr(std::vector<bool>{true, false, false, false, true, false},
                                std::vector<Wartosc>{Wartosc(Salon), Wartosc(Data()), Wartosc(Data()), Wartosc(""),
                                                     Wartosc(od), Wartosc(Data())});
             return z;
         },
         "Kontrahent: SALON KREDENSIK; Data zapłaty od 01-03-2025",
         {4},
         5},
        {[] {
             auto z = ZestawienieRozrachunkow::nowy();
             for (auto& o : Okno::otwarte())
                 if (o->title() == "Wybierz parametry zestawienia")
                     o->destroy();
             z->przygotuj(std::nullopt, std::nullopt);
             z->aktualizujFiltr(std::vector<bool>{true, false, false, false},
                                std::vector<Wartosc>(4, Wartosc(Liczba(100))));
             return z;
         },
         "Należności do zapłaty od 100,00 zł",
         {2, 3, 4, 5, 6, 7},
         1},
    };
    for (const auto& p : przypadki) {
        auto plan = p.otworz();
        Okno& okno = u.okno(plan->title());
        SCOPED_TRACE(plan->title());
        const Wydruk* w = drukuj("filtr-i-sumy", okno, "Drukuj");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->filtr, p.filtr);

        auto& lista = *plan->Przegladarka;
        ASSERT_GT(lista.liczbaWierszy(), 0U);
        std::map<std::string, std::vector<Liczba>> oczekiwane;
        for (std::size_t r = 0; r < lista.liczbaWierszy(); ++r) {
            std::string waluta = Przytnij(lista.tekstKomorki(r, p.waluta));
            auto& s = oczekiwane[waluta.empty() ? "PLN" : waluta];
            s.resize(p.kwoty.size());
            for (std::size_t i = 0; i < p.kwoty.size(); ++i)
                s[i] += lista.wartoscKomorki(r, p.kwoty[i]).liczba();
        }
        const auto sumy = sumyWalut(*w, p.waluta);
        EXPECT_EQ(sumy.size(), oczekiwane.size());
        for (const auto& [waluta, kwoty] : oczekiwane) {
            SCOPED_TRACE(waluta);
            ASSERT_TRUE(sumy.contains(waluta));
            EXPECT_EQ(sumy.at(waluta).front(), "Razem");
            for (std::size_t i = 0; i < p.kwoty.size(); ++i)
                EXPECT_EQ(sumy.at(waluta).at(p.kwoty[i]), kwoty[i].polski(2));
        }
        plan->destroy();
    }
}

INSTANTIATE_TEST_SUITE_P(, Wydruki, testing::Values(RodzajTestu::SQLite), NazwaRodzaju);

}   // namespace
