// The payment schedules: their rows, sums and colours on every storage, the seven-condition
// filter, payment from a row and the row going, settle-all, the transfer order, the source
// document, the letters' refusals, and the printout.

#include "settlements/terminarz.h"

#include <gtest/gtest.h>

#include <QToolTip>

#include <algorithm>
#include <utility>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/print/wydruk.h"
#include "host/registers/opcje.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"
#include "host/windows/filtr_listy.h"
#include "host/windows/menu_podreczne.h"
#include "settlements/filtr_terminarza.h"
#include "settlements/na_podstawie_dokumentow.h"
#include "settlements/rozrachunki_testowe.h"
#include "settlements/terminarz_naleznosci.h"
#include "settlements/terminarz_zobowiazan.h"
#include "support/magazyny.h"
#include "support/pomocnik.h"
#include "support/sterownik.h"
#include "support/wydruki.h"

namespace {

const char* const Naleznosci = "Terminarz należności";
const char* const Zobowiazania = "Terminarz zobowiązań";
// A short name that fills the register's field and holds quotes and a backslash.
const std::string Cudzyslow = R"(KOWALSKI "DOM" \ SKLEP 1234567)";

Data dzien(int d, int m)
{
    return Data::zDnia(2026, m, d);
}

// Columns of a firm that is no VAT payer.
enum Kolumna {
    Numer,
    Kontrahent,
    DataDok,
    Termin,
    Zwloka,
    Czas,
    Wartosc_,
    Transakcja,
    Zaplacono,
    Pozostalo,
    Forma,
    Przedstawiciel
};

class Terminarze : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        UstawDzisiaj(dzien(4, 5));
        DopiszFormyZaplaty();
        UstawFirme("Firma Testowa sp. z o.o.", "5260250274", false);
        DopiszKlienta("ALFA", "Alfa Handel sp. z o.o.", "Kraków", "JK");
        DopiszKlienta("BETA", "Beta S.A.", "Gdańsk", "AN");
        DopiszKlienta("GAMMA", "Gamma sp.j.", "Łódź");
        DopiszKlienta(Cudzyslow, "Kowalski Dom", "Radom");
    }
    void TearDown() override
    {
        u.sprawdzOczekiwane();
        UstawDzisiaj(std::nullopt);
        NaMagazynach::TearDown();
    }

    // Receivables: ALFA's overdue 1000 in cash, BETA's 500 with 200 paid not yet due, ALFA's
    // settled 300 (not listed), ALFA's entered 100 and the quoted contractor's 70; a payable.
    void dopiszDokumenty()
    {
        alfa = {
            .numerDok = "FV/1", .data = dzien(2, 3), .brutto = L("1000"), .terminP = dzien(16, 3), .formaP = "gotówka"};
        DopiszWiersz("DZIENNIK", alfa);
        beta = {
            .nazwaSkr = "BETA", .numerDok = "FV/2", .data = dzien(10, 4), .brutto = L("500"), .terminP = dzien(1, 6)};
        DopiszWiersz("DZIENNIK", beta);
        DopiszPlatnosc(KluczWiersza(beta), L("200"));
        FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(beta));
        const WierszDokumentu rozliczony{.numerDok = "FV/3", .brutto = L("300")};
        DopiszWiersz("DZIENNIK", rozliczony);
        DopiszPlatnosc(KluczWiersza(rozliczony), L("300"));
        FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(rozliczony));
        DopiszWiersz("WPISY", {.numerDok = "W/1", .data = dzien(20, 4), .brutto = L("100"), .terminP = dzien(10, 5)});
        DopiszWiersz("DZIENNIK", {.nazwaSkr = Cudzyslow,
                                  .numerDok = "FV/4",
                                  .data = dzien(1, 4),
                                  .brutto = L("70"),
                                  .terminP = dzien(15, 4)});
        DopiszWiersz(
            "DZIENNIK",
            {.nazwaSkr = "GAMMA", .numerDok = "Z/1", .rozlTyp = 2, .brutto = L("400"), .terminP = dzien(20, 5)});
    }

    std::vector<std::string> kolumna(Okno& o, std::size_t k)
    {
        std::vector<std::string> w;
        auto& l = u.lista(o);
        for (std::size_t i = 0; i < l.liczbaWierszy(); ++i)
            w.push_back(l.tekstKomorki(i, k));
        return w;
    }

    void zrzut(Okno& o, const std::string& nazwa)
    {
        EXPECT_TRUE(u.bledyUkladu(o).empty()) << nazwa;
        if (const std::string z = KatalogZrzutow(); !z.empty())
            u.zrzut(o, z + "/" + nazwa + ".png");
    }

    SterownikTestowy u;
    WierszDokumentu alfa, beta;
};

// Esc while F1's help is in sight closes the help, and the schedule stays; the next Esc closes it.
TEST_P(Terminarze, EscZamykaPomocAleNieTerminarz)
{
    dopiszDokumenty();
    auto t = TerminarzNaleznosci::nowy();
    auto& o = u.okno(Naleznosci);
    u.klawisz(o, Klawisz::F1);
    ASSERT_TRUE(QToolTip::isVisible());
    u.klawisz(o, Klawisz::Esc);
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_TRUE(u.otwarte(Naleznosci));
    u.klawisz(o, Klawisz::Esc);
    EXPECT_FALSE(u.otwarte(Naleznosci));
}

