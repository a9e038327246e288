// The payment window driven as a user would: what it refuses, what it asks, the row it writes
// in the document's year, the follow-up by payment form, and when the hand-back blocks run.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "cash/plan_kasy.h"
#include "cash/zaplata_dokumentu_kasowego.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/registers/opcje.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"
#include "host/windows/przegladarka.h"
#include "payment_lists/zestawienie_zaplat.h"
#include "payments/nowa_zaplata.h"
#include "settlements/rozrachunki_testowe.h"
#include "support/cichy_serwer.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/pomocnik.h"
#include "support/serwer_wykazu.h"
#include "support/sterownik.h"

namespace {

// The driver finds the payment window by this title, both when a test takes hold of it and when it
// checks that the window is open or gone, so it must match the window's real caption letter for
// letter.
const char* const Tytul = "Wprowadzenie nowej zapłaty";

// Adds a payment form the window can offer. The number in DOKUMENT decides what follows a saved
// payment: in these tests 0 leads to no follow-up document, 1 to the question about a transfer and
// 2 to the cash document editor. ROZL_CAL marks a form that replaces the typed amount with all
// that remains to be paid.
void DopiszForme(const std::string& nazwa, int dokument, bool rozliczCalosc = false)
{
    auto f = OtworzZbior("FZAPLATY");
    f.RecAppend();
    f.ustaw(NAZWA, nazwa);
    f.ustaw(DOKUMENT, Liczba(dokument));
    f.ustaw(ROZL_CAL, rozliczCalosc);
    f.RecUnlock();
}

// Gives each test a fixed day, four payment forms, one contractor and two euro rates, and collects
// what the windows hand back. The collected values add up over all the windows a test opens, so a
// test that loops over cases checks totals at its end.
class OknoNowejZaplaty : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be asked about
        // here before any table is touched.
        if (IsSkipped())
            return;
        UstawDzisiaj(Data::zDnia(2026, 5, 4));
        DopiszForme("kompensata", 0);
        DopiszForme("przelew", 1);
        DopiszForme("gotówka", 2);
        DopiszForme("za pobraniem", 0, true);
        DopiszKlienta("ALFA", "Alfa Sp. z o.o.", "Kraków");
        // Two rates on purpose: the window must take the last one before the payment date. For a
        // payment on 4 May that is 4.25 of 30 April; a window reading the rate of the day itself
        // would get 4.31, and the expected differences would not come out.
        DopiszKurs("EUR", Data::zDnia(2026, 4, 30), L("4.2500"), "083/A/NBP/2026");
        DopiszKurs("EUR", Data::zDnia(2026, 5, 4), L("4.3100"), "084/A/NBP/2026");
    }
    void TearDown() override
    {
        // Fails the test if a dialog it announced never came. The fixed day is then lifted, so
        // that it does not carry over into the tests that run after this one.
        u.sprawdzOczekiwane();
        UstawDzisiaj(std::nullopt);
        NaMagazynach::TearDown();
    }

    // Opens the window and records what it hands back.
    std::shared_ptr<NowaZaplata> otworz(const WierszDokumentu& w)
    {
        // The document's own year is passed, not the working year, since the same number and date
        // can stand in the books of two years.
        auto okno = NowaZaplata::nowy(w.nazwaSkr, w.numerDok, w.data, KluczWiersza(w).rok);
        // A refused document, or a paid one whose question is answered no, still gives an object,
        // but one that is not open. The blocks are attached only to an open window, and they write
        // into the fixture, which outlives it.
        if (okno->otwarte()) {
            okno->bNaOK = [this](const Liczba& kwota) { naOK.push_back(kwota); };
            okno->bNaKoniec = [this] { ++naKoniec; };
        }
        return okno;
    }
    // Looks the payments up in the document's year, whatever day they are dated. The result is
    // false when there is none, so callers test it before they read a field.
    static ObszarRoboczy platnosci(const WierszDokumentu& w)
    {
        return XQL("FROM ZAPLATK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}",
                   {KluczWiersza(w).rok, w.nazwaSkr, w.numerDok, w.data});
    }

    SterownikTestowy u;
    // Amounts handed over after a stored payment, in the order of the windows. A cancelled window
    // or a declined save adds nothing here.
    std::vector<Liczba> naOK;
    // How many windows have ended, whether with a payment or without one; hence it can be greater
    // than the number of amounts in naOK.
    int naKoniec = 0;
};

TEST_P(OknoNowejZaplaty, NiezaksiegowanyDokumentNieOtwieraOkna)
{
    const WierszDokumentu wpis{.numerDok = "W/1", .brutto = L("10"), .wartoscR = L("10")};
    // Written to WPISY and not to DZIENNIK: that alone makes the document unposted for the window.
    DopiszWiersz("WPISY", wpis);
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie można wprowadzić zapłaty dla niezaksięgowanej faktury.");
    auto okno = NowaZaplata::nowy(wpis.nazwaSkr, wpis.numerDok, wpis.data);
    EXPECT_FALSE(okno->otwarte());
    EXPECT_FALSE(u.otwarte(Tytul));
}

// Pays part of a document of 2025 while working in 2026. The payment keeps its own day in May 2026
// but is stored in the 2025 table next to its document, and both blocks have run by the time the
// window is gone.
TEST_P(OknoNowejZaplaty, ZaplataZlotowkowaWRokuDokumentuIBlokiPoZapisie)
{
    // The year has to exist in the store before a row can be written to it.
    Magazyn::biezacy().dodajRok(2025);
    const WierszDokumentu w{.numerDok = "FV/12/2025/WYDZIAŁ-HANDLOWY",
                            .data = Data::zDnia(2025, 12, 10),
                            .brutto = L("100"),
                            .wartoscR = L("100"),
                            .formaP = "kompensata",
                            .rok = 2025};
    const auto rekord = DopiszWiersz("DZIENNIK", w);
    auto okno = otworz(w);
    auto& o = u.okno(Tytul);
    // The height for a document in złoty; one in euro opens at 260, with the rate and difference
    // fields.
    EXPECT_EQ(o.drawingAreaCurrentSize().wysokosc, 200);
    EXPECT_EQ(u.odczytaj(o, "Numer dokumentu"), w.numerDok) << "shown whole";
    EXPECT_EQ(u.odczytaj(o, "Kwota zapłaty"), "100,00");
    EXPECT_EQ(u.odczytaj(o, "Data zapłaty"), "04-05-2026");
    // For a document in złoty the currency field is not created at all, so code that reaches for
    // it must allow for null.
    EXPECT_EQ(okno->Pole.walutaDokumentu, nullptr);

    // 40 of the 100 due goes towards the value and does not pass it, so no question about the
    // amount comes before the one about saving.
    u.wpisz(o, "Kwota zapłaty", "40");
    u.wpisz(o, "Uwagi", "pierwsza rata");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
    u.klawisz(o, Klawisz::F2);
    EXPECT_FALSE(u.otwarte(Tytul));

    auto z = platnosci(w);
    ASSERT_TRUE(z);
    EXPECT_EQ(z.rokRekordu(), Rok(2025));
    EXPECT_EQ(z[KWOTA], L("40"));
    EXPECT_EQ(z[DATA], Data::zDnia(2026, 5, 4));
    EXPECT_EQ(z[FORMA_P], "kompensata");
    EXPECT_EQ(z[UWAGI], "pierwsza rata");
    // A payment in złoty is stored with an empty currency, a zero rate and no rate table, not with
    // a code for złoty and a rate of 1.
    EXPECT_EQ(z[WALUTA], "");
    EXPECT_TRUE(z[KURS].zero());
    EXPECT_EQ(z[TABELA], "");
    EXPECT_TRUE(z[TABELA_D].pusta());
    // Counted apart, because a payment dated 2026 could otherwise have landed in the table of its
    // own date unnoticed.
    EXPECT_EQ(LiczbaPlatnosci(2026), 0);
    // The paid amount of the journal row moves in the same save as the payment row.
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", rekord, 2025), L("40"));
    ASSERT_EQ(naOK.size(), 1U);
    EXPECT_EQ(naOK[0], L("40"));
    EXPECT_EQ(naKoniec, 1);
}

