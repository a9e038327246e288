// The documents-with-payments list driven as a user would: its rows on every storage, the
// payments pane, paying, deleting a payment with its cash document, the position check, the
// exchange difference, the preview, the filter and the printout; every row of a document after
// a payment or a deletion; a list that shows no row or not the row current before; showing and
// hiding the pane; marks.

#include "payment_lists/zestawienie_zaplat_dla_dokumentow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "../cash/kasa_testowa.h"
#include "common/kolory_wierszy.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/print/wydruk.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"
#include "host/windows/klawisze_okna.h"
#include "host/windows/menu_podreczne.h"
#include "host/windows/przegladarka.h"
#include "host/windows/qt_impl.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/sterownik.h"

namespace {

const char* const Tytul = "Zestawienie zapłat dla dokumentów";

void DopiszForme(const std::string& nazwa, int dokument)
{
    auto f = OtworzZbior("FZAPLATY");
    f.RecAppend();
    f.ustaw(NAZWA, nazwa);
    f.ustaw(DOKUMENT, Liczba(dokument));
    f.RecUnlock();
}

std::string tekstPdf(const Wydruk& w, const std::string& nazwa)
{
    const auto katalog = NowyKatalog();
    const auto pdf = (katalog / (nazwa + ".pdf")).string();
    if (!w.zapiszPdf(pdf))
        return {};
    if (std::system(("pdftotext -layout " + pdf + " " + (katalog / "t.txt").string()).c_str()) != 0)
        return {};
    if (const char* k = std::getenv("ROZ_ZRZUTY"))
        std::filesystem::copy_file(pdf, std::filesystem::path(k) / (nazwa + ".pdf"),
                                   std::filesystem::copy_options::overwrite_existing);
    std::ifstream t(katalog / "t.txt");
    std::stringstream s;
    s << t.rdbuf();
    return s.str();
}

// The firm: two years, posted and entered rows, a row that is not settled, payments.
class DokumentyZZaplatami : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        UstawDzisiaj(Data::zDnia(2026, 5, 20));
        Magazyn::biezacy().dodajRok(2025);
        DopiszForme("kompensata", 0);
        DopiszKlienta("ALFA", "Alfa Sp. z o.o.", "Kraków");
        DopiszKlienta("BETA", "Beta S.A.", "Gdańsk");
        DopiszWiersz("DZIENNIK", stary);
        DopiszWiersz("DZIENNIK", faktura);
        DopiszWiersz("DZIENNIK", koszt);
        DopiszWiersz("DZIENNIK", {.numerDok = "RK/1", .rozlTyp = 0, .brutto = L("999")});
        DopiszWiersz("WPISY", wpis);
        DopiszPlatnosc(KluczWiersza(faktura), L("30"), Data::zDnia(2026, 4, 1));
        DopiszPlatnosc(KluczWiersza(faktura), L("20"), Data::zDnia(2026, 4, 2));
        DopiszPlatnosc(KluczWiersza(koszt), L("80"), Data::zDnia(2026, 4, 3));
    }
    void TearDown() override
    {
        u.sprawdzOczekiwane();
        if (lista)
            lista->destroy();
        UstawDzisiaj(std::nullopt);
        NaMagazynach::TearDown();
    }

    Okno& otworz()
    {
        lista = ZestawienieZaplatDlaDokumentow::nowy(nullptr);
        return u.okno(Tytul);
    }
    // The list's row of a document number, made current; false when it is not shown.
    bool wybierz(const std::string& numer)
    {
        auto& p = *lista->Przegladarka;
        for (std::size_t i = 0; i < p.liczbaWierszy(); ++i) {
            p.ustawWiersz(i);
            if (lista->WorkSpace()[NUMER_DOK] == numer)
                return true;
        }
        return false;
    }
    std::vector<std::string> numery()
    {
        std::vector<std::string> n;
        auto& p = *lista->Przegladarka;
        for (std::size_t i = 0; i < p.liczbaWierszy(); ++i)
            n.push_back(p.tekstKomorki(i, 4));
        return n;
    }
    std::vector<std::string> kwotyPanelu()
    {
        std::vector<std::string> k;
        for (const auto& w : lista->zaplaty().wiersze())
            k.push_back(w.data + " " + w.kwota.tekst(2));
        return k;
    }
    Liczba zaplaconoNaLiscie() { return lista->WorkSpace()[WARTOSC_Z]; }
    // Pays the list's current document through the payment window.
    void zaplac(Okno& okno, const std::string& kwota)
    {
        u.nacisnij(okno, "Zapłata");
        auto& zaplata = u.okno("Wprowadzenie nowej zapłaty");
        u.wpisz(zaplata, "Kwota zapłaty", kwota);
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
        u.klawisz(zaplata, Klawisz::F2);
    }
    // Deletes the payment on row `wiersz` of the pane of the current document.
    void usunZaplate(Okno& okno, std::size_t wiersz)
    {
        lista->zaplaty().przegladarka().ustawWiersz(wiersz);
        u.oczekuj(RodzajDialogu::Pytanie, "Czy jesteś pewien, że chcesz usunąć zapłatę za fakturę");
        u.nacisnij(okno, "Usuń");
    }
    // The list's popup menu, opened with Shift+F10 on the list, choosing the item.
    void zMenuListy(const std::string& pozycja)
    {
        WybierzZNastepnegoMenu(pozycja);
        auto* widok = lista->Przegladarka->impl().widget->findChild<QTableView*>();
        widok->setFocus();
        QTest::keyClick(widok, Qt::Key_F10, Qt::ShiftModifier);
        QApplication::processEvents();
    }
    // Filters the list by a contractor's short name.
    void tylkoKontrahent(const std::string& nazwa)
    {
        std::vector<bool> z(6, false);
        z[1] = true;
        auto f = lista->filtr.Filtr;
        f[1] = Wartosc(nazwa);
        lista->aktualizujFiltr(z, f);
    }

    const WierszDokumentu stary{.numerDok = "FV/9/2025",
                                .data = Data::zDnia(2025, 11, 3),
                                .brutto = L("200"),
                                .wartoscR = L("200"),
                                .terminP = Data::zDnia(2025, 11, 17),
                                .rok = 2025};
    const WierszDokumentu faktura{
        .numerDok = "FV/1", .brutto = L("100"), .wartoscR = L("100"), .wartoscZ = L("50"), .formaP = "kompensata"};
    const WierszDokumentu koszt{.nazwaSkr = "BETA",
                                .numerDok = "FK/7",
                                .rozlTyp = 2,
                                .brutto = L("80"),
                                .wartoscR = L("80"),
                                .wartoscZ = L("80"),
                                .formaP = "kompensata"};
    const WierszDokumentu wpis{.numerDok = "W/1", .brutto = L("50"), .wartoscR = L("50")};

    SterownikTestowy u;
    std::shared_ptr<ZestawienieZaplatDlaDokumentow> lista;
};