TEST_P(Terminarze, WierszeSumyKoloryIPrzyciski)
{
    dopiszDokumenty();
    auto t = TerminarzNaleznosci::nowy();
    ASSERT_TRUE(t);
    auto& o = u.okno(Naleznosci);
    auto& l = u.lista(o);
    ASSERT_EQ(l.liczbaWierszy(), 4U);
    // Order 1: by due date.
    EXPECT_EQ(kolumna(o, Numer), (std::vector<std::string>{"FV/1", "FV/4", "W/1", "FV/2"}));
    EXPECT_EQ(kolumna(o, Przedstawiciel), (std::vector<std::string>{"JK", "", "JK", "AN"}));
    EXPECT_EQ(kolumna(o, Zwloka), (std::vector<std::string>{"49", "19", "0", "0"}));
    EXPECT_EQ(l.tekstKomorki(3, Zaplacono), "200,00");
    EXPECT_EQ(l.tekstKomorki(0, 14), "Dokumentu zaksięgowanego");
    EXPECT_EQ(l.tekstKomorki(2, 14), "Dokumentu wprowadzonego");
    EXPECT_EQ(l.sumaKolumny(Wartosc_), "1 670,00");
    EXPECT_EQ(l.sumaKolumny(Zaplacono), "200,00");
    EXPECT_EQ(l.sumaKolumny(Pozostalo), "1 470,00");
    // No VAT payer: no VAT column, "Transakcja" follows the value.
    EXPECT_EQ(l.kolumny().size(), 15U);
    EXPECT_EQ(l.kolumny()[Transakcja].naglowek, "Transakcja");
    ASSERT_TRUE(t->Przegladarka->ColorBlock);
    t->Przegladarka->ustawWiersz(0);
    EXPECT_EQ(t->Przegladarka->ColorBlock(t->WorkSpace()).tlo, 0xFADBD8U) << "overdue";
    t->Przegladarka->ustawWiersz(3);
    EXPECT_EQ(t->Przegladarka->ColorBlock(t->WorkSpace()).tlo, 0xFFF4D6U) << "not yet due";
    EXPECT_EQ(t->Ramka->przyciski().size(), 11U);
    zrzut(o, "terminarz-naleznosci");
    t->destroy();

    // A VAT payer's payables schedule: the VAT column with its total, 9 buttons; without colours
    // when the option says so.
    UstawFirme("Firma Testowa sp. z o.o.", "5260250274", true);
    ZapiszOpcje("tabelaBezKoloru", true);
    auto z = TerminarzZobowiazan::nowy();
    auto& oz = u.okno(Zobowiazania);
    ASSERT_EQ(u.lista(oz).liczbaWierszy(), 1U);
    EXPECT_EQ(u.lista(oz).kolumny().size(), 16U);
    EXPECT_EQ(u.lista(oz).kolumny()[7].naglowek, "W tym\rVAT");
    EXPECT_EQ(u.lista(oz).sumaKolumny(6), "400,00");
    EXPECT_FALSE(z->Przegladarka->ColorBlock);
    EXPECT_EQ(z->Ramka->przyciski().size(), 9U);
    zrzut(oz, "terminarz-zobowiazan");
    z->destroy();
}

// The filter texts; each one is also applied to a schedule's rows, so that it must compile and
// select what it says.
TEST_P(Terminarze, FiltrSiedmiuWarunkow)
{
    dopiszDokumenty();
    auto t = TerminarzNaleznosci::nowy();
    const std::string puste;
    const std::string dlugi(30, ' ');
    struct Przypadek {
        const char* opis;
        std::vector<bool> zaznaczony;
        std::vector<Wartosc> wartosci;
        std::string tekst;
        std::vector<std::string> numery;
    };
    const auto w = [](const Data& od, const Data& do_, int zod, int zdo, std::string k, std::string p, std::string f) {
        return std::vector<Wartosc>{Wartosc(od),          Wartosc(do_),          Wartosc(Liczba(zod)),
                                    Wartosc(Liczba(zdo)), Wartosc(std::move(k)), Wartosc(std::move(p)),
                                    Wartosc(std::move(f))};
    };
    const auto nic = std::vector<bool>(7, false);
    const auto tylko = [](std::size_t i, std::size_t j = 99) {
        std::vector<bool> z(7, false);
        z[i] = true;
        if (j < 7)
            z[j] = true;
        return z;
    };
    const std::vector<Przypadek> przypadki = {
        {"nothing ticked",
         nic,
         w(dzien(1, 1), dzien(31, 12), 0, 0, "ALFA", "", ""),
         "(.T.)",
         {"FV/1", "FV/4", "W/1", "FV/2"}},
        {"contractor padded to the register's width",
         tylko(4),
         w({}, {}, 0, 0, "ALFA", "", ""),
         "(.T.).AND.(FIELD->NAZWA_SKR==\"ALFA                          \")",
         {"FV/1", "W/1"}},
        {"a full name with quotes and a backslash",
         tylko(4),
         w({}, {}, 0, 0, Cudzyslow, "", ""),
         R"((.T.).AND.(FIELD->NAZWA_SKR=="KOWALSKI \"DOM\" \\ SKLEP 1234567"))",
         {"FV/4"}},
        {"representative", tylko(5), w({}, {}, 0, 0, "", "AN", ""), "(.T.).AND.(FIELD->PRZED_HAND==\"AN \")", {"FV/2"}},
        {"delay from 0: not yet due go",
         tylko(2),
         w({}, {}, 0, 0, "", "", ""),
         "(.T.).AND.(VAL(Str(Date()-FIELD->TERMIN_P,5))>=0)",
         {"FV/1", "FV/4"}},
        {"delay 19 to 49, both ends",
         tylko(2, 3),
         w({}, {}, 19, 49, "", "", ""),
         "(.T.).AND.(VAL(Str(Date()-FIELD->TERMIN_P,5))>=19).AND.(VAL(Str(Date()-FIELD->TERMIN_P,5))<=49)",
         {"FV/1", "FV/4"}},
        {"one day",
         tylko(0, 1),
         w(dzien(10, 4), dzien(10, 4), 0, 0, "", "", ""),
         R"((.T.).AND.(FIELD->DATA>=CToD("10-04-2026")).AND.(FIELD->DATA<=CToD("10-04-2026")))",
         {"FV/2"}},
        {"payment form",
         tylko(6),
         w({}, {}, 0, 0, "", "", "gotówka"),
         "(.T.).AND.(AllTrim(FIELD->FORMA_P)==\"gotówka\")",
         {"FV/1"}},
        {"an empty contractor ticked selects the blank ones",
         tylko(4),
         w({}, {}, 0, 0, puste, "", ""),
         "(.T.).AND.(FIELD->NAZWA_SKR==\"" + dlugi + "\")",
         {}},
    };
    auto& o = u.okno(Naleznosci);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        t->aktualizujFiltr(p.zaznaczony, p.wartosci);
        EXPECT_EQ(t->WorkSpace().filtr(), p.tekst);
        EXPECT_EQ(kolumna(o, Numer), p.numery);
        // The kept values are as entered, not made safe.
        EXPECT_EQ(t->filtr.Filtr[4].tekst(), p.wartosci[4].tekst());
    }
    // The dialog opens with the last values; a value typed but not ticked does not filter; the
    // refill keeps the filter.
    u.klawisz(o, Klawisz::F6);
    auto& f = u.okno("Wybierz filtr");
    zrzut(f, "filtr-terminarza");
    EXPECT_TRUE(u.zaznaczone(f, "Kontrahent"));
    u.zaznacz(f, "Kontrahent", false);
    u.wpisz(f, "Przedstawiciel hand.", "JK");
    u.zaznacz(f, "Przedstawiciel hand.");
    u.nacisnij(f, "OK");
    EXPECT_EQ(t->WorkSpace().filtr(), "(.T.).AND.(FIELD->PRZED_HAND==\"JK \")");
    u.klawisz(o, Klawisz::F4);
    EXPECT_EQ(kolumna(o, Numer), (std::vector<std::string>{"FV/1", "W/1"}));
    t->destroy();
}