// Checks the typed amount against what is left. With 95 of 100 paid, 10 overpays by 5 and is
// queried as such. With 50 paid, -10 leads away from the value, and with 120 paid so does 5; both
// are queried as wrong amounts. For a correction of -100 a payment of -100 has the right sign and
// passes without a query.
TEST_P(OknoNowejZaplaty, PytaniaOKwoteITo_CoZNichWynika)
{
    struct Przypadek {
        const char* opis;
        const char* wartosc;
        const char* zaplacono;
        const char* kwota;
        std::vector<std::pair<RodzajDialogu, std::string>> pytania;   // asked in order; the last is declined
        bool zapisano;
    };
    const Przypadek przypadki[] = {
        {"overpayment names what is overpaid; yes skips the other question",
         "100",
         "95",
         "10",
         {{RodzajDialogu::Pytanie, "nadpłaty w kwocie 5. Czy mimo to"},
          {RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?"}},
         true},
        {"a negative amount moves away from the value",
         "100",
         "50",
         "-10",
         {{RodzajDialogu::Pytanie, "Nieprawidłowo wprowadzona kwota zapłaty."}},
         false},
        {"already overpaid: no overpayment question, but a wrong amount",
         "100",
         "120",
         "5",
         {{RodzajDialogu::Pytanie, "Nieprawidłowo wprowadzona kwota zapłaty."}},
         false},
        {"a correction paid towards its negative value",
         "-100",
         "0",
         "-100",
         {{RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?"}},
         true},
    };
    int n = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const WierszDokumentu w{.numerDok = "K/" + std::to_string(++n),
                                .brutto = L(p.wartosc),
                                .wartoscR = L(p.wartosc),
                                .formaP = "kompensata"};
        DopiszWiersz("DZIENNIK", w);
        // A case with nothing paid gets no payment row, not a row of zero.
        if (!L(p.zaplacono).zero())
            DopiszPlatnosc(KluczWiersza(w), L(p.zaplacono));
        FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(w));
        // Payments of earlier cases stay in the table, so each case compares with the count taken
        // just before its own window opens.
        const int przed = LiczbaPlatnosci();
        auto okno = otworz(w);
        auto& o = u.okno(Tytul);
        u.wpisz(o, "Kwota zapłaty", p.kwota);
        // Every question is answered yes in a case that saves. In the others the last is answered
        // no: with a single question i + 1 < 1 is false, so that one is declined.
        for (std::size_t i = 0; i < p.pytania.size(); ++i)
            u.oczekuj(p.pytania[i].first, p.pytania[i].second, p.zapisano || i + 1 < p.pytania.size());
        u.nacisnij(o, "OK");
        u.sprawdzOczekiwane();
        EXPECT_EQ(LiczbaPlatnosci(), przed + (p.zapisano ? 1 : 0));
        // A declined check keeps the window open for another amount.
        EXPECT_EQ(u.otwarte(Tytul), !p.zapisano);
        // The window left open has to be closed here, or the title would match two windows in the
        // next case. Cancelling asks a question of its own.
        if (!p.zapisano) {
            u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz anulować wprowadzanie nowej zapłaty?");
            u.nacisnij(o, "Anuluj");
        }
    }
    // The first and fourth cases save and hand back an amount; the other two are cancelled, which
    // still runs the end block.
    EXPECT_EQ(naOK.size(), 2U);
    EXPECT_EQ(naKoniec, 4);
}

// Text that is no date or amount would be read as the empty date or as 0: OK refuses it, says
// why, puts the focus back on the field and writes nothing.
TEST_P(OknoNowejZaplaty, TekstNieBedacyDataAniKwotaOdmawiaZapisu)
{
    // One refused entry: the document's currency, the payment currency to choose first, the field
    // and its text, and the message expected.
    struct Przypadek {
        bool euro;
        const char* walutaZaplaty;   // "" leaves the proposed one
        const char* pole;
        const char* wpisane;
        const char* komunikat;
    };
    // 20260504 is refused although it has eight digits: taken as day, month and year it would be
    // day 20 of month 26. 12,345 is a number, but with three digits after the comma. The sum in
    // złoty is tried with PLN chosen first, because that field is shown only then.
    const Przypadek przypadki[] = {
        {false, "", "Data zapłaty", "99-99-2026", "Niepoprawna data \"99-99-2026\""},
        {false, "", "Data zapłaty", "20260504", "Niepoprawna data \"20260504\""},
        {false, "", "Data zapłaty", "", "Pole \"Data zapłaty\" musi być wypełnione."},
        {false, "", "Kwota zapłaty", "12,3,4abc", "\"12,3,4abc\" nie jest liczbą"},
        {false, "", "Kwota zapłaty", "12,345", "Za dużo cyfr po przecinku"},
        {true, "", "Kurs", "4,2x", "\"4,2x\" nie jest liczbą"},
        {true, "PLN", "Kwota w PLN", "sto", "\"sto\" nie jest liczbą"},
    };
    int n = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.pole) + " " + p.wpisane);
        WierszDokumentu w{
            .numerDok = "T/" + std::to_string(++n), .brutto = L("430"), .wartoscR = L("430"), .formaP = "kompensata"};
        if (p.euro) {
            // 100 EUR at 4.3 makes the gross value of 430, so the two amounts of the document
            // agree.
            w.wartoscR = L("100");
            w.waluta = "EUR";
            w.kurs = L("4.3");
        }
        DopiszWiersz("DZIENNIK", w);
        auto okno = otworz(w);
        auto& o = u.okno(Tytul);
        if (*p.walutaZaplaty)
            u.wpisz(o, "Waluta rozliczenia", p.walutaZaplaty);
        u.wpisz(o, p.pole, p.wpisane);
        // Typing in another field takes the focus off the bad one. Without this step the later
        // focus check would pass even if the refusal did not move it back.
        u.wpisz(o, "Uwagi", "po polu");
        u.oczekuj(RodzajDialogu::Niepowodzenie, p.komunikat);
        u.klawisz(o, Klawisz::F2);
        u.sprawdzOczekiwane();
        EXPECT_TRUE(u.otwarte(Tytul));
        EXPECT_TRUE(u.maFokus(o, p.pole));
        EXPECT_EQ(LiczbaPlatnosci(), 0);
        // Closes the refused window, so that the next case finds just its own under the title.
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz anulować wprowadzanie nowej zapłaty?");
        u.nacisnij(o, "Anuluj");
    }
    // Eight digits are the day, month and year the field asks for.
    const WierszDokumentu w{.numerDok = "T/8", .brutto = L("50"), .wartoscR = L("50"), .formaP = "kompensata"};
    DopiszWiersz("DZIENNIK", w);
    auto okno = otworz(w);
    auto& o = u.okno(Tytul);
    // Typed without separators, the digits are read as 01, 05 and 2026 and shown with dashes. This
    // is the counterpart of the refused 20260504.
    u.wpisz(o, "Data zapłaty", "01052026");
    EXPECT_EQ(u.odczytaj(o, "Data zapłaty"), "01-05-2026");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
    u.klawisz(o, Klawisz::F2);
    auto z = platnosci(w);
    ASSERT_TRUE(z);
    EXPECT_EQ(z[DATA], Data::zDnia(2026, 5, 1));
    // One amount in all: the seven refused windows before handed nothing back.
    EXPECT_TRUE(naOK.size() == 1U && naOK[0] == L("50"));
}

