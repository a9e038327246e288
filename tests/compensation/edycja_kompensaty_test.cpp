// The compensation windows driven as a user would: the document in both modes, its row editor,
// the register, and the two printouts read back from their PDF files.

#include "compensation/edycja_kompensaty.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "compensation/dokument_kompensaty.h"
#include "compensation/edycja_pozycji_kompensaty.h"
#include "compensation/wydruk_kompensaty.h"
#include "compensation/zestawienie_kompensat.h"
#include "host/print/wydruk.h"
#include "host/tables/pola.h"
#include "host/windows/menu_podreczne.h"
#include "host/windows/przegladarka.h"
#include "host/windows/qt_impl.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/sterownik.h"

namespace {

// Each case starts with two contractors and the company's own data, opens a window through its
// factory and finds it by title through the driver. A dialog is announced with oczekuj before the
// key or button that raises it, with a fragment of its text and, for a question, the answer to
// give. Open items come from DZIENNIK rows, older compensations from zapiszKompensate. Results are
// read from the window, the row lists, the count of payments and the printouts, which go to a
// directory of the case's own as PDF and come back as text.
class OknaKompensaty : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        // A skip raised in the base's SetUp returns only from that function, so without this test
        // the seeding below would still run. TearDown runs even then, and katalog_ is still empty.
        if (IsSkipped())
            return;
        DopiszKlienta("ALFA", "Alfa Handel sp. z o.o.", "Kraków");
        DopiszKlienta("BETA", "Beta", "Gdańsk");
        // The issuer as the printout names it: the first case that prints looks for this name, for
        // "ul. Długa 5" and for "00-950 Warszawa".
        auto f = OtworzZbior("FIRMA");
        f.RecAppend();
        f.ustaw(NAZWAPELNA, "Rachmistrz Jan Nowak");
        // The street as the settings take it, with its "ul.".
        f.ustaw(ULICA, "ul. Długa");
        f.ustaw(NRDOMU, "5");
        f.ustaw(KOD, "00-950");
        f.ustaw(MIEJSCOWOS, "Warszawa");
        f.ustaw(NIP, "5260250995");
        f.RecUnlock();
        katalog_ = NowyKatalog();
        // From here on OstatniPodglad names a PDF inside this directory, where the text and image
        // conversions also write.
        UstawPodgladDoKatalogu(katalog_.string());
    }
    void TearDown() override
    {
        // The preview is pointed away before the directory goes, so nothing can be directed to a
        // place already removed.
        UstawPodgladDoKatalogu("");
        if (!katalog_.empty())
            std::filesystem::remove_all(katalog_);
        NaMagazynach::TearDown();
    }
    // The text of the last preview.
    static std::string tekstPodgladu()
    {
        // The text file lands beside the PDF, so it is removed with the directory. The check is
        // EXPECT because ASSERT cannot be used in a function that returns a value; if the
        // conversion leaves no file, the result is an empty text and the callers' searches fail.
        const std::string pdf = OstatniPodglad();
        const std::string txt = pdf + ".txt";
        EXPECT_EQ(std::system(("pdftotext -layout " + pdf + " " + txt).c_str()), 0);
        std::ifstream plik(txt);
        return {std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>()};
    }
    // Two receivables, 100 due in May and 50 due in April, written in the reverse of their due
    // dates so that sorting shows. The payable of 120 goes to the other side through rozlTyp 2.
    // Automatic matching is capped by the smaller side, min(150, 120) = 120: FV/50 takes 50 and
    // FV/100 the remaining 70.
    static void dokumenty()
    {
        DopiszWiersz(
            "DZIENNIK",
            {.numerDok = "FV/100", .brutto = L("100"), .wartoscR = L("100"), .terminP = Data::zDnia(2026, 5, 1)});
        DopiszWiersz("DZIENNIK",
                     {.numerDok = "FV/50", .brutto = L("50"), .wartoscR = L("50"), .terminP = Data::zDnia(2026, 4, 1)});
        DopiszWiersz("DZIENNIK", {.numerDok = "FZ/120", .rozlTyp = 2, .brutto = L("120"), .wartoscR = L("120")});
    }
    SterownikTestowy u;
    std::filesystem::path katalog_;
};

