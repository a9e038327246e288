// The statements of receivables, payables and settlements, and the balance confirmation: their
// figures, the overpaid documents of the other side, currencies apart, stock document symbols,
// the balance as of a day with a foreign document, and the printouts.

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>

#include "compensation/wiersz_kompensaty.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/print/wydruk.h"
#include "host/registers/pola_rejestrow.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/pola.h"
#include "host/windows/qt_impl.h"
#include "settlements/potwierdzenie_salda.h"
#include "settlements/pozycje_salda.h"
#include "settlements/rozrachunki_testowe.h"
#include "settlements/sumy_zestawienia.h"
#include "settlements/zestawienie_naleznosci.h"
#include "settlements/zestawienie_rozrachunkow.h"
#include "settlements/zestawienie_zobowiazan.h"
#include "support/magazyny.h"
#include "support/sterownik.h"

void PrintTo(const PozycjaSalda& p, std::ostream* os)
{
    *os << "{" << p.numer << ", " << p.data.tekst() << ", " << p.kwota.tekst() << "}";
}

namespace {

Data dzien(int d, int m, int r = 2026)
{
    return Data::zDnia(r, m, d);
}

class Zestawienia : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        UstawDzisiaj(dzien(4, 5));
        UstawFirme("Firma Testowa sp. z o.o.", "5260250274", false);
        DopiszKlienta("ALFA", "Alfa Handel sp. z o.o.", "Kraków");
        DopiszKlienta("ALFA2", "Alfa Dwa", "Kraków");
    }
    void TearDown() override
    {
        u.sprawdzOczekiwane();
        UstawDzisiaj(std::nullopt);
        NaMagazynach::TearDown();
    }
    static void zaplac(const WierszDokumentu& w, const char* kwota, const Data& data = dzien(4, 5))
    {
        DopiszPlatnosc(KluczWiersza(w), L(kwota), data);
        FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(w));
    }
    void zrzut(Okno& o, const std::string& nazwa)
    {
        EXPECT_TRUE(u.bledyUkladu(o).empty()) << nazwa;
        if (const std::string z = KatalogZrzutow(); !z.empty())
            u.zrzut(o, z + "/" + nazwa + ".png");
    }
    SterownikTestowy u;
};