TEST_P(DokumentyZZaplatami, WierszeWszystkichLatIPanelZaplat)
{
    auto& okno = otworz();
    // Year by year, DZIENNIK before WPISY; the row that is not settled is left out.
    EXPECT_EQ(numery(), (std::vector<std::string>{"FV/9/2025", "FV/1", "FK/7", "W/1"}));
    ASSERT_TRUE(wybierz("FV/9/2025"));
    EXPECT_EQ(lista->WorkSpace()[ROK], Liczba(2025));
    EXPECT_EQ(u.komorka(okno, 0, 0), "       1");
    EXPECT_EQ(u.komorka(okno, 0, 1), "Przychód");
    EXPECT_EQ(u.komorka(okno, 2, 1), "Koszt");

    // The pane: the payments in query order, then the total; colours by the pane's rules.
    ASSERT_TRUE(wybierz("FV/1"));
    EXPECT_EQ(kwotyPanelu(), (std::vector<std::string>{"01-04-2026 30.00", "02-04-2026 20.00", "R A Z E M 50.00"}));
    EXPECT_EQ(KolorWiersza(PanelListy::ZaplatyDokumentu, {.indeks = 1}), std::nullopt);
    EXPECT_EQ(KolorWiersza(PanelListy::ZaplatyDokumentu, {.indeks = 2})->tlo, KolorWierszaParzystego);
    EXPECT_EQ(KolorWiersza(PanelListy::ZaplatyDokumentu, {.indeks = 2, .ostatni = true})->tlo, KolorWierszaSumy);
    ASSERT_TRUE(wybierz("W/1"));
    EXPECT_EQ(kwotyPanelu(), (std::vector<std::string>{"R A Z E M 0.00"}));
    u.zrzut(okno, "dokumenty_z_zaplatami.png");

    // Only the accounting year when the company says so.
    lista->destroy();
    {
        auto s = OtworzZbior("USTAWIENIA");
        s.RecAppend();
        s.ustaw(ZZDDPTOR, true);
        s.RecUnlock();
    }
    otworz();
    EXPECT_EQ(numery(), (std::vector<std::string>{"FV/1", "FK/7", "W/1"}));
}