// The road of one payment: from the receivables schedule through the payment window and the
// cash document back to the row, which goes; a partial payment stays with its new paid amount,
// and a cancelled window reads the row again all the same.
TEST_P(Terminarze, ZaplataZWierszaIWierszZnika)
{
    dopiszDokumenty();
    auto t = TerminarzNaleznosci::nowy();
    auto& o = u.okno(Naleznosci);
    ASSERT_EQ(u.komorka(o, 0, Numer), "FV/1");
    u.wybierzWiersz(o, 0);
    u.klawisz(o, Klawisz::F2);
    auto& z = u.okno("Wprowadzenie nowej zapłaty");
    EXPECT_EQ(u.odczytaj(z, "Kwota zapłaty"), "1 000,00");
    u.wpisz(z, "Kwota zapłaty", "400");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
    u.nacisnij(z, "OK");
    auto& kasa = u.okno("Wprowadzanie nowego dokumentu kasowego");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wydrukować dokument kasowy teraz?", false);
    u.klawisz(kasa, Klawisz::F2);
    EXPECT_FALSE(u.otwarte("Wprowadzenie nowej zapłaty"));
    EXPECT_TRUE(XQL("FROM KASA WHERE ROK={1} AND NUMER_DOK={2}", {2026, std::string("FV/1")}));
    ASSERT_EQ(u.lista(o).liczbaWierszy(), 4U);
    EXPECT_EQ(u.komorka(o, 0, Zaplacono), "400,00");
    EXPECT_EQ(u.komorka(o, 0, Pozostalo), "600,00");

    // The rest, paid in full: the row goes.
    u.wybierzWiersz(o, 0);
    u.klawisz(o, Klawisz::F2);
    auto& z2 = u.okno("Wprowadzenie nowej zapłaty");
    EXPECT_EQ(u.odczytaj(z2, "Kwota zapłaty"), "600,00");
    u.wpisz(z2, "Forma płatności", "przelew");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić przelew?", false);
    u.nacisnij(z2, "OK");
    EXPECT_EQ(kolumna(o, Numer), (std::vector<std::string>{"FV/4", "W/1", "FV/2"}));
    EXPECT_EQ(u.lista(o).sumaKolumny(Pozostalo), "470,00");

    // Another workstation paid BETA meanwhile; the cancelled window still reads the row again.
    DopiszPlatnosc(KluczWiersza(beta), L("50"));
    FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(beta));
    u.wybierzWiersz(o, 2);
    u.klawisz(o, Klawisz::F2);
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz anulować wprowadzanie nowej zapłaty?");
    u.klawisz(u.okno("Wprowadzenie nowej zapłaty"), Klawisz::Esc);
    EXPECT_EQ(u.komorka(o, 2, Zaplacono), "250,00");

    // An entered document is not posted: the payment window refuses it.
    u.wybierzWiersz(o, 1);
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie można wprowadzić zapłaty dla niezaksięgowanej faktury.");
    u.klawisz(o, Klawisz::F2);
    EXPECT_FALSE(u.otwarte("Wprowadzenie nowej zapłaty"));
    t->destroy();
}

