// A total row stands for the rows above it. For every list of one contractor that ends with
// one (the settlement history, the contractor payment statement, the one-contractor settlement
// browser) and for the stored interest periods under the interest overview, after each change
// of what the list shows (a filter, the box "Tylko niezapłacone", a rebuild, a payment, another
// contractor, another order, another period), the total row on screen, and in the printout F5
// makes where the window prints, equals the sum of the rows shown, reckoned here from their
// cells. And a list that shows no row has no current row: no key acts, no pane shows a record.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/print/wydruk.h"
#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/okno_modalne.h"
#include "host/windows/przegladarka.h"
#include "interest/pisma_testowe.h"
#include "interest/plan_odsetek.h"
#include "interest/przegladarka_odsetek.h"
#include "payment_lists/historia_rozliczenia.h"
#include "payment_lists/przegladarka_rozrachunkow_kontrahenta.h"
#include "payment_lists/zestawienie_zaplat_klienta.h"
#include "settlements/rozrachunki_testowe.h"
#include "support/dokumenty.h"
#include "support/sterownik.h"

namespace {

Data D(int m, int d, int r = 2026)
{
    return Data::zDnia(r, m, d);
}

Liczba Kwota(const std::string& tekst)
{
    return Przytnij(tekst).empty() ? Liczba() : Liczba::zTekstu(tekst);
}

std::size_t Kolumna(PrzegladarkaBazowa& p, const std::string& naglowek)
{
    for (std::size_t c = 0; c < p.kolumny().size(); ++c)
        if (p.kolumny()[c].naglowek == naglowek)
            return c;
    ADD_FAILURE() << "no column " << naglowek;
    return 0;
}

std::size_t Wiersz(PrzegladarkaBazowa& p, std::size_t kolumna, const std::string& tekst)
{
    for (std::size_t i = 0; i < p.liczbaWierszy(); ++i)
        if (p.tekstKomorki(i, kolumna) == tekst)
            return i;
    ADD_FAILURE() << "no row " << tekst;
    return 0;
}

// The line of a printout's text that holds its total row ("R A Z E M", which the PDF's text
// may give without its spaces, or cut).
std::string LiniaSumy(const std::string& tekst)
{
    std::istringstream s(tekst);
    for (std::string linia; std::getline(s, linia);) {
        std::string bez = linia;
        std::erase(bez, ' ');
        if (bez.find("RAZE") != std::string::npos)
            return linia;
    }
    return {};
}

constexpr const char* Razem = "R A Z E M";
const Liczba KursEuro = L("4.3");

// ALFA's documents of two years: settled, underpaid, overpaid, in euro, of two journal rows
// (1 000 + 230, one row of 1 230,00; and one in euro), payables, and a type that counts in
// neither total. BETA has one document and no payment.
class SumyList : public PismaOdsetkowe {
protected:
    void SetUp() override
    {
        PismaOdsetkowe::SetUp();
        if (IsSkipped())
            return;
        UstawDzisiaj(D(5, 20));
        Magazyn::biezacy().dodajRok(2025);
        DopiszKlienta("BETA", "Beta S.A.", "Gdańsk");
        auto forma = OtworzZbior("FZAPLATY");
        forma.RecAppend();
        forma.ustaw(NAZWA, std::string("kompensata"));
        forma.RecUnlock();
        forma.ZamknijZbior();
        const auto dokument = [](WierszDokumentu w, const char* zaplata, const Data& kiedy) {
            DopiszWiersz("DZIENNIK", w);
            if (!Kwota(zaplata).zero())
                DopiszPlatnosc(KluczWiersza(w), L(zaplata), kiedy);
            FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(w));
        };
        dokument({.numerDok = "FV/9/2025", .data = D(11, 3, 2025), .brutto = L("200"), .rok = 2025}, "200",
                 D(12, 1, 2025));
        dokument({.numerDok = "FV/1", .brutto = L("150"), .formaP = ""}, "100", D(4, 1));
        dokument({.numerDok = "FK/7", .data = D(3, 5), .rozlTyp = 2, .brutto = L("30")}, "30", D(4, 2));
        dokument({.numerDok = "FE/1",
                  .data = D(3, 9),
                  .brutto = L("43"),
                  .wartoscR = L("10"),
                  .waluta = "EUR",
                  .kurs = KursEuro},
                 "4", D(4, 3));
        // In euro, of two rows: its total converts the row, 20,02 EUR, once.
        for (int i = 0; i < 2; ++i)
            DopiszWiersz("DZIENNIK", {.numerDok = "FE/2",
                                      .data = D(3, 25),
                                      .brutto = L("43.04"),
                                      .wartoscR = L("10.01"),
                                      .waluta = "EUR",
                                      .kurs = KursEuro,
                                      .terminP = D(4, 8)});
        DopiszWiersz("DZIENNIK", {.numerDok = "FV/2", .data = D(3, 20), .brutto = L("1000"), .terminP = D(4, 3)});
        DopiszWiersz("DZIENNIK", {.numerDok = "FV/2", .data = D(3, 20), .brutto = L("230"), .terminP = D(4, 3)});
        dokument({.numerDok = "FV/5", .data = D(4, 1), .brutto = L("40")}, "50", D(4, 20));
        dokument({.numerDok = "FK/8", .data = D(4, 10), .rozlTyp = 2, .brutto = L("500")}, "120", D(5, 4));
        dokument({.numerDok = "FX/1", .data = D(4, 12), .rozlTyp = 3, .brutto = L("70")}, "0", D(5, 4));
        dokument({.nazwaSkr = "BETA", .numerDok = "FB/1", .data = D(2, 2), .brutto = L("80")}, "0", D(5, 4));
        katalog_ = NowyKatalog();
        UstawPodgladDoKatalogu(katalog_.string());
    }
    void TearDown() override
    {
        UstawPodgladDoKatalogu("");
        u.sprawdzOczekiwane();
        for (auto& o : okna)
            if (!o->zamkniete())
                o->destroy();
        UstawDzisiaj(std::nullopt);
        PismaOdsetkowe::TearDown();
    }