// The payments lie right over the buttons and the list right over the payments, with no empty
// band between them, as the window opens and after it is made larger.
TEST_P(DokumentyZZaplatami, PanelZaplatNadPrzyciskamiAListaNadPanelem)
{
    auto& okno = otworz();
    auto geometria = [](Kontrolka& k) { return k.impl().widget->geometry(); };
    for (const QSize rozmiar : {QSize(), QSize(1400, 900)}) {
        if (rozmiar.isValid())
            okno.impl().dialog->resize(rozmiar);
        QApplication::processEvents();
        int przyciski = okno.impl().dialog->height();
        for (auto* b : lista->Ramka->przyciski())
            przyciski = std::min(przyciski, geometria(*b).top());
        const QRect panel = geometria(lista->zaplaty().przegladarka());
        const QRect dokumenty = geometria(*lista->Przegladarka);
        EXPECT_LT(panel.bottom(), przyciski);
        EXPECT_LE(przyciski - panel.bottom(), 20) << "under the payments";
        EXPECT_LT(dokumenty.bottom(), panel.top());
        EXPECT_LE(panel.top() - dokumenty.bottom(), 20) << "between the list and the payments";
        EXPECT_GT(panel.height(), 60);
    }
}

TEST_P(DokumentyZZaplatami, ZaplataZListyPodnosiZaplaconoWiersza)
{
    auto& okno = otworz();
    ASSERT_TRUE(wybierz("FV/1"));
    u.nacisnij(okno, "Zapłata");
    auto& zaplata = u.okno("Wprowadzenie nowej zapłaty");
    u.wpisz(zaplata, "Kwota zapłaty", "25");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
    u.klawisz(zaplata, Klawisz::F2);
    EXPECT_FALSE(u.otwarte("Wprowadzenie nowej zapłaty"));
    EXPECT_EQ(zaplaconoNaLiscie(), L("75"));
    EXPECT_EQ(lista->zaplaty().iloscWierszy(), 4U) << "the pane shows the new payment";

    // A cancelled payment leaves the row as it was.
    u.nacisnij(okno, "Zapłata");
    auto& druga = u.okno("Wprowadzenie nowej zapłaty");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz anulować wprowadzanie nowej zapłaty?");
    u.klawisz(druga, Klawisz::Esc);
    EXPECT_EQ(zaplaconoNaLiscie(), L("75"));
}

TEST_P(DokumentyZZaplatami, UsuniecieZaplatyZDokumentemKasowym)
{
    // A receivable's cash receipt holds the payment's amount, a payable's disbursement its
    // negation; each is offered with its payment.
    struct Przypadek {
        const WierszDokumentu* dokument;
        const char* kwota;
        const char* kasa;
        const char* zaplaconoPo;
    };
    const Przypadek przypadki[] = {{&faktura, "30", "30", "20"}, {&koszt, "80", "-80", "0"}};
    for (const auto& p : przypadki) {
        const auto& w = *p.dokument;
        SCOPED_TRACE(w.numerDok);
        DopiszKase(
            {.symbol = "KP", .kwota = L(p.kasa), .nazwaSkr = w.nazwaSkr, .numerDok = w.numerDok, .dataDok = w.data});
        auto& okno = otworz();
        ASSERT_TRUE(wybierz(w.numerDok));
        lista->zaplaty().przegladarka().ustawWiersz(0);
        u.oczekuj(RodzajDialogu::Pytanie, std::string("usunąć zapłatę za fakturę w kwocie ") + p.kwota + ".00 zł?");
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz usunąć także powiązany dokument kasowy?");
        u.nacisnij(okno, "Usuń");
        EXPECT_EQ(FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(KluczWiersza(w)).liczba(), L(p.zaplaconoPo));
        EXPECT_EQ(zaplaconoNaLiscie(), L(p.zaplaconoPo));
        EXPECT_FALSE(XQL("FROM KASA WHERE NUMER_DOK={1}", {w.numerDok}));
        lista->destroy();
    }
}