TEST_P(Zestawienia, NaleznosciIZobowiazania)
{
    // ALFA: 100 paid 40 and 50 with an empty code, 30 with "PLN" (one row); 200 EUR, paid 50 EUR
    // (a second row); a settled one; an overpaid payable dated 1 January 2018 (not counted) and
    // one dated 2 January 2018 (counted with its figures as they are).
    const WierszDokumentu a{.numerDok = "A/1", .brutto = L("100")};
    DopiszWiersz("DZIENNIK", a);
    zaplac(a, "40");
    DopiszWiersz("WPISY", {.numerDok = "A/2", .brutto = L("50")});
    DopiszWiersz("DZIENNIK", {.numerDok = "A/3", .brutto = L("30"), .waluta = "PLN"});
    const WierszDokumentu e{
        .numerDok = "E/1", .brutto = L("860"), .wartoscR = L("200"), .waluta = "EUR", .kurs = L("4.3")};
    DopiszWiersz("DZIENNIK", e);
    zaplac(e, "50");
    const WierszDokumentu s{.numerDok = "S/1", .brutto = L("10")};
    DopiszWiersz("DZIENNIK", s);
    zaplac(s, "10");
    const WierszDokumentu z1{
        .numerDok = "Z/1", .data = dzien(1, 1, 2018), .rozlTyp = 2, .brutto = L("20"), .rok = 2018};
    DopiszWiersz("DZIENNIK", z1);
    zaplac(z1, "25", dzien(1, 2, 2018));
    const WierszDokumentu z2{
        .numerDok = "Z/2", .data = dzien(2, 1, 2018), .rozlTyp = 2, .brutto = L("20"), .rok = 2018};
    DopiszWiersz("DZIENNIK", z2);
    zaplac(z2, "25", dzien(1, 2, 2018));
    // Stock documents: an open FA counts for receivables in its invoice year; a blank symbol, a
    // fragment of a kind ("W"), a posted one and one without invoice never; a PZ for payables.
    DopiszDokumentMagazynowy(
        {.nazwaSkr = "ALFA2", .faktura = "FA/1", .dataFakt = dzien(3, 1, 2025), .wartoscF = L("70"), .rok = 2025});
    for (const auto& [symbol, stan, faktura] :
         {std::tuple{"", 0, "X/1"}, std::tuple{"W", 0, "X/2"}, std::tuple{"FA", 1, "X/3"}, std::tuple{"FA", 0, ""}})
        DopiszDokumentMagazynowy(
            {.symbol = symbol, .nazwaSkr = "ALFA2", .faktura = faktura, .stan = stan, .wartoscF = L("1000")});
    DopiszDokumentMagazynowy({.symbol = "PZ", .nazwaSkr = "ALFA2", .faktura = "PZ/1", .wartoscF = L("15")});

    const auto n = SumyOtwartych(TypRozrachunku::Naleznosc);
    ASSERT_EQ(n.size(), 3U);
    // The rows come year by year; the window orders them by contractor and currency.
    const auto wiersz = [&n](const std::string& nazwaSkr, const std::string& waluta) {
        const auto w = std::find_if(
            n.begin(), n.end(), [&](const SumaOtwartych& s) { return s.nazwaSkr == nazwaSkr && s.waluta == waluta; });
        return w == n.end() ? SumaOtwartych{} : *w;
    };
    EXPECT_EQ(wiersz("ALFA", "").wartosc, L("200")) << "100 + 30 + 50, and the overpaid payable of 2 January 2018: 20";
    EXPECT_EQ(wiersz("ALFA", "").zaplacono, L("65"));
    EXPECT_EQ(wiersz("ALFA", "EUR").wartosc, L("200"));
    EXPECT_EQ(wiersz("ALFA", "EUR").zaplacono, L("50"));
    EXPECT_EQ(wiersz("ALFA2", "").wartosc, L("70"));
    EXPECT_EQ(wiersz("ALFA2", "").rok, 2025);
    const auto z = SumyOtwartych(TypRozrachunku::Zobowiazanie);
    ASSERT_EQ(z.size(), 1U);
    EXPECT_EQ(z[0].nazwaSkr, "ALFA2");
    EXPECT_EQ(z[0].wartosc, L("15"));

    // The window: the rows in contractor order, the filter on the remainder, the printout.
    const auto katalog = NowyKatalog();
    UstawPodgladDoKatalogu(katalog.string());
    auto okno = ZestawienieNaleznosci::nowy();
    auto& o = u.okno("Zestawienie należności");
    ASSERT_EQ(u.lista(o).liczbaWierszy(), 3U);
    EXPECT_EQ(u.komorka(o, 0, 1), "PLN");
    EXPECT_EQ(u.komorka(o, 0, 4), "135,00");
    EXPECT_EQ(u.komorka(o, 1, 1), "EUR");
    zrzut(o, "zestawienie-naleznosci");
    okno->aktualizujFiltr(std::vector<bool>{true, true}, std::vector<Wartosc>{Wartosc(L("100")), Wartosc(L("140"))});
    EXPECT_EQ(okno->WorkSpace().filtr(), "(.T.).AND.(POZOST_ZL>=100).AND.(POZOST_ZL<=140)");
    EXPECT_EQ(u.lista(o).liczbaWierszy(), 1U);
    okno->aktualizujFiltr(std::vector<bool>{false, false});
    u.klawisz(o, Klawisz::F5);
    const std::string t = TekstPdf(OstatniPodglad());
    ZachowajWydruk(OstatniPodglad(), "zestawienie-naleznosci.pdf");
    for (const char* s : {"Zestawienie należności", "ALFA2", "135,00", "150,00", "Razem", "EUR", "PLN", "205,00"})
        EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    okno->destroy();
    auto zob = ZestawienieZobowiazan::nowy();
    EXPECT_EQ(u.lista(u.okno("Zestawienie zobowiązań")).liczbaWierszy(), 1U);
    zob->destroy();
    UstawPodgladDoKatalogu("");
}

