// The all-payments list, the settlement browsers, the settlement history and the contractor
// payment statement: their rows on every storage, totals last and recomputed under sort and
// filter, deletion, payment and printouts.

#include <QApplication>
#include <QPushButton>
#include <QToolTip>
#include <gtest/gtest.h>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"
#include "host/windows/przegladarka.h"
#include "host/windows/qt_impl.h"
#include "payment_lists/historia_rozliczenia.h"
#include "payment_lists/zaplaty_klienta.h"
#include "payment_lists/zestawienie_zaplat.h"
#include "payment_lists/zestawienie_zaplat_klienta.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/sterownik.h"

namespace {

// One contractor with a receivable of each of two years, a payable and a euro invoice.
class ZestawieniaKontrahenta : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        UstawDzisiaj(Data::zDnia(2026, 5, 20));
        Magazyn::biezacy().dodajRok(2025);
        DopiszKlienta("ALFA", "Alfa Sp. z o.o.", "Kraków");
        DopiszKlienta("ALFA2", "Alfa Druga", "Kraków");
        auto forma = OtworzZbior("FZAPLATY");
        forma.RecAppend();
        forma.ustaw(NAZWA, std::string("kompensata"));
        forma.RecUnlock();
        forma.ZamknijZbior();
        DopiszWiersz("DZIENNIK", stary);
        DopiszWiersz("DZIENNIK", faktura);
        DopiszWiersz("DZIENNIK", koszt);
        DopiszWiersz("DZIENNIK", euro);
        DopiszWiersz("DZIENNIK", {.nazwaSkr = "ALFA2", .numerDok = "X/1", .brutto = L("7"), .wartoscR = L("7")});
        DopiszPlatnosc(KluczWiersza(stary), L("200"), Data::zDnia(2025, 12, 1));
        DopiszPlatnosc(KluczWiersza(faktura), L("100"), Data::zDnia(2026, 4, 1));
        DopiszPlatnosc(KluczWiersza(koszt), L("30"), Data::zDnia(2026, 4, 2));
        DopiszPlatnosc(KluczWiersza(euro), L("10"), Data::zDnia(2026, 4, 3));
        for (const auto& w : {stary, faktura, koszt, euro})
            FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(w));
    }
    void TearDown() override
    {
        u.sprawdzOczekiwane();
        for (auto& o : okna)
            o->destroy();
        UstawDzisiaj(std::nullopt);
        NaMagazynach::TearDown();
    }
    static std::vector<std::string> kolumna(PrzegladarkaBazowa& p, std::size_t k)
    {
        std::vector<std::string> t;
        for (std::size_t i = 0; i < p.liczbaWierszy(); ++i)
            t.push_back(p.tekstKomorki(i, k));
        return t;
    }

    const WierszDokumentu stary{.numerDok = "FV/9/2025",
                                .data = Data::zDnia(2025, 11, 3),
                                .brutto = L("200"),
                                .wartoscR = L("200"),
                                .rok = 2025};
    const WierszDokumentu faktura{.numerDok = "FV/1", .brutto = L("150"), .wartoscR = L("150"), .formaP = ""};
    const WierszDokumentu koszt{
        .numerDok = "FK/7", .data = Data::zDnia(2026, 3, 5), .rozlTyp = 2, .brutto = L("30"), .wartoscR = L("30")};
    const WierszDokumentu euro{.numerDok = "FE/1",
                               .data = Data::zDnia(2026, 3, 9),
                               .brutto = L("43"),
                               .wartoscR = L("10"),
                               .waluta = "EUR",
                               .kurs = L("4.3")};

    SterownikTestowy u;
    std::vector<std::shared_ptr<Okno>> okna;
};