// Opens a fully paid document twice. Answering no to the first question gives no window. Answering
// yes gives one that proposes 80 - 80 = 0, and there the save itself is declined.
TEST_P(OknoNowejZaplaty, ZaplaconyWCalosciIOdmowaZapisu)
{
    const WierszDokumentu w{.numerDok = "Z/1", .brutto = L("80"), .wartoscR = L("80"), .formaP = "kompensata"};
    DopiszWiersz("DZIENNIK", w);
    DopiszPlatnosc(KluczWiersza(w), L("80"));
    FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(w));

    u.oczekuj(RodzajDialogu::Pytanie,
              "Faktura Z/1 kontrahenta ALFA z dnia 02-03-2026 w roku 2026 została już zapłacona w całości.", false);
    EXPECT_FALSE(otworz(w)->otwarte());
    // No window was opened, so no end block was attached and none could run.
    EXPECT_EQ(naKoniec, 0);

    u.oczekuj(RodzajDialogu::Pytanie, "została już zapłacona w całości");
    auto okno = otworz(w);
    auto& o = u.okno(Tytul);
    EXPECT_EQ(u.odczytaj(o, "Kwota zapłaty"), "0,00");
    // A zero amount is always queried; then the save question is declined.
    u.oczekuj(RodzajDialogu::Pytanie, "Nieprawidłowo wprowadzona kwota zapłaty.");
    // Declining the save question closes the window, unlike declining a query about the amount,
    // which leaves it open for a correction.
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?", false);
    u.nacisnij(o, "OK");
    EXPECT_FALSE(u.otwarte(Tytul));
    // The one payment is the 80 written at the start of the test.
    EXPECT_EQ(LiczbaPlatnosci(), 1);
    EXPECT_TRUE(naOK.empty());
    EXPECT_EQ(naKoniec, 1);
}

// Follows a payment from the choice of form to a transfer that is never made. The payment is
// stored as soon as the questions are answered, but the window stays and the hand-back waits until
// the transfer editor has closed.
TEST_P(OknoNowejZaplaty, FormaRozliczajacaCaloscIPrzelewBezDrugiegoOK)
{
    const WierszDokumentu w{.numerDok = "P/1", .brutto = L("300"), .wartoscR = L("300"), .formaP = "przelew"};
    DopiszWiersz("DZIENNIK", w);
    DopiszPlatnosc(KluczWiersza(w), L("100"));
    auto okno = otworz(w);
    auto& o = u.okno(Tytul);
    u.wpisz(o, "Kwota zapłaty", "10");
    u.wpisz(o, "Forma płatności", "za pobraniem");
    // Typing sets the text, and this call stands for picking the form from the list. The form
    // settles the whole, so the typed 10 gives way to 300 - 100 = 200. Going back to the transfer
    // form below leaves the 200 in place.
    okno->Pole.forma->itemSelected();
    EXPECT_EQ(u.odczytaj(o, "Kwota zapłaty"), "200,00");
    u.wpisz(o, "Forma płatności", "przelew");

    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić przelew?");
    u.nacisnij(o, "OK");
    ASSERT_TRUE(u.otwarte("Wprowadzanie nowego przelewu"));
    EXPECT_TRUE(u.otwarte(Tytul)) << "open until the transfer editor closes";
    // OK again while the editor is open stores nothing more.
    okno->zapiszZmiany();
    // The 100 written beforehand and the 200 just saved; the repeated call must not make it three.
    EXPECT_EQ(LiczbaPlatnosci(), 2);
    // The payment is already in the table here, yet its amount is handed over only when the
    // follow-up has ended.
    EXPECT_TRUE(naOK.empty());

    auto& przelew = u.okno("Wprowadzanie nowego przelewu");
    // Nothing typed there, so cancelling asks nothing; the payment stands without a transfer.
    u.oczekuj(RodzajDialogu::Powiadomienie, "Zapłata została zapisana bez przelewu.");
    u.klawisz(przelew, Klawisz::Esc);
    EXPECT_FALSE(u.otwarte(Tytul));
    ASSERT_EQ(naOK.size(), 1U);
    EXPECT_EQ(naOK[0], L("200"));
    EXPECT_EQ(naKoniec, 1);
}

// Checks the kind and sign of the cash document for both settlement types and both signs. Type 1
// with a positive amount, or type 2 with a negative one, brings money in: KP, stored positive. The
// other two pay it out: KW, stored negative. The long document number must arrive uncut.
TEST_P(OknoNowejZaplaty, GotowkaOtwieraDokumentKasowyZCalymNumerem)
{
    struct Przypadek {
        int rozlTyp;
        const char* kwota;
        const char* symbol;   // shown in the cash editor, with the amount positive
        const char* kwotaKasy;
    };
    const Przypadek przypadki[] = {
        {1, "100", "KP", "100"}, {1, "-100", "KW", "-100"}, {2, "100", "KW", "-100"}, {2, "-100", "KP", "100"}};
    int n = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.symbol) + " " + p.kwota);
        const std::string numer = "FAKTURA-GOTOWKOWA/2026/05/" + std::to_string(++n);
        const WierszDokumentu w{.numerDok = numer,
                                .rozlTyp = p.rozlTyp,
                                .brutto = L(p.kwota) * 3,
                                .wartoscR = L(p.kwota) * 3,
                                .formaP = "gotówka"};
        DopiszWiersz("DZIENNIK", w);
        auto okno = otworz(w);
        auto& o = u.okno(Tytul);
        u.wpisz(o, "Kwota zapłaty", p.kwota);
        u.wpisz(o, "Uwagi", "wpłata w kasie");
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
        u.nacisnij(o, "OK");
        ASSERT_TRUE(u.otwarte("Wprowadzanie nowego dokumentu kasowego"));
        auto& kasa = u.okno("Wprowadzanie nowego dokumentu kasowego");
        EXPECT_EQ(u.odczytaj(kasa, "Zapłata za dok."), numer);
        // The editor shows the amount without its sign in all four cases; the symbol carries the
        // direction, and the sign comes back in the stored row.
        EXPECT_EQ(u.odczytaj(kasa, "Kwota"), "100,00");
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wydrukować dokument kasowy teraz?", false);
        u.klawisz(kasa, Klawisz::F2);
        EXPECT_FALSE(u.otwarte(Tytul)) << "the cash document closed the chain";

        auto k = XQL("FROM KASA WHERE ROK={1} AND NUMER_DOK={2}", {RokKsiegowy(), numer});
        ASSERT_TRUE(k);
        EXPECT_EQ(k[SYMBOL], p.symbol);
        EXPECT_EQ(k[KWOTA], L(p.kwotaKasy));
        EXPECT_EQ(k[OPIS], "wpłata w kasie");
        EXPECT_EQ(k[NAZWA_SKR], "ALFA");
        // DATA_DOK holds the date of the settled document, not the day of the payment.
        EXPECT_EQ(k[DATA_DOK], w.data);
    }
    EXPECT_EQ(naOK.size(), 4U);
    EXPECT_EQ(naKoniec, 4);
}

