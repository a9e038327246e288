// The cash register list: its running balance, the filter, deletion with the recorded payment,
// and its printouts.

#include "cash/plan_kasy.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>

#include "cash/kasa_testowa.h"
#include "cash/saldo_kasy.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/print/wydruk.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/windows/aplikacja.h"
#include "host/windows/przegladarka.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/sterownik.h"

namespace {

class ListaKasy : public NaMagazynach {
protected:
    SterownikTestowy u;
};

Data dzien(int d, int m = 3)
{
    return Data::zDnia(2026, m, d);
}

std::vector<Liczba> salda()
{
    std::vector<Liczba> w;
    for (const auto& k : SaldaKasy())
        w.push_back(k.saldo);
    return w;
}

// The run starts at the given place with the balance before it; documents before the start are
// neither read nor written. A wrong balance planted on the first document shows which were.
TEST_P(ListaKasy, PrzebiegSaldaOdMiejsca)
{
    struct Przypadek {
        const char* opis;
        std::optional<MiejsceWKasie> od;
        std::vector<int> salda;   // after the run, in date order
    };
    const Przypadek przypadki[] = {
        {"from the first", std::nullopt, {100, 60, 70, 50}},
        {"at the first", MiejsceWKasie{dzien(1), 9, 0}, {100, 60, 70, 50}},
        // The second restarts from the first with 0, as the first is.
        {"at the second", MiejsceWKasie{dzien(2), 9, 0}, {100, 60, 70, 50}},
        // The third takes the planted balance of the second and leaves the first wrong.
        {"at the third", MiejsceWKasie{dzien(3), 9, 0}, {999, 0, 10, -10}},
        {"at the last", MiejsceWKasie{dzien(4), 9, 0}, {999, 0, 0, -20}},
        {"after the last", MiejsceWKasie{dzien(5), 9, 0}, {999, 0, 0, 0}},
        // Between two places the run starts at the next document.
        {"between", MiejsceWKasie{dzien(3), 8, 0}, {999, 0, 10, -10}},
    };
    for (const auto& p : przypadki) {
        {
            auto k = OtworzZbior("KASA");
            k.wyczysc();
        }
        DopiszKase({.symbol = "BO", .data = dzien(1), .kwota = 100, .saldo = 999});
        DopiszKase({.symbol = "KW", .data = dzien(2), .kwota = -40});
        DopiszKase({.symbol = "KP", .data = dzien(3), .kwota = 10});
        DopiszKase({.symbol = "KW", .numer = 2, .data = dzien(4), .kwota = -20});
        PrzeliczSaldaKasy(p.od);
        std::vector<Liczba> oczekiwane(p.salda.begin(), p.salda.end());
        EXPECT_EQ(salda(), oczekiwane) << p.opis;
    }
}

TEST_P(ListaKasy, ZapisujeTylkoZmienioneSalda)
{
    DopiszKase({.symbol = "BO", .data = dzien(1), .kwota = 100, .saldo = 100});
    DopiszKase({.symbol = "KP", .data = dzien(2), .kwota = 50, .saldo = 150});
    DopiszKase({.symbol = "KW", .data = dzien(3), .kwota = -30});
    EXPECT_EQ(PrzeliczSaldaKasy(MiejsceWKasie{dzien(3), 9, 0}), 1U);
    EXPECT_EQ(PrzeliczSaldaKasy(), 0U);
    EXPECT_EQ(salda(), (std::vector<Liczba>{100, 150, 120}));
}

// Opening computes the balances; a new document, an edit that moves a document to a later date,
// and a filter that shows KW alone all leave the whole register's running balance.
TEST_P(ListaKasy, SaldoPoOtwarciuZapisieIPrzesunieciu)
{
    DopiszKase({.symbol = "BO", .data = dzien(1), .kwota = 1000});
    DopiszKase({.symbol = "KW", .data = dzien(2), .kwota = -100});
    DopiszKase({.symbol = "KP", .data = dzien(3), .kwota = 50});
    DopiszKase({.symbol = "KP", .numer = 2, .data = dzien(4), .kwota = 25});
    auto plan = PlanKasy::nowy(nullptr);
    auto& lista = u.okno("Kasa");
    ASSERT_EQ(u.lista(lista).liczbaWierszy(), 4U);
    EXPECT_EQ(u.komorka(lista, 1, 0), "KW       1/2026");
    EXPECT_EQ(u.komorka(lista, 1, 1), "02-03-2026 09:00");
    EXPECT_EQ(u.komorka(lista, 1, 2), "");
    EXPECT_EQ(u.komorka(lista, 1, 3), "100,00");
    EXPECT_EQ(u.komorka(lista, 2, 2), "50,00");
    EXPECT_EQ(u.komorka(lista, 2, 3), "");
    EXPECT_EQ(salda(), (std::vector<Liczba>{1000, 900, 950, 975}));
    EXPECT_EQ(u.lista(lista).biezacyWiersz(), 3U);

    // Moving KW from the 2nd to after the KP of the 4th: the balances between the two places
    // are put right too.
    u.wybierzWiersz(lista, 1);
    u.klawisz(lista, Klawisz::F4);
    auto& edycja = u.okno("Edycja dokumentu kasowego");
    u.wpisz(edycja, "Data", "05-03-2026");
    u.oczekuj(RodzajDialogu::Pytanie, "wydrukować", false);
    u.nacisnij(edycja, "OK");
    EXPECT_EQ(salda(), (std::vector<Liczba>{1000, 1050, 1075, 975}));
    EXPECT_EQ(u.komorka(lista, 3, 4), "975,00");

    // Only KW shown: its balance is still the register's; a new document keeps the filter.
    plan->aktualizujFiltr(std::vector<bool>{true, false, false, false},
                          std::vector<Wartosc>{Wartosc(Liczba(3)), Wartosc(Data()), Wartosc(Data()), Wartosc("")});
    ASSERT_EQ(u.lista(lista).liczbaWierszy(), 1U);
    EXPECT_EQ(u.komorka(lista, 0, 4), "975,00");
    u.klawisz(lista, Klawisz::F2);
    auto& nowy = u.okno("Wprowadzanie nowego dokumentu kasowego");
    u.wpisz(nowy, "Numer", "KP");
    u.wpisz(nowy, "Data", "01-02-2026");
    u.wpisz(nowy, "Godzina", "08:00");
    u.wpisz(nowy, "Kwota", "5");
    u.oczekuj(RodzajDialogu::Pytanie, "wydrukować", false);
    u.nacisnij(nowy, "OK");
    EXPECT_EQ(salda(), (std::vector<Liczba>{5, 1005, 1055, 1080, 980}));
    ASSERT_EQ(u.lista(lista).liczbaWierszy(), 1U);
    EXPECT_EQ(u.komorka(lista, 0, 4), "980,00");
    EXPECT_EQ(plan->WorkSpace().filtr(), R"((.T.).AND.(SYMBOL=="KW"))");
    u.sprawdzOczekiwane();
}

TEST_P(ListaKasy, NumeryRocznyIMiesiecznyWJednejSzerokosci)
{
    DopiszKase({.symbol = "KP", .numer = 12, .miesiac = 0, .data = dzien(1)});
    DopiszKase({.symbol = "KP", .numer = 7, .miesiac = 3, .data = dzien(2)});
    auto plan = PlanKasy::nowy(nullptr);
    auto& lista = u.okno("Kasa");
    EXPECT_EQ(u.komorka(lista, 0, 0), "KP      12/2026");
    EXPECT_EQ(u.komorka(lista, 1, 0), "KP    7/03/2026");
}

struct PrzypadekUsuniecia {
    const char* opis;
    int rozlTyp;
    Liczba kwotaKasy;   // the cash document's KWOTA
    bool usunZaplate;
};

// Deleting a cash document offers the payment it recorded, found by the settled document's key
// and the amount: equal for a receivable, negated for a payable.
TEST_P(ListaKasy, UsuniecieZZaplataLubBez)
{
    const PrzypadekUsuniecia przypadki[] = {
        {"receivable, payment deleted", 1, 100, true},
        {"receivable, payment kept", 1, 100, false},
        {"payable, payment deleted", 2, -100, true},
        {"payable, payment kept", 2, -100, false},
    };
    int n = 0;
    for (const auto& p : przypadki) {
        const WierszDokumentu w{.numerDok = "FV/" + std::to_string(++n), .rozlTyp = p.rozlTyp, .brutto = 300};
        const auto rekord = DopiszWiersz("DZIENNIK", w);
        const auto klucz = KluczWiersza(w);
        // Another payment of the same document, of another amount, stays whatever the answer.
        DopiszPlatnosc(klucz, 40);
        DopiszPlatnosc(klucz, 100);
        FunkcjeRozliczenia::aktualizujZaplacono(klucz);
        ASSERT_EQ(ZaplaconoWDzienniku("DZIENNIK", rekord), Liczba(140));
        DopiszKase({.symbol = "BO", .numer = n, .data = dzien(1), .kwota = 500});
        DopiszKase({.symbol = p.kwotaKasy.znak() > 0 ? "KP" : "KW",
                    .numer = n,
                    .data = dzien(2),
                    .kwota = p.kwotaKasy,
                    .nazwaSkr = w.nazwaSkr,
                    .numerDok = w.numerDok,
                    .dataDok = w.data});
        DopiszKase({.symbol = "KP", .numer = 50 + n, .data = dzien(3), .kwota = 10});
        const int platnosci = LiczbaPlatnosci();
        auto plan = PlanKasy::nowy(nullptr);
        auto& lista = u.okno("Kasa");
        u.wybierzWiersz(lista, 1);
        u.oczekuj(RodzajDialogu::Pytanie, "Czy naprawdę chcesz usunąć dokument "
                                              + std::string(p.kwotaKasy.znak() > 0 ? "KP " : "KW ") + std::to_string(n)
                                              + "/2026 z ewidencji dokumentów kasowych?");
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz usunąć także powiązaną z dokumentem kasowym zapłatę za dokument?",
                  p.usunZaplate);
        u.nacisnij(lista, "Usuń");
        u.sprawdzOczekiwane();
        EXPECT_EQ(u.lista(lista).liczbaWierszy(), 2U) << p.opis;
        EXPECT_EQ(LiczbaPlatnosci(), platnosci - (p.usunZaplate ? 1 : 0)) << p.opis;
        EXPECT_EQ(ZaplaconoWDzienniku("DZIENNIK", rekord), Liczba(p.usunZaplate ? 40 : 140)) << p.opis;
        EXPECT_EQ(salda(), (std::vector<Liczba>{500, 510})) << p.opis;
        plan->destroy();
        auto k = OtworzZbior("KASA");
        k.wyczysc();
    }
}

