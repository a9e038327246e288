// The interest-rate list and its editor, driven as a user would.

#include "interest/plan_stawek_odsetki.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/print/wydruk.h"
#include "host/tables/pola.h"
#include "support/magazyny.h"
#include "support/pomocnik.h"
#include "support/sterownik.h"

namespace {

// GoogleTest builds a new fixture object for each test, so the driver and its queue of expected
// dialogs start afresh and no expectation carries over from one test to the next.
class StawkiOdsetkowe : public NaMagazynach {
protected:
    SterownikTestowy u;
};

// Walks one list through its whole life, alternating keys with buttons so both routes are covered:
// F2 on the list opens the same editor as "Nowy", F2 in the editor saves as "OK" does, and F8
// deletes as "Usuń" does.
TEST_P(StawkiOdsetkowe, NowaPoprawkaWydrukIUsuniecie)
{
    auto plan = PlanStawekOdsetki::nowy(nullptr);
    ASSERT_TRUE(plan);
    auto& lista = u.okno("Stawki odsetkowe");

    u.nacisnij(lista, "Nowy");
    auto& nowa = u.okno("Nowa stawka");
    u.wpisz(nowa, "Data od kiedy obowiązuje stawka", "01-01-2020");
    u.wpisz(nowa, "Stawka", "11,25");
    u.klawisz(nowa, Klawisz::F2);
    EXPECT_FALSE(u.otwarte("Nowa stawka"));
    ASSERT_EQ(u.lista(lista).liczbaWierszy(), 1U);
    EXPECT_EQ(u.komorka(lista, 0, 0), "01-01-2020");
    EXPECT_EQ(u.komorka(lista, 0, 1), "11,25");

    // A day has one rate: a second one for it is refused, the editor stays on the date; another
    // day is taken.
    u.klawisz(lista, Klawisz::F2);
    auto& druga = u.okno("Nowa stawka");
    u.wpisz(druga, "Data od kiedy obowiązuje stawka", "01-01-2020");
    u.wpisz(druga, "Stawka", "7");
    // An expected dialog has to be registered before the press that raises it, here the "OK"
    // below.
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Stawka od dnia 01-01-2020 jest już wprowadzona.");
    u.nacisnij(druga, "OK");
    EXPECT_TRUE(u.otwarte("Nowa stawka"));
    EXPECT_EQ(u.lista(lista).liczbaWierszy(), 1U);
    // The refusal left this editor open, so the same window is corrected and saved, with the rate
    // 7 still in its field.
    u.wpisz(druga, "Data od kiedy obowiązuje stawka", "01-07-2020");
    u.nacisnij(druga, "OK");
    EXPECT_EQ(u.lista(lista).liczbaWierszy(), 2U);

    // Edit, and a cancel without changes asks nothing; a rate saved again on its own day is no
    // second rate of that day.
    u.wybierzWiersz(lista, 1);
    u.klawisz(lista, Klawisz::F4);
    auto& edycja = u.okno("Edycja stawki");
    // The rate was typed as "7" and reads back with two decimals; likewise "7,5" below shows in
    // the list as "7,50".
    EXPECT_EQ(u.odczytaj(edycja, "Stawka"), "7,00");
    u.klawisz(edycja, Klawisz::Esc);
    EXPECT_FALSE(u.otwarte("Edycja stawki"));
    u.klawisz(lista, Klawisz::F4);
    auto& poprawa = u.okno("Edycja stawki");
    u.wpisz(poprawa, "Stawka", "7,5");
    u.nacisnij(poprawa, "OK");
    EXPECT_FALSE(u.otwarte("Edycja stawki"));
    EXPECT_EQ(u.komorka(lista, 1, 1), "7,50");

    // The preview goes to a new directory, removed at the end of the test, so printing leaves no
    // file behind.
    const auto katalog = NowyKatalog();
    UstawPodgladDoKatalogu(katalog.string());
    u.nacisnij(lista, "Drukuj");
    EXPECT_TRUE(std::filesystem::exists(OstatniPodglad()));
    UstawPodgladDoKatalogu("");

    u.wybierzWiersz(lista, 0);
    // The last argument is the answer given to the question: false leaves both rows, true further
    // down removes one. The expected text may be just a part of the message, as the shorter one
    // below shows.
    u.oczekuj(RodzajDialogu::Pytanie, "Czy jesteś pewien, że chcesz usunąć wybraną stawkę z dnia 01-01-2020?", false);
    u.klawisz(lista, Klawisz::F8);
    EXPECT_EQ(u.lista(lista).liczbaWierszy(), 2U);
    u.oczekuj(RodzajDialogu::Pytanie, "z dnia 01-01-2020?", true);
    u.nacisnij(lista, "Usuń");
    EXPECT_EQ(u.lista(lista).liczbaWierszy(), 1U);
    u.sprawdzOczekiwane();
    std::filesystem::remove_all(katalog);
}

// A new rate left as it opened (the date field shows today) is closed by Esc without a question,
// from whichever field; one typed in is asked about, the date field included.
TEST_P(StawkiOdsetkowe, EscZamykaNietknietaStawkeAPytaOWpisana)
{
    auto plan = PlanStawekOdsetki::nowy(nullptr);
    auto& lista = u.okno("Stawki odsetkowe");
    u.nacisnij(lista, "Nowy");
    auto& nowa = u.okno("Nowa stawka");
    u.klawisz(nowa, Klawisz::Esc);
    EXPECT_FALSE(u.otwarte("Nowa stawka"));

    u.nacisnij(lista, "Nowy");
    auto& druga = u.okno("Nowa stawka");
    u.wpisz(druga, "Data od kiedy obowiązuje stawka", "01-03-2021");
    // The focus stays in the date field, where the date was typed.
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz zrezygnować z wprowadzonych zmian?", false);
    // Answering no keeps the editor open, so the second Esc acts on the same window and has to ask
    // again.
    u.klawisz(druga, Klawisz::Esc);
    EXPECT_TRUE(u.otwarte("Nowa stawka"));
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz zrezygnować z wprowadzonych zmian?", true);
    u.klawisz(druga, Klawisz::Esc);
    EXPECT_FALSE(u.otwarte("Nowa stawka"));
    EXPECT_EQ(u.lista(lista).liczbaWierszy(), 0U);
    u.sprawdzOczekiwane();
}

TEST_P(StawkiOdsetkowe, PoleOdmawiaBlednychWartosciIPytaPrzedPorzuceniemZmian)
{
    auto plan = PlanStawekOdsetki::nowy(nullptr);
    auto& lista = u.okno("Stawki odsetkowe");
    u.nacisnij(lista, "Nowy");
    auto& nowa = u.okno("Nowa stawka");
    // One wrong entry: the field's label, the text typed into it and a part of the message that
    // must refuse it.
    struct Przypadek {
        const char* etykieta;
        const char* tekst;
        const char* komunikat;
    };
    for (const auto& p : {Przypadek{"Data od kiedy obowiązuje stawka", "31-02-2021", "Niepoprawna data"},
                          Przypadek{"Stawka", "abc", "nie jest liczbą"}, Przypadek{"Stawka", "12345", "za duża"},
                          Przypadek{"Stawka", "-3", "ujemnych"}}) {
        // Both fields are first set to good values, so the message can come only from the entry
        // under test. Without this the date 31-02-2021 of the first case would still stand when
        // "abc" is tried as the rate.
        u.wpisz(nowa, "Data od kiedy obowiązuje stawka", "01-03-2021");
        u.wpisz(nowa, "Stawka", "5");
        u.wpisz(nowa, p.etykieta, p.tekst);
        u.oczekuj(RodzajDialogu::Niepowodzenie, p.komunikat);
        u.klawisz(nowa, Klawisz::F2);
        EXPECT_TRUE(u.otwarte("Nowa stawka")) << p.tekst;
    }
    u.wpisz(nowa, "Data od kiedy obowiązuje stawka", "");
    u.wpisz(nowa, "Stawka", "5");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "musi być wypełnione");
    u.klawisz(nowa, Klawisz::F2);
    u.oczekuj(RodzajDialogu::Pytanie, "zrezygnować", false);
    u.klawisz(nowa, Klawisz::Esc);
    EXPECT_TRUE(u.otwarte("Nowa stawka"));
    u.oczekuj(RodzajDialogu::Pytanie, "zrezygnować", true);
    // "Anuluj" asks the same question as Esc; with yes the editor closes, and the list is still
    // empty after five refused saves.
    u.nacisnij(nowa, "Anuluj");
    EXPECT_FALSE(u.otwarte("Nowa stawka"));
    EXPECT_EQ(u.lista(lista).liczbaWierszy(), 0U);
    u.sprawdzOczekiwane();
}

