// A contractor's open documents as the compensation lists them, and posting them: payments in
// each document's own year, paid amounts, the stored document, every refusal with nothing
// written, and a failure half way that leaves nothing either; then loading and deleting.

#include "compensation/ksiegowanie_kompensaty.h"

#include <gtest/gtest.h>

#include "compensation/dokument_kompensaty.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/pola.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/pomocnik.h"

namespace {

const Data DataKompensaty = Data::zDnia(2026, 12, 20);

class Kompensata : public NaMagazynach {
protected:
    static DokumentKompensaty dokument(int numer = 1)
    {
        DokumentKompensaty d;
        d.numer = numer;
        d.data = DataKompensaty;
        d.nazwaSkr = "ALFA";
        d.listy = wczytajOtwarteDokumenty("ALFA");
        return d;
    }
    static WierszKompensaty& wiersz(std::vector<WierszKompensaty>& lista, const std::string& numer)
    {
        for (auto& w : lista)
            if (w.numerDok == numer)
                return w;
        throw std::runtime_error("brak wiersza " + numer);
    }
    static std::vector<std::string> numery(const std::vector<WierszKompensaty>& lista)
    {
        std::vector<std::string> n;
        n.reserve(lista.size());
        for (const auto& w : lista)
            n.push_back(w.numerDok);
        return n;
    }
    static long long wierszy(const char* tabela) { return OtworzZbior(tabela).policz(); }
    // Nothing of a compensation is in the books.
    static void nicNieZapisano(const std::vector<std::pair<std::int64_t, Liczba>>& zaplaconoPrzed)
    {
        EXPECT_EQ(LiczbaPlatnosci(2026), 0);
        EXPECT_EQ(wierszy("KOMPENS"), 0);
        EXPECT_EQ(wierszy("KompensP"), 0);
        for (const auto& [rekord, zaplacono] : zaplaconoPrzed)
            EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", rekord), zaplacono);
    }
};

TEST_P(Kompensata, ListyWedlugZnakowWalutIKolejnosci)
{
    Magazyn::biezacy().dodajRok(2025);
    const Data bez;
    DopiszWiersz("DZIENNIK",
                 {.numerDok = "N1", .brutto = L("100"), .wartoscR = L("100"), .terminP = Data::zDnia(2026, 5, 1)});
    DopiszWiersz("DZIENNIK", {.numerDok = "KOR N", .brutto = L("-100"), .wartoscR = L("-100")});
    DopiszWiersz("DZIENNIK", {.numerDok = "KOR Z",
                              .rozlTyp = 2,
                              .brutto = L("-30"),
                              .wartoscR = L("-30"),
                              .terminP = Data::zDnia(2026, 1, 5)});
    DopiszWiersz(
        "DZIENNIK",
        {.numerDok = "ZERO", .rozlTyp = 2, .brutto = L("0"), .wartoscR = L("0"), .wartoscZ = L("5"), .terminP = bez});
    DopiszWiersz("DZIENNIK",
                 {.numerDok = "NADPLATA", .brutto = L("50"), .wartoscR = L("50"), .wartoscZ = L("80"), .terminP = bez});
    DopiszWiersz("DZIENNIK", {.numerDok = "EUR",
                              .brutto = L("430"),
                              .wartoscR = L("100"),
                              .wartoscZ = L("10"),
                              .waluta = "EUR",
                              .kurs = L("4.3"),
                              .terminP = Data::zDnia(2026, 2, 1)});
    DopiszWiersz("DZIENNIK", {.numerDok = "STARY",
                              .data = Data::zDnia(2025, 3, 1),
                              .brutto = L("70"),
                              .wartoscR = L("70"),
                              .terminP = Data::zDnia(2025, 3, 15),
                              .rok = 2025});
    DopiszWiersz(
        "WPISY",
        {.numerDok = "WPIS", .rozlTyp = 2, .brutto = L("20"), .wartoscR = L("20"), .terminP = Data::zDnia(2026, 6, 1)});
    // Not listed: settled, not a settlement, another contractor whose name begins the same.
    DopiszWiersz("DZIENNIK", {.numerDok = "ROZLICZONY", .brutto = L("10"), .wartoscR = L("10"), .wartoscZ = L("10")});
    DopiszWiersz("DZIENNIK", {.numerDok = "BEZ ROZL", .rozlTyp = 0, .brutto = L("10"), .wartoscR = L("10")});
    DopiszWiersz("DZIENNIK", {.nazwaSkr = "ALFA BIS", .numerDok = "INNY", .brutto = L("10"), .wartoscR = L("10")});
    // Stock documents: an unposted invoice in EUR is converted once; in złoty or at rate 0 it is not.
    DopiszDokumentMagazynowy({.faktura = "FA EUR",
                              .termin = Data::zDnia(2026, 7, 1),
                              .wartoscF = L("200"),
                              .waluta = "EUR",
                              .kurs = L("4.5")});
    DopiszDokumentMagazynowy({.symbol = "WZ",
                              .faktura = "WZ ZL",
                              .termin = Data::zDnia(2026, 7, 2),
                              .wartoscF = L("200"),
                              .kurs = L("4.5")});
    DopiszDokumentMagazynowy({.symbol = "FA+",
                              .faktura = "FA K0",
                              .termin = Data::zDnia(2026, 7, 3),
                              .wartoscF = L("200"),
                              .waluta = "EUR"});
    DopiszDokumentMagazynowy({.faktura = "ZAKSIEGOWANY", .stan = 1, .wartoscF = L("10")});
    DopiszDokumentMagazynowy({.faktura = "", .wartoscF = L("10")});
    DopiszDokumentMagazynowy({.symbol = "PZ", .faktura = "ZAKUP", .wartoscF = L("10")});

    const auto listy = wczytajOtwarteDokumenty("ALFA");
    EXPECT_EQ(numery(listy.naleznosci),
              (std::vector<std::string>{"NADPLATA", "STARY", "KOR Z", "EUR", "N1", "FA EUR", "WZ ZL", "FA K0"}))
        << "by due date, an empty one first";
    EXPECT_EQ(numery(listy.zobowiazania), (std::vector<std::string>{"ZERO", "KOR N", "WPIS"}));

    struct Oczekiwany {
        const char* numer;
        bool naleznosc;
        const char* zaplacono;
        const char* wartosc;
        int rok;
        int znak;
        const char* waluta;
    };
    for (const auto& o :
         {Oczekiwany{"KOR N", false, "0", "100", 2026, -1, ""}, Oczekiwany{"KOR Z", true, "0", "30", 2026, -1, ""},
          Oczekiwany{"ZERO", false, "5", "0", 2026, 1, ""}, Oczekiwany{"NADPLATA", true, "80", "50", 2026, 1, ""},
          Oczekiwany{"EUR", true, "10", "100", 2026, 1, "EUR"}, Oczekiwany{"STARY", true, "0", "70", 2025, 1, ""},
          Oczekiwany{"WPIS", false, "0", "20", 2026, 1, ""}, Oczekiwany{"FA EUR", true, "0", "900", 0, 1, ""},
          Oczekiwany{"WZ ZL", true, "0", "200", 0, 1, ""}, Oczekiwany{"FA K0", true, "0", "200", 0, 1, ""}}) {
        SCOPED_TRACE(o.numer);
        auto kopia = listy;
        const auto& w = wiersz(o.naleznosc ? kopia.naleznosci : kopia.zobowiazania, o.numer);
        EXPECT_EQ(w.zaplacono, L(o.zaplacono));
        EXPECT_EQ(w.wartosc, L(o.wartosc));
        EXPECT_EQ(w.rok ? w.rok->numer() : 0, o.rok);
        EXPECT_EQ(w.znak, o.znak);
        EXPECT_EQ(w.waluta, o.waluta);
        EXPECT_EQ(w.rozlicz, L("0"));
    }
    EXPECT_EQ(wiersz(const_cast<std::vector<WierszKompensaty>&>(listy.naleznosci), "NADPLATA").doRozliczenia(),
              L("-30"));

    // A contractor without open documents: one empty row in each list.
    const auto puste = wczytajOtwarteDokumenty("NIKT");
    ASSERT_EQ(puste.naleznosci.size(), 1U);
    ASSERT_EQ(puste.zobowiazania.size(), 1U);
    EXPECT_TRUE(puste.naleznosci[0].pusty());
    EXPECT_TRUE(puste.zobowiazania[0].pusty());
}

TEST_P(Kompensata, KsiegujeWRokuKazdegoDokumentuIZapisujeDokument)
{
    Magazyn::biezacy().dodajRok(2025);
    const auto stary = DopiszWiersz("DZIENNIK", {.numerDok = "A",
                                                 .data = Data::zDnia(2025, 6, 1),
                                                 .brutto = L("100"),
                                                 .wartoscR = L("100"),
                                                 .terminP = Data::zDnia(2025, 6, 15),
                                                 .rok = 2025});
    // B was paid 10 before: its paid amount is its payment's, as the ledger keeps it.
    const WierszDokumentu wierszB{.numerDok = "B", .brutto = L("50"), .wartoscR = L("50"), .wartoscZ = L("10")};
    const auto b = DopiszWiersz("DZIENNIK", wierszB);
    DopiszPlatnosc(KluczWiersza(wierszB), L("10"));
    const auto c = DopiszWiersz(
        "DZIENNIK",
        {.numerDok = "C", .rozlTyp = 2, .brutto = L("100"), .wartoscR = L("100"), .terminP = Data::zDnia(2026, 1, 1)});
    const auto k = DopiszWiersz("DZIENNIK", {.numerDok = "K", .brutto = L("-40"), .wartoscR = L("-40")});
    const auto zero =
        DopiszWiersz("DZIENNIK", {.numerDok = "ZERO", .rozlTyp = 2, .brutto = L("15"), .wartoscR = L("15")});

    auto d = dokument(3);
    wiersz(d.listy.naleznosci, "A").rozlicz = L("100");
    wiersz(d.listy.naleznosci, "B").rozlicz = L("40");
    wiersz(d.listy.zobowiazania, "C").rozlicz = L("100");
    // A receivable's correction is owed to the contractor: a payable with sign -1.
    wiersz(d.listy.zobowiazania, "K").rozlicz = L("40");
    int kroki = 0;
    const auto wynik = zaksiegujKompensate(d, [&] { ++kroki; });
    ASSERT_TRUE(wynik.zaksiegowana()) << wynik.komunikat;
    EXPECT_EQ(kroki, 10);

    // The paid amounts, the correction's brought down by its amount.
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", stary, 2025), L("100"));
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", b), L("50"));
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", c), L("100"));
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", k), L("-40"));
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", zero), L("0"));

    // The payments, each in its document's year, dated with the compensation; a row the
    // compensation does not settle gets none.
    EXPECT_EQ(LiczbaPlatnosci(2025), 1);
    EXPECT_EQ(LiczbaPlatnosci(2026), 4);
    EXPECT_FALSE(XQL("FROM ZAPLATK WHERE ROK={1} AND NUMER_DOK={2}", {2026, std::string("ZERO")}));
    struct Platnosc {
        const char* numer;
        int rok;
        const char* kwota;
    };
    for (const auto& p : {Platnosc{"A", 2025, "100"}, Platnosc{"B", 2026, "40"}, Platnosc{"C", 2026, "100"},
                          Platnosc{"K", 2026, "-40"}}) {
        SCOPED_TRACE(p.numer);
        auto z = ObszarRoboczy::otworz("ZAPLATK", Rok(p.rok));
        bool jest = false;
        for (bool r = z.idzNaPoczatek(); r; r = z.pomin())
            if (z[NUMER_DOK] == p.numer && z[UWAGI] != "") {   // not the payment B had before
                jest = true;
                EXPECT_EQ(z[KWOTA], L(p.kwota));
                EXPECT_EQ(z[DATA], DataKompensaty);
                EXPECT_EQ(z[UWAGI], "Kompensata 3/2026");
                EXPECT_EQ(z[NAZWA_SKR], "ALFA");
                EXPECT_EQ(z[FORMA_P], "");
                EXPECT_EQ(z[WALUTA], "");
                EXPECT_EQ(z.rokRekordu(), Rok(p.rok));
            }
        EXPECT_TRUE(jest);
    }

    // The stored document: one header, the lines receivables first, each list in its order.
    auto h = OtworzZbior("KOMPENS");
    ASSERT_TRUE(h);
    EXPECT_EQ(h[NUMER], 3);
    EXPECT_EQ(h[NAZWA_SKR], "ALFA");
    EXPECT_EQ(h[DATA_DOK], DataKompensaty);
    EXPECT_EQ(h[WARTOSC], L("140"));
    EXPECT_EQ(h[WALUTA], "");
    EXPECT_EQ(wierszy("KOMPENS"), 1);
    std::vector<std::string> linie;
    auto l = OtworzZbior("KompensP");
    for (bool r = l.idzNaPoczatek(); r; r = l.pomin())
        linie.push_back(std::to_string(l[TYP].calkowita()) + " " + l[NUMER_DOK] + " " + l[ROZLICZ].tekst() + " "
                        + l[DO_ROZL].tekst() + " " + l[WARTOSC_D].tekst());
    EXPECT_EQ(linie, (std::vector<std::string>{"0 A 100 0 100", "0 B 40 10 50", "1 C 100 0 100", "1 K 40 0 40",
                                               "1 ZERO 0 0 15"}));

    // The preview rebuilds the same figures with sign +1, by due date, its totals the sums.
    const auto wczytany = wczytajKompensate(3);
    ASSERT_TRUE(wczytany);
    EXPECT_EQ(numery(wczytany->listy.naleznosci), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(numery(wczytany->listy.zobowiazania), (std::vector<std::string>{"C", "K", "ZERO"}));
    for (const auto* lista : {&wczytany->listy.naleznosci, &wczytany->listy.zobowiazania})
        for (const auto& w : *lista) {
            EXPECT_EQ(w.znak, 1);
            EXPECT_FALSE(w.rok);
            EXPECT_EQ(w.nazwaSkr, "ALFA");
        }
    EXPECT_EQ(wczytany->listy.zobowiazania[1].wartosc, L("40"));
    EXPECT_EQ(wczytany->wartosc(), L("140"));
    EXPECT_EQ(sumaRozliczen(wczytany->listy.zobowiazania), L("140"));
    EXPECT_FALSE(wczytajKompensate(4));
}

// The paid amounts come from the payments by the ledger's rule, spread over a document's rows in
// order, and not by adding each row's amount to the document's first row.
TEST_P(Kompensata, ZaplaconoWedlugZaplatRozlozoneNaWierszeDokumentu)
{
    const auto pierwszy = DopiszWiersz("DZIENNIK", {.numerDok = "N", .brutto = L("60"), .wartoscR = L("60")});
    const auto drugi = DopiszWiersz("DZIENNIK", {.numerDok = "N", .brutto = L("40"), .wartoscR = L("40")});
    const auto z = DopiszWiersz("DZIENNIK", {.numerDok = "Z", .rozlTyp = 2, .brutto = L("100"), .wartoscR = L("100")});
    auto d = dokument();
    ASSERT_EQ(numery(d.listy.naleznosci), (std::vector<std::string>{"N", "N"}));
    d.listy.naleznosci[0].rozlicz = d.listy.naleznosci[0].doRozliczenia();
    d.listy.naleznosci[1].rozlicz = d.listy.naleznosci[1].doRozliczenia();
    wiersz(d.listy.zobowiazania, "Z").rozlicz = L("100");
    const auto wynik = zaksiegujKompensate(d);
    ASSERT_TRUE(wynik.zaksiegowana()) << wynik.komunikat;
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", pierwszy), L("60"));
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", drugi), L("40"));
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", z), L("100"));
    EXPECT_EQ(LiczbaPlatnosci(), 3);
}

TEST_P(Kompensata, KazdaOdmowaNicNieZapisuje)
{
    const auto n = DopiszWiersz("DZIENNIK", {.numerDok = "N", .brutto = L("120"), .wartoscR = L("120")});
    const auto z = DopiszWiersz("DZIENNIK", {.numerDok = "Z", .rozlTyp = 2, .brutto = L("100"), .wartoscR = L("100")});
    const auto e = DopiszWiersz(
        "DZIENNIK",
        {.numerDok = "E", .rozlTyp = 2, .brutto = L("430"), .wartoscR = L("100"), .waluta = "EUR", .kurs = L("4.3")});
    const std::vector<std::pair<std::int64_t, Liczba>> przed = {{n, L("0")}, {z, L("0")}, {e, L("0")}};
    struct Przypadek {
        const char* opis;
        std::function<void(DokumentKompensaty&)> ustaw;
        Odmowa odmowa;
        const char* komunikat;
    };
    auto kwoty = [](const char* nn, const char* zz, const char* ee) {
        return [=](DokumentKompensaty& d) {
            wiersz(d.listy.naleznosci, "N").rozlicz = L(nn);
            wiersz(d.listy.zobowiazania, "Z").rozlicz = L(zz);
            wiersz(d.listy.zobowiazania, "E").rozlicz = L(ee);
        };
    };
    const Przypadek przypadki[] = {
        {"number 0",
         [&](DokumentKompensaty& d) {
             kwoty("100", "100", "0")(d);
             d.numer = 0;
         },
         Odmowa::NumerZerowy, "Proszę wprowadzić dodatni numer dokumentu."},
        {"totals differ", kwoty("120", "100", "0"), Odmowa::RozneSumy,
         "Kwota razem należności nie odpowiada kwocie razem zobowiązań. Różnica wynosi 20,00 zł."},
        {"totals differ the other way", kwoty("80", "100", "0"), Odmowa::RozneSumy, "Różnica wynosi -20,00 zł."},
        {"no date: the payments would have none",
         [&](DokumentKompensaty& d) {
             kwoty("100", "100", "0")(d);
             d.data = Data();
         },
         Odmowa::BrakDaty, "Proszę podać datę dokumentu kompensaty."},
        {"amounts of the other sign than the outstanding would unpay both", kwoty("-100", "-100", "0"),
         Odmowa::InnyZnak, "kwota rozliczenia dokumentu N ma inny znak niż kwota pozostała do rozliczenia."},
        {"no amount anywhere", kwoty("0", "0", "0"), Odmowa::ZeroweSumy,
         "Proszę wprowadzić wartość rozliczeń dla kompensowanych dokumentów."},
        {"amounts in two currencies", kwoty("100", "50", "50"), Odmowa::RozneWaluty,
         "kompensowane kwoty są w różnych walutach (PLN, EUR)"},
        {"a document that vanished since it was listed",
         [&](DokumentKompensaty& d) {
             kwoty("100", "100", "0")(d);
             wiersz(d.listy.zobowiazania, "E").numerDok = "USUNIETY";
         },
         Odmowa::Niezaksiegowany,
         "nie można automatycznie wprowadzić zapłaty za dokument USUNIETY. Dokument nie jest zaksięgowany.\r\n\r\n"
         "Zaksięguj dokument i spróbuj ponownie."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        auto d = dokument();
        p.ustaw(d);
        const auto wynik = zaksiegujKompensate(d);
        EXPECT_EQ(wynik.odmowa, p.odmowa);
        EXPECT_NE(wynik.komunikat.find(p.komunikat), std::string::npos) << wynik.komunikat;
        nicNieZapisano(przed);
    }
}

// What a refusal says of amounts names the currency of the rows: the difference of the totals,
// and the remainder of a document another workstation paid meanwhile, in złoty or in euro.
TEST_P(Kompensata, OdmowyNazywajaWaluteRozliczen)
{
    struct Przypadek {
        const char* waluta;
        const char* kurs;
        const char* roznica;
        const char* zmieniony;
    };
    for (const auto& p :
         {Przypadek{"", "0", "Różnica wynosi -20,00 zł.", "pozostało 70,00 zł, a nie 100,00 zł."},
          Przypadek{"EUR", "4.3", "Różnica wynosi -20,00 EUR.", "pozostało 70,00 EUR, a nie 100,00 EUR."}}) {
        SCOPED_TRACE(p.waluta);
        const std::string n = std::string("N/") + p.kurs;
        const std::string z = std::string("Z/") + p.kurs;
        const WierszDokumentu naleznosc{
            .numerDok = n, .brutto = L("430"), .wartoscR = L("100"), .waluta = p.waluta, .kurs = L(p.kurs)};
        DopiszWiersz("DZIENNIK", naleznosc);
        DopiszWiersz("DZIENNIK", {.numerDok = z,
                                  .rozlTyp = 2,
                                  .brutto = L("430"),
                                  .wartoscR = L("100"),
                                  .waluta = p.waluta,
                                  .kurs = L(p.kurs)});
        auto d = dokument(std::string(p.waluta).empty() ? 1 : 2);
        // Only this pass's two documents.
        std::erase_if(d.listy.naleznosci, [&](const WierszKompensaty& w) { return w.numerDok != n; });
        std::erase_if(d.listy.zobowiazania, [&](const WierszKompensaty& w) { return w.numerDok != z; });
        wiersz(d.listy.naleznosci, n).rozlicz = L("80");
        wiersz(d.listy.zobowiazania, z).rozlicz = L("100");
        auto wynik = zaksiegujKompensate(d);
        EXPECT_EQ(wynik.odmowa, Odmowa::RozneSumy);
        EXPECT_NE(wynik.komunikat.find(p.roznica), std::string::npos) << wynik.komunikat;

        // Another workstation pays 30 of the receivable after the lists were loaded.
        wiersz(d.listy.naleznosci, n).rozlicz = L("100");
        DopiszPlatnosc(KluczWiersza(naleznosc), L("30"));
        FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(naleznosc));
        wynik = zaksiegujKompensate(d);
        EXPECT_EQ(wynik.odmowa, Odmowa::Zmieniony);
        EXPECT_NE(wynik.komunikat.find(p.zmieniony), std::string::npos) << wynik.komunikat;
    }
}

TEST_P(Kompensata, NiezaksiegowanyDokumentZatrzymujeNawetBezKwoty)
{
    DopiszWiersz("DZIENNIK", {.numerDok = "N", .brutto = L("100"), .wartoscR = L("100")});
    DopiszWiersz("DZIENNIK", {.numerDok = "Z", .rozlTyp = 2, .brutto = L("100"), .wartoscR = L("100")});
    DopiszWiersz("WPISY", {.numerDok = "WPIS", .rozlTyp = 2, .brutto = L("10"), .wartoscR = L("10")});
    DopiszDokumentMagazynowy({.faktura = "FA/M", .wartoscF = L("10")});
    for (const char* zatrzymuje : {"WPIS", "FA/M"}) {
        SCOPED_TRACE(zatrzymuje);
        auto d = dokument();
        wiersz(d.listy.naleznosci, "N").rozlicz = L("100");
        wiersz(d.listy.zobowiazania, "Z").rozlicz = L("100");
        // Only one of the two stands in the way at a time.
        auto& inne = std::string(zatrzymuje) == "WPIS" ? d.listy.naleznosci : d.listy.zobowiazania;
        std::erase_if(inne, [](const WierszKompensaty& w) { return w.numerDok == "FA/M" || w.numerDok == "WPIS"; });
        const auto wynik = zaksiegujKompensate(d);
        EXPECT_EQ(wynik.odmowa, Odmowa::Niezaksiegowany);
        EXPECT_NE(wynik.komunikat.find(std::string("za dokument ") + zatrzymuje + "."), std::string::npos);
        nicNieZapisano({});
    }
}

TEST_P(Kompensata, NumerZajetyWMiedzyczasieNieZapisujeNiczego)
{
    DopiszWiersz("DZIENNIK", {.numerDok = "N", .brutto = L("100"), .wartoscR = L("100")});
    DopiszWiersz("DZIENNIK", {.numerDok = "Z", .rozlTyp = 2, .brutto = L("100"), .wartoscR = L("100")});
    auto d = dokument(1);
    wiersz(d.listy.naleznosci, "N").rozlicz = L("100");
    wiersz(d.listy.zobowiazania, "Z").rozlicz = L("100");
    // Another workstation stores number 1 after this one was proposed it.
    {
        auto inny = d;
        inny.nazwaSkr = "BETA";
        inny.listy = {{utworzPustyWierszTabeli()}, {utworzPustyWierszTabeli()}};
        zapiszKompensate(inny);
    }
    const auto wynik = zaksiegujKompensate(d);
    EXPECT_EQ(wynik.odmowa, Odmowa::NumerZajety);
    EXPECT_EQ(wynik.komunikat, "Kompensata o numerze 1/2026 została już wprowadzona.");
    EXPECT_EQ(LiczbaPlatnosci(), 0);
    EXPECT_EQ(wierszy("KOMPENS"), 1);
    EXPECT_EQ(wierszy("KompensP"), 2);
}

TEST_P(Kompensata, BladWPolowieNieZostawiaPolowyKompensaty)
{
    Magazyn::biezacy().dodajRok(2025);
    const auto a = DopiszWiersz(
        "DZIENNIK",
        {.numerDok = "A", .data = Data::zDnia(2025, 6, 1), .brutto = L("100"), .wartoscR = L("100"), .rok = 2025});
    const auto c = DopiszWiersz("DZIENNIK", {.numerDok = "C", .rozlTyp = 2, .brutto = L("100"), .wartoscR = L("100")});
    auto d = dokument();
    wiersz(d.listy.naleznosci, "A").rozlicz = L("100");
    wiersz(d.listy.zobowiazania, "C").rozlicz = L("100");
    // Another workstation holds the payable's row: the receivable of 2025 is written first, then
    // the lock cannot be had.
    auto inny = UruchomPomocnika("blokadaDokumentuC", miejsce());
    ASSERT_EQ(inny.odpowiedz, 'T');
    EXPECT_THROW(zaksiegujKompensate(d), BladMagazynu);
    inny.zabij();
    EXPECT_EQ(LiczbaPlatnosci(2025), 0);
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", a, 2025), L("0"));
    nicNieZapisano({{c, L("0")}});

    EXPECT_TRUE(zaksiegujKompensate(d).zaksiegowana());
    EXPECT_EQ(LiczbaPlatnosci(2025), 1);
    EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", c), L("100"));
}

TEST_P(Kompensata, UsuniecieZabieraNaglowekZLiniamiIZostawiaZaplaty)
{
    DopiszWiersz("DZIENNIK", {.numerDok = "N", .brutto = L("100"), .wartoscR = L("100")});
    DopiszWiersz("DZIENNIK", {.numerDok = "Z", .rozlTyp = 2, .brutto = L("100"), .wartoscR = L("100")});
    auto d = dokument(7);
    wiersz(d.listy.naleznosci, "N").rozlicz = L("60");
    wiersz(d.listy.zobowiazania, "Z").rozlicz = L("60");
    ASSERT_TRUE(zaksiegujKompensate(d).zaksiegowana());
    // A document without lines beside it.
    {
        auto h = OtworzZbior("KOMPENS");
        h.RecAppend();
        h.ustaw(NUMER, 8);
        h.RecUnlock();
    }

    // A line another workstation holds stops the whole delete.
    auto inny = UruchomPomocnika("blokadaLiniiKompensaty", miejsce());
    ASSERT_EQ(inny.odpowiedz, 'T');
    EXPECT_THROW(usunKompensate(7), BladMagazynu);
    inny.zabij();
    EXPECT_EQ(wierszy("KOMPENS"), 2);
    EXPECT_EQ(wierszy("KompensP"), 2);

    EXPECT_TRUE(usunKompensate(7));
    EXPECT_TRUE(usunKompensate(8));
    EXPECT_FALSE(usunKompensate(7));
    EXPECT_EQ(wierszy("KOMPENS"), 0);
    EXPECT_EQ(wierszy("KompensP"), 0);
    EXPECT_EQ(LiczbaPlatnosci(), 2);
}

NA_MAGAZYNACH(Kompensata);

POMOCNIK(blokadaDokumentuC)
{
    Magazyn::otworz(miejsce, std::nullopt, 2026);
    auto d = OtworzZbior("DZIENNIK");
    for (bool jest = d.idzNaPoczatek(); jest; jest = d.pomin())
        if (d[NUMER_DOK] == "C")
            break;
    odpowiedz(!d.eof() && d.RecLock() ? 'T' : 'N');
    czekaj();
}

POMOCNIK(blokadaLiniiKompensaty)
{
    Magazyn::otworz(miejsce, std::nullopt, 2026);
    auto l = OtworzZbior("KompensP");
    l.pomin();
    odpowiedz(!l.eof() && l.RecLock() ? 'T' : 'N');
    czekaj();
}

}   // namespace