// The payment found before the questions is gone by the time the answer comes: another
// workstation deleted it and wrote a payment of another document, which may take its record
// number. The cash document goes, the other payment stays, and the user is told.
TEST_P(ListaKasy, ZaplataZmienionaWMiedzyczasieZostaje)
{
    const WierszDokumentu w{.numerDok = "FV/1", .brutto = 300};
    DopiszWiersz("DZIENNIK", w);
    const auto klucz = KluczWiersza(w);
    DopiszPlatnosc(klucz, 100);
    FunkcjeRozliczenia::aktualizujZaplacono(klucz);
    DopiszKase({.symbol = "KP",
                .numer = 1,
                .data = dzien(2),
                .kwota = 100,
                .nazwaSkr = w.nazwaSkr,
                .numerDok = w.numerDok,
                .dataDok = w.data});
    auto plan = PlanKasy::nowy(nullptr);
    auto& lista = u.okno("Kasa");
    u.wybierzWiersz(lista, 0);
    std::vector<std::string> pytania;
    UstawOdpowiadacza([&](RodzajDialogu rodzaj, const std::string& tekst) {
        pytania.push_back(std::string(1, static_cast<char>(rodzaj)) + tekst);
        if (tekst.find("powiązaną") != std::string::npos) {
            auto z = XQL("FROM ZAPLATK WHERE ROK={1} AND NUMER_DOK={2}", {RokKsiegowy(), w.numerDok});
            z.UsunRekord();
            z.ZamknijZbior();
            DopiszPlatnosc({w.nazwaSkr, "FV/2", w.data, BiezacyRokKsiegowy()}, 100, dzien(9));
        }
        return true;
    });
    u.nacisnij(lista, "Usuń");
    UstawOdpowiadacza(nullptr);
    ASSERT_EQ(pytania.size(), 3U);
    EXPECT_EQ(pytania[2].substr(0, 1), "W");
    EXPECT_NE(pytania[2].find("nie została usunięta"), std::string::npos);
    EXPECT_EQ(u.lista(lista).liczbaWierszy(), 0U);
    auto z = XQL("FROM ZAPLATK WHERE ROK={1} AND NUMER_DOK={2}", {RokKsiegowy(), std::string("FV/2")});
    ASSERT_TRUE(z);
    EXPECT_EQ(z[DATA], dzien(9));
    plan->destroy();
}