TEST_P(ZestawieniaKontrahenta, WszystkieZaplatyFiltrIUsuniecie)
{
    auto lista = ZestawienieZaplat::nowy(nullptr);
    okna.push_back(lista);
    auto& okno = u.okno("Zestawienie zapłat");
    auto& p = *lista->Przegladarka;
    // In the table's first order, by document number.
    EXPECT_EQ(kolumna(p, 1), (std::vector<std::string>{"FE/1", "FK/7", "FV/1", "FV/9/2025"}));
    p.ustawWiersz(3);
    EXPECT_EQ(lista->WorkSpace()[ROK], Liczba(2025)) << "each payment keeps its document's year";

    // Payment dates from April on.
    auto z = lista->filtr.Zaznacznik;
    auto f = lista->filtr.Filtr;
    z[4] = true;
    f[4] = Wartosc(Data::zDnia(2026, 4, 2));
    lista->aktualizujFiltr(z, f);
    EXPECT_EQ(kolumna(p, 1), (std::vector<std::string>{"FE/1", "FK/7"}));

    p.ustawWiersz(1);
    u.oczekuj(RodzajDialogu::Pytanie, "Czy jesteś pewien, że chcesz usunąć zapłatę za fakturę w kwocie 30.00 zł?");
    u.klawisz(okno, Klawisz::F8);
    EXPECT_EQ(kolumna(p, 1), (std::vector<std::string>{"FE/1"}));
    EXPECT_EQ(FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(KluczWiersza(koszt)).liczba(), Liczba());
    p.ustawWiersz(0);
    u.oczekuj(RodzajDialogu::Pytanie, "w kwocie 10.00 zł?", false);
    u.klawisz(okno, Klawisz::F8);
    EXPECT_EQ(LiczbaPlatnosci(2026), 2);
}

TEST_P(ZestawieniaKontrahenta, HistoriaSumaOstatniaIPrzeliczonaPodFiltrem)
{
    auto h = HistoriaRozliczenia::nowy("ALFA");
    okna.push_back(h);
    auto& okno = u.okno("Historia rozrachunków");
    auto& p = h->lista();
    // Only ALFA, not ALFA2 whose name begins the same; in the order the documents were met,
    // year by year and by number within a year.
    EXPECT_EQ(kolumna(p, 2), (std::vector<std::string>{"FV/9/2025", "FE/1", "FK/7", "FV/1", ""}));
    EXPECT_EQ(kolumna(p, 1).back(), "R A Z E M");
    // Receivables minus payables, in złoty: 200 + 150 + 43 - 30 and 200 + 100 + 43 - 30.
    const std::size_t wartosc = 8;
    const std::size_t zaplacono = 9;
    EXPECT_EQ(p.tekstKomorki(4, wartosc), "363,00");
    EXPECT_EQ(p.tekstKomorki(4, zaplacono), "313,00");

    // Sorted by another order the total stays last.
    p.sortujWedlug(1);
    EXPECT_EQ(kolumna(p, 1).back(), "R A Z E M");

    // Payables only, then unsettled receivables.
    auto z = h->filtr.Zaznacznik;
    auto f = h->filtr.Filtr;
    z[0] = true;
    f[0] = Wartosc(Liczba(2));
    h->aktualizujFiltr(z, f);
    EXPECT_EQ(kolumna(p, 2), (std::vector<std::string>{"FK/7", ""}));
    EXPECT_EQ(p.tekstKomorki(1, wartosc), "-30,00");
    f[0] = Wartosc(Liczba(1));
    z[1] = true;
    f[1] = Wartosc(Liczba(2));
    h->aktualizujFiltr(z, f);
    EXPECT_EQ(kolumna(p, 2), (std::vector<std::string>{"FV/1", ""}));

    // A payment rebuilds the history; the total follows the filter still in force.
    auto& lista = u.okno("Historia rozrachunków");
    p.ustawWiersz(0);
    u.klawisz(lista, Klawisz::F2);
    auto& zaplata = u.okno("Wprowadzenie nowej zapłaty");
    u.wpisz(zaplata, "Kwota zapłaty", "20");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
    u.klawisz(zaplata, Klawisz::F2);
    EXPECT_EQ(kolumna(p, 2), (std::vector<std::string>{"FV/1", ""}));
    EXPECT_EQ(p.tekstKomorki(1, zaplacono), "120,00");

    const auto w = h->wydruk();
    ASSERT_FALSE(w.wiersze().empty());
    EXPECT_TRUE(w.wiersze().back().suma);
    EXPECT_EQ(w.wiersze().back().komorki[1], "R A Z E M");
    EXPECT_EQ(w.akapity, (std::vector<std::string>{"Kontrahent: ALFA"}));
    EXPECT_NE(w.filtr.find("niezapłacone"), std::string::npos);
    u.zrzut(okno, "historia.png");
    // No row passes: the total row alone, with nothing.
    z[2] = true;
    f[2] = Wartosc(Data::zDnia(2030, 1, 1));
    h->aktualizujFiltr(z, f);
    EXPECT_EQ(kolumna(p, 2), (std::vector<std::string>{""}));
    EXPECT_EQ(p.tekstKomorki(0, wartosc), "0,00");
}