TEST_P(Zestawienia, Rozrachunki)
{
    const WierszDokumentu a{.numerDok = "A/1", .data = dzien(1, 1), .brutto = L("100")};
    DopiszWiersz("DZIENNIK", a);
    zaplac(a, "40");
    DopiszWiersz("DZIENNIK", {.numerDok = "A/2", .data = dzien(31, 12), .brutto = L("50")});
    const WierszDokumentu p{.numerDok = "P/1", .rozlTyp = 2, .brutto = L("30")};
    DopiszWiersz("DZIENNIK", p);
    zaplac(p, "30");
    // Dated in the period but booked in the year before; another two years away is not read.
    DopiszWiersz("DZIENNIK", {.numerDok = "A/3", .data = dzien(2, 1), .brutto = L("5"), .rok = 2025});
    DopiszWiersz("DZIENNIK", {.numerDok = "A/4", .data = dzien(3, 1), .brutto = L("7"), .rok = 2024});
    DopiszWiersz("DZIENNIK", {.numerDok = "A/5", .data = dzien(1, 1, 2027), .brutto = L("9")});
    DopiszWiersz("DZIENNIK", {.nazwaSkr = "ALFA2", .numerDok = "X/1", .rozlTyp = 3, .brutto = L("9")});

    auto okno = ZestawienieRozrachunkow::nowy();
    auto& d = u.okno("Wybierz parametry zestawienia");
    zrzut(d, "parametry-zestawienia-rozrachunkow");
    u.nacisnij(d, "Utwórz");
    auto& o = u.okno("Zestawienie rozrachunków [od 01-01-2026 do 31-12-2026]");
    ASSERT_EQ(u.lista(o).liczbaWierszy(), 2U);
    const std::vector<std::string> alfa = {"ALFA", "PLN", "155,00", "40,00", "115,00", "30,00", "30,00", "0,00"};
    for (std::size_t k = 0; k < alfa.size(); ++k)
        EXPECT_EQ(u.komorka(o, 0, k), alfa[k]) << k;
    EXPECT_EQ(u.komorka(o, 1, 0), "ALFA2") << "another settlement type makes a row with no amounts";
    EXPECT_EQ(u.komorka(o, 1, 2), "0,00");
    zrzut(o, "zestawienie-rozrachunkow");
    okno->aktualizujFiltr(std::vector<bool>{true, false, false, false}, std::vector<Wartosc>(4, Wartosc(L("100"))));
    EXPECT_EQ(u.lista(o).liczbaWierszy(), 1U);

    // Open ends: every year, the plain title; the filter holds across builds. "Anuluj" of a later
    // dialog keeps the window.
    okno->przygotuj(std::nullopt, std::nullopt);
    EXPECT_EQ(okno->title(), "Zestawienie rozrachunków");
    EXPECT_EQ(u.komorka(o, 0, 2), "171,00");
    u.klawisz(o, Klawisz::F2);
    u.nacisnij(u.okno("Wybierz parametry zestawienia"), "Anuluj");
    EXPECT_TRUE(u.otwarte("Zestawienie rozrachunków"));
    okno->destroy();

    // "Anuluj" of the first dialog closes the whole window.
    auto drugie = ZestawienieRozrachunkow::nowy();
    u.nacisnij(u.okno("Wybierz parametry zestawienia"), "Anuluj");
    EXPECT_FALSE(u.otwarte("Zestawienie rozrachunków"));
}