TEST_P(DokumentyZZaplatami, ZaplataWskazanaPozycjaMusiBycTaPokazana)
{
    auto& okno = otworz();
    ASSERT_TRUE(wybierz("FV/1"));
    // The total row is not a payment.
    lista->zaplaty().przegladarka().ustawWiersz(2);
    u.oczekuj(RodzajDialogu::Niepowodzenie,
              "Wskazano wiersz podsumowania w tabeli zapłat. Proszę wskazać zapłatę, która ma zostać usunięta.");
    u.nacisnij(okno, "Usuń");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "na podstawie której mają być obliczone różnice kursowe.");
    u.nacisnij(okno, "    Różnice kurs.");

    // Another workstation deletes the first payment: the pane's row 1 would now be another.
    lista->zaplaty().przegladarka().ustawWiersz(0);
    {
        auto q = XQL("FROM ZAPLATK WHERE NUMER_DOK={1} AND KWOTA={2}", {std::string("FV/1"), L("30")});
        ASSERT_TRUE(q.XqlNext());
        q.UsunRekord();
    }
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Zapłaty tego dokumentu zmieniły się");
    u.nacisnij(okno, "Usuń");
    EXPECT_EQ(kwotyPanelu(), (std::vector<std::string>{"02-04-2026 20.00", "R A Z E M 20.00"})) << "read again";
    EXPECT_EQ(LiczbaPlatnosci(2026), 2) << "nothing deleted";

    // The hidden pane is offered first; nothing is deleted.
    lista->zmienAktywacjePrzegladarkiDodatkowej();
    u.oczekuj(RodzajDialogu::Pytanie, "Tabela zapłat jest obecnie ukryta.", false);
    u.nacisnij(okno, "Usuń");
    EXPECT_EQ(LiczbaPlatnosci(2026), 2);
}

TEST_P(DokumentyZZaplatami, RozniceKursoweIPodglad)
{
    const WierszDokumentu euro{
        .numerDok = "FE/1", .brutto = L("430"), .wartoscR = L("100"), .waluta = "EUR", .kurs = L("4.3")};
    DopiszWiersz("DZIENNIK", euro);
    DopiszPlatnosc(KluczWiersza(euro), L("100"), Data::zDnia(2026, 4, 5));
    auto& okno = otworz();
    ASSERT_TRUE(wybierz("FV/1"));
    lista->zaplaty().przegladarka().ustawWiersz(0);
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie można wprowadzić różnicy kursowej dla dokumentu w walucie krajowej.");
    u.nacisnij(okno, "    Różnice kurs.");
    ASSERT_TRUE(wybierz("FE/1"));
    lista->zaplaty().przegladarka().ustawWiersz(0);
    u.nacisnij(okno, "    Różnice kurs.");
    EXPECT_TRUE(u.otwarte("Wprowadzanie różnic kursowych"));
    u.okno("Wprowadzanie różnic kursowych").destroy();

    ASSERT_TRUE(wybierz("FV/9/2025"));
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie można otworzyć dokumentu w tym roku księgowym");
    u.klawisz(okno, Klawisz::F3);
    ASSERT_TRUE(wybierz("FV/1"));
    u.klawisz(okno, Klawisz::F3);
    auto& podglad = u.okno("Podgląd wprowadzanego dokumentu");
    EXPECT_EQ(u.odczytaj(podglad, "Numer dokumentu"), "FV/1");
    EXPECT_EQ(u.odczytaj(podglad, "Transakcja"), "Krajowa");
    podglad.destroy();
}

TEST_P(DokumentyZZaplatami, FiltrZachowujeTekstJakWpisany)
{
    DopiszKlienta("A\"B", "Cudzysłów", "Łódź");
    DopiszWiersz("DZIENNIK", {.nazwaSkr = "A\"B", .numerDok = "FQ/1", .brutto = L("10"), .wartoscR = L("10")});
    otworz();
    auto z = lista->filtr.Zaznacznik;
    auto f = lista->filtr.Filtr;
    z[1] = true;
    f[1] = Wartosc(std::string(" A\"B "));
    lista->aktualizujFiltr(z, f);
    EXPECT_EQ(numery(), (std::vector<std::string>{"FQ/1"}));
    // Applying the kept values again filters the same and keeps the text as typed.
    lista->aktualizujFiltr();
    lista->aktualizujFiltr();
    EXPECT_EQ(numery(), (std::vector<std::string>{"FQ/1"}));
    EXPECT_EQ(lista->filtr.Filtr[1].tekst(), " A\"B ");

    struct Przypadek {
        int pozycja;
        Wartosc wartosc;
        std::vector<std::string> numery;
    };
    const std::vector<std::string> naleznosci = {"FV/9/2025", "FV/1", "FQ/1", "W/1"};
    const Przypadek przypadki[] = {
        {0, Wartosc(Liczba(2)), {"FK/7"}},
        {0, Wartosc(Liczba(1)), naleznosci},
        {2, Wartosc(Liczba(1)), {"FK/7"}},     // settled
        {2, Wartosc(Liczba(3)), naleznosci},   // unsettled and due before today
        {3, Wartosc(Data::zDnia(2026, 3, 2)), {"FV/1", "FK/7", "FQ/1", "W/1"}},
        {4, Wartosc(Data()), {}},                      // "Do" an empty date: only empty dates
        {5, Wartosc(std::string("Kompensata")), {}},   // letter case counts
        {5, Wartosc(std::string("kompensata ")), {"FV/1", "FK/7"}},
    };
    for (const auto& p : przypadki) {
        std::vector<bool> tylko(6, false);
        tylko[static_cast<std::size_t>(p.pozycja)] = true;
        auto wartosci = lista->filtr.Filtr;
        wartosci[static_cast<std::size_t>(p.pozycja)] = p.wartosc;
        lista->aktualizujFiltr(tylko, wartosci);
        EXPECT_EQ(numery(), p.numery) << "condition " << p.pozycja + 1;
    }
}