// Without a payment of that amount only the first question comes; declining it deletes nothing.
TEST_P(ListaKasy, UsuniecieBezZaplatyIRezygnacja)
{
    const WierszDokumentu w{.numerDok = "FV/9", .rozlTyp = 1, .brutto = 300};
    DopiszWiersz("DZIENNIK", w);
    DopiszPlatnosc(KluczWiersza(w), 70);
    DopiszKase({.symbol = "KP",
                .data = dzien(2),
                .kwota = 100,
                .nazwaSkr = w.nazwaSkr,
                .numerDok = w.numerDok,
                .dataDok = w.data});
    DopiszKase({.symbol = "KP", .numer = 2, .data = dzien(3), .kwota = 5});
    auto plan = PlanKasy::nowy(nullptr);
    auto& lista = u.okno("Kasa");
    u.wybierzWiersz(lista, 0);
    u.oczekuj(RodzajDialogu::Pytanie, "usunąć dokument KP 1/2026", false);
    u.klawisz(lista, Klawisz::F8);
    EXPECT_EQ(u.lista(lista).liczbaWierszy(), 2U);
    u.oczekuj(RodzajDialogu::Pytanie, "usunąć dokument KP 1/2026", true);
    u.klawisz(lista, Klawisz::F8);
    EXPECT_EQ(u.lista(lista).liczbaWierszy(), 1U);
    EXPECT_EQ(LiczbaPlatnosci(), 1);
    EXPECT_EQ(salda(), (std::vector<Liczba>{5}));
    u.sprawdzOczekiwane();
}