TEST_P(Terminarze, RozliczWszystkieWidoczne)
{
    dopiszDokumenty();
    auto t = TerminarzNaleznosci::nowy();
    auto& o = u.okno(Naleznosci);
    // Under a filter only ALFA's rows are settled; its entered one cannot be and stays.
    auto z = std::vector<bool>(7, false);
    z[4] = true;
    auto wartosci = t->filtr.Filtr;
    wartosci[4] = Wartosc(std::string("ALFA"));
    t->aktualizujFiltr(z, wartosci);
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz rozliczyć wszystkie rozrachunki widoczne w terminarzu?", false);
    WybierzZNastepnegoMenu("Rozlicz wszystkie dokumenty");
    u.nacisnij(o, "Inne");
    EXPECT_EQ(LiczbaPlatnosci(), 2) << "a no writes nothing";
    u.oczekuj(RodzajDialogu::Pytanie, "Nie zostaną utworzone dokumenty kasowe i/lub przelewy");
    WybierzZNastepnegoMenu("Rozlicz wszystkie dokumenty");
    u.nacisnij(o, "Inne");
    EXPECT_EQ(LiczbaPlatnosci(), 3);
    auto q = XQL("FROM ZAPLATK WHERE ROK={1} AND NUMER_DOK={2}", {2026, std::string("FV/1")});
    ASSERT_TRUE(q);
    EXPECT_EQ(q[KWOTA], L("1000"));
    EXPECT_EQ(q[DATA], dzien(4, 5));
    EXPECT_EQ(q[FORMA_P], "gotówka");
    q.ZamknijZbior();
    EXPECT_EQ(kolumna(o, Numer), (std::vector<std::string>{"W/1"})) << "refilled under the same filter";
    t->aktualizujFiltr(std::vector<bool>(7, false));
    EXPECT_EQ(kolumna(o, Numer), (std::vector<std::string>{"FV/4", "W/1", "FV/2"}));
    t->destroy();

    // An empty schedule: the menu item is disabled and nothing asks.
    auto pusty = TerminarzZobowiazan::nowy();
    auto& p = u.okno(Zobowiazania);
    t->destroy();
    pusty->aktualizujFiltr(std::vector<bool>{false, false, false, false, true, false, false},
                           std::vector<Wartosc>{Wartosc(Data()), Wartosc(Data()), Wartosc(Liczba()), Wartosc(Liczba()),
                                                Wartosc(std::string("NIKT")), Wartosc(std::string()),
                                                Wartosc(std::string())});
    ASSERT_EQ(u.lista(p).liczbaWierszy(), 0U);
    WybierzZNastepnegoMenu("Rozlicz wszystkie dokumenty");
    u.nacisnij(p, "Inne");
    for (const char* przycisk : {"Zapłata", "Przelew", "Wizytówka", "Dokument"})
        u.nacisnij(p, przycisk);
    EXPECT_EQ(Okno::otwarte().size(), 1U);
    pusty->destroy();
}