// The history's small buttons are a key away: its help button shows what F1 shows, the window's
// keys; the contractor's card opens by F7.
TEST_P(ZestawieniaKontrahenta, HistoriaPomocIWizytowkaZKlawiatury)
{
    auto h = HistoriaRozliczenia::nowy("ALFA");
    okna.push_back(h);
    auto& okno = u.okno("Historia rozrachunków");
    QPushButton* pomoc = nullptr;
    for (auto* b : okno.impl().dialog->findChildren<QPushButton*>())
        if (b->toolTip().startsWith("Naciśnij jeśli chcesz uzyskać pomoc"))
            pomoc = b;
    ASSERT_NE(pomoc, nullptr);
    QToolTip::hideText();
    QApplication::setActiveWindow(okno.impl().dialog);
    h->lista().setInputFocus();
    pomoc->click();
    QApplication::processEvents();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_NE(QToolTip::text().toStdString().find("F2 – Zapłata"), std::string::npos) << QToolTip::text().toStdString();
    EXPECT_NE(QToolTip::text().toStdString().find("F7 – Wizytówka kontrahenta."), std::string::npos);
    u.klawisz(okno, Klawisz::Esc);
    EXPECT_TRUE(u.otwarte("Historia rozrachunków")) << "Esc closes the help first";
    u.klawisz(okno, Klawisz::F7);
    auto& karta = u.okno("Wizytówka kontrahenta");
    EXPECT_EQ(u.odczytaj(karta, "Nazwa skrócona"), "ALFA");
}

// The delay in paying and the payment date of each document are those of the year it is first
// met in, as the settlement functions give them by key, though the history reads them from one
// walk of the contractor's rows and payments.
TEST_P(ZestawieniaKontrahenta, HistoriaOpoznienieIDataZaplaty)
{
    const auto dzien = [](int d, int m, int r = 2026) { return Data::zDnia(r, m, d); };
    // Paid in full after its due date in two payments entered out of date order.
    const WierszDokumentu pozno{.numerDok = "FV/3", .brutto = L("100"), .wartoscR = L("100")};
    DopiszWiersz("DZIENNIK", pozno);
    DopiszPlatnosc(KluczWiersza(pozno), L("60"), dzien(10, 4));
    DopiszPlatnosc(KluczWiersza(pozno), L("40"), dzien(20, 3));
    // A row in each journal table; paid as much as the posted one alone: still underpaid.
    const WierszDokumentu dwaWiersze{.numerDok = "FV/4", .brutto = L("50"), .wartoscR = L("50")};
    DopiszWiersz("DZIENNIK", dwaWiersze);
    DopiszWiersz("WPISY", dwaWiersze);
    DopiszPlatnosc(KluczWiersza(dwaWiersze), L("50"), dzien(1, 4));
    // Settled in 2025 and booked once more in 2026 under the same key: the 2025 figures decide,
    // without the later row or its later payment.
    const WierszDokumentu wLatach{.numerDok = "FV/8/2025",
                                  .data = dzien(1, 10, 2025),
                                  .brutto = L("80"),
                                  .wartoscR = L("80"),
                                  .terminP = dzien(15, 10, 2025),
                                  .rok = 2025};
    DopiszWiersz("DZIENNIK", wLatach);
    DopiszPlatnosc(KluczWiersza(wLatach), L("80"), dzien(4, 11, 2025));
    auto wLatach2026 = wLatach;
    wLatach2026.brutto = wLatach2026.wartoscR = L("20");
    wLatach2026.rok = 2026;
    DopiszWiersz("DZIENNIK", wLatach2026);
    DopiszPlatnosc(KluczWiersza(wLatach2026), L("20"), dzien(1, 2));
    // Overpaid before its due date.
    const WierszDokumentu nadplata{.numerDok = "FV/5", .brutto = L("40"), .wartoscR = L("40")};
    DopiszWiersz("DZIENNIK", nadplata);
    DopiszPlatnosc(KluczWiersza(nadplata), L("50"), dzien(10, 3));

    struct Oczekiwane {
        const char* numer;
        const char* opoznienie;
        const char* dataZaplaty;
    };
    const Oczekiwane oczekiwane[] = {
        {"FV/8/2025", "20", "04-11-2025"},
        {"FV/9/2025", "0", "01-12-2025"},
        {"FE/1", "18", "03-04-2026"},
        {"FK/7", "17", "02-04-2026"},
        {"FV/1", "65", ""},
        {"FV/3", "25", "10-04-2026"},
        {"FV/4", "65", ""},
        {"FV/5", "0", "10-03-2026"},
    };
    auto h = HistoriaRozliczenia::nowy("ALFA");
    okna.push_back(h);
    auto& p = h->lista();
    ASSERT_EQ(p.liczbaWierszy(), std::size(oczekiwane) + 1);
    const std::size_t opoznienie = 5;
    const std::size_t dataZaplaty = 6;
    for (std::size_t i = 0; i < std::size(oczekiwane); ++i) {
        const auto& o = oczekiwane[i];
        SCOPED_TRACE(o.numer);
        EXPECT_EQ(p.tekstKomorki(i, 2), o.numer);
        EXPECT_EQ(p.tekstKomorki(i, opoznienie), o.opoznienie);
        EXPECT_EQ(p.tekstKomorki(i, dataZaplaty), o.dataZaplaty);
        p.ustawWiersz(i);
        const auto& r = h->lista().WorkSpace();
        const KluczDokumentu k{r[NAZWA_SKR], r[NUMER_DOK], r[DATA], Rok(static_cast<int>(r[ROK].calkowita()))};
        EXPECT_EQ(r[OPOZNIENIE], Liczba(FunkcjeRozliczenia::opoznienie(k)));
        EXPECT_EQ(r[DATA_P], FunkcjeRozliczenia::dataZaplaty(k));
    }
}