// The dialog opens with what was kept, OK applies and keeps, Anuluj changes nothing.
TEST_P(ListaKasy, OknoFiltru)
{
    DopiszKlienta("ALFA", "Alfa", "Kraków");
    DopiszKase({.symbol = "KP", .data = dzien(2), .kwota = 100, .nazwaSkr = "ALFA"});
    DopiszKase({.symbol = "KW", .data = dzien(3), .kwota = -40, .nazwaSkr = "ALFA"});
    DopiszKase({.symbol = "KW", .numer = 2, .data = dzien(20, 4), .kwota = -7});
    auto plan = PlanKasy::nowy(nullptr);
    auto& lista = u.okno("Kasa");
    u.klawisz(lista, Klawisz::F6);
    auto& f = u.okno("Wybierz filtr");
    // The accounting month's days preset the dates; today is 29-12-2026.
    EXPECT_EQ(u.odczytaj(f, "Od"), "01-12-2026");
    EXPECT_EQ(u.odczytaj(f, "Do"), "31-12-2026");
    EXPECT_EQ(u.odczytaj(f, "Symbol"), "BO");
    u.zaznacz(f, "Symbol");
    u.wpisz(f, "Symbol", "KW");
    u.zaznacz(f, "Kontrahent");
    u.wpisz(f, "Kontrahent", "ALFA");
    u.wpisz(f, "Od", "01-03-2026");
    u.nacisnij(f, "OK");
    EXPECT_FALSE(u.otwarte("Wybierz filtr"));
    ASSERT_EQ(u.lista(lista).liczbaWierszy(), 1U);
    EXPECT_EQ(u.komorka(lista, 0, 0), "KW       1/2026");
    EXPECT_EQ(plan->filtr.Filtr[1], Wartosc(dzien(1)));
    EXPECT_EQ(plan->filtr.Zaznacznik, (std::vector<bool>{true, false, false, true}));

    u.nacisnij(lista, "Filtr");
    auto& g = u.okno("Wybierz filtr");
    EXPECT_TRUE(u.zaznaczone(g, "Symbol"));
    EXPECT_FALSE(u.zaznaczone(g, "Od"));
    EXPECT_EQ(u.odczytaj(g, "Symbol"), "KW");
    EXPECT_EQ(u.odczytaj(g, "Od"), "01-03-2026");
    EXPECT_EQ(u.odczytaj(g, "Kontrahent"), "ALFA");
    u.zaznacz(g, "Kontrahent", false);
    u.nacisnij(g, "Anuluj");
    EXPECT_EQ(u.lista(lista).liczbaWierszy(), 1U);
    EXPECT_EQ(plan->filtr.Zaznacznik, (std::vector<bool>{true, false, false, true}));
    u.nacisnij(lista, "Filtr");
    auto& h = u.okno("Wybierz filtr");
    u.zaznacz(h, "Kontrahent", false);
    u.nacisnij(h, "OK");
    EXPECT_EQ(u.lista(lista).liczbaWierszy(), 2U);
    EXPECT_EQ(u.lista(lista).biezacyWiersz(), 1U);
}

std::string tekstPdf(const std::string& pdf)
{
    const std::string txt = pdf + ".txt";
    if (std::system(("pdftotext -layout '" + pdf + "' '" + txt + "'").c_str()) != 0)
        return "";
    std::FILE* f = std::fopen(txt.c_str(), "rb");
    std::string t;
    char bufor[4096];
    for (std::size_t n; (n = std::fread(bufor, 1, sizeof bufor, f)) > 0;)
        t.append(bufor, n);
    std::fclose(f);
    return t;
}

void zachowaj(const std::string& pdf, const std::string& nazwa)
{
    if (const char* zrzuty = std::getenv("ROZ_ZRZUTY"))
        std::filesystem::copy_file(pdf, std::string(zrzuty) + "/" + nazwa,
                                   std::filesystem::copy_options::overwrite_existing);
}