    // A settlement row's share of a column: its amount in złoty (a foreign row's at its rate),
    // receivables plus, payables minus, other types nothing; as the row's cells show it.
    static Liczba UdzialRozrachunku(ProstaPrzegladarka& p, std::size_t wiersz, std::size_t kolumna)
    {
        auto r = p.WorkSpace().drugi();
        r.ustawPorzadek(0);
        EXPECT_TRUE(r.idzDo(p.rekordy().at(wiersz)));
        const Liczba typ = r[ROZL_TYP];
        Liczba kwota = Kwota(p.tekstKomorki(wiersz, kolumna));
        if (p.tekstKomorki(wiersz, Kolumna(p, "Waluta")) == "EUR")
            kwota = (kwota * KursEuro).zaokraglij(2);
        return typ == Liczba(1) ? kwota : typ == Liczba(2) ? -kwota : Liczba();
    }

    // The total row of a table list: last, and in each summed column the sum of the shares of
    // the rows above it; the printout, when there is one, ends with the same total, and F5
    // prints it so. A list on no row has its work area at the end of file, else on that row.
    void sprawdzTabele(ProstaPrzegladarka& p, const std::vector<std::string>& kolumny,
                       const std::function<Liczba(ProstaPrzegladarka&, std::size_t, std::size_t)>& udzial,
                       OknoZestawieniaKontrahenta* okno)
    {
        if (p.maBiezacy())
            EXPECT_EQ(p.WorkSpace().rekord(), p.rekordy().at(p.biezacyWiersz())) << "the row shown as current";
        else
            EXPECT_TRUE(p.WorkSpace().eof());
        const std::size_t n = p.liczbaWierszy();
        ASSERT_GE(n, 1U);
        EXPECT_EQ(p.tekstKomorki(n - 1, 1), Razem);
        std::vector<std::string> sumy;
        for (const auto& naglowek : kolumny) {
            const std::size_t c = Kolumna(p, naglowek);
            Liczba suma;
            for (std::size_t i = 0; i + 1 < n; ++i)
                suma += udzial(p, i, c);
            EXPECT_EQ(p.tekstKomorki(n - 1, c), suma.polski(2)) << naglowek;
            sumy.push_back(suma.polski(2));
        }
        // Any other figure of the total row would be no total of the rows: it shows none.
        for (std::size_t c = 0; c < p.kolumny().size(); ++c) {
            const auto& k = p.kolumny()[c];
            if (k.typ == Typ::Liczba && std::ranges::find(kolumny, k.naglowek) == kolumny.end()) {
                EXPECT_EQ(p.tekstKomorki(n - 1, c), "") << k.naglowek;
            }
        }
        if (!okno)
            return;
        const auto w = okno->wydruk();
        ASSERT_EQ(w.wiersze().size(), n);
        EXPECT_TRUE(w.wiersze().back().suma);
        for (std::size_t i = 0; i < kolumny.size(); ++i)
            EXPECT_EQ(w.wiersze().back().komorki.at(Kolumna(p, kolumny[i])), sumy[i]) << kolumny[i];
        u.klawisz(*okno, Klawisz::F5);
        const std::string linia = LiniaSumy(TekstPdf(OstatniPodglad()));
        ASSERT_FALSE(linia.empty()) << "F5 prints the total row";
        // The printed total row holds the sums, in the order of the columns.
        std::size_t od = 0;
        for (const auto& s : sumy) {
            const auto gdzie = linia.find(s, od);
            ASSERT_NE(gdzie, std::string::npos) << s << " in\n" << linia;
            od = gdzie + s.size();
        }
    }