// Esc on a compensation whose amounts are set asks before they are lost; one without amounts
// closes at once. The contractor's card is a key away.
TEST_P(OknaKompensaty, EscPytaOPrzygotowanaKompensate)
{
    dokumenty();
    auto okno = EdycjaKompensaty::nowy();
    auto& o = u.okno("Wprowadzanie nowej kompensaty");
    u.wpisz(o, "Kontrahent", "ALFA");
    u.klawisz(o, Klawisz::F7);
    auto& karta = u.okno("Wizytówka kontrahenta");
    EXPECT_EQ(u.odczytaj(karta, "Nazwa pełna"), "Alfa Handel sp. z o.o.");
    u.klawisz(karta, Klawisz::Esc);
    // Only a fragment of the message is given here. The answer "yes" lets the matching run, which
    // puts 120 on each side and gives Esc something to lose.
    u.oczekuj(RodzajDialogu::Pytanie, "automatycznej kompensaty", true);
    u.nacisnij(o, "Auto");
    u.oczekuj(RodzajDialogu::Pytanie,
              "Kompensata nie została rozliczona. Czy chcesz zrezygnować z wprowadzonych zmian?", false);
    // Answered "no", so the window stays open and the total is still 120. The same key is then
    // answered "yes" and closes it.
    u.klawisz(o, Klawisz::Esc);
    EXPECT_TRUE(u.otwarte("Wprowadzanie nowej kompensaty"));
    EXPECT_EQ(okno->oNaleznosciRazem->pobierzDana(), L("120"));
    u.oczekuj(RodzajDialogu::Pytanie, "zrezygnować z wprowadzonych zmian?", true);
    u.klawisz(o, Klawisz::Esc);
    EXPECT_FALSE(u.otwarte("Wprowadzanie nowej kompensaty"));
    // Matching only fills in amounts in the window; no payment exists until the compensation is
    // settled.
    EXPECT_EQ(LiczbaPlatnosci(), 0);

    auto pusta = EdycjaKompensaty::nowy();
    auto& p = u.okno("Wprowadzanie nowej kompensaty");
    // No dialog is announced before this Esc, since a window without amounts has no question to
    // ask.
    u.klawisz(p, Klawisz::Esc);
    EXPECT_FALSE(u.otwarte("Wprowadzanie nowej kompensaty"));
    u.sprawdzOczekiwane();
}