// A rate that another workstation holds is not saved; the editor says so and stays open.
TEST_P(StawkiOdsetkowe, ZajetyRekordNieJestZapisanyAOknoZostaje)
{
    {
        auto t = OtworzZbior("STODST");
        t.RecAppend();
        t.ustaw(DATA, Data::zDnia(2024, 1, 1));
        t.ustaw(STAWKA, Liczba(8));
        // The lock is given up before the helper starts, since the helper must be able to take it
        // on this same record.
        t.RecUnlock();
    }
    auto pomocnik = UruchomPomocnika("trzymaj_stawke", miejsce());
    // 'T' means the helper holds the record. The test stops here otherwise, because the save below
    // would then meet no lock.
    ASSERT_EQ(pomocnik.odpowiedz, 'T');
    auto plan = PlanStawekOdsetki::nowy(nullptr);
    auto& lista = u.okno("Stawki odsetkowe");
    u.wybierzWiersz(lista, 0);
    u.nacisnij(lista, "Edytuj");
    auto& edycja = u.okno("Edycja stawki");
    // The held record can still be opened and typed into; the refusal comes only on saving.
    u.wpisz(edycja, "Stawka", "9,5");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "używany na innym stanowisku");
    u.nacisnij(edycja, "OK");
    EXPECT_TRUE(u.otwarte("Edycja stawki"));
    EXPECT_EQ(u.odczytaj(edycja, "Stawka"), "9,50");
    // Ending the helper frees the record, so a second "OK" in the same editor saves the 9,50 kept
    // from the refused attempt.
    pomocnik.zabij();
    u.nacisnij(edycja, "OK");
    EXPECT_FALSE(u.otwarte("Edycja stawki"));
    EXPECT_EQ(u.komorka(lista, 0, 1), "9,50");
    u.sprawdzOczekiwane();
}

NA_MAGAZYNACH(StawkiOdsetkowe);

// Runs as the other workstation: it opens the same storage, tries to lock the record the table
// opens on, the only one there, and reports 'T' or 'N'.
POMOCNIK(trzymaj_stawke)
{
    Magazyn::otworz(miejsce, std::nullopt, 2026);
    auto t = OtworzZbior("STODST");
    odpowiedz(t.RecLock() ? 'T' : 'N');
    // Waiting here keeps the table open and its record locked until the test kills the helper.
    czekaj();
}

}   // namespace