// Each payment's document as the statement shows it: its value over both journal tables and its
// paid amount of that year, in its currency; type, due date and a missing payment form from its
// first posted row; a document only entered, an unposted stock document and none at all.
TEST_P(ZestawieniaKontrahenta, ZaplatyKlientaZDokumentami)
{
    const auto dzien = [](int d, int m) { return Data::zDnia(2026, m, d); };
    DopiszPlatnosc(KluczWiersza(faktura), L("30"), dzien(5, 4));
    const WierszDokumentu dwaWiersze{
        .numerDok = "FV/6", .brutto = L("40"), .wartoscR = L("40"), .terminP = dzien(20, 3)};
    DopiszWiersz("DZIENNIK", dwaWiersze);
    auto drugi = dwaWiersze;
    drugi.brutto = drugi.wartoscR = L("10");
    drugi.terminP = dzien(30, 3);
    drugi.formaP = "gotówka";
    DopiszWiersz("DZIENNIK", drugi);
    DopiszWiersz("WPISY", drugi);
    DopiszPlatnosc(KluczWiersza(dwaWiersze), L("60"), dzien(6, 4));
    const WierszDokumentu wprowadzony{.numerDok = "FW/1", .brutto = L("70"), .wartoscR = L("70")};
    DopiszWiersz("WPISY", wprowadzony);
    DopiszPlatnosc(KluczWiersza(wprowadzony), L("20"), dzien(7, 4));
    DopiszDokumentMagazynowy({.wartoscF = L("60"), .wartoscZ = L("15")});
    DopiszPlatnosc({"ALFA", "FA/1", dzien(1, 4), Rok(2026)}, L("15"), dzien(8, 4));
    DopiszPlatnosc({"ALFA", "BRAK/1", dzien(1, 4), Rok(2026)}, L("5"), dzien(9, 4));

    struct Oczekiwany {
        std::optional<TypRozrachunku> rozlTyp;
        const char* numer;
        const char* wartosc;
        const char* zaplacono;
        const char* kwota;
        Data termin;
        const char* forma;
    };
    const Data termin = dzien(16, 3);
    const Oczekiwany oczekiwane[] = {
        {TypRozrachunku::Naleznosc, "FV/9/2025", "200", "200", "200", termin, "przelew"},
        {std::nullopt, "BRAK/1", "0", "5", "5", Data(), ""},
        {std::nullopt, "FA/1", "60", "15", "15", Data(), ""},
        {TypRozrachunku::Naleznosc, "FE/1", "10", "10", "10", termin, "przelew"},
        {TypRozrachunku::Zobowiazanie, "FK/7", "-30", "-30", "-30", termin, "przelew"},
        {TypRozrachunku::Naleznosc, "FV/1", "150", "130", "100", termin, ""},
        {TypRozrachunku::Naleznosc, "FV/1", "150", "130", "30", termin, ""},
        {TypRozrachunku::Naleznosc, "FV/6", "60", "60", "60", dzien(20, 3), "przelew"},
        {std::nullopt, "FW/1", "70", "20", "20", Data(), ""},
    };
    const auto wiersze = ZaplatyKlienta("ALFA");
    ASSERT_EQ(wiersze.size(), std::size(oczekiwane));
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        const auto& w = wiersze[i];
        const auto& o = oczekiwane[i];
        SCOPED_TRACE(std::string(o.numer) + " " + o.kwota);
        EXPECT_EQ(w.rozlTyp, o.rozlTyp);
        EXPECT_EQ(w.numerDok, o.numer);
        EXPECT_EQ(w.brutto, L(o.wartosc));
        EXPECT_EQ(w.wartoscZ, L(o.zaplacono));
        EXPECT_EQ(w.kwotaZ, L(o.kwota));
        EXPECT_EQ(w.terminP, o.termin);
        EXPECT_EQ(w.formaP, o.forma);
    }
}