// The cash document of a payment is dated with the payment, which need not be today; and
// whenever a follow-up document the user went for is not made, the user is told that the
// payment stands without it.
TEST_P(OknoNowejZaplaty, DokumentKasowyZDniaZaplatyIZaplataBezDokumentuZgloszona)
{
    // Working in 2026 at the start of 2027.
    UstawDzisiaj(Data::zDnia(2027, 1, 11));
    struct Przypadek {
        const char* opis;
        const char* dataZaplaty;
        const char* forma;
        bool euro;
        // May be left empty, as in the last case, where no editor opens; the caller checks it
        // before the call.
        std::function<void(SterownikTestowy&)> dalej;   // in the follow-up, after OK
        // An empty date means that KASA must hold no row for the document.
        Data dataKasy;                                  // the cash document stored, or none
        const char* komunikat;                          // the notice, or nullptr
    };
    const char* const Kasa = "Wprowadzanie nowego dokumentu kasowego";
    // A notice that comes when the follow-up editor closes is announced inside the step that
    // closes it. The last case has no editor, so its notice is given in the last field and
    // announced before OK.
    const Przypadek przypadki[] = {
        {"cash, the payment's day", "28-12-2026", "gotówka", false,
         [&](SterownikTestowy& u) {
             auto& k = u.okno(Kasa);
             EXPECT_EQ(u.odczytaj(k, "Data"), "28-12-2026");
             u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wydrukować dokument kasowy teraz?", false);
             u.klawisz(k, Klawisz::F2);
         },
         Data::zDnia(2026, 12, 28), nullptr},
        {"cash paid in another year, refused there and cancelled", "", "gotówka", false,
         [&](SterownikTestowy& u) {
             auto& k = u.okno(Kasa);
             u.oczekuj(RodzajDialogu::Niepowodzenie,
                       "Dokument może zostać wystawiony jedynie w obecnym roku księgowym 2026");
             u.klawisz(k, Klawisz::F2);
             u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz zrezygnować z wprowadzonych zmian?");
             u.oczekuj(RodzajDialogu::Powiadomienie, "Zapłata została zapisana bez dokumentu kasowego.");
             u.nacisnij(k, "Anuluj");
         },
         Data(), nullptr},
        {"transfer editor closed unsaved", "28-12-2026", "przelew", false,
         [&](SterownikTestowy& u) {
             u.oczekuj(RodzajDialogu::Powiadomienie, "Zapłata została zapisana bez przelewu.");
             u.klawisz(u.okno("Wprowadzanie nowego przelewu"), Klawisz::Esc);
         },
         Data(), nullptr},
        {"a difference of another year cannot be posted now",
         "28-12-2025",
         "kompensata",
         true,
         {},
         Data(),
         "Zapłata została zapisana bez dowodu księgowego różnicy kursowej."},
    };
    int n = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        WierszDokumentu w{.numerDok = "G/" + std::to_string(++n),
                          .data = Data::zDnia(2026, 12, 1),
                          .brutto = L("200"),
                          .wartoscR = L("200"),
                          .formaP = p.forma};
        if (p.euro) {
            w.wartoscR = L("50");
            w.waluta = "EUR";
            w.kurs = L("4.00");
            // Gives the payment of 28 December 2025 an earlier rate to use. 50 EUR at 4.10 instead
            // of 4.00 make a difference of 5 zł, and without a difference there would be nothing
            // to ask about.
            DopiszKurs("EUR", Data::zDnia(2025, 12, 1), L("4.10"));
        }
        DopiszWiersz("DZIENNIK", w);
        auto okno = otworz(w);
        auto& o = u.okno(Tytul);
        // An empty text keeps the proposed date, 11 January 2027, which the cash editor then
        // refuses.
        if (*p.dataZaplaty)
            u.wpisz(o, "Data zapłaty", p.dataZaplaty);
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
        if (std::string(p.forma) == "przelew")
            u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić przelew?");
        if (p.euro) {
            u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić różnicę kursową?");
            u.oczekuj(RodzajDialogu::Niepowodzenie, "Proszę zaksięgować różnicę kursową w 2025 roku.");
        }
        if (p.komunikat)
            u.oczekuj(RodzajDialogu::Powiadomienie, p.komunikat);
        u.klawisz(o, Klawisz::F2);
        if (p.dalej)
            p.dalej(u);
        u.sprawdzOczekiwane();
        EXPECT_FALSE(u.otwarte(Tytul));
        // Found in the table of 2026 in every case, even when the payment is dated 2025 or 2027:
        // the document's year decides.
        EXPECT_TRUE(platnosci(w)) << "the payment stands";
        auto k = XQL("FROM KASA WHERE ROK={1} AND NUMER_DOK={2}", {2026, w.numerDok});
        EXPECT_EQ(static_cast<bool>(k), !p.dataKasy.pusta());
        if (k) {
            EXPECT_EQ(k[DATA], p.dataKasy);
        }
    }
}

