// Every window that writes a date or an amount the user types, and the filter dialogs that take
// dates: text that is no date, no time or no amount, and a date left empty where a row needs
// one, is refused on OK with a failure that says why, the focus goes back to the field, and
// nothing is written.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "bank/edycja_banku.h"
#include "cash/edycja_kasy.h"
#include "cash/plan_kasy.h"
#include "compensation/edycja_kompensaty.h"
#include "host/registers/edycja_przelewu.h"
#include "host/registers/edycja_wpisu.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"
#include "interest/plan_stawek_odsetki.h"
#include "payments/nowa_zaplata.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/sterownik.h"

namespace {

// Drives real windows through a test driver from one table of cases, each pairing a window with a
// field, a text to type and the failure message expected. A fixture fixes today's date and stores
// the contractor, document and bank account before the table is run. For each case the loop counts
// rows, opens the window, types the bad text, moves the focus elsewhere and presses the save
// button. It then compares the row count, the open window and the focus. Cases share one driver
// and one store, so each round ends by closing what it opened.
std::int64_t wierszy(const char* tabela)
{
    // A filter dialog has no table, so its count is 0 before and after and the comparison holds
    // without opening anything.
    if (!*tabela)
        return 0;
    auto t = OtworzZbior(tabela);
    t.ustawPorzadek(0);
    return t.policz();
}

class WpisaneDatyIKwoty : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        // A skip in the base SetUp ends only that function, so it has to be asked about here
        // before any row is written.
        if (IsSkipped())
            return;
        // The fixed day puts the current year at 2026, the year quoted in the message for a cash
        // document without a date.
        UstawDzisiaj(Data::zDnia(2026, 5, 4));
        DopiszKlienta("ALFA", "Alfa Sp. z o.o.", "Kraków");
        DopiszWiersz("DZIENNIK", {.numerDok = "FV/1", .brutto = L("100"), .wartoscR = L("100")});
        auto k = OtworzZbior("KONTAB");
        k.RecAppend();
        k.ustaw(NAZWA, std::string("Bieżący"));
        k.ustaw(BANK, std::string("Bank"));
        k.ustaw(KONTO, std::string("11 2222"));
        k.RecUnlock();
    }
    void TearDown() override
    {
        // Runs after a skipped or failed test too, as gtest calls TearDown in each case.
        u.sprawdzOczekiwane();
        UstawDzisiaj(std::nullopt);
        NaMagazynach::TearDown();
    }
    SterownikTestowy u;
};