TEST_P(ZestawieniaKontrahenta, ZestawienieZaplatKlientaSumaIWaluta)
{
    auto z = ZestawienieZaplatKlienta::nowy("ALFA");
    okna.push_back(z);
    auto& okno = u.okno("Zestawienie zapłat kontrahenta");
    auto& p = z->lista();
    EXPECT_EQ(kolumna(p, 4), (std::vector<std::string>{"FV/9/2025", "FV/1", "FK/7", "FE/1", ""}));
    EXPECT_EQ(kolumna(p, 1), (std::vector<std::string>{"Przychód", "Przychód", "Koszt", "Przychód", "R A Z E M"}));
    // Payables negative; the total the plain sum: 200 + 100 - 30 + 10.
    EXPECT_EQ(kolumna(p, 3), (std::vector<std::string>{"200,00", "100,00", "-30,00", "10,00", "280,00"}));
    // The euro document's value and paid amount in euro, like its payment.
    EXPECT_EQ(p.tekstKomorki(3, 8), "10,00");
    EXPECT_EQ(p.tekstKomorki(3, 9), "10,00");

    p.sortujWedlug(3);
    EXPECT_EQ(kolumna(p, 1).back(), "R A Z E M");
    auto t = z->filtr.Zaznacznik;
    auto f = z->filtr.Filtr;
    t[2] = true;
    f[2] = Wartosc(Data::zDnia(2026, 4, 2));
    z->aktualizujFiltr(t, f);
    EXPECT_EQ(kolumna(p, 3), (std::vector<std::string>{"-30,00", "10,00", "-20,00"}));
    t[0] = true;
    f[0] = Wartosc(Liczba(2));
    z->aktualizujFiltr(t, f);
    EXPECT_EQ(kolumna(p, 3), (std::vector<std::string>{"-30,00", "-30,00"}));
    u.zrzut(okno, "zestawienie_klienta.png");
    const auto w = z->wydruk();
    EXPECT_EQ(w.tytul(), "Zestawienie zapłat kontrahenta");
    EXPECT_EQ(w.wiersze().back().komorki[3], "-30,00");

    u.klawisz(okno, Klawisz::F6);
    auto& filtr = u.okno("Wybierz filtr");
    EXPECT_TRUE(u.zaznaczone(filtr, "Typ rozliczenia"));
    u.nacisnij(filtr, "Anuluj");
}

NA_MAGAZYNACH(ZestawieniaKontrahenta);

}   // namespace