// "niezapłacone w terminie" keeps what is owed past its due date: an overpaid document owes
// nothing, though it is not settled, and "niezapłacone" still keeps it.
TEST_P(DokumentyZZaplatami, FiltrPoTerminieBezNadplaconych)
{
    const WierszDokumentu nadplacony{.numerDok = "FN/1", .brutto = L("100"), .wartoscR = L("100")};
    DopiszWiersz("DZIENNIK", nadplacony);
    DopiszPlatnosc(KluczWiersza(nadplacony), L("150"), Data::zDnia(2026, 4, 5));
    FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(nadplacony));
    otworz();
    for (const auto& [stan, oczekiwane] :
         {std::pair{3, std::vector<std::string>{"FV/9/2025", "FV/1", "W/1"}},
          std::pair{2, std::vector<std::string>{"FV/9/2025", "FV/1", "FN/1", "W/1"}}}) {
        std::vector<bool> tylko(6, false);
        tylko[0] = tylko[2] = true;
        auto wartosci = lista->filtr.Filtr;
        wartosci[0] = Wartosc(Liczba(1));
        wartosci[2] = Wartosc(Liczba(stan));
        lista->aktualizujFiltr(tylko, wartosci);
        EXPECT_EQ(numery(), oczekiwane) << stan;
    }
}

TEST_P(DokumentyZZaplatami, FiltrISzukanieZOkien)
{
    auto& okno = otworz();
    u.klawisz(okno, Klawisz::F6);
    auto& filtr = u.okno("Wybierz filtr");
    u.zaznacz(filtr, "Typ dokumentu");
    u.nacisnij(filtr, "OK");
    EXPECT_EQ(numery(), (std::vector<std::string>{"FV/9/2025", "FV/1", "W/1"}));
    u.klawisz(okno, Klawisz::F9);
    EXPECT_TRUE(u.otwarte("Wyszukaj"));
    u.okno("Wyszukaj").destroy();
}

TEST_P(DokumentyZZaplatami, WydrukListy)
{
    otworz();
    const auto w = lista->wydruk();
    ASSERT_EQ(w.wiersze().size(), 6U);
    EXPECT_EQ(w.wiersze()[1].komorki[2], "FV/1");
    EXPECT_EQ(w.wiersze()[4].komorki[2], "Razem przychody");
    EXPECT_EQ(w.wiersze()[4].komorki[6], "350,00") << "200 + 100 + 50";
    EXPECT_EQ(w.wiersze()[5].komorki[7], "80,00");
    const std::string tekst = tekstPdf(w, "dokumenty_z_zaplatami");
    EXPECT_NE(tekst.find("Zestawienie zapłat dla dokumentów"), std::string::npos);
    EXPECT_NE(tekst.find("Razem koszty"), std::string::npos);
    EXPECT_NE(tekst.find("FV/9/2025"), std::string::npos);
}