    // The stored periods of the overview's current document: one row per period stored for it
    // and the total of their interest over their span; the empty row alone when none is stored
    // or the list has no current row.
    void sprawdzOkresy(PlanOdsetek& plan)
    {
        auto& p = plan.okresy().przegladarka();
        const std::size_t n = p.liczbaWierszy();
        ASSERT_GE(n, 1U);
        auto& o = plan.WorkSpace();
        long zapisanych = 0;
        if (plan.Przegladarka->maBiezacy()) {
            EXPECT_FALSE(o.eof());
            zapisanych =
                static_cast<long>(XQL("FROM ODSETKI WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}",
                                      {2026, PrzytnijPrawo(o[NAZWA_SKR]), PrzytnijPrawo(o[NUMER_DOK]), o[DATA]})
                                      .policz());
        } else {
            EXPECT_TRUE(o.eof());
        }
        if (zapisanych == 0) {
            ASSERT_EQ(n, 1U) << "the empty row alone";
            EXPECT_EQ(p.tekstKomorki(0, 1), "");
            return;
        }
        ASSERT_EQ(n, static_cast<std::size_t>(zapisanych) + 1);
        EXPECT_EQ(p.tekstKomorki(n - 1, 1), Razem);
        const std::size_t odsetki = Kolumna(p, "Odsetki");
        Liczba suma;
        for (std::size_t i = 0; i + 1 < n; ++i)
            suma += Kwota(p.tekstKomorki(i, odsetki));
        EXPECT_EQ(p.tekstKomorki(n - 1, odsetki), suma.polski(2));
        EXPECT_EQ(p.tekstKomorki(n - 1, Kolumna(p, "Od")), p.tekstKomorki(0, Kolumna(p, "Od")));
        EXPECT_EQ(p.tekstKomorki(n - 1, Kolumna(p, "Do")), p.tekstKomorki(n - 2, Kolumna(p, "Do")));
    }

    // Confirms a contractor window's filter with these conditions ticked, each with its value.
    static void filtruj(OknoZestawieniaKontrahenta& okno, std::vector<std::pair<std::size_t, Wartosc>> warunki)
    {
        std::vector<bool> z(4, false);
        auto f = okno.filtr.Filtr;
        for (auto& [i, w] : warunki) {
            z[i] = true;
            f[i] = std::move(w);
        }
        okno.aktualizujFiltr(z, f);
    }