TEST_P(WpisaneDatyIKwoty, TekstKtoryNieJestWartosciaPolaJestOdrzucany)
{
    struct Okno_ {
        const char* tytul;
        std::function<void(SterownikTestowy&)> otworz;
        const char* ok;       // the button that saves
        const char* tabela;   // what must not grow; "" for a dialog that writes nothing
        // Other fields, where the focus is when OK is pressed: the first that is not the one tried.
        std::vector<const char*> inne;
    };
    // ALFA and FV/1 are the contractor and document stored by SetUp; the names must match.
    const Okno_ zaplata{"Wprowadzenie nowej zapłaty",
                        [](SterownikTestowy&) { NowaZaplata::nowy("ALFA", "FV/1", Data::zDnia(2026, 3, 2)); },
                        "OK",
                        "ZAPLATK",
                        {"Uwagi"}};
    const Okno_ kasa{"Wprowadzanie nowego dokumentu kasowego",
                     [](SterownikTestowy&) { EdycjaKasy::nowy("Wprowadzanie nowego dokumentu kasowego"); },
                     "OK",
                     "KASA",
                     {"Opis"}};
    const Okno_ bank{"Wprowadzanie nowej operacji",
                     [](SterownikTestowy&) { EdycjaBanku::nowy("Wprowadzanie nowej operacji"); },
                     "OK",
                     "BANK",
                     {"Opis"}};
    // The rate window is reached from its list, so two windows are open during the case. Both its
    // fields are tried, hence two entries for the focus: with "Stawka" under test the focus goes
    // to the date field, with the date under test to "Stawka".
    const Okno_ stawka{"Nowa stawka",
                       [](SterownikTestowy& u) {
                           PlanStawekOdsetki::nowy(nullptr);
                           u.nacisnij(u.okno("Stawki odsetkowe"), "Nowy");
                       },
                       "OK",
                       "STODST",
                       {"Stawka", "Data od kiedy obowiązuje stawka"}};
    const Okno_ przelew{"Wprowadzanie nowego przelewu",
                        [](SterownikTestowy&) { EdycjaPrzelewu::nowy("Wprowadzanie nowego przelewu"); },
                        "OK",
                        "PRZELEWY",
                        {"Tytułem"}};
    const Okno_ wpis{"Wpis do księgi",
                     [](SterownikTestowy&) { EdycjaWpisu::nowy("Wpis do księgi"); },
                     "OK",
                     "WPISY",
                     {"Opis zdarzenia"}};
    const Okno_ kompensata{"Wprowadzanie nowej kompensaty",
                           [](SterownikTestowy&) { EdycjaKompensaty::nowy(); },
                           "Rozlicz",
                           "KOMPENS",
                           {"Numer"}};
    const Okno_ filtrKasy{"Wybierz filtr",
                          [](SterownikTestowy& u) {
                              PlanKasy::nowy(nullptr);
                              u.nacisnij(u.okno("Kasa"), "Filtr");
                          },
                          "OK",
                          "",
                          {"Do"}};

    struct Przypadek {
        const Okno_* okno;
        const char* pole;
        const char* wpisane;
        const char* komunikat;
    };
    // Both messages quote the typed text, so a change to the text in the table below needs the
    // same change here.
    const char* const ZlaData = "Niepoprawna data \"99-99-2026\"";
    const char* const ZlaKwota = "\"12,3,4abc\" nie jest liczbą";
    // An empty date does not give one common message: payment and bank name the field, cash
    // answers with its accounting-year rule, and the compensation has a sentence of its own.
    const Przypadek przypadki[] = {
        {&zaplata, "Data zapłaty", "99-99-2026", ZlaData},
        {&zaplata, "Data zapłaty", "", "Pole \"Data zapłaty\" musi być wypełnione."},
        {&zaplata, "Kwota zapłaty", "12,3,4abc", ZlaKwota},
        {&kasa, "Data", "99-99-2026", ZlaData},
        {&kasa, "Data", "", "Dokument może zostać wystawiony jedynie w obecnym roku księgowym 2026"},
        {&kasa, "Godzina", "25:61", "Niepoprawna godzina \"25:61\""},
        {&kasa, "Kwota", "12,3,4abc", ZlaKwota},
        {&bank, "Data", "99-99-2026", ZlaData},
        {&bank, "Data", "", "Pole \"Data\" musi być wypełnione."},
        {&bank, "Kwota", "12,3,4abc", ZlaKwota},
        {&stawka, "Data od kiedy obowiązuje stawka", "99-99-2026", ZlaData},
        {&stawka, "Stawka", "12,3,4abc", ZlaKwota},
        {&przelew, "Data wykonania", "99-99-2026", ZlaData},
        {&przelew, "Kwota", "12,3,4abc", ZlaKwota},
        {&wpis, "Data zdarzenia", "99-99-2026", ZlaData},
        {&kompensata, "Data dokumentu", "99-99-2026", ZlaData},
        {&kompensata, "Data dokumentu", "", "Proszę podać datę dokumentu kompensaty."},
        {&filtrKasy, "Od", "99-99-2026", ZlaData},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.okno->tytul) + ": " + p.pole + " \"" + p.wpisane + "\"");
        // Counted before the window opens, so a row written by the opening itself would also show.
        const std::int64_t przed = wierszy(p.okno->tabela);
        p.okno->otworz(u);
        auto& o = u.okno(p.okno->tytul);
        u.wpisz(o, p.pole, p.wpisane);
        // The std::string makes this a comparison of text, not of pointers. The second entry is
        // read only when the first is the field under test, so a window with one entry must not
        // list a field that is tried.
        const std::string inne = p.okno->inne[0] != std::string(p.pole) ? p.okno->inne[0] : p.okno->inne[1];
        // Typing back the value just read moves the focus away and leaves the content alone;
        // without it, finding the focus on the tried field later would prove nothing.
        u.wpisz(o, inne, u.odczytaj(o, inne));
        // Announced before the press, because the message appears while the press is being
        // handled.
        u.oczekuj(RodzajDialogu::Niepowodzenie, p.komunikat);
        u.nacisnij(o, p.okno->ok);
        u.sprawdzOczekiwane();
        EXPECT_EQ(wierszy(p.okno->tabela), przed);
        // The focus is asked about only while the window is open, since `o` refers to that window.
        // The failure is not fatal, so the cleanup below still runs.
        if (!u.otwarte(p.okno->tytul))
            ADD_FAILURE() << "the window closed";
        else
            EXPECT_TRUE(u.maFokus(o, p.pole));
        // Closes the lists behind the dialogs as well; a window left open could be found by its
        // title in the next case, as several cases share one.
        for (auto& otwarte : Okno::otwarte())
            otwarte->destroy();
    }
}

NA_MAGAZYNACH(WpisaneDatyIKwoty);

}   // namespace