// Follows the exchange difference through the changes a user can make. 100 EUR at 4.25 against
// 4.30 gives -5, and 40 EUR gives -2. With 176 zł paid for the 40 EUR, worth 40 x 4.30 = 172, it
// becomes 4.
TEST_P(OknoNowejZaplaty, DokumentWEuroMaKursOdRazu)
{
    const WierszDokumentu w{.numerDok = "EX/7",
                            .brutto = L("430"),
                            .wartoscR = L("100"),
                            .waluta = "EUR",
                            .kurs = L("4.3000"),
                            .formaP = "kompensata"};
    DopiszWiersz("DZIENNIK", w);
    auto okno = otworz(w);
    auto& o = u.okno(Tytul);
    EXPECT_EQ(o.drawingAreaCurrentSize().wysokosc, 260);
    ASSERT_NE(okno->Pole.kurs, nullptr);
    // The rate of the day before the payment date, shown at once, with the difference.
    EXPECT_TRUE(okno->Pole.kurs->widoczna());
    EXPECT_FALSE(okno->Pole.kwotaPln->widoczna());
    EXPECT_EQ(okno->Pole.kurs->pobierzDana(), L("4.25"));
    EXPECT_EQ(okno->Pole.kwota->symbol(), "EUR");
    EXPECT_EQ(okno->Pole.roznica->pobierzDana(), L("-5"));

    // Changing the amount keeps the difference the amount's own.
    u.wpisz(o, "Kwota zapłaty", "40");
    EXPECT_EQ(okno->Pole.roznica->pobierzDana(), L("-2"));

    // Paid in złoty instead: the sum paid gives the difference.
    u.wpisz(o, "Waluta rozliczenia", "PLN");
    EXPECT_FALSE(okno->Pole.kurs->widoczna());
    EXPECT_TRUE(okno->Pole.kwotaPln->widoczna());
    u.wpisz(o, "Kwota w PLN", "176");
    EXPECT_EQ(okno->Pole.roznica->pobierzDana(), L("4"));

    // Back to euro, chosen from the list: the rate is read again.
    u.wpisz(o, "Waluta rozliczenia", "EUR");
    // Stands for choosing the currency from the list; typing its code is the step before.
    okno->Pole.waluta->itemSelected();
    EXPECT_EQ(okno->Pole.kurs->pobierzDana(), L("4.25"));

    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić różnicę kursową?", false);
    u.nacisnij(o, "OK");
    EXPECT_FALSE(u.otwarte(Tytul));
    auto z = platnosci(w);
    ASSERT_TRUE(z);
    // The payment is stored in euro at the rate read again; the 176 zł typed in between leaves no
    // trace in it.
    EXPECT_EQ(z[KWOTA], L("40"));
    EXPECT_EQ(z[WALUTA], "EUR");
    EXPECT_EQ(z[KURS], L("4.25"));
    // The number and date of the rate table go with the rate, and they are those of 30 April, not
    // of the payment's day.
    EXPECT_EQ(z[TABELA], "083/A/NBP/2026");
    EXPECT_EQ(z[TABELA_D], Data::zDnia(2026, 4, 30));
    ASSERT_EQ(naOK.size(), 1U);
    EXPECT_EQ(naOK[0], L("40")) << "in the document's currency";
}

// A foreign document paid in cash or by transfer: the till holds złoty, so the cash document
// carries the złoty that moved (the sum typed in "Kwota w PLN", else the amount at the payment's
// rate); a transfer order sends what moved, in its own currency, and the split payment of the
// document's type only in złoty. 1 000 EUR at the document's rate 4,30, paid at 4,25.
TEST_P(OknoNowejZaplaty, ZaplataWalutowaWKasieWZlotychAWPrzelewieWSwojejWalucie)
{
    // One payment of 1 000 EUR: how it is paid, what the follow-up editor must show, and what its
    // row must hold.
    struct Przypadek {
        const char* opis;
        int rozlTyp;
        const char* forma;
        const char* kwotaPln;        // typed with "PLN" as the payment currency; nullptr: paid in euro
        bool znowuEuro;              // then euro chosen again: the złoty typed no longer count
        const char* pokazana;        // the amount the follow-up editor opens with
        const char* oznaczenie;      // the cash symbol, or the transfer's currency ("" for złoty)
        const char* zapisana;        // KWOTA stored in KASA or PRZELEWY
        const char* vat = nullptr;   // a transfer's split-payment VAT; nullptr: none
    };
    // 1 000 EUR at 4.25 is 4 250 zł, the sum at the till when euro is chosen. In the third case 4
    // 100 zł is typed first and dropped by the return to euro, so 4 250 appears there too. The VAT
    // of 795 zł is carried over only by the transfer in złoty.
    const Przypadek przypadki[] = {
        {"a payable paid in cash with the złoty typed", 2, "gotówka", "4250", false, "4 250,00", "KW", "-4250"},
        {"a receivable paid in cash in euro", 1, "gotówka", nullptr, false, "4 250,00", "KP", "4250"},
        {"złoty typed, then euro again", 1, "gotówka", "4100", true, "4 250,00", "KP", "4250"},
        {"a payable sent by transfer in euro", 2, "przelew", nullptr, false, "1 000,00", "EUR", "1000"},
        {"a payable sent by transfer in złoty", 2, "przelew", "4250", false, "4 250,00", "", "4250", "795,00"},
    };
    int n = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const WierszDokumentu w{.numerDok = "RE/EUR/" + std::to_string(++n) + "/2026",
                                .rozlTyp = p.rozlTyp,
                                .brutto = L("4300"),
                                .wartoscR = L("1000"),
                                .waluta = "EUR",
                                .kurs = L("4.30"),
                                .formaP = p.forma};
        // A type under the split payment, with its VAT in złoty.
        UstawTypDokumentu("DZIENNIK", DopiszWiersz("DZIENNIK", w), 1, L("795"));
        auto okno = otworz(w);
        auto& o = u.okno(Tytul);
        if (p.kwotaPln) {
            u.wpisz(o, "Waluta rozliczenia", "PLN");
            u.wpisz(o, "Kwota w PLN", p.kwotaPln);
        }
        if (p.znowuEuro) {
            u.wpisz(o, "Waluta rozliczenia", "EUR");
            okno->Pole.waluta->itemSelected();
        }
        const bool kasa = std::string(p.forma) == "gotówka";
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
        if (!kasa)
            u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić przelew?");
        u.nacisnij(o, "OK");
        // The questions asked up to this point must be used up before the follow-up editor is
        // worked with, so that a later one cannot pass for them.
        u.sprawdzOczekiwane();
        if (kasa) {
            auto& e = u.okno("Wprowadzanie nowego dokumentu kasowego");
            EXPECT_EQ(u.odczytaj(e, "Kwota"), p.pokazana);
            EXPECT_EQ(u.odczytaj(e, "Numer"), p.oznaczenie);
            if (n == 1)
                u.zrzut(e, "kasa-zaplaty-walutowej.png");
            u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wydrukować dokument kasowy teraz?", false);
            // The question about the exchange difference comes after the follow-up document is
            // saved, not before its editor opens, so it is announced here. All five cases differ
            // by 4 250 - 4 300 = -50 zł.
            u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić różnicę kursową?", false);
            u.klawisz(e, Klawisz::F2);
            auto k = XQL("FROM KASA WHERE ROK={1} AND NUMER_DOK={2}", {RokKsiegowy(), w.numerDok});
            ASSERT_TRUE(k);
            EXPECT_EQ(k[SYMBOL], p.oznaczenie);
            EXPECT_EQ(k[KWOTA], L(p.zapisana));
        } else {
            auto& e = u.okno("Wprowadzanie nowego przelewu");
            EXPECT_EQ(u.odczytaj(e, "Kwota"), p.pokazana);
            EXPECT_EQ(u.odczytaj(e, "Waluta"), p.oznaczenie);
            EXPECT_EQ(u.zaznaczone(e, "Mechanizm podzielonej płatności"), p.vat != nullptr);
            if (p.vat) {
                EXPECT_EQ(u.odczytaj(e, "Kwota VAT"), p.vat);
                // The tax number is typed only in the split-payment case.
                u.wpisz(e, "NIP", "7251801126");
            }
            u.wpisz(e, "Rachunek odbiorcy", "61 1090 1014 0000 0712 1981 2874");
            if (n == 4)
                u.zrzut(e, "przelew-zaplaty-walutowej.png");
            u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić różnicę kursową?", false);
            u.klawisz(e, Klawisz::F2);
            auto t = XQL("FROM PRZELEWY WHERE NUMER_DOK={1}", {w.numerDok});
            ASSERT_TRUE(t);
            EXPECT_EQ(t[KWOTA], L(p.zapisana));
            // An empty currency on the order stands for złoty, the same rule as in the payment
            // rows.
            EXPECT_EQ(t[WALUTA], p.oznaczenie);
            EXPECT_EQ(t[PODZIELONA], p.vat != nullptr);
        }
        u.sprawdzOczekiwane();
        EXPECT_FALSE(u.otwarte(Tytul));
        auto z = platnosci(w);
        ASSERT_TRUE(z);
        EXPECT_EQ(z[KWOTA], L("1000")) << "the payment itself stays in euro";
    }
}