TEST_P(ListaKasy, WydrukiRaportuIDokumentu)
{
    UstawNumeracjeKasy(0);
    {
        auto f = OtworzZbior("FIRMA");
        f.ForceRecLock();
        f.ustaw(NAZWAPELNA, "Piekarnia Zielony Kłos s.c.");
        f.ustaw(ULICA, "ul. Długa");
        f.ustaw(NRDOMU, "5");
        f.ustaw(KOD, "31-146");
        f.ustaw(MIEJSCOWOS, "Kraków");
        f.ustaw(NIP, "6761000000");
        f.RecUnlock();
    }
    DopiszKlienta("ALFA", "Alfa Handel sp. z o.o.", "Kraków");
    DopiszKase({.symbol = "BO", .data = dzien(1), .kwota = 1000, .opis = "Stan na początek roku"});
    DopiszKase({.symbol = "KW",
                .data = dzien(2),
                .kwota = Liczba::zTekstu("-1234.56"),
                .opis = "Wypłata zaliczki",
                .nazwaSkr = "ALFA",
                .numerDok = "FZ/2026/0042",
                .dataDok = dzien(1)});
    DopiszKase({.symbol = "KP", .data = dzien(3), .kwota = Liczba::zTekstu("2500.10"), .opis = "Utarg"});
    const auto katalog = NowyKatalog();
    UstawPodgladDoKatalogu(katalog.string());
    auto plan = PlanKasy::nowy(nullptr);
    auto& lista = u.okno("Kasa");
    u.nacisnij(lista, "Drukuj");
    const std::string raport = tekstPdf(OstatniPodglad());
    zachowaj(OstatniPodglad(), "raport-kasowy.pdf");
    for (const char* s : {"Raport kasowy", "Numer", "dokumentu", "Przychód", "Rozchód", "Saldo",
                          "Stan na początek roku", "02-03-2026 09:00", "1 234,56", "2 500,10", "Wypłata zaliczki",
                          "FZ/2026/0042", "Razem", "3 500,10", "Saldo końcowe", "2 265,54"})
        EXPECT_NE(raport.find(s), std::string::npos) << s << "\n" << raport;

    plan->aktualizujFiltr(std::vector<bool>{true, false, false, false},
                          std::vector<Wartosc>{Wartosc(Liczba(3)), Wartosc(Data()), Wartosc(Data()), Wartosc("")});
    u.nacisnij(lista, "Drukuj");
    const std::string wycinek = tekstPdf(OstatniPodglad());
    EXPECT_NE(wycinek.find("Filtr: Symbol: KW"), std::string::npos) << wycinek;
    EXPECT_EQ(wycinek.find("Utarg"), std::string::npos);

    u.gdyOtworzy("Drukowanie", [&](Okno& druk) {
        u.wpisz(druk, "Ilość egzemplarzy", "3");
        u.nacisnij(druk, "OK");
    });
    u.nacisnij(lista, "Drukuj dok.");
    const std::string kw = tekstPdf(OstatniPodglad());
    zachowaj(OstatniPodglad(), "kw.pdf");
    for (const char* s : {"Piekarnia Zielony Kłos s.c.", "ul. Długa 5", "31-146 Kraków", "NIP 6761000000",
                          "KW Kasa wypłaci", "KW 1/2026", "Komu", "Alfa Handel sp. z o.o.", "1 234,56",
                          "jeden tysiąc dwieście trzydzieści cztery złote 56/100", "Zapłata za dokument FZ/2026/0042",
                          "Otrzymałem", "Egzemplarz 3 z 3"})
        EXPECT_NE(kw.find(s), std::string::npos) << s << "\n" << kw;
    UstawPodgladDoKatalogu("");
    std::filesystem::remove_all(katalog);
}

// A month's register: the year's opening balance, a receipt before the month, two
// disbursements and a receipt in it, one more receipt after it. In March it holds 1 500,00
// before and 1 360,00 after; sorted by number, the month's last row is the KW of the 10th
// (1 260,00) and its first the KP of the 25th.
void kasaMiesiaca()
{
    DopiszKase({.symbol = "BO", .data = dzien(1, 1), .kwota = 1000, .opis = "Bilans otwarcia"});
    DopiszKase({.symbol = "KP", .data = dzien(10, 2), .kwota = 500});
    DopiszKase({.symbol = "KW", .data = dzien(3), .kwota = -200});
    DopiszKase({.symbol = "KW", .numer = 2, .data = dzien(10), .kwota = -40});
    DopiszKase({.symbol = "KP", .numer = 2, .data = dzien(25), .kwota = 100});
    DopiszKase({.symbol = "KP", .numer = 3, .data = dzien(2, 4), .kwota = 290});
}

// The orders the list's column heads sort by.
std::vector<int> porzadkiListy(PrzegladarkaBazowa& lista)
{
    std::vector<int> p;
    for (const auto& k : lista.kolumny())
        if (k.porzadek > 0)
            p.push_back(k.porzadek);
    return p;
}

// The amount a total row of the listing prints under "Saldo".
std::string saldoWydruku(const Wydruk& w, const std::string& etykieta)
{
    for (const auto& r : w.wiersze())
        if (r.suma && r.komorki.front() == etykieta)
            return r.komorki.at(5);
    return "(brak)";
}