    void zaplac(Okno& okno, PrzegladarkaBazowa& p, const std::string& numer, const char* kwota)
    {
        p.ustawWiersz(Wiersz(p, Kolumna(p, "Numer\rdokumentu"), numer));
        u.klawisz(okno, Klawisz::F2);
        auto& zaplata = u.okno("Wprowadzenie nowej zapłaty");
        u.wpisz(zaplata, "Kwota zapłaty", kwota);
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
        u.klawisz(zaplata, Klawisz::F2);
        ASSERT_FALSE(u.otwarte("Wprowadzenie nowej zapłaty"));
    }

    void nalicz(Okno& okno, const char* od, const char* do_)
    {
        u.klawisz(okno, Klawisz::F4);
        auto& dialog = u.okno("Naliczanie odsetek");
        u.wpisz(dialog, "Od dnia", od);
        u.wpisz(dialog, "Na dzień", do_);
        u.nacisnij(dialog, "OK");
    }

    SterownikTestowy u;
    std::vector<std::shared_ptr<Okno>> okna;
    std::filesystem::path katalog_;
};

struct Krok {
    const char* opis;
    std::function<void()> zrob;
};

struct Przypadek {
    const char* lista;
    std::function<void()> otworz;
    std::function<void()> sprawdz;
    std::vector<Krok> kroki;
};

