// The journal-entry editor, preset in the order the exchange-difference posting uses and
// finished by a user: the entry stored in WPISY, its internal-document number, and the
// closing block that runs once however the editor closes.

#include "host/registers/edycja_wpisu.h"

#include <gtest/gtest.h>

#include "host/registers/klienci_specjalni.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/sterownik.h"

namespace {

// The window title is also how the test finds the editor: `u.okno` and `u.otwarte` look it up by
// this text. The same words name the special contractor's purpose below.
const char* const Tytul = "Księgowanie różnic kursowych";

// Puts a numbered document straight into a journal table, past the editor, so a test decides which
// numbers and LP values are already taken. The date falls in the given year, and so does the table
// opened.
void wiersz(const char* tabela, int lp, const std::string& numer, int rok = 2026)
{
    auto t = ObszarRoboczy::otworz(tabela, Rok(rok));
    t.RecAppend();
    t.ustaw(LP, lp);
    t.ustaw(NUMER_DOK, numer);
    t.ustaw(DATA, Data::zDnia(rok, 6, 1));
    t.RecUnlock();
}

// Gives each test two accounts to post to, a driver playing the user, and a count of closings.
class EdycjaWpisuTest : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before it opens a table.
        if (IsSkipped())
            return;
        auto k = OtworzZbior("KONTA");
        // Only 750 and 495 exist, which leaves 999 free to serve as an unknown account in the
        // refusal test.
        for (const auto& [konto, nazwa, ksiega] :
             {std::tuple{"750", "Pozostałe przychody", "8"}, std::tuple{"495", "Różnice kursowe ujemne", "13"}}) {
            k.RecAppend();
            k.ustaw(KONTO, konto);
            k.ustaw(NAZWA, nazwa);
            k.ustaw(KSIEGA, ksiega);
            k.RecUnlock();
        }
    }

    // The exchange-difference posting's calls, in its order.
    std::shared_ptr<EdycjaWpisu> jakRozniceKursowe(const std::string& konto, const Liczba& kwota)
    {
        auto e = EdycjaWpisu::nowy(Tytul);
        EXPECT_TRUE(e);
        e->niePodlegaRozliczeniu();
        // With `true` the contractor is made if the purpose has none yet. What comes back is its
        // short name in capitals, the text later expected in the Kontrahent field.
        e->ustawKontrahenta(PlanKlientowSpecjalnych::pobierz("Księgowanie różnic kursowych", true));
        e->ustawOpis("Różnice kursowe FV/7/2026");
        e->ustawNotatki("Dodatnie różnice kursowe FV/7/2026 (440.00 PLN - 100.00 EUR * 4.3000 PLN/EUR = 10.00 PLN)");
        // The empty list of amounts comes before `ustawKwote`, whose single amount is the one
        // stored in KWOTA.
        e->ustawKwoty({});
        e->ustawKonto(konto);
        e->ustawRejestr(0);
        e->moznaZmienicRodzajRejestru(false);
        e->ustawDate(Data::zDnia(2026, 11, 20));
        e->ustawDateKsiegowania(Data::zDnia(2026, 11, 20));
        e->wlaczeniePol();
        e->automatycznieWprowadzDowodWewnetrzny();
        e->ustawKwote(kwota);
        // The block captures the fixture and adds one per closing, so a second editor in the same
        // test brings the count to 2.
        e->bNaKoniec = [this] { ++zamkniecia_; };
        return e;
    }

    SterownikTestowy u;
    int zamkniecia_ = 0;
};