// After settle-all the list holds the rows that a full fill reads at once afterwards: taken from
// the last fill where nothing else was written, read again where another workstation wrote
// meanwhile or where a document listed by its stock document was paid over a payables' row.
TEST_P(Terminarze, RozliczWszystkieZostawiaWierszePelnegoWypelnienia)
{
    dopiszDokumenty();
    DopiszWiersz("DZIENNIK",
                 {.nazwaSkr = "GAMMA", .numerDok = "FA/7", .data = dzien(1, 4), .rozlTyp = 2, .brutto = L("50")});
    DopiszDokumentMagazynowy({.nazwaSkr = "GAMMA", .faktura = "FA/7", .dataFakt = dzien(1, 4), .wartoscF = L("50")});
    const auto wiersze = [](Terminarz& t) {
        std::vector<std::vector<Wartosc>> w;
        auto o = t.WorkSpace().drugi();
        o.ustawPorzadek(0);
        for (bool jest = o.idzNaPoczatek(); jest; jest = o.pomin())
            w.push_back(o.wiersz());
        return w;
    };
    struct Przypadek {
        const char* opis;
        const char* kontrahent;   // whose rows are settled, under the filter
        bool inneStanowisko;      // appends ALFA's FV/9 after the fill
        std::vector<std::string> numery;
    };
    const Przypadek przypadki[] = {
        {"nothing else written", "ALFA", false, {"FV/4", "FA/7", "W/1", "FV/2"}},
        {"another workstation wrote", "BETA", true, {"FV/4", "FA/7", "W/1", "FV/9"}},
        {"a stock document's row of the other type", "GAMMA", false, {"FV/4", "FA/7", "W/1", "FV/9"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        auto t = TerminarzNaleznosci::nowy();
        auto& o = u.okno(Naleznosci);
        if (p.inneStanowisko) {
            auto pomocnik = UruchomPomocnika("nowaNaleznosc", miejsce());
            ASSERT_EQ(pomocnik.odpowiedz, 'T');
            pomocnik.zabij();
        }
        auto z = std::vector<bool>(7, false);
        z[4] = true;
        auto wartosci = t->filtr.Filtr;
        wartosci[4] = Wartosc(std::string(p.kontrahent));
        t->aktualizujFiltr(z, wartosci);
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz rozliczyć wszystkie rozrachunki widoczne w terminarzu?");
        WybierzZNastepnegoMenu("Rozlicz wszystkie dokumenty");
        u.nacisnij(o, "Inne");
        t->aktualizujFiltr(std::vector<bool>(7, false));
        EXPECT_EQ(kolumna(o, Numer), p.numery);
        const auto poRozliczeniu = wiersze(*t);
        t->przygotuj();
        EXPECT_TRUE(wiersze(*t) == poRozliczeniu) << "a full fill reads other rows";
        t->destroy();
    }
}

POMOCNIK(nowaNaleznosc)
{
    Magazyn::otworz(miejsce, std::nullopt, 2026);
    DopiszWiersz("DZIENNIK", {.numerDok = "FV/9", .data = dzien(3, 5), .brutto = L("90"), .terminP = dzien(30, 5)});
    odpowiedz('T');
    czekaj();
}

TEST_P(Terminarze, PrzelewNaleznosciIZobowiazania)
{
    UstawFirme("Firma Testowa sp. z o.o.", "5260250274", true);
    {
        auto k = OtworzZbior("KLIENT");
        k.ustawPorzadek(1);
        ASSERT_TRUE(k.szukaj({Wartosc(std::string("GAMMA"))}));
        k.ForceRecLock();
        k.ustaw(NIP, std::string("7251801126"));
        k.RecUnlock();
    }
    const auto n =
        DopiszWiersz("DZIENNIK", {.numerDok = "FV/MPP/2026/05/000123", .brutto = L("1230"), .terminP = dzien(20, 5)});
    UstawTypDokumentu("DZIENNIK", n, 1, L("230"));
    const auto z = DopiszWiersz(
        "DZIENNIK",
        {.nazwaSkr = "GAMMA", .numerDok = "Z/9", .rozlTyp = 2, .brutto = L("246"), .terminP = dzien(20, 5)});
    UstawTypDokumentu("DZIENNIK", z, 1, L("46"));
    DopiszPlatnosc({"GAMMA", "Z/9", dzien(2, 3), BiezacyRokKsiegowy()}, L("46"));
    FunkcjeRozliczenia::aktualizujZaplacono({"GAMMA", "Z/9", dzien(2, 3), BiezacyRokKsiegowy()});
    struct Przypadek {
        bool naleznosc;
        const char* tytul;
        const char* kwota;
        const char* odbiorca;
        const char* zleceniodawca;
        const char* nip;
        const char* vat;
    };
    for (const Przypadek& p :
         {Przypadek{true, "FV/MPP/2026/05/000123", "1 230,00", "Firma Testowa sp. z o.o.", "Alfa Handel sp. z o.o.",
                    "5260250274", "230,00"},
          Przypadek{false, "Z/9", "200,00", "Gamma sp.j.", "Firma Testowa sp. z o.o.", "7251801126", "46,00"}}) {
        SCOPED_TRACE(p.tytul);
        std::shared_ptr<Terminarz> t;
        if (p.naleznosc)
            t = TerminarzNaleznosci::nowy();
        else
            t = TerminarzZobowiazan::nowy();
        auto& o = u.okno(p.naleznosc ? Naleznosci : Zobowiazania);
        u.wybierzWiersz(o, 0);
        u.klawisz(o, Klawisz::F3);
        auto& e = u.okno("Zapłata za dokument");
        EXPECT_EQ(u.odczytaj(e, "Tytułem"), p.tytul);
        EXPECT_EQ(u.odczytaj(e, "Kwota"), p.kwota);
        EXPECT_NE(u.odczytaj(e, "Odbiorca").find(p.odbiorca), std::string::npos) << u.odczytaj(e, "Odbiorca");
        EXPECT_NE(u.odczytaj(e, "Zleceniodawca").find(p.zleceniodawca), std::string::npos);
        EXPECT_TRUE(u.zaznaczone(e, "Mechanizm podzielonej płatności"));
        EXPECT_EQ(u.odczytaj(e, "NIP"), p.nip);
        EXPECT_EQ(u.odczytaj(e, "Kwota VAT"), p.vat);
        if (p.naleznosc)
            zrzut(e, "przelew-z-terminarza");
        u.klawisz(e, Klawisz::Esc);
        t->destroy();
    }
}

// A foreign document's row is in złoty in every złoty column, a posted one and a stock invoice
// alike: value, VAT, paid and remainder, so that the totals add złoty alone and the split
// payment of its transfer carries the VAT in złoty (a stock document keeps its VAT in its own
// currency; a journal row in złoty).
TEST_P(Terminarze, ObceDokumentyWZlotych)
{
    UstawFirme("Firma Testowa sp. z o.o.", "5260250274", true);
    const auto m = DopiszDokumentMagazynowy({.faktura = "FE/8/2026",
                                             .termin = dzien(20, 5),
                                             .wartoscF = L("123"),
                                             .wartoscZ = L("23"),
                                             .waluta = "EUR",
                                             .kurs = L("4.30")});
    UstawTypDokumentu("OBROTYD", m, 1, L("23"));
    const auto d = DopiszWiersz("DZIENNIK", {.nazwaSkr = "BETA",
                                             .numerDok = "EX/1",
                                             .brutto = L("430.01"),
                                             .wartoscR = L("100"),
                                             .wartoscZ = L("40"),
                                             .waluta = "eur ",
                                             .kurs = L("4.3001"),
                                             .terminP = dzien(21, 5)});
    UstawTypDokumentu("DZIENNIK", d, 1, L("80.41"));
    DopiszWiersz("DZIENNIK", {.nazwaSkr = "GAMMA",
                              .numerDok = "FV/1",
                              .brutto = L("123"),
                              .wartoscZ = L("23"),
                              .terminP = dzien(22, 5),
                              .vat = L("23")});
    const auto katalog = NowyKatalog();
    UstawPodgladDoKatalogu(katalog.string());
    auto t = TerminarzNaleznosci::nowy();
    auto& o = u.okno(Naleznosci);
    auto& l = u.lista(o);
    ASSERT_EQ(kolumna(o, Numer), (std::vector<std::string>{"FE/8/2026", "EX/1", "FV/1"}));
    // With the VAT column, the columns after the value move one to the right.
    const std::size_t vat = 7, zaplacono = Zaplacono + 1, pozostalo = Pozostalo + 1;
    struct Oczekiwany {
        const char* wartosc;
        const char* vat;
        const char* zaplacono;
        const char* pozostalo;
    };
    const Oczekiwany wiersze[] = {
        {"528,90", "98,90", "98,90", "430,00"},    // 123 and 23 EUR at 4,30
        {"430,01", "80,41", "172,00", "258,01"},   // 100 and 40 EUR at 4,3001; VAT booked in złoty
        {"123,00", "23,00", "23,00", "100,00"},
    };
    for (std::size_t r = 0; r < std::size(wiersze); ++r) {
        SCOPED_TRACE(l.tekstKomorki(r, Numer));
        EXPECT_EQ(l.tekstKomorki(r, Wartosc_), wiersze[r].wartosc);
        EXPECT_EQ(l.tekstKomorki(r, vat), wiersze[r].vat);
        EXPECT_EQ(l.tekstKomorki(r, zaplacono), wiersze[r].zaplacono);
        EXPECT_EQ(l.tekstKomorki(r, pozostalo), wiersze[r].pozostalo);
    }
    EXPECT_EQ(l.sumaKolumny(Wartosc_), "1 081,91");
    EXPECT_EQ(l.sumaKolumny(vat), "202,31");
    EXPECT_EQ(l.sumaKolumny(zaplacono), "293,90");
    EXPECT_EQ(l.sumaKolumny(pozostalo), "788,01");
    zrzut(o, "terminarz-obce-waluty");
    t->Przegladarka->ustawKomorke(0, pozostalo);
    zrzut(o, "terminarz-obce-waluty-kwoty");

    // The printout: the same złoty figures and totals.
    u.klawisz(o, Klawisz::F5);
    ZachowajWydruk(OstatniPodglad(), "terminarz-obce-waluty.pdf");
    const Wydruk& w = OstatniWydruk();
    ASSERT_EQ(w.wiersze().size(), 5U);
    for (std::size_t r = 0; r < std::size(wiersze); ++r) {
        EXPECT_EQ(w.wiersze()[r].komorki[5], wiersze[r].wartosc) << r;
        EXPECT_EQ(w.wiersze()[r].komorki[6], wiersze[r].zaplacono) << r;
        EXPECT_EQ(w.wiersze()[r].komorki[7], wiersze[r].pozostalo) << r;
    }
    EXPECT_EQ(w.wiersze()[3].komorki[5], "1 081,91");
    UstawPodgladDoKatalogu("");

    // The transfer of the stock invoice splits off its VAT in złoty.
    u.wybierzWiersz(o, 0);
    u.klawisz(o, Klawisz::F3);
    auto& e = u.okno("Zapłata za dokument");
    EXPECT_TRUE(u.zaznaczone(e, "Mechanizm podzielonej płatności"));
    EXPECT_EQ(u.odczytaj(e, "Kwota VAT"), "98,90");
    zrzut(e, "przelew-obcej-faktury");
    u.klawisz(e, Klawisz::Esc);
    t->destroy();
}

// Settled means value equals paid in the document's currency. The row's figures are in złoty,
// where 0,01 HUF is less than a grosz: a HUF invoice paid 99,99 of 100,00 still owes, so its
// row stays after the payment and after a refill, underpaid and late, never the green of a
// settled one; one paid 100,01 is overpaid; one paid 100,00 goes. The same for a stock invoice.
TEST_P(Terminarze, RozliczonyWWalucieDokumentu)
{
    DopiszKurs("HUF", dzien(30, 4), L("0.0123"));
    const auto forint = [](const char* numer) {
        return WierszDokumentu{.numerDok = numer,
                               .brutto = L("1.23"),
                               .wartoscR = L("100"),
                               .waluta = "HUF",
                               .kurs = L("0.0123"),
                               .formaP = "przelew"};
    };
    const WierszDokumentu okno = forint("HUF/1");
    DopiszWiersz("DZIENNIK", okno);
    struct Przypadek {
        const char* numer;
        const char* zaplacono;   // HUF
        bool magazynowy;
        std::uint32_t tlo;   // 0: the row goes
        const char* zwloka;
    };
    const Przypadek przypadki[] = {
        {"HUF/2", "100.01", false, 0xDCE8FA, "0"},   // overpaid
        {"HUF/3", "100", false, 0, ""},              // settled
        {"HUF/M", "99.99", true, 0xFADBD8, "33"},    // the stock invoice, due on 1 April
    };
    for (const auto& p : przypadki) {
        KluczDokumentu k{"ALFA", p.numer, dzien(1, 4), BiezacyRokKsiegowy()};
        if (p.magazynowy) {
            DopiszDokumentMagazynowy({.faktura = p.numer,
                                      .termin = dzien(1, 4),
                                      .wartoscF = L("100"),
                                      .waluta = "HUF",
                                      .kurs = L("0.0123")});
        } else {
            DopiszWiersz("DZIENNIK", forint(p.numer));
            k = KluczWiersza(forint(p.numer));
        }
        DopiszPlatnosc(k, L(p.zaplacono));
        FunkcjeRozliczenia::aktualizujZaplacono(k);
    }
    const auto katalog = NowyKatalog();
    UstawPodgladDoKatalogu(katalog.string());
    auto t = TerminarzNaleznosci::nowy();
    auto& o = u.okno(Naleznosci);
    // The payment window pays 99,99 HUF of the first one; the re-read keeps its row.
    ASSERT_EQ(u.komorka(o, 0, Numer), "HUF/1");
    u.wybierzWiersz(o, 0);
    u.klawisz(o, Klawisz::F2);
    auto& z = u.okno("Wprowadzenie nowej zapłaty");
    EXPECT_EQ(u.odczytaj(z, "Kwota zapłaty"), "100,00");
    u.wpisz(z, "Kwota zapłaty", "99,99");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić przelew?", false);
    u.nacisnij(z, "OK");
    EXPECT_FALSE(u.otwarte("Wprowadzenie nowej zapłaty"));
    EXPECT_EQ(FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(KluczWiersza(okno)).liczba(), L("99.99"));
    const auto sprawdz = [&](const char* kiedy) {
        SCOPED_TRACE(kiedy);
        auto& l = u.lista(o);
        std::vector<std::string> numery{"HUF/1"};
        for (const auto& p : przypadki)
            if (p.tlo)
                numery.emplace_back(p.numer);
        std::ranges::sort(numery);
        auto pokazane = kolumna(o, Numer);
        std::ranges::sort(pokazane);
        EXPECT_EQ(pokazane, numery);
        for (std::size_t i = 0; i < l.liczbaWierszy(); ++i) {
            const std::string numer = l.tekstKomorki(i, Numer);
            SCOPED_TRACE(numer);
            t->Przegladarka->ustawWiersz(i);
            const auto kolor = t->Przegladarka->ColorBlock(t->WorkSpace()).tlo;
            EXPECT_EQ(l.tekstKomorki(i, Wartosc_), "1,23");
            if (numer == "HUF/1") {
                EXPECT_EQ(kolor, 0xFADBD8U) << "underpaid and late";
                EXPECT_EQ(l.tekstKomorki(i, Zwloka), "49");
                EXPECT_EQ(l.tekstKomorki(i, Zaplacono), "1,23");
            }
            for (const auto& p : przypadki)
                if (numer == p.numer) {
                    EXPECT_EQ(kolor, p.tlo);
                    EXPECT_EQ(l.tekstKomorki(i, Zwloka), p.zwloka);
                }
        }
        // The printout: late by the document's currency too.
        u.klawisz(o, Klawisz::F5);
        ZachowajWydruk(OstatniPodglad(), "terminarz-forinty.pdf");
        const Wydruk& w = OstatniWydruk();
        ASSERT_EQ(w.wiersze().size(), l.liczbaWierszy() + 2);
        for (std::size_t r = 0; r < l.liczbaWierszy(); ++r)
            EXPECT_EQ(w.wiersze()[r].komorki[4], l.tekstKomorki(r, Zwloka) == "0" ? "" : l.tekstKomorki(r, Zwloka))
                << w.wiersze()[r].komorki[0];
    };
    sprawdz("after the payment");
    u.klawisz(o, Klawisz::F4);
    sprawdz("after a refill");
    zrzut(o, "terminarz-forinty");
    UstawPodgladDoKatalogu("");
    t->destroy();
}

TEST_P(Terminarze, DokumentZrodlowyIPisma)
{
    // The same number at two contractors: the row's own document opens.
    DopiszWiersz("DZIENNIK", {.numerDok = "FV/9", .brutto = L("10"), .terminP = dzien(1, 6)});
    DopiszWiersz(
        "DZIENNIK",
        {.nazwaSkr = "BETA", .numerDok = "FV/9", .data = dzien(3, 3), .brutto = L("20"), .terminP = dzien(2, 6)});
    DopiszDokumentMagazynowy({.faktura = "FA/1", .termin = dzien(3, 6), .wartoscF = L("30")});
    auto t = TerminarzNaleznosci::nowy();
    auto& o = u.okno(Naleznosci);
    ASSERT_EQ(kolumna(o, Numer), (std::vector<std::string>{"FV/9", "FV/9", "FA/1"}));
    u.wybierzWiersz(o, 1);
    u.nacisnij(o, "Dokument");
    auto& d = u.okno("Dokument księgowy FV/9");
    EXPECT_EQ(u.odczytaj(d, "Kontrahent"), "BETA");
    EXPECT_EQ(u.odczytaj(d, "Data dokumentu"), "03-03-2026");
    zrzut(d, "dokument-ksiegowy");
    u.klawisz(d, Klawisz::Esc);
    u.wybierzWiersz(o, 2);
    EXPECT_EQ(u.komorka(o, 2, 14), "Dokumentu sprzedaży lub zakupu");
    u.nacisnij(o, "Dokument");
    auto& m = u.okno("Dokument magazynowy FA 0");
    EXPECT_EQ(u.odczytaj(m, "Faktura"), "FA/1");
    zrzut(m, "dokument-magazynowy");
    u.klawisz(m, Klawisz::Esc);

    // The letters answer for themselves: a stock document is no posted invoice, and the
    // contractor owes nothing overdue on this day.
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie można wystawić wezwania do zapłaty dla niezaksięgowanej faktury.");
    WybierzZNastepnegoMenu("Wezwanie dla tej faktury");
    u.klawisz(o, Klawisz::F7);
    u.oczekuj(RodzajDialogu::Niepowodzenie, "nie zalega na dzień 04-05-2026 z płatnościami.");
    WybierzZNastepnegoMenu("Odsetki dla tego kontrahenta");
    u.nacisnij(o, "Odsetki");
    t->aktualizujFiltr(std::vector<bool>{false, false, false, false, true, false, false},
                       std::vector<Wartosc>{Wartosc(Data()), Wartosc(Data()), Wartosc(Liczba()), Wartosc(Liczba()),
                                            Wartosc(std::string("NIKT")), Wartosc(std::string()),
                                            Wartosc(std::string())});
    WybierzZNastepnegoMenu("Wezwanie dla tej faktury");
    u.klawisz(o, Klawisz::F7);
    WybierzZNastepnegoMenu("Odsetki do tej faktury");
    u.nacisnij(o, "Odsetki");
    WybierzZNastepnegoMenu("");
    t->destroy();
}

TEST(NaPodstawieDokumentow, TekstWedlugLiczb)
{
    struct {
        int wpisy, dziennik, obrotyd;
        const char* tekst;
    } const przypadki[] = {
        {0, 1, 0, "Dokumentu zaksięgowanego"},
        {1, 0, 0, "Dokumentu wprowadzonego"},
        {0, 0, 1, "Dokumentu sprzedaży lub zakupu"},
        {1, 1, 0, "1 dokumentów wprowadzonych, 1 dokumentów zaksięgowanych"},
        {2, 0, 3, "2 dokumentów wprowadzonych, 3 dokumentów sprzedaży lub zakupu"},
        {0, 0, 0, ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(NaPodstawieDokumentow(p.wpisy, p.dziennik, p.obrotyd), p.tekst);
}

TEST_P(Terminarze, Wydruk)
{
    dopiszDokumenty();
    // Due more than a thousand days ago: its delay has a thousands' blank in the window.
    DopiszWiersz("DZIENNIK", {.numerDok = "FV/9/2022",
                              .data = Data::zDnia(2022, 3, 1),
                              .brutto = L("10"),
                              .terminP = Data::zDnia(2022, 3, 15),
                              .rok = 2022});
    const auto katalog = NowyKatalog();
    UstawPodgladDoKatalogu(katalog.string());
    auto t = TerminarzNaleznosci::nowy();
    auto& o = u.okno(Naleznosci);
    auto z = std::vector<bool>(7, false);
    z[2] = true;
    t->aktualizujFiltr(z, t->filtr.Filtr);
    u.klawisz(o, Klawisz::F5);
    const std::string tekst = TekstPdf(OstatniPodglad());
    ZachowajWydruk(OstatniPodglad(), "terminarz-naleznosci.pdf");
    UstawPodgladDoKatalogu("");
    for (const char* s :
         {"Terminarz należności", "Firma Testowa sp. z o.o.", "Zwłoka od 0", "FV/1", "ALFA", "16-03-2026", "1 000,00",
          R"(KOWALSKI "DOM" \ SKLEP 1234567)", "Razem (3 dok.)", "1 080,00", "W tym po terminie"})
        EXPECT_NE(tekst.find(s), std::string::npos) << s << "\n" << tekst;
    EXPECT_EQ(tekst.find("FV/2"), std::string::npos) << "not due, filtered out";
    // Each row's figures as the window shows them.
    const Wydruk& w = OstatniWydruk();
    auto& l = u.lista(o);
    ASSERT_EQ(w.wiersze().size(), l.liczbaWierszy() + 2) << "the rows, the total and the overdue part";
    const std::pair<std::size_t, std::size_t> kolumny[] = {{0, Numer},    {2, DataDok},   {3, Termin},   {4, Zwloka},
                                                           {5, Wartosc_}, {6, Zaplacono}, {7, Pozostalo}};
    for (std::size_t r = 0; r < l.liczbaWierszy(); ++r)
        for (const auto& [druk, lista] : kolumny)
            EXPECT_EQ(w.wiersze()[r].komorki[druk], l.tekstKomorki(r, lista)) << r << ", " << lista;
    t->destroy();
}

// Only an underpaid document is late: an overpaid invoice or correction owes nothing, so it has
// no delay on screen or on paper and adds nothing to "W tym po terminie"; an unpaid correction
// is underpaid by the direction of its value, and so late once its due date is past.
TEST_P(Terminarze, PoTerminieTylkoNiedoplacone)
{
    dopiszDokumenty();
    struct {
        const char* numer;
        int rozlTyp;
        const char* wartosc;
        const char* zaplacono;
        const char* zwloka;   // on screen
    } const przypadki[] = {
        {"NAD/1", 1, "100", "223", "0"},     // overpaid by 123
        {"KOR/1", 1, "-50", "0", "34"},      // an unpaid correction, late
        {"KOR/2", 1, "-100", "-150", "0"},   // a correction overpaid
        {"NAD/Z", 2, "200", "250", "0"},     // an overpaid payable
        {"KOR/Z", 2, "-200", "0", "34"},     // an unpaid correction of a payable, late
    };
    for (const auto& p : przypadki) {
        const WierszDokumentu w{.nazwaSkr = "BETA",
                                .numerDok = p.numer,
                                .data = dzien(2, 3),
                                .rozlTyp = p.rozlTyp,
                                .brutto = L(p.wartosc),
                                .terminP = dzien(31, 3),
                                .formaP = "przelew"};
        DopiszWiersz("DZIENNIK", w);
        if (!L(p.zaplacono).zero()) {
            DopiszPlatnosc(KluczWiersza(w), L(p.zaplacono));
            FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(w));
        }
    }
    const auto katalog = NowyKatalog();
    UstawPodgladDoKatalogu(katalog.string());
    for (const auto& [tytul, ile, poTerminie] :
         {std::tuple{Naleznosci, 7U, "1 020,00"}, std::tuple{Zobowiazania, 3U, "-200,00"}}) {
        SCOPED_TRACE(tytul);
        auto t = tytul == std::string(Naleznosci) ? std::shared_ptr<Terminarz>(TerminarzNaleznosci::nowy())
                                                  : std::shared_ptr<Terminarz>(TerminarzZobowiazan::nowy());
        auto& o = u.okno(tytul);
        auto& l = u.lista(o);
        ASSERT_EQ(l.liczbaWierszy(), ile);
        for (std::size_t i = 0; i < l.liczbaWierszy(); ++i)
            for (const auto& p : przypadki)
                if (l.tekstKomorki(i, Numer) == p.numer) {
                    EXPECT_EQ(l.tekstKomorki(i, Zwloka), p.zwloka) << p.numer;
                    EXPECT_EQ(l.tekstKomorki(i, Czas), "0") << p.numer;
                }
        u.klawisz(o, Klawisz::F5);
        const std::string tekst = TekstPdf(OstatniPodglad());
        ZachowajWydruk(OstatniPodglad(), std::string(tytul == std::string(Naleznosci) ? "naleznosci" : "zobowiazania")
                                             + "-po-terminie.pdf");
        // The late part: ALFA's 1 000,00 and the quoted contractor's 70,00 less the late
        // correction's 50,00; of the payables the late correction alone.
        const auto w = tekst.find("W tym po terminie");
        ASSERT_NE(w, std::string::npos) << tekst;
        EXPECT_NE(tekst.find(poTerminie, w), std::string::npos) << tekst.substr(w);
        // An overpaid row prints no delay: its line goes from its due date straight to its value.
        for (const char* nadplacony : {"NAD/1", "KOR/2", "NAD/Z"}) {
            const auto n = tekst.find(nadplacony);
            if (n == std::string::npos)
                continue;
            const std::string linia = tekst.substr(n, tekst.find('\n', n) - n);
            EXPECT_NE(linia.find("31-03-2026 "), std::string::npos) << linia;
            EXPECT_EQ(linia.find(" 34 "), std::string::npos) << linia;
        }
        t->destroy();
    }
    UstawPodgladDoKatalogu("");
}

NA_MAGAZYNACH(Terminarze);

}   // namespace