// A document of several journal rows is several rows of the list. A payment entered or deleted
// from any of them leaves every one of them with its part of what the document's payments add
// up to, as its journal row holds it: each row up to its value in order, a negative line its
// whole value first, the rest on the last.
TEST_P(DokumentyZZaplatami, KazdyWierszDokumentuPoZaplacieIUsunieciu)
{
    DopiszKlienta("SALON KREDENSIK", "Salon Kredensik", "Poznań");
    struct Wiersz {
        const char* tabela;
        const char* wartosc;
    };
    struct Krok {
        bool zaplata;                         // else the deletion of the pane's first payment
        std::size_t wiersz;                   // the document's row it is done on
        const char* kwota;                    // of the payment
        std::vector<const char*> zaplacono;   // each row's paid amount after it
    };
    struct Dokument {
        const char* kontrahent;
        const char* numer;
        std::vector<Wiersz> wiersze;
        std::vector<Krok> kroki;
    };
    const Dokument dokumenty[] = {
        {"SALON KREDENSIK",
         "FV/7/12/2026",
         {{"DZIENNIK", "12300"}, {"DZIENNIK", "1845"}},
         {{true, 0, "14145", {"12300", "1845"}},
          {false, 1, "", {"0", "0"}},
          {true, 1, "13000", {"12300", "700"}},
          {true, 0, "1145", {"12300", "1845"}},
          {false, 0, "", {"1145", "0"}}}},
        {"ALFA",
         "FV/8",
         {{"DZIENNIK", "100"}, {"WPISY", "50"}},
         {{true, 1, "120", {"100", "20"}}, {false, 0, "", {"0", "0"}}}},
        {"ALFA",
         "FV/10",
         {{"DZIENNIK", "500"}, {"DZIENNIK", "-100"}},
         {{true, 0, "200", {"300", "-100"}}, {false, 1, "", {"100", "-100"}}}},
    };
    const Data data = Data::zDnia(2026, 5, 7);
    for (const auto& d : dokumenty)
        for (const auto& w : d.wiersze)
            DopiszWiersz(w.tabela, {.nazwaSkr = d.kontrahent,
                                    .numerDok = d.numer,
                                    .data = data,
                                    .brutto = L(w.wartosc),
                                    .wartoscR = L(w.wartosc),
                                    .formaP = "kompensata"});
    auto& okno = otworz();
    auto& p = *lista->Przegladarka;
    for (const auto& d : dokumenty) {
        std::vector<std::size_t> wiersze;
        for (std::size_t i = 0; i < p.liczbaWierszy(); ++i)
            if (p.tekstKomorki(i, 4) == d.numer)
                wiersze.push_back(i);
        ASSERT_EQ(wiersze.size(), d.wiersze.size()) << d.numer;
        for (const auto& k : d.kroki) {
            SCOPED_TRACE(std::string(d.numer) + (k.zaplata ? " paid " + std::string(k.kwota) : " deleted") + " on row "
                         + std::to_string(k.wiersz + 1));
            p.ustawWiersz(wiersze[k.wiersz]);
            if (k.zaplata)
                zaplac(okno, k.kwota);
            else
                usunZaplate(okno, 0);
            Liczba razem;
            for (std::size_t i = 0; i < wiersze.size(); ++i) {
                const Liczba zaplacono = L(k.zaplacono[i]);
                const Liczba wartosc = L(d.wiersze[i].wartosc);
                razem += zaplacono;
                EXPECT_EQ(p.tekstKomorki(wiersze[i], 11), zaplacono.polski(2)) << "paid, row " << i + 1;
                EXPECT_EQ(p.tekstKomorki(wiersze[i], 12), (wartosc - zaplacono).polski(2)) << "left, row " << i + 1;
                EXPECT_EQ(p.tekstKomorki(wiersze[i], 15), zaplacono.polski(2)) << "paid in currency, row " << i + 1;
            }
            EXPECT_EQ(
                FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie({d.kontrahent, d.numer, data, Rok(2026)}).liczba(),
                razem);
        }
    }
}

// A paid document that the filter then hides gives way to the next row shown, and the pane
// follows that row.
TEST_P(DokumentyZZaplatami, ZaplaconyIUkrytyFiltremWierszUstepujeNastepnemu)
{
    auto& okno = otworz();
    std::vector<bool> z(6, false);
    z[2] = true;
    auto f = lista->filtr.Filtr;
    f[2] = Wartosc(Liczba(2));   // unsettled
    lista->aktualizujFiltr(z, f);
    EXPECT_EQ(numery(), (std::vector<std::string>{"FV/9/2025", "FV/1", "W/1"}));
    ASSERT_TRUE(wybierz("FV/1"));
    zaplac(okno, "50");
    EXPECT_EQ(numery(), (std::vector<std::string>{"FV/9/2025", "W/1"}));
    EXPECT_EQ(lista->WorkSpace()[NUMER_DOK], "W/1");
    EXPECT_EQ(kwotyPanelu(), (std::vector<std::string>{"R A Z E M 0.00"}));
}