// The cash document of a foreign payment is found again from the payment, and the payment from
// it, by what each now holds: a payment at its rate by its złoty, a payment made in złoty
// (stored without a rate, its złoty not kept with it) by its day.
TEST_P(OknoNowejZaplaty, DokumentKasowyZaplatyWalutowejIJegoZaplataOdnajdujaSie)
{
    // Pays a document in full through the window and saves its cash document, leaving the payment
    // and its KASA row behind. A null sum means paid in euro at the table's rate, otherwise the
    // given złoty are typed.
    const auto zaplac = [this](const WierszDokumentu& w, const char* kwotaPln) {
        DopiszWiersz("DZIENNIK", w);
        auto okno = otworz(w);
        auto& o = u.okno(Tytul);
        if (kwotaPln) {
            u.wpisz(o, "Waluta rozliczenia", "PLN");
            u.wpisz(o, "Kwota w PLN", kwotaPln);
        }
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
        u.nacisnij(o, "OK");
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wydrukować dokument kasowy teraz?", false);
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić różnicę kursową?", false);
        u.klawisz(u.okno("Wprowadzanie nowego dokumentu kasowego"), Klawisz::F2);
        u.sprawdzOczekiwane();
    };
    const auto euro = [](const char* numer, int rozlTyp) {
        return WierszDokumentu{.numerDok = numer,
                               .rozlTyp = rozlTyp,
                               .brutto = L("4300"),
                               .wartoscR = L("1000"),
                               .waluta = "EUR",
                               .kurs = L("4.30"),
                               .formaP = "gotówka"};
    };
    // Type 2 gives a KW and type 1 a KP, so the two cash documents also differ in sign.
    const WierszDokumentu wEuro = euro("RE/EUR/5/2026", 2);
    const WierszDokumentu wZlotych = euro("FE/7/2026", 1);
    zaplac(wEuro, nullptr);
    // Deliberately not 1 000 x 4.25 = 4 250: a search that worked the sum out from the rate would
    // miss this document.
    zaplac(wZlotych, "4260.55");
    ASSERT_EQ(LiczbaPlatnosci(), 2);

    // The look-ups by themselves, both ways, and a day that is not the payment's.
    for (const auto* w : {&wEuro, &wZlotych}) {
        SCOPED_TRACE(w->numerDok);
        auto z = platnosci(*w);
        ASSERT_TRUE(z);
        const ZaplataWKasie wKasie = ZaplataWKasie::czytaj(z);
        // Gives the year and record of the cash document, or nothing. The row is then opened by
        // these two, so the way back starts from the cash register and not from the payment
        // already at hand.
        const auto kasa = DokumentKasowyZaplaty(KluczWiersza(*w), wKasie);
        ASSERT_TRUE(kasa);
        auto k = ObszarRoboczy::otworz("KASA", Rok(kasa->rok));
        ASSERT_TRUE(k.idzDo(kasa->rekord));
        const auto zaplata = ZaplataDokumentuKasowego(DokumentKasowy::czytaj(k), RokKsiegowy());
        ASSERT_TRUE(zaplata);
        // The way back must end on the very row it started from, not just on some payment of the
        // document.
        EXPECT_EQ(zaplata->rekord, z.rekord());
        ZaplataWKasie innegoDnia = wKasie;
        innegoDnia.data = Data::zDnia(2026, 5, 3);
        // The payment with a rate has its złoty known and is still found with a wrong day. The one
        // made in złoty has no sum to go by, so a wrong day finds nothing.
        EXPECT_EQ(DokumentKasowyZaplaty(KluczWiersza(*w), innegoDnia).has_value(), wKasie.zlote.has_value());
    }

    // Deleting the euro payment from the payments list offers its KW of 4 250,00 zł.
    {
        auto lista = ZestawienieZaplat::nowy(nullptr);
        auto& okno = u.okno("Zestawienie zapłat");
        auto& p = *lista->Przegladarka;
        // Moves the list row by row and leaves it standing on the match, since the delete button
        // acts on the current row.
        for (std::size_t i = 0; i < p.liczbaWierszy(); ++i) {
            p.ustawWiersz(i);
            if (lista->WorkSpace()[NUMER_DOK] == wEuro.numerDok)
                break;
        }
        // Stops the test if the loop ended without a match; otherwise the deletion would strike
        // whichever row came last.
        ASSERT_EQ(lista->WorkSpace()[NUMER_DOK], wEuro.numerDok);
        u.oczekuj(RodzajDialogu::Pytanie, "usunąć zapłatę za fakturę w kwocie 1000.00 EUR?");
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz usunąć także powiązany dokument kasowy?");
        u.nacisnij(okno, "Usuń");
        u.sprawdzOczekiwane();
        lista->destroy();
    }
    EXPECT_FALSE(platnosci(wEuro));
    EXPECT_FALSE(XQL("FROM KASA WHERE ROK={1} AND NUMER_DOK={2}", {RokKsiegowy(), wEuro.numerDok}));

    // Deleting the KP of 4 260,55 zł from the cash register offers the payment made in złoty.
    {
        auto plan = PlanKasy::nowy(nullptr);
        auto& okno = u.okno("Kasa");
        auto& p = *plan->Przegladarka;
        // The KW went with its payment above, so the KP is the one row left in the register.
        ASSERT_EQ(p.liczbaWierszy(), 1U);
        p.ustawWiersz(0);
        EXPECT_EQ(plan->WorkSpace()[KWOTA], L("4260.55"));
        u.oczekuj(RodzajDialogu::Pytanie, "Czy naprawdę chcesz usunąć dokument KP 1/2026");
        u.oczekuj(RodzajDialogu::Pytanie,
                  "Czy chcesz usunąć także powiązaną z dokumentem kasowym zapłatę za dokument?");
        u.nacisnij(okno, "Usuń");
        u.sprawdzOczekiwane();
        plan->destroy();
    }
    EXPECT_FALSE(platnosci(wZlotych));
    EXPECT_EQ(LiczbaPlatnosci(), 0);
    // Deleting the payment from the cash side also takes it out of the paid amount of the
    // document.
    EXPECT_EQ(FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(KluczWiersza(wZlotych)).liczba(), L("0"));
}