// Follows one entry from preset to stored row: refused without an account, accepted with 750, then
// read back after the store is reopened.
TEST_P(EdycjaWpisuTest, WpisRoznicyKursowejZKontemWybranymPrzezUzytkownika)
{
    // Internal documents already numbered this year, in both journals; and numbers that only
    // look like them.
    wiersz("DZIENNIK", 1, "DW 1/2026");
    wiersz("DZIENNIK", 2, "FV/1");
    wiersz("DZIENNIK", 3, "DWA 8/2026");
    wiersz("WPISY", 5, "DW 3/2026");
    wiersz("WPISY", 4, "DW 9/2025");
    wiersz("WPISY", 7, "dw 7/2026");
    wiersz("DZIENNIK", 1, "DW 12/2025", 2025);

    auto e = jakRozniceKursowe("", L("10"));
    auto& okno = u.okno(Tytul);
    // Of the rows above only DW 1/2026 and DW 3/2026 count, one from each journal. The highest is
    // 3, so the next is 4 and the gap at 2 stays. DWA, the small-letter dw and the 2025 numbers
    // are passed over.
    EXPECT_EQ(u.odczytaj(okno, "Numer dokumentu"), "DW 4/2026");
    EXPECT_EQ(u.odczytaj(okno, "Data zdarzenia"), "20-11-2026");
    EXPECT_EQ(u.odczytaj(okno, "Kontrahent"), "KSIĘGOWANIE RÓŻNIC KURSOWYCH");
    EXPECT_EQ(u.odczytaj(okno, "Rejestr"), "Bez rejestru");
    // The dialog is announced before the key that raises it. The refusal must leave the window
    // open, so the same editor can be completed and saved.
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Wybierz konto księgowe, na które ma trafić wpis.");
    u.klawisz(okno, Klawisz::F2);
    EXPECT_TRUE(u.otwarte(Tytul));
    u.wpisz(okno, "Konto księgowe", "750");
    u.klawisz(okno, Klawisz::F2);
    EXPECT_FALSE(u.otwarte(Tytul));
    EXPECT_EQ(zamkniecia_, 1);

    otworzPonownie();
    auto w = XQL("FROM WPISY WHERE NUMER_DOK={1}", {Wartosc(std::string("DW 4/2026"))});
    ASSERT_TRUE(w);
    // LP runs apart from the document number: the highest LP among this year's rows is 7, on "dw
    // 7/2026", so the entry gets 8 though its number is DW 4.
    EXPECT_EQ(w[LP], Liczba(8));
    EXPECT_EQ(w[DATA], Data::zDnia(2026, 11, 20));
    EXPECT_EQ(w[DATA_KS], Data::zDnia(2026, 11, 20));
    EXPECT_EQ(w[NAZWA_SKR], "KSIĘGOWANIE RÓŻNIC KURSOWYCH");
    EXPECT_EQ(w[OPIS], "Różnice kursowe FV/7/2026");
    EXPECT_EQ(w[NOTATKI], "Dodatnie różnice kursowe FV/7/2026 (440.00 PLN - 100.00 EUR * 4.3000 PLN/EUR = 10.00 PLN)");
    EXPECT_EQ(w[KONTO], "750");
    EXPECT_EQ(w[REJESTR], Liczba(0));
    EXPECT_EQ(w[KWOTA], L("10"));
    // `niePodlegaRozliczeniu` shows here: settlement type 0 and no amount to settle, although
    // KWOTA is 10.
    EXPECT_EQ(w[ROZL_TYP], Liczba(0));
    EXPECT_EQ(w[WARTOSC_R], Liczba());

    // The next one counts the entry just stored.
    auto drugi = jakRozniceKursowe("495", L("3,15"));
    EXPECT_EQ(u.odczytaj(u.okno(Tytul), "Numer dokumentu"), "DW 5/2026");
    u.nacisnij(u.okno(Tytul), "OK");
    EXPECT_TRUE(XQL("FROM WPISY WHERE NUMER_DOK={1}", {Wartosc(std::string("DW 5/2026"))}));
    EXPECT_EQ(zamkniecia_, 2);
    u.sprawdzOczekiwane();
}

// The number shown is taken again inside the write's transaction: stored meanwhile by another
// workstation, the entry gets the next one and the user is told.
TEST_P(EdycjaWpisuTest, NumerZajetyWMiedzyczasieDostajeNastepny)
{
    auto e = jakRozniceKursowe("750", L("10"));
    auto& okno = u.okno(Tytul);
    EXPECT_EQ(u.odczytaj(okno, "Numer dokumentu"), "DW 1/2026");
    // Plays the other workstation: the row arrives after the editor has shown DW 1/2026 and before
    // OK.
    wiersz("DZIENNIK", 1, "DW 1/2026");
    u.oczekuj(RodzajDialogu::Powiadomienie,
              "Numer DW 1/2026 został w międzyczasie nadany innemu dokumentowi. Wpis zapisano pod numerem "
              "DW 2/2026.");
    u.nacisnij(okno, "OK");
    EXPECT_FALSE(u.otwarte(Tytul));
    auto w = XQL("FROM WPISY WHERE NUMER_DOK={1}", {Wartosc(std::string("DW 2/2026"))});
    ASSERT_TRUE(w);
    // WPISY was empty, so the 2 can only follow from the DZIENNIK row with LP 1: both journals
    // share one sequence.
    EXPECT_EQ(w[LP], Liczba(2));
    EXPECT_EQ(zamkniecia_, 1);
    u.sprawdzOczekiwane();
}