// The whole path of one compensation: contractor, matching, settlement, payments, printout.
// Receivables of 50 and 100 meet a payable of 120 and are settled as 50 + 70 = 120.
TEST_P(OknaKompensaty, NowaKompensataOdKontrahentaDoWydruku)
{
    dokumenty();
    auto okno = EdycjaKompensaty::nowy();
    // The factory can return null, as it does for the preview of a number that was never stored,
    // so the pointer is checked before use.
    ASSERT_TRUE(okno);
    auto& o = u.okno("Wprowadzanie nowej kompensaty");
    EXPECT_EQ(u.odczytaj(o, "Numer"), "1");
    EXPECT_EQ(u.odczytaj(o, "/"), "2026");
    EXPECT_EQ(u.lista(o, 0).liczbaWierszy(), 1U) << "an empty row before a contractor is chosen";

    u.wpisz(o, "Kontrahent", "ALFA");
    EXPECT_FALSE(okno->oKontrahent->aktywna()) << "the contractor cannot change once chosen";
    // An ASSERT, because the cell reads that follow need these rows. FV/50 was written second but
    // is due first, so it stands in row 0.
    ASSERT_EQ(u.lista(o, 0).liczbaWierszy(), 2U);
    EXPECT_EQ(u.komorka(o, 0, 0), "FV/50");
    EXPECT_EQ(u.komorka(o, 0, 2), "50,00");
    EXPECT_EQ(u.komorka(o, 0, 5), "01-04-2026");
    EXPECT_EQ(u.lista(o, 1).liczbaWierszy(), 1U);
    u.zrzut(o, (katalog_ / "lista.png").string());

    // "No" keeps everything, "yes" matches.
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz dokonać teraz automatycznej kompensaty?", false);
    // F4 and the "Auto" button lead to the same question; one is used for "no" and the other for
    // "yes".
    u.klawisz(o, Klawisz::F4);
    EXPECT_EQ(okno->oNaleznosciRazem->pobierzDana(), L("0"));
    u.oczekuj(RodzajDialogu::Pytanie,
              "Kompensowane będą kolejne dokumenty według terminu ich płatności.\r\n\r\nCzy chcesz", true);
    u.nacisnij(o, "Auto");
    // The two numbers of komorka are row and column, here in the receivables list, while the
    // number of lista picks the list. Column 1 is the amount to settle, column 2 the amount
    // outstanding.
    EXPECT_EQ(u.komorka(o, 0, 1), "50,00");
    EXPECT_EQ(u.komorka(o, 1, 1), "70,00");
    EXPECT_EQ(okno->oNaleznosciRazem->pobierzDana(), L("120"));
    EXPECT_EQ(okno->oZobowiazaniaRazem->pobierzDana(), L("120"));
    // When the variable names a directory, the picture is put there and outlives the case; files
    // in katalog_ are deleted by TearDown.
    if (const char* zrzuty = std::getenv("ROZ_ZRZUTY"))
        u.zrzut(o, std::string(zrzuty) + "/Wprowadzanie nowej kompensaty po dopasowaniu.png");

    // A larger window keeps its parts apart.
    o.impl().dialog->resize(1400, 900);
    EXPECT_TRUE(u.bledyUkladu(o).empty());
    EXPECT_GT(u.lista(o, 0).rozmiar().szerokosc, 500);

    u.oczekuj(RodzajDialogu::Pytanie, "Kompensata została wprowadzona. Czy chcesz ją teraz wydrukować?", true);
    // F5 settles the document. The question comes once it is stored, and "yes" makes the preview
    // that is read back below, after the window has closed.
    u.klawisz(o, Klawisz::F5);
    EXPECT_FALSE(u.otwarte("Wprowadzanie nowej kompensaty"));
    // One payment for each settled row: FV/50, FV/100 and FZ/120.
    EXPECT_EQ(LiczbaPlatnosci(), 3);
    const std::string tekst = tekstPodgladu();
    for (const char* s :
         {"Kompensata nr 1/2026", "Rachmistrz Jan Nowak", "ul. Długa 5", "00-950 Warszawa", "Alfa Handel sp. z o.o.",
          "Kraków", "FV/50", "FV/100", "FZ/120", "Kwota kompensaty: 120,00 PLN", "Waluta kompensaty: PLN",
          "podpis i pieczęć firmy", "podpis i pieczęć kontrahenta", "Należności firmy", "Zobowiązania firmy",
          "Razem należności", "Razem zobowiązania"})
        EXPECT_NE(tekst.find(s), std::string::npos) << s;
    EXPECT_EQ(tekst.find("ul. ul."), std::string::npos) << "the street is written once, as entered";
    // Rendering the pages to images checks that the PDF can be drawn as well as searched for text.
    ASSERT_EQ(std::system(("pdftoppm -png -r 60 " + OstatniPodglad() + " " + (katalog_ / "wydruk").string()).c_str()),
              0);
    // Without overwrite_existing copy_file fails when the target exists, which would happen on a
    // second run and also within one run, as each parameter of the suite writes the same name.
    if (const char* zrzuty = std::getenv("ROZ_ZRZUTY"))
        std::filesystem::copy_file(OstatniPodglad(), std::string(zrzuty) + "/kompensata.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    u.sprawdzOczekiwane();
}

// Settlement is refused for one reason after another, and each time the window must stay open with
// nothing paid. The numbering is checked on the way, with 1 and 3 already taken: the first free
// number is 2, the next after the highest is 4.
TEST_P(OknaKompensaty, OdmowyRozliczeniaZostawiajaOknoINumeracja)
{
    dokumenty();
    // A payable of 10 EUR, worth 43 zł at the rate of 4.3.
    DopiszWiersz(
        "DZIENNIK",
        {.numerDok = "EUR/1", .rozlTyp = 2, .brutto = L("43"), .wartoscR = L("10"), .waluta = "EUR", .kurs = L("4.3")});
    // Stored with empty lists, since these two are needed only to occupy their numbers.
    zapiszKompensate({.numer = 1, .data = Data::zDnia(2026, 1, 2), .nazwaSkr = "BETA", .listy = {}, .waluta = ""});
    zapiszKompensate({.numer = 3, .data = Data::zDnia(2026, 1, 2), .nazwaSkr = "BETA", .listy = {}, .waluta = ""});
    auto okno = EdycjaKompensaty::nowy();
    auto& o = u.okno("Wprowadzanie nowej kompensaty");
    EXPECT_EQ(u.odczytaj(o, "Numer"), "2");
    // The choice is fixed before the menu opens, just as dialogs are announced before they appear.
    // The menu is reached first through the button and then through menu().
    WybierzZNastepnegoMenu("Kolejny wolny");
    okno->oPrzyciskNumeracji->nacisnij();
    EXPECT_EQ(u.odczytaj(o, "Numer"), "4");
    WybierzZNastepnegoMenu("Pierwszy wolny");
    okno->menu();
    EXPECT_EQ(u.odczytaj(o, "Numer"), "2");

    // The number 2 is valid here, so the refusal is about the missing amounts. Below, the amounts
    // are still missing but the number is wrong, and the message is about the number: it is
    // checked first.
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Proszę wprowadzić wartość rozliczeń dla kompensowanych dokumentów.");
    u.nacisnij(o, "Rozlicz");
    u.wpisz(o, "Kontrahent", "ALFA");
    u.wpisz(o, "Numer", "0");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Proszę wprowadzić dodatni numer dokumentu.");
    u.nacisnij(o, "Rozlicz");
    u.wpisz(o, "Numer", "3");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Kompensata o numerze 3/2026 została już wprowadzona.");
    // Besides refusing, the window replaces the taken number 3 with 4, so the user can simply
    // settle again.
    u.nacisnij(o, "Rozlicz");
    EXPECT_EQ(u.odczytaj(o, "Numer"), "4") << "the highest stored number + 1";

    // Amounts in złoty against amounts in euro.
    auto& zlote = okno->listy().naleznosci[0];
    // Both are references to the window's own rows. Amounts written this way bypass the row
    // editor, so oblicz is called after each change to bring the totals up to date.
    auto& euro = okno->listy().zobowiazania[0];
    // The later steps address rows by position, so the order is confirmed before an amount is put
    // on the wrong document.
    ASSERT_EQ(euro.numerDok, "EUR/1");
    zlote.rozlicz = L("10");
    euro.rozlicz = L("10");
    okno->oblicz();
    // Each total in its own side's currency: 10 zł against 10 EUR, never 10 zł on both.
    EXPECT_EQ(okno->oNaleznosciRazem->symbol(), "zł");
    EXPECT_EQ(okno->oZobowiazaniaRazem->symbol(), "EUR");
    EXPECT_EQ(okno->oZobowiazaniaRazem->pobierzDana(), L("10"));
    // The figures are equal, 10 and 10, so a check of the difference alone would let this through;
    // the currencies have to be compared too.
    u.oczekuj(RodzajDialogu::Niepowodzenie, "różnych walutach (PLN, EUR)");
    u.nacisnij(o, "Rozlicz");
    // A side with amounts in two currencies has no sum to show: euro is not added to złoty.
    ASSERT_EQ(okno->listy().zobowiazania[1].numerDok, "FZ/120");
    okno->listy().zobowiazania[1].rozlicz = L("5");
    okno->oblicz();
    // Empty is not the same as zero: a side with no amounts shows 0, while 10 EUR and 5 zł
    // together show nothing, not even a symbol.
    EXPECT_TRUE(okno->oZobowiazaniaRazem->pusta()) << okno->oZobowiazaniaRazem->pobierzDana().polski(2);
    EXPECT_EQ(okno->oZobowiazaniaRazem->symbol(), "");
    if (const char* zrzuty = std::getenv("ROZ_ZRZUTY"))
        u.zrzut(o, std::string(zrzuty) + "/kompensata-dwie-waluty.png");
    // The payables go back to 0 so that one currency remains and the difference alone is at fault:
    // 20 zł against 0 gives 20,00 zł.
    okno->listy().zobowiazania[1].rozlicz = L("0");
    zlote.rozlicz = L("20");
    euro.rozlicz = L("0");
    okno->oblicz();
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Różnica wynosi 20,00 zł.");
    u.nacisnij(o, "Rozlicz");
    EXPECT_TRUE(u.otwarte("Wprowadzanie nowej kompensaty"));
    EXPECT_EQ(LiczbaPlatnosci(), 0);
    u.sprawdzOczekiwane();
}

// The row editor's limits, then the ways out of it: unchanged, refused, accepted and cancelled.
TEST_P(OknaKompensaty, EdytorPozycji)
{
    // 1000 with 400 already paid leaves 600, the most that the editor accepts.
    DopiszWiersz("DZIENNIK", {.numerDok = "FV/1000", .brutto = L("1000"), .wartoscR = L("1000"), .wartoscZ = L("400")});
    // A stock document not yet in the ledger; it is listed as the second receivable, but the
    // editor must refuse to open for it.
    DopiszDokumentMagazynowy({.faktura = "FA/M", .termin = Data::zDnia(2027, 1, 1), .wartoscF = L("10")});
    auto okno = EdycjaKompensaty::nowy();
    auto& o = u.okno("Wprowadzanie nowej kompensaty");
    // The empty row of the payables opens nothing and says nothing.
    u.klawisz(o, Klawisz::F3);
    EXPECT_FALSE(u.otwarte("Edycja pozycji kompensaty"));
    u.wpisz(o, "Kontrahent", "ALFA");

    u.wybierzWiersz(o, 1);
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie można dokonać kompensaty niezaksięgowanego dokumentu magazynowego.");
    u.nacisnij(o, "Należność");
    EXPECT_FALSE(u.otwarte("Edycja pozycji kompensaty"));

    u.wybierzWiersz(o, 0);
    u.klawisz(o, Klawisz::F2);
    auto& e = u.okno("Edycja pozycji kompensaty");
    EXPECT_EQ(u.odczytaj(e, "Numer dokumentu"), "FV/1000");
    EXPECT_EQ(u.odczytaj(e, "Pozostało do rozliczenia"), "600,00");
    EXPECT_EQ(u.odczytaj(e, "Wartość rozrachunku"), "1 000,00");
    u.nacisnij(e, "OK");
    EXPECT_FALSE(u.otwarte("Edycja pozycji kompensaty")) << "unchanged: closes without a question";

    u.klawisz(o, Klawisz::F2);
    auto& e2 = u.okno("Edycja pozycji kompensaty");
    // One hundredth above the 600 outstanding, the closest amount that must be refused.
    u.wpisz(e2, "Rozlicz", "600,01");
    u.oczekuj(RodzajDialogu::Niepowodzenie,
              "Proszę wpisać kwotę rozliczenia nie większą niż kwota pozostała do rozliczenia.");
    u.nacisnij(e2, "OK");
    // Of the other sign it would unpay the document, however small.
    for (const char* odwrotna : {"-600", "-0,01"}) {
        u.wpisz(e2, "Rozlicz", odwrotna);
        u.oczekuj(RodzajDialogu::Niepowodzenie,
                  "Proszę wpisać kwotę rozliczenia o tym samym znaku co kwota pozostała do rozliczenia.");
        u.nacisnij(e2, "OK");
    }
    // A partial amount is within the limit, so the question appears. "No" keeps the editor open
    // and the row still holds 0: the value is written only on acceptance.
    u.wpisz(e2, "Rozlicz", "599");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić zmiany?", false);
    u.nacisnij(e2, "OK");
    EXPECT_TRUE(u.otwarte("Edycja pozycji kompensaty"));
    EXPECT_EQ(okno->listy().naleznosci[0].rozlicz, L("0"));
    // Declining to cancel also keeps the editor open, so the same window can take 600 next.
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz anulować wprowadzone zmiany?", false);
    u.nacisnij(e2, "Anuluj");
    u.wpisz(e2, "Rozlicz", "600");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić zmiany?", true);
    u.nacisnij(e2, "OK");
    EXPECT_FALSE(u.otwarte("Edycja pozycji kompensaty"));
    EXPECT_EQ(okno->listy().naleznosci[0].rozlicz, L("600"));
    EXPECT_EQ(u.komorka(o, 0, 1), "600,00");
    // Accepting refreshes the list cell and the side's total by itself; the test does not call
    // oblicz here.
    EXPECT_EQ(okno->oNaleznosciRazem->pobierzDana(), L("600"));

    u.klawisz(o, Klawisz::F2);
    auto& e3 = u.okno("Edycja pozycji kompensaty");
    u.wpisz(e3, "Rozlicz", "5");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz anulować wprowadzone zmiany?", true);
    u.klawisz(e3, Klawisz::Esc);
    EXPECT_FALSE(u.otwarte("Edycja pozycji kompensaty"));
    // The abandoned 5 leaves no trace: the row keeps the 600 accepted before.
    EXPECT_EQ(okno->listy().naleznosci[0].rozlicz, L("600"));
    u.sprawdzOczekiwane();
}

// The register from empty to deletion: a compensation in euro is made, previewed from its stored
// rows, printed alone and in the list, then removed while its payments remain.
TEST_P(OknaKompensaty, RejestrPodgladWydrukIUsuniecie)
{
    // An empty register: Podgląd opens a new document, Usuń asks nothing.
    auto rejestr = ZestawienieKompensat::otworz(nullptr);
    auto& r = u.okno("Kompensaty");
    u.klawisz(r, Klawisz::F3);
    ASSERT_TRUE(u.otwarte("Wprowadzanie nowej kompensaty"));
    u.okno("Wprowadzanie nowej kompensaty").destroy();
    // No question is announced, as there is no row to delete.
    u.klawisz(r, Klawisz::F8);
    rejestr->destroy();

    // 100 EUR receivable at 4.3 is 430 zł, against a payable of 50 EUR or 215 zł below. The cap is
    // min(100, 50) = 50 EUR.
    DopiszWiersz("DZIENNIK", {.numerDok = "FV/EUR",
                              .brutto = L("430"),
                              .wartoscR = L("100"),
                              .waluta = "EUR",
                              .kurs = L("4.3"),
                              .terminP = Data::zDnia(2026, 5, 1)});
    DopiszWiersz("DZIENNIK", {.numerDok = "FZ/EUR",
                              .rozlTyp = 2,
                              .brutto = L("215"),
                              .wartoscR = L("50"),
                              .waluta = "EUR",
                              .kurs = L("4.3")});
    EXPECT_FALSE(EdycjaKompensaty::nowy(7)) << "no preview of a number never stored";
    auto okno = EdycjaKompensaty::nowy();
    auto& o = u.okno("Wprowadzanie nowej kompensaty");
    // A number typed by hand, leaving a gap. Number 2 is stored after it, yet the register must
    // list 2 above 7.
    u.wpisz(o, "Numer", "7");
    u.wpisz(o, "Kontrahent", "ALFA");
    u.oczekuj(RodzajDialogu::Pytanie, "automatycznej kompensaty", true);
    u.nacisnij(o, "Auto");
    EXPECT_EQ(okno->oNaleznosciRazem->symbol(), "EUR");
    u.oczekuj(RodzajDialogu::Pytanie, "wydrukować", false);
    u.nacisnij(o, "Rozlicz");
    zapiszKompensate({.numer = 2, .data = Data::zDnia(2026, 1, 2), .nazwaSkr = "BETA", .listy = {}, .waluta = ""});
    // Today's open documents differ from the stored rows now; the preview shows the stored ones.
    DopiszWiersz("DZIENNIK", {.numerDok = "FV/NOWA", .brutto = L("5"), .wartoscR = L("5")});

    rejestr = ZestawienieKompensat::otworz(nullptr);
    auto& r2 = u.okno("Kompensaty");
    ASSERT_EQ(u.lista(r2).liczbaWierszy(), 2U);
    EXPECT_EQ(u.lista(r2).biezacyWiersz(), 1U) << "opens on the last row";
    // The number is padded with spaces to five places before the slash.
    EXPECT_EQ(u.komorka(r2, 0, 0), "    2/2026");
    EXPECT_EQ(u.komorka(r2, 1, 0), "    7/2026");
    EXPECT_EQ(u.komorka(r2, 1, 3), "50,00");

    u.klawisz(r2, Klawisz::Enter);
    auto& p = u.okno("Podgląd kompensaty");
    EXPECT_EQ(u.odczytaj(p, "Kontrahent"), "ALFA");
    EXPECT_EQ(u.odczytaj(p, "Numer"), "7");
    // The preview is the same window class in another mode. The cast to a reference throws if some
    // other class was opened under this title.
    auto& podglad = dynamic_cast<EdycjaKompensaty&>(p);
    EXPECT_TRUE(podglad.podglad());
    // The element type is spelled out because the controls may be of different classes and a bare
    // braced list would need one common type.
    for (Kontrolka* k : std::initializer_list<Kontrolka*>{podglad.oNumer, podglad.oKontrahent, podglad.oData,
                                                          podglad.oPrzyciskNumeracji})
        EXPECT_FALSE(k->aktywna());
    ASSERT_EQ(u.lista(p, 0).liczbaWierszy(), 1U);
    EXPECT_EQ(u.komorka(p, 0, 0), "FV/EUR");
    EXPECT_EQ(u.komorka(p, 0, 1), "50,00");
    // Today only 50 EUR would be outstanding, since this compensation has settled the other 50;
    // the stored row keeps 100.
    EXPECT_EQ(u.komorka(p, 0, 2), "100,00") << "what was outstanding when it was made";
    u.klawisz(p, Klawisz::Enter);
    EXPECT_FALSE(u.otwarte("Edycja pozycji kompensaty"));
    // In this mode F5 goes straight to the printout, with no question and no new payment.
    u.klawisz(p, Klawisz::F5);
    const std::string wydruk = tekstPodgladu();
    EXPECT_NE(wydruk.find("Kwota kompensaty: 50,00 EUR"), std::string::npos);
    EXPECT_NE(wydruk.find("Waluta kompensaty: EUR"), std::string::npos);
    EXPECT_NE(wydruk.find("FZ/EUR"), std::string::npos);
    if (const char* zrzuty = std::getenv("ROZ_ZRZUTY"))
        std::filesystem::copy_file(OstatniPodglad(), std::string(zrzuty) + "/kompensata-eur.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    u.nacisnij(p, "Zakończ");
    EXPECT_FALSE(u.otwarte("Podgląd kompensaty"));

    u.nacisnij(r2, "Drukuj");
    const std::string lista = tekstPodgladu();
    for (const char* s : {"Kompensaty", "2/2026", "7/2026", "BETA", "ALFA", "50,00", "EUR", "Razem"})
        EXPECT_NE(lista.find(s), std::string::npos) << s;
    if (const char* zrzuty = std::getenv("ROZ_ZRZUTY"))
        std::filesystem::copy_file(OstatniPodglad(), std::string(zrzuty) + "/rejestr.pdf",
                                   std::filesystem::copy_options::overwrite_existing);

    u.oczekuj(RodzajDialogu::Pytanie,
              "Zamierzasz usunąć dokument kompensaty 7/2026. Usunięcie dokumentu kompensaty nie spowoduje usunięcia "
              "zapłat-kompensat wykonanych na podstawie dokumentu kompensaty. Zapłaty-kompensaty należy usunąć w oknie "
              "zestawienia zapłat.\r\n\r\nCzy jesteś pewien że chcesz kontynuować?",
              false);
    // Answered "no", so both rows stay; the button is then answered "yes" and removes the current
    // row, 7/2026.
    u.klawisz(r2, Klawisz::F8);
    EXPECT_EQ(u.lista(r2).liczbaWierszy(), 2U);
    u.oczekuj(RodzajDialogu::Pytanie, "7/2026", true);
    u.nacisnij(r2, "Usuń");
    EXPECT_EQ(u.lista(r2).liczbaWierszy(), 1U);
    // The rows of 7/2026 go with their document. Number 2 was stored with empty lists, so the
    // count falls to 0.
    EXPECT_EQ(OtworzZbior("KompensP").policz(), 0);
    // The payments of FV/EUR and FZ/EUR.
    EXPECT_EQ(LiczbaPlatnosci(), 2) << "the payments stay";
    u.sprawdzOczekiwane();
}

// The register shows what was done from it once that window closes: a compensation made from
// its "Nowy" is listed; and its printout holds the rows it shows, no other.
TEST_P(OknaKompensaty, RejestrPoNowejKompensacieIWydrukPodFiltrem)
{
    dokumenty();
    zapiszKompensate({.numer = 2, .data = Data::zDnia(2026, 1, 2), .nazwaSkr = "BETA", .listy = {}, .waluta = ""});
    auto rejestr = ZestawienieKompensat::otworz(nullptr);
    auto& r = u.okno("Kompensaty");
    ASSERT_EQ(u.lista(r).liczbaWierszy(), 1U);
    u.klawisz(r, Klawisz::F2);
    auto& o = u.okno("Wprowadzanie nowej kompensaty");
    u.wpisz(o, "Kontrahent", "ALFA");
    u.oczekuj(RodzajDialogu::Pytanie, "automatycznej kompensaty", true);
    u.nacisnij(o, "Auto");
    u.oczekuj(RodzajDialogu::Pytanie, "wydrukować", false);
    u.nacisnij(o, "Rozlicz");
    ASSERT_EQ(u.lista(r).liczbaWierszy(), 2U);
    // Only number 2 is taken, so the new compensation gets 1 and is listed above it. The test asks
    // for no refresh; closing the window brings the row in.
    EXPECT_EQ(u.komorka(r, 0, 1), "ALFA");

    // The raw string lets the expression keep its quotation marks; the outer pair of parentheses
    // belongs to the literal and the inner pair to the filter.
    rejestr->WorkSpace().ustawFiltr(R"((AllTrim(FIELD->NAZWA_SKR)=="BETA"))");
    // The filter is set on the work area behind the browser's back, so the list has to be read
    // again before its rows are counted.
    rejestr->Przegladarka->refreshAll();
    ASSERT_EQ(u.lista(r).liczbaWierszy(), 1U);
    // Built from the same filtered work area, so ALFA's compensation must be absent.
    const Wydruk w = wydrukZestawieniaKompensat(rejestr->WorkSpace());
    ASSERT_EQ(w.wiersze().size(), 2U) << "one row and its total";
    EXPECT_EQ(w.wiersze()[0].komorki[1], "BETA");
    u.sprawdzOczekiwane();
}

// TEST_P only declares the cases; they need an instantiation with parameters to run.
NA_MAGAZYNACH(OknaKompensaty);

}   // namespace