// The filters' bounds are in złoty ("zł" beside them), so a row in another currency passes by
// its remainder in złoty, each document's at its own rate, never by its own figure: 200 EUR
// left of 300 (860 zł) is "od 600 zł" and not "do 600 zł"; 100 000 HUF (1 070 zł) is not
// "od 5 000 zł". In every statement and for each of its groups.
TEST_P(Zestawienia, FiltrPorownujeKwotyWZlotych)
{
    const WierszDokumentu e{
        .numerDok = "FE/1", .brutto = L("1290"), .wartoscR = L("300"), .waluta = "EUR", .kurs = L("4.3")};
    DopiszWiersz("DZIENNIK", e);
    zaplac(e, "100");
    DopiszWiersz("DZIENNIK", {.numerDok = "FV/1", .brutto = L("500")});
    DopiszWiersz("DZIENNIK", {.numerDok = "FH/1",
                              .rozlTyp = 2,
                              .brutto = L("1070"),
                              .wartoscR = L("100000"),
                              .waluta = "HUF",
                              .kurs = L("0.0107")});
    DopiszWiersz("DZIENNIK", {.numerDok = "FZ/1", .rozlTyp = 2, .brutto = L("3000")});
    // An unposted foreign stock invoice: 100 EUR at 4.5.
    DopiszDokumentMagazynowy(
        {.nazwaSkr = "ALFA2", .faktura = "FA/E", .wartoscF = L("100"), .waluta = "EUR", .kurs = L("4.5")});
    const auto n = SumyOtwartych(TypRozrachunku::Naleznosc);
    const auto zl = [](const std::vector<SumaOtwartych>& sumy, const std::string& nazwaSkr, const std::string& waluta) {
        for (const auto& s : sumy)
            if (s.nazwaSkr == nazwaSkr && s.waluta == waluta)
                return s.pozostaloZl;
        return L("-1");
    };
    EXPECT_EQ(zl(n, "ALFA", "EUR"), L("860"));
    EXPECT_EQ(zl(n, "ALFA", ""), L("500"));
    EXPECT_EQ(zl(n, "ALFA2", "EUR"), L("450"));
    EXPECT_EQ(zl(SumyOtwartych(TypRozrachunku::Zobowiazanie), "ALFA", "HUF"), L("1070"));

    // The rows each window shows under a filter, by contractor and currency.
    const auto wiersze = [this](Okno& o) {
        std::vector<std::string> w;
        for (std::size_t r = 0; r < u.lista(o).liczbaWierszy(); ++r)
            w.push_back(u.komorka(o, r, 0) + " " + u.komorka(o, r, 1));
        return w;
    };
    const auto zlote = [](std::initializer_list<const char*> kwoty) {
        std::vector<Wartosc> w;
        for (const char* k : kwoty)
            w.emplace_back(L(k));
        return w;
    };
    using Wiersze = std::vector<std::string>;
    struct Przypadek {
        const char* opis;
        std::vector<bool> zaznacznik;
        std::vector<Wartosc> filtr;
        Wiersze naleznosci;     // the statement of receivables
        Wiersze zobowiazania;   // of payables
    };
    const Przypadek otwarte[] = {
        {"od 600 zł", {true, false}, zlote({"600", "0"}), {"ALFA EUR"}, {"ALFA PLN", "ALFA HUF"}},
        {"do 600 zł", {false, true}, zlote({"0", "600"}), {"ALFA PLN", "ALFA2 EUR"}, {}},
        {"od 5 000 zł", {true, false}, zlote({"5000", "0"}), {}, {}},
        {"od 1 000 do 2 000 zł", {true, true}, zlote({"1000", "2000"}), {}, {"ALFA HUF"}},
    };
    auto nal = ZestawienieNaleznosci::nowy();
    auto& on = u.okno("Zestawienie należności");
    auto zob = ZestawienieZobowiazan::nowy();
    auto& oz = u.okno("Zestawienie zobowiązań");
    for (const auto& p : otwarte) {
        SCOPED_TRACE(p.opis);
        nal->aktualizujFiltr(p.zaznacznik, p.filtr);
        EXPECT_EQ(wiersze(on), p.naleznosci);
        zob->aktualizujFiltr(p.zaznacznik, p.filtr);
        EXPECT_EQ(wiersze(oz), p.zobowiazania);
    }
    // The printout says the bound with its currency, since its rows are in several.
    EXPECT_EQ(nal->filtr.opisWarunkow(), "Pozostało do zapłaty od 1 000,00 zł; Pozostało do zapłaty do 2 000,00 zł");
    nal->destroy();
    zob->destroy();

    // The statement of settlements, receivables and payables apart.
    auto roz = ZestawienieRozrachunkow::nowy();
    u.nacisnij(u.okno("Wybierz parametry zestawienia"), "Utwórz");
    auto& o = *roz;
    struct PrzypadekRozrachunkow {
        const char* opis;
        std::vector<bool> zaznacznik;
        std::vector<Wartosc> filtr;
        Wiersze wiersze;
    };
    const PrzypadekRozrachunkow rozrachunki[] = {
        {"receivables od 600 zł", {true, false, false, false}, zlote({"600", "0", "0", "0"}), {"ALFA EUR"}},
        {"receivables do 600 zł", {false, true, false, false}, zlote({"0", "600", "0", "0"}), {"ALFA PLN", "ALFA HUF"}},
        {"payables od 5 000 zł", {false, false, true, false}, zlote({"0", "0", "5000", "0"}), {}},
        {"payables do 2 000 zł", {false, false, false, true}, zlote({"0", "0", "0", "2000"}), {"ALFA EUR", "ALFA HUF"}},
    };
    for (const auto& p : rozrachunki) {
        SCOPED_TRACE(p.opis);
        roz->aktualizujFiltr(p.zaznacznik, p.filtr);
        EXPECT_EQ(wiersze(o), p.wiersze);
    }
    roz->destroy();
}