// The printed balances are those of the period that the filter's dates set: the cash held
// before its first day and after its last, whatever order the rows are sorted in and whatever
// else the filter narrows them to.
TEST_P(ListaKasy, SaldaWydrukuSaSaldamiOkresuWKazdymPorzadku)
{
    kasaMiesiaca();
    auto plan = PlanKasy::nowy(nullptr);
    auto& lista = u.okno("Kasa");
    const Wartosc nic;
    struct Przypadek {
        const char* opis;
        std::vector<bool> zaznacznik;
        std::vector<Wartosc> filtr;
        const char* poczatkowe;
        const char* koncowe;
    };
    const auto w = [](const Data& d) { return Wartosc(d); };
    const Wartosc kw(Liczba(3));
    const Przypadek przypadki[] = {
        {"no filter: the year", {false, false, false, false}, {kw, nic, nic, Wartosc("")}, "0,00", "1 650,00"},
        {"March", {false, true, true, false}, {kw, w(dzien(1)), w(dzien(31)), Wartosc("")}, "1 500,00", "1 360,00"},
        {"March, KW alone",
         {true, true, true, false},
         {kw, w(dzien(1)), w(dzien(31)), Wartosc("")},
         "1 500,00",
         "1 360,00"},
        {"January, with the opening balance",
         {false, true, true, false},
         {kw, w(dzien(1, 1)), w(dzien(31, 1)), Wartosc("")},
         "0,00",
         "1 000,00"},
        {"days with no document",
         {false, true, true, false},
         {kw, w(dzien(1)), w(dzien(2)), Wartosc("")},
         "1 500,00",
         "1 500,00"},
        {"from April on", {false, true, false, false}, {kw, w(dzien(1, 4)), nic, Wartosc("")}, "1 360,00", "1 650,00"},
        {"up to February", {false, false, true, false}, {kw, nic, w(dzien(28, 2)), Wartosc("")}, "0,00", "1 500,00"},
        {"a contractor with no document",
         {false, true, true, true},
         {kw, w(dzien(1)), w(dzien(31)), Wartosc("NIKT")},
         "1 500,00",
         "1 360,00"},
    };
    const auto porzadki = porzadkiListy(u.lista(lista));
    ASSERT_EQ(porzadki.size(), 2U);
    for (const auto& p : przypadki) {
        plan->aktualizujFiltr(p.zaznacznik, p.filtr);
        for (const int porzadek : porzadki) {
            SCOPED_TRACE(std::string(p.opis) + ", order " + std::to_string(porzadek));
            u.lista(lista).sortujWedlug(porzadek);
            const Wydruk wydruk = plan->wydruk();
            EXPECT_EQ(saldoWydruku(wydruk, "Saldo początkowe"), p.poczatkowe);
            EXPECT_EQ(saldoWydruku(wydruk, "Saldo końcowe"), p.koncowe);
        }
    }
}

// As the user met it: the month's dates in the filter dialog, the list sorted by the number's
// column head, F5.
TEST_P(ListaKasy, WydrukMiesiacaPosortowanegoPoNumerze)
{
    kasaMiesiaca();
    const auto katalog = NowyKatalog();
    UstawPodgladDoKatalogu(katalog.string());
    auto plan = PlanKasy::nowy(nullptr);
    auto& lista = u.okno("Kasa");
    u.klawisz(lista, Klawisz::F6);
    auto& f = u.okno("Wybierz filtr");
    u.zaznacz(f, "Od");
    u.wpisz(f, "Od", "01-03-2026");
    u.zaznacz(f, "Do");
    u.wpisz(f, "Do", "31-03-2026");
    u.nacisnij(f, "OK");
    ASSERT_EQ(u.lista(lista).liczbaWierszy(), 3U);
    u.lista(lista).sortujWedlug(2);
    ASSERT_EQ(u.komorka(lista, 2, 4), "1 260,00") << "the last row is not the last document";
    u.klawisz(lista, Klawisz::F5);
    std::string raport = tekstPdf(OstatniPodglad());
    // One line per total: its label and its amounts.
    auto linia = [&](const std::string& etykieta) {
        const auto i = raport.find(etykieta);
        if (i == std::string::npos)
            return std::string();
        auto t = raport.substr(i, raport.find('\n', i) - i);
        t.erase(std::unique(t.begin(), t.end(), [](char a, char b) { return a == ' ' && b == ' '; }), t.end());
        return t;
    };
    EXPECT_EQ(linia("Saldo początkowe"), "Saldo początkowe 1 500,00") << raport;
    EXPECT_EQ(linia("Razem"), "Razem 100,00 240,00") << raport;
    EXPECT_EQ(linia("Saldo końcowe"), "Saldo końcowe 1 360,00") << raport;
    UstawPodgladDoKatalogu("");
    std::filesystem::remove_all(katalog);
}