// A foreign payment on a day before the first rate of the rate table: the window says so, at
// opening or when the date is typed, refuses OK until a rate is typed and stores that rate. A
// payment in złoty likewise wants its sum in złoty.
TEST_P(OknoNowejZaplaty, BezKursuZDniaZaplatyMowiToIBierzeWpisanyKurs)
{
    struct Przypadek {
        const char* opis;
        Data dzisiaj;
        const char* dataZaplaty;   // typed; nullptr: today's
        const char* dzien;         // the day the notice names
    };
    // The rate table starts on 30 April. 20 April has no earlier rate, so the first window speaks
    // up while opening. The second opens on 4 May with a rate at hand and has nothing to report
    // until 15 April is typed.
    const Przypadek przypadki[] = {
        {"opened on a day with no rate yet", Data::zDnia(2026, 4, 20), nullptr, "20-04-2026"},
        {"a date typed before the first rate", Data::zDnia(2026, 5, 4), "15-04-2026", "15-04-2026"},
    };
    int n = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        UstawDzisiaj(p.dzisiaj);
        const WierszDokumentu w{.numerDok = "EB/" + std::to_string(++n),
                                .data = Data::zDnia(2026, 4, 2),
                                .brutto = L("430"),
                                .wartoscR = L("100"),
                                .waluta = "EUR",
                                .kurs = L("4.30"),
                                .formaP = "kompensata"};
        DopiszWiersz("DZIENNIK", w);
        const std::string brak = std::string("Tabela kursów nie ma kursu waluty EUR z dnia poprzedzającego datę "
                                             "zapłaty ")
                                 + p.dzien + ". Wpisz kurs zapłaty.";
        // Announced before the window is made, because the notice appears during the opening
        // itself.
        if (!p.dataZaplaty)
            u.oczekuj(RodzajDialogu::Powiadomienie, brak);
        auto okno = otworz(w);
        auto& o = u.okno(Tytul);
        u.sprawdzOczekiwane();
        if (p.dataZaplaty) {
            u.oczekuj(RodzajDialogu::Powiadomienie, brak);
            u.wpisz(o, "Data zapłaty", p.dataZaplaty);
            u.sprawdzOczekiwane();
        }
        if (n == 1)
            u.zrzut(o, "zaplata-bez-kursu.png");
        u.oczekuj(RodzajDialogu::Niepowodzenie, "Podaj kurs zapłaty w walucie EUR.");
        u.klawisz(o, Klawisz::F2);
        u.sprawdzOczekiwane();
        EXPECT_TRUE(u.maFokus(o, "Kurs"));
        EXPECT_FALSE(platnosci(w));

        // In złoty instead, with no sum in złoty: refused too.
        u.wpisz(o, "Waluta rozliczenia", "PLN");
        u.oczekuj(RodzajDialogu::Niepowodzenie, "Pole \"Kwota w PLN\" musi być wypełnione.");
        u.klawisz(o, Klawisz::F2);
        u.sprawdzOczekiwane();
        EXPECT_TRUE(u.maFokus(o, "Kwota w PLN"));
        EXPECT_FALSE(platnosci(w));

        // Back to euro, the rate typed: stored as typed, from no table.
        u.oczekuj(RodzajDialogu::Powiadomienie, brak);
        // Choosing euro reads the rate table again and finds nothing again, so the notice has to
        // be expected a second time.
        u.wpisz(o, "Waluta rozliczenia", "EUR");
        okno->Pole.waluta->itemSelected();
        u.sprawdzOczekiwane();
        u.wpisz(o, "Kurs", "4,2876");
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
        // 100 EUR at the typed 4.2876 against 4.30 differ by -1.24 zł, hence the question.
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić różnicę kursową?", false);
        u.klawisz(o, Klawisz::F2);
        u.sprawdzOczekiwane();
        EXPECT_FALSE(u.otwarte(Tytul));
        auto z = platnosci(w);
        ASSERT_TRUE(z);
        EXPECT_EQ(z[KURS], L("4.2876"));
        EXPECT_EQ(z[TABELA], "");
    }
}

// Goes into the entry for the exchange difference and leaves it unposted. The payment is in the
// table before the editor opens; closing the editor then ends the payment window and runs the
// blocks.
TEST_P(OknoNowejZaplaty, RoznicaKursowaZamykaOknoPoEdytorzeWpisu)
{
    const WierszDokumentu w{.numerDok = "EX/9",
                            .brutto = L("430"),
                            .wartoscR = L("100"),
                            .waluta = "EUR",
                            .kurs = L("4.3000"),
                            .formaP = "kompensata"};
    DopiszWiersz("DZIENNIK", w);
    auto okno = otworz(w);
    auto& o = u.okno(Tytul);
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić różnicę kursową?");
    // No ledger account is set up in this test. The message about it does not stop the editor from
    // opening.
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie można było odnaleźć odpowiedniego konta księgowego.");
    u.nacisnij(o, "OK");
    ASSERT_TRUE(u.otwarte("Księgowanie różnic kursowych"));
    EXPECT_TRUE(u.otwarte(Tytul)) << "open until the entry editor closes";
    EXPECT_EQ(LiczbaPlatnosci(), 1);
    auto& wpis = u.okno("Księgowanie różnic kursowych");
    // The difference is 100 x (4.25 - 4.30) = -5, shown in the editor without its sign.
    EXPECT_EQ(u.odczytaj(wpis, "Kwota"), "5,00");
    // Only the program's presets there: closed without a question, nothing posted.
    u.oczekuj(RodzajDialogu::Powiadomienie, "Zapłata została zapisana bez dowodu księgowego różnicy kursowej.");
    u.klawisz(wpis, Klawisz::Esc);
    EXPECT_FALSE(u.otwarte(Tytul));
    EXPECT_EQ(naOK.size(), 1U);
    EXPECT_EQ(naKoniec, 1);
}

TEST_P(OknoNowejZaplaty, InnaWalutaObcaJestOdrzucana)
{
    // USD gets a rate, and a place in the currency list below, so that the refusal can come only
    // from its being neither the document's currency nor złoty.
    DopiszKurs("USD", Data::zDnia(2026, 4, 30), L("3.9"));
    auto w = OtworzZbior("WALUTY");
    for (const char* kod : {"EUR", "USD"}) {
        w.RecAppend();
        w.ustaw(WALUTA, std::string(kod));
        w.RecUnlock();
    }
    const WierszDokumentu d{
        .numerDok = "EX/8", .brutto = L("430"), .wartoscR = L("100"), .waluta = "EUR", .kurs = L("4.3")};
    DopiszWiersz("DZIENNIK", d);
    auto okno = otworz(d);
    auto& o = u.okno(Tytul);
    u.wpisz(o, "Waluta rozliczenia", "USD");
    okno->Pole.waluta->itemSelected();
    // No difference is worked out for a currency the document is not in.
    EXPECT_TRUE(okno->Pole.roznica->pobierzDana().zero());
    u.oczekuj(RodzajDialogu::Niepowodzenie,
              "Nie można wprowadzić zapłaty w innej walucie niż waluta dokumentu \"EUR\" lub \"PLN\".");
    u.nacisnij(o, "OK");
    EXPECT_TRUE(u.otwarte(Tytul));
    EXPECT_EQ(LiczbaPlatnosci(), 0);
}