TEST_P(SumyList, WierszSumyToSumaWierszyPoKazdejZmianie)
{
    const std::vector<std::string> rozrachunki = {"Wartość", "Dotychczas\rzapłacono", "Pozostało\rdo zapłaty"};
    std::shared_ptr<HistoriaRozliczenia> historia;
    std::shared_ptr<ZestawienieZaplatKlienta> zestawienie;
    std::shared_ptr<OknoModalne> panel;
    std::unique_ptr<PrzegladarkaRozrachunkowKontrahenta> przegladarka;
    std::shared_ptr<PlanOdsetek> plan;
    const auto oknoHistorii = [&]() -> Okno& { return u.okno("Historia rozrachunków"); };
    const auto oknoPlanu = [&]() -> Okno& { return u.okno("Odsetki"); };
    const auto kolumnaHistorii = [&](int porzadek) { historia->lista().sortujWedlug(porzadek); };
    const auto wierszPlanu = [&](const char* numer) {
        auto& l = *plan->Przegladarka;
        u.wybierzWiersz(oknoPlanu(), Wiersz(l, Kolumna(l, "Numer\rdokumentu"), numer));
    };

    const Przypadek przypadki[] = {
        {"historia rozrachunków",
         [&] {
             historia = HistoriaRozliczenia::nowy("ALFA");
             okna.push_back(historia);
         },
         [&] { sprawdzTabele(historia->lista(), rozrachunki, UdzialRozrachunku, historia.get()); },
         {
             {"Tylko niezapłacone", [&] { u.zaznacz(oknoHistorii(), "Tylko niezapłacone"); }},
             {"filtr: koszty",
              [&] {
                  filtruj(*historia, {{0, Wartosc(Liczba(2))}});
              }},
             {"wszystkie pod filtrem", [&] { u.zaznacz(oknoHistorii(), "Tylko niezapłacone", false); }},
             {"filtr: niezapłacone przychody",
              [&] {
                  filtruj(*historia, {{0, Wartosc(Liczba(1))}, {1, Wartosc(Liczba(2))}});
              }},
             {"zapłata", [&] { zaplac(oknoHistorii(), historia->lista(), "FV/1", "20"); }},
             {"Tylko niezapłacone po zapłacie", [&] { u.zaznacz(oknoHistorii(), "Tylko niezapłacone"); }},
             {"zapłata do pełna", [&] { zaplac(oknoHistorii(), historia->lista(), "FV/1", "30"); }},
             {"inny porządek", [&] { kolumnaHistorii(1); }},
             {"filtr: żaden dokument",
              [&] {
                  filtruj(*historia, {{2, Wartosc(D(1, 1, 2030))}});
              }},
             {"bez filtra", [&] { filtruj(*historia, {}); }},
             {"wszystkie bez filtra", [&] { u.zaznacz(oknoHistorii(), "Tylko niezapłacone", false); }},
         }},
        {"zestawienie zapłat kontrahenta",
         [&] {
             zestawienie = ZestawienieZaplatKlienta::nowy("ALFA");
             okna.push_back(zestawienie);
         },
         [&] {
             sprawdzTabele(
                 zestawienie->lista(), {"Kwota\rzapłaty"},
                 [](ProstaPrzegladarka& p, std::size_t i, std::size_t c) { return Kwota(p.tekstKomorki(i, c)); },
                 zestawienie.get());
         },
         {
             {"filtr: zapłaty od 2 kwietnia",
              [&] {
                  filtruj(*zestawienie, {{2, Wartosc(D(4, 2))}});
              }},
             {"filtr: i koszty",
              [&] {
                  filtruj(*zestawienie, {{0, Wartosc(Liczba(2))}, {2, Wartosc(D(4, 2))}});
              }},
             {"wg daty zapłaty", [&] { zestawienie->lista().sortujWedlug(3); }},
             {"filtr: forma, której nie ma",
              [&] {
                  filtruj(*zestawienie, {{1, Wartosc(std::string("kompensata"))}});
              }},
             {"bez filtra", [&] { filtruj(*zestawienie, {}); }},
         }},
        {"przeglądarka rozrachunków kontrahenta",
         [&] {
             panel = std::make_shared<OknoModalne>();
             panel->init({700, 300}, "Rozrachunki kontrahenta");
             przegladarka = std::make_unique<PrzegladarkaRozrachunkowKontrahenta>(panel->drawingArea(), Pozycja{5, 5},
                                                                                  Rozmiar{690, 290});
             panel->show();
             okna.push_back(panel);
             przegladarka->aktualizuj("ALFA");
         },
         [&] { sprawdzTabele(przegladarka->przegladarka(), rozrachunki, UdzialRozrachunku, nullptr); },
         {
             {"Tylko niezapłacone", [&] { u.zaznacz(u.okno("Rozrachunki kontrahenta"), "Tylko niezapłacone"); }},
             {"inny kontrahent", [&] { przegladarka->aktualizuj("BETA"); }},
             {"z powrotem", [&] { przegladarka->aktualizuj("ALFA"); }},
             {"zapłata do pełna, przebudowa",
              [&] {
                  DopiszPlatnosc({"ALFA", "FV/1", D(3, 2), Rok(2026)}, L("50"), D(5, 19));
                  FunkcjeRozliczenia::aktualizujZaplacono({"ALFA", "FV/1", D(3, 2), Rok(2026)});
                  przegladarka->aktualizuj("ALFA", true);
              }},
             {"wszystkie", [&] { u.zaznacz(u.okno("Rozrachunki kontrahenta"), "Tylko niezapłacone", false); }},
         }},
        {"okresy odsetek pod przeglądem odsetek",
         [&] {
             plan = PlanOdsetek::nowy(nullptr);
             okna.push_back(plan);
         },
         [&] { sprawdzOkresy(*plan); },
         {
             {"FV/1", [&] { wierszPlanu("FV/1"); }},
             {"FE/1", [&] { wierszPlanu("FE/1"); }},
             {"FV/2", [&] { wierszPlanu("FV/2"); }},
             {"nalicz: marzec i kwiecień", [&] { nalicz(oknoPlanu(), "01-03-2026", "10-04-2026"); }},
             {"wg daty dokumentu", [&] { plan->Przegladarka->sortujWedlug(4); }},
             {"FV/1 po naliczeniu", [&] { wierszPlanu("FV/1"); }},
             {"nalicz: okres bez dokumentów", [&] { nalicz(oknoPlanu(), "01-01-2026", "02-01-2026"); }},
             {"nalicz: do dziś", [&] { nalicz(oknoPlanu(), "01-01-2026", "20-05-2026"); }},
         }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.lista);
        p.otworz();
        {
            SCOPED_TRACE("otwarcie");
            p.sprawdz();
        }
        for (const auto& k : p.kroki) {
            SCOPED_TRACE(k.opis);
            k.zrob();
            p.sprawdz();
        }
    }
    // The browser's pane goes with its window, before the browser itself.
    panel->destroy();
}