// As of a day: a receivable of 1000 with 400 paid the day before and 600 the day after is open by
// 600; a payable is negative; a document of the day after is not listed; a foreign document's
// remainder is reckoned in its currency and converted at its rate; the same document in both
// journal tables is listed once; another contractor whose name begins so is not listed; stock
// documents by kind.
TEST_P(Zestawienia, PotwierdzenieSaldaNaDzien)
{
    const Data naDzien = dzien(31, 3);
    const WierszDokumentu a{.numerDok = "A/1", .data = dzien(2, 3), .brutto = L("1000")};
    DopiszWiersz("DZIENNIK", a);
    DopiszPlatnosc(KluczWiersza(a), L("400"), dzien(30, 3));
    DopiszPlatnosc(KluczWiersza(a), L("600"), dzien(1, 4));
    FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(a));
    DopiszWiersz("DZIENNIK", {.numerDok = "Z/1", .data = dzien(5, 3), .rozlTyp = 2, .brutto = L("500")});
    DopiszWiersz("DZIENNIK", {.numerDok = "A/2", .data = dzien(1, 4), .brutto = L("77")});
    const WierszDokumentu e{.numerDok = "E/1",
                            .data = dzien(6, 3),
                            .brutto = L("430"),
                            .wartoscR = L("100"),
                            .waluta = "EUR",
                            .kurs = L("4.3")};
    DopiszWiersz("DZIENNIK", e);
    DopiszPlatnosc(KluczWiersza(e), L("40"), dzien(10, 3));
    DopiszPlatnosc(KluczWiersza(e), L("10"), dzien(10, 4));
    FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(e));
    DopiszWiersz("DZIENNIK", {.numerDok = "D/1", .data = dzien(7, 3), .brutto = L("12.5")});
    DopiszWiersz("WPISY", {.numerDok = "D/1", .data = dzien(7, 3), .brutto = L("12.5")});
    DopiszWiersz("DZIENNIK", {.nazwaSkr = "ALFA2", .numerDok = "B/1", .data = dzien(8, 3), .brutto = L("5")});
    DopiszDokumentMagazynowy(
        {.faktura = "FA/1", .dataFakt = dzien(9, 3), .wartoscF = L("100"), .waluta = "EUR", .kurs = L("4.5")});
    DopiszDokumentMagazynowy({.symbol = "", .faktura = "X/1", .dataFakt = dzien(9, 3), .wartoscF = L("1")});
    DopiszDokumentMagazynowy({.symbol = "Z", .faktura = "X/2", .dataFakt = dzien(9, 3), .wartoscF = L("1")});
    DopiszDokumentMagazynowy({.symbol = "PZ", .faktura = "X/3", .dataFakt = dzien(9, 3), .wartoscF = L("1")});

    const std::vector<PozycjaSalda> oczekiwane = {
        {"A/1", dzien(2, 3), L("600")}, {"Z/1", dzien(5, 3), L("-500")}, {"E/1", dzien(6, 3), L("258")},
        {"D/1", dzien(7, 3), L("25")},  {"FA/1", dzien(9, 3), L("450")},
    };
    // E/1: 100 less 40 paid by the day is 60 EUR open, 258.00 zł at 4.3. D/1's value is its rows'
    // in both tables, 25, and it is listed once.
    EXPECT_EQ(PozycjeSalda("ALFA", naDzien), oczekiwane);
    EXPECT_EQ(SaldoPozycji(oczekiwane), L("833"));
    EXPECT_EQ(PozycjeSalda("NIKT", naDzien), (std::vector<PozycjaSalda>{{}}));

    // The window: preset as the hub presets it, then the day changed.
    const auto katalog = NowyKatalog();
    UstawPodgladDoKatalogu(katalog.string());
    auto okno = PotwierdzenieSalda::nowy();
    auto& o = u.okno("Potwierdzenie salda");
    // The window opens for typing the contractor, and keeps that focus when it gets the focus.
    auto fokusW = [](Kontrolka& k) {
        QApplication::processEvents();
        QWidget* f = QApplication::focusWidget();
        return f && (f == k.impl().widget || k.impl().widget->isAncestorOf(f));
    };
    QApplication::setActiveWindow(o.impl().dialog);
    EXPECT_TRUE(fokusW(*okno->oKontrahent));
    okno->setInputFocus();
    EXPECT_TRUE(fokusW(*okno->oKontrahent));
    okno->oData->ustawDana(naDzien);
    okno->oKontrahent->ustawDana("ALFA");
    ASSERT_EQ(u.lista(o).liczbaWierszy(), 5U);
    EXPECT_EQ(u.komorka(o, 2, 2), "258,00");
    EXPECT_EQ(okno->saldo(), L("833"));
    EXPECT_FALSE(okno->oKontrahent->aktywna()) << "the contractor stays as chosen";
    okno->setInputFocus();
    EXPECT_TRUE(fokusW(*okno->oSaldo)) << "once chosen, coming back shows the documents";
    zrzut(o, "potwierdzenie-salda");
    // The contractor's card, a key away.
    u.klawisz(o, Klawisz::F7);
    auto& karta = u.okno("Wizytówka kontrahenta");
    EXPECT_EQ(u.odczytaj(karta, "Nazwa skrócona"), "ALFA");
    u.klawisz(karta, Klawisz::Esc);
    okno->oData->ustawDana(dzien(29, 3));
    okno->utworz();
    EXPECT_EQ(u.komorka(o, 0, 2), "1 000,00");
    okno->oData->ustawDana(naDzien);
    okno->utworz();
    u.klawisz(o, Klawisz::F5);
    const std::string t = TekstPdf(OstatniPodglad());
    ZachowajWydruk(OstatniPodglad(), "potwierdzenie-salda.pdf");
    for (const char* s :
         {"Potwierdzenie salda", "Firma Testowa sp. z o.o.", "Alfa Handel sp. z o.o.", "Kraków", "na dzień 31-03-2026",
          "A/1", "-500,00", "258,00", "833,00", "na naszą korzyść", "Potwierdzamy zgodność salda",
          "Nie potwierdzamy salda", "Podpis i pieczęć wystawcy", "Data, podpis i pieczęć kontrahenta"})
        EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    UstawPodgladDoKatalogu("");
    okno->destroy();
}