// The "Saldo" column is the register's running balance in every order the list is sorted in,
// after every change made from it while it is sorted by number and shows one month.
TEST_P(ListaKasy, SaldoNaEkranieWKazdymPorzadku)
{
    kasaMiesiaca();
    auto plan = PlanKasy::nowy(nullptr);
    auto& lista = u.okno("Kasa");
    auto& p = dynamic_cast<ProstaPrzegladarka&>(u.lista(lista));
    // Every row shows the sum of the amounts up to its document, in date and time order.
    auto sprawdz = [&](const char* po) {
        std::map<std::int64_t, Liczba> saldo;
        Liczba suma;
        auto k = OtworzZbior("KASA");
        k.ustawPorzadek(1);
        for (bool jest = k.idzNaPoczatek(); jest; jest = k.pomin())
            saldo[k.rekord()] = suma += k[KWOTA];
        for (const int porzadek : porzadkiListy(p)) {
            SCOPED_TRACE(std::string(po) + ", order " + std::to_string(porzadek));
            p.sortujWedlug(porzadek);
            ASSERT_GT(p.liczbaWierszy(), 0U);
            for (std::size_t i = 0; i < p.liczbaWierszy(); ++i)
                EXPECT_EQ(p.tekstKomorki(i, 4), saldo.at(p.rekordy()[i]).polski(2)) << p.tekstKomorki(i, 0);
        }
        p.sortujWedlug(2);
    };
    plan->aktualizujFiltr(std::vector<bool>{false, true, true, false},
                          std::vector<Wartosc>{Wartosc(Liczba(1)), Wartosc(dzien(1)), Wartosc(dzien(31)), Wartosc("")});
    sprawdz("opened");

    u.klawisz(lista, Klawisz::F2);
    auto& nowy = u.okno("Wprowadzanie nowego dokumentu kasowego");
    u.wpisz(nowy, "Numer", "KW");
    u.wpisz(nowy, "Data", "05-01-2026");
    u.wpisz(nowy, "Godzina", "08:00");
    u.wpisz(nowy, "Kwota", "7");
    u.oczekuj(RodzajDialogu::Pytanie, "wydrukować", false);
    u.nacisnij(nowy, "OK");
    sprawdz("a document before the month, which the filter hides");

    u.wybierzWiersz(lista, 0);
    u.klawisz(lista, Klawisz::F4);
    auto& edycja = u.okno("Edycja dokumentu kasowego");
    u.wpisz(edycja, "Data", "02-03-2026");
    u.oczekuj(RodzajDialogu::Pytanie, "wydrukować", false);
    u.nacisnij(edycja, "OK");
    sprawdz("the month's last receipt moved to its first days");

    u.wybierzWiersz(lista, 1);
    u.oczekuj(RodzajDialogu::Pytanie, "usunąć dokument", true);
    u.klawisz(lista, Klawisz::F8);
    sprawdz("a disbursement deleted");
    u.sprawdzOczekiwane();
}

// With no row shown no row action acts or opens anything; with the current row hidden, each
// acts on the row the list shows in its place.
TEST_P(ListaKasy, BezWidocznegoWierszaNicNieOtwiera)
{
    DopiszKlienta("ALFA", "Alfa", "Kraków");
    kasaMiesiaca();
    DopiszKase({.symbol = "KP", .numer = 4, .data = dzien(26), .kwota = 15, .nazwaSkr = "ALFA"});
    auto plan = PlanKasy::nowy(nullptr);
    auto& lista = u.okno("Kasa");
    const auto przed = SaldaKasy();
    plan->aktualizujFiltr(std::vector<bool>{false, false, false, true},
                          std::vector<Wartosc>{Wartosc(Liczba(1)), Wartosc(Data()), Wartosc(Data()), Wartosc("NIKT")});
    ASSERT_EQ(u.lista(lista).liczbaWierszy(), 0U);
    // A window that opens is noted and closed, also one that waits for its answer.
    std::vector<std::string> otwarte;
    auto zamknijInne = [&] {
        QTimer::singleShot(0, [&] {
            for (const auto& o : Okno::otwarte())
                if (o->title() != "Kasa") {
                    otwarte.push_back(o->title());
                    o->destroy();
                }
        });
    };
    for (const char* b : {"Edytuj", "Wizytówka", "Drukuj dok.", "Usuń"}) {
        zamknijInne();
        u.nacisnij(lista, b);
        QApplication::processEvents();
        // Only the copies of a cash document are asked for without one; their OK refuses.
        EXPECT_EQ(otwarte,
                  std::string(b) == "Drukuj dok." ? std::vector<std::string>{"Drukowanie"} : std::vector<std::string>{})
            << b;
        otwarte.clear();
    }
    for (const Klawisz k : {Klawisz::F4, Klawisz::F8, Klawisz::Enter}) {
        zamknijInne();
        u.klawisz(lista, k);
        QApplication::processEvents();
        EXPECT_EQ(otwarte, std::vector<std::string>{}) << static_cast<int>(k);
        otwarte.clear();
    }
    EXPECT_EQ(SaldaKasy(), przed);

    // The current row, ALFA's receipt, is hidden: the list stands on a row it shows, and the
    // delete names that one.
    plan->aktualizujFiltr(std::vector<bool>{false, false, false, false},
                          std::vector<Wartosc>{Wartosc(Liczba(1)), Wartosc(Data()), Wartosc(Data()), Wartosc("")});
    plan->Przegladarka->sortujWedlug(2);
    const auto& rekordy = plan->Przegladarka->rekordy();
    for (std::size_t i = 0; i < rekordy.size(); ++i)
        if (u.komorka(lista, i, 7) == "ALFA")
            u.wybierzWiersz(lista, i);
    ASSERT_EQ(std::string(plan->WorkSpace()[NAZWA_SKR]), "ALFA");
    plan->aktualizujFiltr(std::vector<bool>{true, false, false, false},
                          std::vector<Wartosc>{Wartosc(Liczba(3)), Wartosc(Data()), Wartosc(Data()), Wartosc("")});
    ASSERT_TRUE(u.lista(lista).maBiezacy());
    const std::string shown = u.komorka(lista, u.lista(lista).biezacyWiersz(), 0);
    EXPECT_EQ(shown.substr(0, 2), "KW");
    u.oczekuj(RodzajDialogu::Pytanie, "usunąć dokument KW", false);
    u.klawisz(lista, Klawisz::F8);
    u.sprawdzOczekiwane();
    EXPECT_EQ(SaldaKasy(), przed);
}