TEST_P(OknoNowejZaplaty, NieudanyZapisJestZglaszanyINicNieNastepuje)
{
    const WierszDokumentu w{.numerDok = "B/1", .brutto = L("100"), .wartoscR = L("100"), .formaP = "przelew"};
    const auto rekord = DopiszWiersz("DZIENNIK", w);
    auto okno = otworz(w);
    auto& o = u.okno(Tytul);
    // Another workstation holds the document's row: its paid amount cannot be written.
    auto inny = UruchomPomocnika("trzymaWierszDziennika", miejsce());
    // Without the lock in the other process the save would succeed and the test would prove
    // nothing.
    ASSERT_EQ(inny.odpowiedz, 'T');
    // The failure comes after the user has agreed to save, when the writing starts.
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie udało się zapisać zapłaty");
    u.nacisnij(o, "OK");
    inny.zabij();
    EXPECT_TRUE(u.otwarte(Tytul)) << "no transfer question, the window stays";
    // The payment row must not outlive the failed update of the paid amount; the two are kept or
    // dropped together.
    EXPECT_EQ(LiczbaPlatnosci(), 0);
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", rekord), L("0"));
    EXPECT_TRUE(naOK.empty());
    // The window has not ended, so neither block may have run.
    EXPECT_EQ(naKoniec, 0);
}

// Takes the look-up of a contractor's bank accounts through its outcomes: no tax number, a foreign
// code, found, not found, an error, a stopped server and a silent one. Of these, finding the
// accounts is the one that returns true. The payment window stays open throughout and keeps its
// amount.
TEST_P(OknoNowejZaplaty, KontaKontrahentaZWykazuPodatnikow)
{
    UstawDzisiaj(Data::zDnia(2026, 12, 29));
    SerwerWykazu serwer(NowyKatalog());
    const WierszDokumentu w{.numerDok = "N/1", .brutto = L("50"), .wartoscR = L("50"), .formaP = "kompensata"};
    DopiszWiersz("DZIENNIK", w);
    auto okno = otworz(w);
    auto& o = u.okno(Tytul);
    // Changes the contractor's row in the table while the window is already open, so each look-up
    // has to read the number afresh. The row must be locked before its fields are set.
    auto ustawNip = [](const std::string& kod, const std::string& nip) {
        auto k = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {std::string("ALFA")});
        ASSERT_TRUE(k.RecLock());
        k.ustaw(NIP_KOD, kod);
        k.ustaw(NIP, nip);
        k.RecUnlock();
    };

    u.oczekuj(RodzajDialogu::Niepowodzenie, "Kontrahent nie ma wprowadzonego numeru NIP");
    EXPECT_FALSE(okno->rejestrKontrahentowWybierz());
    ustawNip("DE", "1111111111");
    u.oczekuj(RodzajDialogu::Niepowodzenie,
              "Pobieranie danych z Wykazu Podatników nie jest obsługiwane dla kodów NIP DE");
    EXPECT_FALSE(okno->rejestrKontrahentowWybierz());
    // The button beside the contractor is a key away.
    u.oczekuj(RodzajDialogu::Niepowodzenie,
              "Pobieranie danych z Wykazu Podatników nie jest obsługiwane dla kodów NIP DE");
    u.klawisz(o, Klawisz::F7);

    // Found: the accounts, one to a row, until OK closes the list.
    ustawNip("PL", "111-111-11-11");
    std::vector<std::string> konta;
    // Registered before the look-up, because the call below returns only after the list is closed.
    // The rows are therefore read, and OK pressed, from inside this step.
    u.gdyOtworzy("Konta bankowe kontrahenta znajdujące się w Wykazie Podatników", [&](Okno& lista) {
        for (std::size_t i = 0; i < u.lista(lista).liczbaWierszy(); ++i)
            konta.push_back(u.komorka(lista, i, 0));
        u.nacisnij(lista, "OK");
    });
    EXPECT_TRUE(okno->rejestrKontrahentowWybierz());
    ASSERT_EQ(konta.size(), 2U);
    EXPECT_EQ(konta[0].size(), 26U);

    // An empty country code is searched like PL: the answer is that the taxpayer was not found,
    // not that the code is unsupported.
    ustawNip("", "2222222222");
    u.oczekuj(RodzajDialogu::Powiadomienie, "Nie znaleziono podatnika o numerze NIP 2222222222");
    EXPECT_FALSE(okno->rejestrKontrahentowWybierz());
    ustawNip("PL", "3333333333");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "");
    EXPECT_FALSE(okno->rejestrKontrahentowWybierz());
    serwer.zatrzymaj();
    // The number that was found earlier, so the failure now comes from the stopped server and not
    // from the number.
    ustawNip("PL", "1111111111");
    // In Polish, not in the words of the network library.
    u.oczekuj(RodzajDialogu::Niepowodzenie,
              "Nie można połączyć się z wykazem podatników VAT: wykaz podatników VAT nie odpowiada.");
    EXPECT_FALSE(okno->rejestrKontrahentowWybierz());
    // A list that takes the question and never answers stands under a wait window that Esc stops.
    CichySerwer cichy;
    ZapiszOpcje("wykaz.adres", "http://127.0.0.1:" + std::to_string(cichy.port()));
    std::string tekstOkna;
    // Arranged before the call, which does not return while it waits. The text of the wait window
    // lands in tekstOkna, which is checked afterwards.
    PrzerwijOczekiwanie(&tekstOkna);
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Pobieranie danych z wykazu podatników VAT przerwano.");
    const auto od = std::chrono::steady_clock::now();
    EXPECT_FALSE(okno->rejestrKontrahentowWybierz());
    // Bounds the time, so that a look-up which ignored Esc and ran on for long would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - od, std::chrono::seconds(5));
    EXPECT_NE(tekstOkna.find("Trwa pobieranie danych z wykazu podatników VAT"), std::string::npos) << tekstOkna;
    // The window as it was.
    EXPECT_TRUE(u.otwarte(Tytul));
    EXPECT_EQ(u.odczytaj(o, "Kwota zapłaty"), "50,00");
    EXPECT_EQ(LiczbaPlatnosci(), 0);
}

// A TEST_P suite runs only once it is instantiated with its parameters; without this line none of
// the tests above would be run with a store.
NA_MAGAZYNACH(OknoNowejZaplaty);

// Run as a second process under the name that the failed-save test passes to UruchomPomocnika, so
// the two names must stay the same. The test's document is the only row in DZIENNIK, which is why
// the row this table opens on is the right one.
POMOCNIK(trzymaWierszDziennika)
{
    Magazyn::otworz(miejsce, std::nullopt, 2026);
    auto d = OtworzZbior("DZIENNIK");
    odpowiedz(d.RecLock() ? 'T' : 'N');
    // The lock lasts as long as the process, so it waits here until the test ends it.
    czekaj();
}

}   // namespace