// One document counts once, by the figures of the whole of it, in every statement and schedule:
// an entered invoice that is also an unposted stock invoice (its journal row stands for it, paid
// 300 of 999, while the stock document still says 0 paid), and a posted document of two rows
// whose paid amount lies all on the first, as posting a compensation leaves it (150 of 300:
// the first row overpaid, the second unpaid). A stock invoice of its own counts as it is.
TEST_P(Zestawienia, JedenDokumentLiczySieRaz)
{
    const WierszDokumentu wpis{.numerDok = "FV/9", .data = dzien(2, 3), .brutto = L("999")};
    DopiszWiersz("WPISY", wpis);
    zaplac(wpis, "300");
    DopiszDokumentMagazynowy({.faktura = "FV/9", .dataFakt = dzien(2, 3), .wartoscF = L("999")});
    DopiszDokumentMagazynowy({.faktura = "FA/2", .dataFakt = dzien(3, 3), .wartoscF = L("50")});
    const WierszDokumentu d{.numerDok = "D/2", .data = dzien(4, 3), .brutto = L("100")};
    const auto pierwszy = DopiszWiersz("DZIENNIK", d);
    DopiszWiersz("DZIENNIK", {.numerDok = "D/2", .data = dzien(4, 3), .brutto = L("200")});
    DopiszPlatnosc(KluczWiersza(d), L("150"));
    {
        auto t = OtworzZbior("DZIENNIK");
        ASSERT_TRUE(t.idzDo(pierwszy));
        t.ForceRecLock();
        t.ustaw(WARTOSC_Z, L("150"));
        t.RecUnlock();
    }
    // The statement of receivables: 999 + 300 + 50 owed, 300 + 150 paid.
    const auto n = SumyOtwartych(TypRozrachunku::Naleznosc);
    ASSERT_EQ(n.size(), 1U);
    EXPECT_EQ(n[0].wartosc, L("1349"));
    EXPECT_EQ(n[0].zaplacono, L("450"));
    // The schedule: a row for each document, the same remainder.
    const auto t = FunkcjeRozliczenia::przygotujTerminarzNaleznosciWPamieci();
    ASSERT_EQ(t.size(), 3U);
    Liczba wTerminarzu;
    for (const auto& w : t)
        wTerminarzu += (w.brutto - w.zaplaconoWZlotych()).liczba();
    EXPECT_EQ(wTerminarzu, L("899"));
    // The balance confirmation: each document once.
    const std::vector<PozycjaSalda> pozycje = {
        {"FV/9", dzien(2, 3), L("699")}, {"FA/2", dzien(3, 3), L("50")}, {"D/2", dzien(4, 3), L("150")}};
    EXPECT_EQ(PozycjeSalda("ALFA", dzien(31, 12)), pozycje);
    // The compensation's receivables: the entered invoice once, from the journal.
    const auto listy = wczytajOtwarteDokumenty("ALFA");
    EXPECT_EQ(std::count_if(listy.naleznosci.begin(), listy.naleznosci.end(),
                            [](const WierszKompensaty& w) { return Przytnij(w.numerDok) == "FV/9"; }),
              1);
    // The window shows what the sums say.
    auto okno = ZestawienieNaleznosci::nowy();
    auto& o = u.okno("Zestawienie należności");
    ASSERT_EQ(u.lista(o).liczbaWierszy(), 1U);
    EXPECT_EQ(u.komorka(o, 0, 4), "899,00");
    zrzut(o, "zestawienie-jeden-dokument-raz");
    okno->destroy();
}

NA_MAGAZYNACH(Zestawienia);

}   // namespace