// The right edges of the words of a printed PDF that match `wzor`, in points.
std::vector<double> praweKrawedzie(const std::string& pdf, const std::regex& wzor)
{
    std::string html;
    if (FILE* p = ::popen(("pdftotext -bbox '" + pdf + "' -").c_str(), "r")) {
        char b[4096];
        for (std::size_t n; (n = std::fread(b, 1, sizeof b, p)) > 0;)
            html.append(b, n);
        ::pclose(p);
    }
    static const std::regex slowo(
        R"re(<word xMin="[0-9.]+" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    std::vector<double> krawedzie;
    for (std::sregex_iterator i(html.begin(), html.end(), slowo), e; i != e; ++i)
        if (std::regex_match((*i)[2].str(), wzor))
            krawedzie.push_back(std::stod((*i)[1].str()));
    return krawedzie;
}

// The numbers of receipts and disbursements of one, two and three digits line up on paper, as
// the numbers of one symbol do.
TEST_P(ListaKasy, NumeryRaportuKasowegoWJednejLinii)
{
    UstawNumeracjeKasy(0);
    DopiszKase({.symbol = "KP", .numer = 1, .data = dzien(2), .kwota = 100});
    DopiszKase({.symbol = "KW", .numer = 12, .data = dzien(3), .kwota = -40});
    DopiszKase({.symbol = "KP", .numer = 123, .data = dzien(4), .kwota = 7});
    const auto katalog = NowyKatalog();
    UstawPodgladDoKatalogu(katalog.string());
    auto plan = PlanKasy::nowy(nullptr);
    u.nacisnij(u.okno("Kasa"), "Drukuj");
    const auto krawedzie = praweKrawedzie(OstatniPodglad(), std::regex(R"(\d+/2026)"));
    ASSERT_EQ(krawedzie.size(), 3U);
    for (const double x : krawedzie)
        EXPECT_NEAR(x, krawedzie.front(), 0.5);
    UstawPodgladDoKatalogu("");
    plan->destroy();
}

// A cash document of nobody's: its card says the row has no contractor, and looks up no name.
TEST_P(ListaKasy, WizytowkaWierszaBezKontrahenta)
{
    DopiszKase({.symbol = "KP", .numer = 1, .data = dzien(2), .kwota = 15});
    auto plan = PlanKasy::nowy(nullptr);
    auto& lista = u.okno("Kasa");
    u.wybierzWiersz(lista, 0);
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Wybrany wiersz nie ma kontrahenta.");
    u.nacisnij(lista, "Wizytówka");
    EXPECT_FALSE(u.otwarte("Wizytówka kontrahenta"));
    u.sprawdzOczekiwane();
    EXPECT_EQ(u.dialogi(), std::vector<std::string>{"Wybrany wiersz nie ma kontrahenta."});
}

// An empty register: nothing to show, and the buttons that need a document do nothing.
TEST_P(ListaKasy, PustaKasa)
{
    auto plan = PlanKasy::nowy(nullptr);
    auto& lista = u.okno("Kasa");
    EXPECT_EQ(u.lista(lista).liczbaWierszy(), 0U);
    u.nacisnij(lista, "Usuń");
    u.nacisnij(lista, "Wizytówka");
    u.nacisnij(lista, "Edytuj");
    EXPECT_FALSE(u.otwarte("Edycja dokumentu kasowego"));
    u.gdyOtworzy("Drukowanie", [&](Okno& druk) { u.nacisnij(druk, "Anuluj"); });
    u.nacisnij(lista, "Drukuj dok.");
    EXPECT_FALSE(u.otwarte("Drukowanie"));
    u.sprawdzOczekiwane();
}

NA_MAGAZYNACH(ListaKasy);

}   // namespace