// A list that shows no row has no current row: no row action does anything or opens anything,
// whether the payments pane is shown or not, and the pane shows no payment. The preview says
// it cannot open a document, as it does for a document of another year.
TEST_P(DokumentyZZaplatami, PustaListaNieDzialaNaZadnymWierszu)
{
    DopiszKase({.symbol = "KP", .kwota = L("30"), .nazwaSkr = "ALFA", .numerDok = "FV/1", .dataDok = faktura.data});
    auto& okno = otworz();
    const char* const bezDokumentu = "Nie można otworzyć dokumentu w tym roku księgowym";
    struct Akcja {
        const char* nazwa;
        std::function<void()> wykonaj;
        const char* komunikat = nullptr;   // the one message it shows, if any
    };
    const Akcja akcje[] = {
        {"F2", [&] { u.klawisz(okno, Klawisz::F2); }},
        {"F8", [&] { u.klawisz(okno, Klawisz::F8); }},
        {"Różnice kurs.", [&] { u.nacisnij(okno, "    Różnice kurs."); }},
        {"Wizytówka", [&] { u.nacisnij(okno, "Wizytówka"); }},
        {"Dokument mag", [&] { u.nacisnij(okno, "     Dokument mag"); }},
        {"Zaznacz", [&] { u.nacisnij(okno, "Zaznacz"); }},
        {"Przelew", [&] { u.nacisnij(okno, "Przelew"); }},
        {"menu: Zaznacz dokument", [&] { zMenuListy("Zaznacz dokument"); }},
        {"F3", [&] { u.klawisz(okno, Klawisz::F3); }, bezDokumentu},
    };
    ASSERT_TRUE(wybierz("FV/1"));
    ASSERT_EQ(lista->zaplaty().iloscWierszy(), 3U);
    tylkoKontrahent("NIKT");
    ASSERT_EQ(lista->Przegladarka->liczbaWierszy(), 0U);
    for (const bool panel : {true, false}) {
        if (lista->PrzegladarkaDodatkowaAktywna != panel)
            u.klawisz(okno, Klawisz::F7);
        ASSERT_EQ(lista->PrzegladarkaDodatkowaAktywna, panel);
        EXPECT_EQ(lista->zaplaty().wiersze(), (std::vector<WierszZaplaty>{PrzegladarkaZaplat::pustyWiersz()}))
            << "no payment of the document current before";
        for (const auto& a : akcje) {
            SCOPED_TRACE(std::string(a.nazwa) + (panel ? ", pane shown" : ", pane hidden"));
            if (a.komunikat)
                u.oczekuj(RodzajDialogu::Niepowodzenie, a.komunikat);
            a.wykonaj();
            u.sprawdzOczekiwane();
            EXPECT_EQ(Okno::otwarte().size(), 1U) << "nothing opened";
            EXPECT_EQ(LiczbaPlatnosci(2026), 3);
            EXPECT_FALSE(lista->przynajmniejJedenZaznaczony());
        }
    }
    EXPECT_TRUE(XQL("FROM KASA WHERE NUMER_DOK={1}", {std::string("FV/1")}));
    EXPECT_EQ(FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(KluczWiersza(faktura)).liczba(), L("50"));
}

// A filter that hides the current row leaves the list on a row it shows; the pane and every
// action follow that row, not the hidden one.
TEST_P(DokumentyZZaplatami, FiltrUkrywajacyBiezacyWierszPrzenosiAkcjeNaWidoczny)
{
    auto& okno = otworz();
    ASSERT_TRUE(wybierz("FV/1"));
    tylkoKontrahent("BETA");
    ASSERT_EQ(numery(), (std::vector<std::string>{"FK/7"}));
    EXPECT_EQ(lista->WorkSpace()[NUMER_DOK], "FK/7");
    EXPECT_EQ(kwotyPanelu(), (std::vector<std::string>{"03-04-2026 80.00", "R A Z E M 80.00"}));
    lista->zaplaty().przegladarka().ustawWiersz(0);
    u.oczekuj(RodzajDialogu::Pytanie, "usunąć zapłatę za fakturę w kwocie 80.00 zł?", false);
    u.klawisz(okno, Klawisz::F8);
    u.oczekuj(RodzajDialogu::Pytanie, "FK/7 kontrahenta BETA", false);
    u.klawisz(okno, Klawisz::F2);
    EXPECT_EQ(LiczbaPlatnosci(2026), 3);
}