// Every refusal keeps the editor open and stores nothing; only a confirmed abandonment closes it
// and runs the closing block.
TEST_P(EdycjaWpisuTest, OdmowyIZamkniecieBezZapisu)
{
    auto e = jakRozniceKursowe("750", L("10"));
    auto& okno = u.okno(Tytul);
    struct Przypadek {
        const char* etykieta;
        const char* tekst;
        const char* komunikat;
    };
    // The two dates lie just outside 2026, one on each side. For the unknown account only the
    // number itself is looked for in the message.
    for (const auto& p : {Przypadek{"Data zdarzenia", "31-12-2025", "Data musi należeć do roku księgowego 2026."},
                          Przypadek{"Data księgowania", "02-01-2027", "Data musi należeć do roku księgowego 2026."},
                          Przypadek{"Kwota", "0", "Podaj kwotę wpisu."}, Przypadek{"Konto księgowe", "999", "999"}}) {
        // One window serves all the cases, so each pass first puts back four good values.
        // Otherwise the previous case's bad value would remain and could bring up its message
        // instead.
        u.wpisz(okno, "Data zdarzenia", "20-11-2026");
        u.wpisz(okno, "Data księgowania", "20-11-2026");
        u.wpisz(okno, "Kwota", "10");
        u.wpisz(okno, "Konto księgowe", "750");
        u.wpisz(okno, p.etykieta, p.tekst);
        u.oczekuj(RodzajDialogu::Niepowodzenie, p.komunikat);
        u.klawisz(okno, Klawisz::F2);
        EXPECT_TRUE(u.otwarte(Tytul)) << p.tekst;
    }
    // Answering no to the question keeps the window, and the closing block must not have run yet.
    u.oczekuj(RodzajDialogu::Pytanie, "zrezygnować", false);
    u.klawisz(okno, Klawisz::Esc);
    EXPECT_TRUE(u.otwarte(Tytul));
    EXPECT_EQ(zamkniecia_, 0);
    u.oczekuj(RodzajDialogu::Pytanie, "zrezygnować", true);
    u.nacisnij(okno, "Anuluj");
    EXPECT_FALSE(u.otwarte(Tytul));
    EXPECT_EQ(zamkniecia_, 1);
    EXPECT_EQ(OtworzZbior("WPISY").policz(), 0);

    // Left as preset it asks nothing.
    auto drugi = jakRozniceKursowe("750", L("10"));
    u.klawisz(u.okno(Tytul), Klawisz::Esc);
    EXPECT_FALSE(u.otwarte(Tytul));
    EXPECT_EQ(zamkniecia_, 2);
    u.sprawdzOczekiwane();
}

// An entry that is settled: a sale in the sales register is a receivable worth its amount.
TEST_P(EdycjaWpisuTest, WpisRozliczanyWRejestrzeSprzedazy)
{
    DopiszKlienta("ALFA", "Alfa Sp. z o.o.", "Poznań");
    auto e = EdycjaWpisu::nowy("Nowy wpis");
    e->ustawKontrahenta("ALFA");
    e->ustawKonto("750");
    // Two amounts, 100 and 23, are shown as their sum, 123,00.
    e->ustawKwoty({L("100"), L("23")});
    auto& okno = u.okno("Nowy wpis");
    EXPECT_EQ(u.odczytaj(okno, "Kwota"), "123,00");
    u.wpisz(okno, "Numer dokumentu", "FV/9/2026");
    u.wpisz(okno, "Rejestr", "Sprzedaż");
    u.nacisnij(okno, "OK");
    EXPECT_FALSE(u.otwarte("Nowy wpis"));
    auto w = XQL("FROM WPISY WHERE NUMER_DOK={1}", {Wartosc(std::string("FV/9/2026"))});
    ASSERT_TRUE(w);
    // The test sets no date, so this is the editor's own default.
    EXPECT_EQ(w[DATA], Data::zDnia(2026, 12, 29));
    EXPECT_EQ(w[REJESTR], Liczba(1));
    // Unlike the exchange-difference entry, with type 0 and nothing to settle, this one gets type
    // 1 and the whole 123 as its value to settle.
    EXPECT_EQ(w[ROZL_TYP], Liczba(1));
    EXPECT_EQ(w[BRUTTO], L("123"));
    EXPECT_EQ(w[WARTOSC_R], L("123"));
    u.sprawdzOczekiwane();
}

NA_MAGAZYNACH(EdycjaWpisuTest);

}   // namespace