// A list that shows no document has no current document: the keys that act on one open
// nothing, and the work area is at the end of file or on the total row.
TEST_P(SumyList, BezWierszaNicNieJestBiezace)
{
    std::shared_ptr<OknoModalne> panel;
    std::unique_ptr<PrzegladarkaRozrachunkowKontrahenta> przegladarka;
    struct Przypadek {
        const char* lista;
        const char* tytul;
        // Opens the window and leaves its list without a document; gives the list.
        std::function<ProstaPrzegladarka&()> otworz;
        std::vector<Klawisz> klawisze;
        std::size_t wierszy;   // 1: the total row alone
    };
    const Przypadek przypadki[] = {
        {"historia bez kontrahenta",
         "Historia rozrachunków",
         [&]() -> ProstaPrzegladarka& {
             auto h = HistoriaRozliczenia::nowy("");
             okna.push_back(h);
             return h->lista();
         },
         {Klawisz::F2, Klawisz::Enter},
         0},
        {"historia pod filtrem bez dokumentów",
         "Historia rozrachunków",
         [&]() -> ProstaPrzegladarka& {
             auto h = HistoriaRozliczenia::nowy("ALFA");
             okna.push_back(h);
             u.zaznacz(u.okno("Historia rozrachunków"), "Tylko niezapłacone");
             filtruj(*h, {{3, Wartosc(D(1, 1, 2020))}});
             return h->lista();
         },
         {Klawisz::F2, Klawisz::Enter},
         1},
        {"zestawienie kontrahenta bez zapłat",
         "Zestawienie zapłat kontrahenta",
         [&]() -> ProstaPrzegladarka& {
             auto z = ZestawienieZaplatKlienta::nowy("BETA");
             okna.push_back(z);
             return z->lista();
         },
         {Klawisz::Enter},
         1},
        {"przeglądarka rozrachunków, gdy lista kontrahentów opustoszała",
         "Rozrachunki kontrahenta",
         [&]() -> ProstaPrzegladarka& {
             panel = std::make_shared<OknoModalne>();
             panel->init({700, 300}, "Rozrachunki kontrahenta");
             przegladarka = std::make_unique<PrzegladarkaRozrachunkowKontrahenta>(panel->drawingArea(), Pozycja{5, 5},
                                                                                  Rozmiar{690, 290});
             panel->show();
             okna.push_back(panel);
             przegladarka->aktualizuj("ALFA");
             przegladarka->aktualizuj("");
             return przegladarka->przegladarka();
         },
         {Klawisz::Enter},
         0},
        {"przegląd odsetek po naliczeniu okresu bez dokumentów",
         "Odsetki",
         [&]() -> ProstaPrzegladarka& {
             auto plan = PlanOdsetek::nowy(nullptr);
             okna.push_back(plan);
             nalicz(u.okno("Odsetki"), "01-01-2026", "02-01-2026");
             EXPECT_EQ(plan->okresy().przegladarka().liczbaWierszy(), 1U) << "the pane's empty row";
             EXPECT_EQ(plan->okresy().wiersze().back().kwota, "");
             return *plan->Przegladarka;
         },
         {Klawisz::F3, Klawisz::F5, Klawisz::Enter},
         0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.lista);
        auto& lista = p.otworz();
        auto& okno = u.okno(p.tytul);
        ASSERT_EQ(lista.liczbaWierszy(), p.wierszy);
        const auto& o = lista.WorkSpace();
        if (p.wierszy == 0) {
            EXPECT_FALSE(lista.maBiezacy());
            EXPECT_TRUE(o.eof());
        } else {
            EXPECT_TRUE(o.eof() || o.rekord() == lista.rekordy().back()) << "at most on the total row";
        }
        const std::size_t otwartych = Okno::otwarte().size();
        for (const Klawisz k : p.klawisze) {
            SCOPED_TRACE(NazwaKlawisza(k));
            u.klawisz(okno, k);
            EXPECT_EQ(Okno::otwarte().size(), otwartych) << "no window opens";
        }
        okno.destroy();
    }
}

NA_MAGAZYNACH(SumyList);

}   // namespace