// The payments pane is shown or hidden by F7 and from the list's menu, which offers what it
// will do; F1 names the key. Hidden, "Usuń" offers to show it and deletes nothing.
TEST_P(DokumentyZZaplatami, PanelZaplatUkrywanyKlawiszemIMenu)
{
    auto& okno = otworz();
    auto& panel = lista->zaplaty().przegladarka();
    EXPECT_TRUE(KlawiszeOkna(okno.impl().dialog).contains("F7 – Pokaż albo ukryj tabelę zapłat"));
    ASSERT_TRUE(wybierz("FV/1"));
    u.klawisz(okno, Klawisz::F7);
    EXPECT_FALSE(lista->PrzegladarkaDodatkowaAktywna);
    EXPECT_TRUE(panel.impl().widget->isHidden());
    u.oczekuj(RodzajDialogu::Pytanie, "Tabela zapłat jest obecnie ukryta.");
    u.klawisz(okno, Klawisz::F8);
    EXPECT_TRUE(lista->PrzegladarkaDodatkowaAktywna) << "shown on yes";
    EXPECT_FALSE(panel.impl().widget->isHidden());
    EXPECT_EQ(LiczbaPlatnosci(2026), 3);

    zMenuListy("Pokaż tabelę zapłat");
    EXPECT_TRUE(lista->PrzegladarkaDodatkowaAktywna) << "not offered while shown";
    zMenuListy("Ukryj tabelę zapłat");
    EXPECT_FALSE(lista->PrzegladarkaDodatkowaAktywna);
    // Shown again, it holds the payments of the row the list stands on now.
    ASSERT_TRUE(wybierz("FK/7"));
    zMenuListy("Pokaż tabelę zapłat");
    EXPECT_TRUE(lista->PrzegladarkaDodatkowaAktywna);
    EXPECT_EQ(kwotyPanelu(), (std::vector<std::string>{"03-04-2026 80.00", "R A Z E M 80.00"}));
}

// "Zaznacz" and the menu's item mark a row and take the mark off again; a marked row says so
// in its first column.
TEST_P(DokumentyZZaplatami, ZaznaczenieWlaczaIZdejmuje)
{
    auto& okno = otworz();
    ASSERT_TRUE(wybierz("FK/7"));
    const std::int64_t rekord = lista->WorkSpace().rekord();
    const std::size_t wiersz = lista->Przegladarka->biezacyWiersz();
    struct Krok {
        std::function<void()> wykonaj;
        bool zaznaczony;
    };
    const Krok kroki[] = {
        {[&] { u.nacisnij(okno, "Zaznacz"); }, true},
        {[&] { u.nacisnij(okno, "Zaznacz"); }, false},
        {[&] { zMenuListy("Zaznacz dokument"); }, true},
        {[&] { zMenuListy("Zaznacz dokument"); }, true},   // not offered on a marked row
        {[&] { zMenuListy("Odznacz dokument"); }, false},
    };
    for (std::size_t i = 0; i < std::size(kroki); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        kroki[i].wykonaj();
        EXPECT_EQ(lista->zaznaczony(rekord), kroki[i].zaznaczony);
        EXPECT_EQ(u.komorka(okno, wiersz, 0), kroki[i].zaznaczony ? "✔      3" : "       3");
        EXPECT_EQ(u.komorka(okno, wiersz + 1, 0), "       4") << "the next row is not marked";
    }
}

// "Przelew" offers the marked rows the list shows and leaves the list on the row the user
// stands on: what is done next is done to that row.
TEST_P(DokumentyZZaplatami, PrzelewZostawiaListeNaWskazanymWierszu)
{
    DopiszWiersz("DZIENNIK", {.nazwaSkr = "BETA",
                              .numerDok = "FK/8",
                              .rozlTyp = 2,
                              .brutto = L("40"),
                              .wartoscR = L("40"),
                              .formaP = "kompensata"});
    auto& okno = otworz();
    ASSERT_TRUE(wybierz("FK/8"));
    u.nacisnij(okno, "Zaznacz");
    ASSERT_TRUE(wybierz("FV/1"));
    u.zrzut(okno, "dokumenty_zaznaczony_wiersz.png");
    std::size_t wierszy = 0;
    u.gdyOtworzy("Eksportowanie polecenia przelewu", [&](Okno& o) {
        wierszy = u.lista(o).liczbaWierszy();
        u.nacisnij(o, "Anuluj");
    });
    u.nacisnij(okno, "Przelew");
    EXPECT_EQ(wierszy, 1U) << "the marked payable";
    auto& p = *lista->Przegladarka;
    EXPECT_EQ(lista->WorkSpace()[NUMER_DOK], p.tekstKomorki(p.biezacyWiersz(), 4));
    EXPECT_EQ(lista->WorkSpace()[NUMER_DOK], "FV/1");
}

NA_MAGAZYNACH(DokumentyZZaplatami);

}   // namespace
