// The cash document editor driven as a user would: the sign rule of the payment window's
// presets, validation, the number tested again inside the write's transaction, and the printout.

#include "cash/edycja_kasy.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "cash/dokument_kasowy.h"
#include "cash/kasa_testowa.h"
#include "host/print/wydruk.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/menu_podreczne.h"
#include "host/zmienne.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/pomocnik.h"
#include "support/sterownik.h"

namespace {

const char* const Tytul = "Wprowadzanie nowego dokumentu kasowego";

class EdytorKasy : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        DopiszKlienta("ALFA", "Alfa Handel sp. z o.o.", "Kraków");
    }
    SterownikTestowy u;
};

DokumentKasowy ostatni()
{
    auto k = OtworzZbior("KASA");
    k.ustawPorzadek(0);
    k.idzNaKoniec();
    return DokumentKasowy::czytaj(k);
}

// A payment's amount and the symbol the payment window gives (KP receivable, KW payable)
// make a cash document whose KWOTA is the payment's for a receivable, its negation for a payable.
TEST_P(EdytorKasy, ZnakKwotyZOknaZaplaty)
{
    struct Przypadek {
        const char* kwota;
        const char* symbol;
        const char* pokazany;
        const char* zapisana;
    };
    const std::string numerDok = "FV/2026/03/000123/KRAKOW-POLUDNIE";   // longer than 20 characters
    for (const auto& p : {Przypadek{"100", "KP", "KP", "100"}, Przypadek{"-100", "KP", "KW", "-100"},
                          Przypadek{"100", "KW", "KW", "-100"}, Przypadek{"-100", "KW", "KP", "100"}}) {
        auto e = EdycjaKasy::nowy(Tytul);
        ASSERT_TRUE(e);
        e->ustawKwote(Liczba::zTekstu(p.kwota));
        e->ustawUwagi("Zapłata gotówką");
        e->ustawKontrahenta("ALFA");
        e->ustawNumerDokumentu(numerDok);
        e->ustawDateDokumentu(Data::zDnia(2026, 3, 2));
        e->ustawSymbol(p.symbol);
        auto& okno = u.okno(Tytul);
        EXPECT_EQ(u.odczytaj(okno, "Numer"), p.pokazany) << p.kwota << p.symbol;
        EXPECT_EQ(u.odczytaj(okno, "Kwota"), "100,00");
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wydrukować dokument kasowy teraz?", false);
        u.nacisnij(okno, "OK");
        EXPECT_FALSE(u.otwarte(Tytul));
        const auto d = ostatni();
        EXPECT_EQ(d.symbol, p.pokazany);
        EXPECT_EQ(d.kwota, Liczba::zTekstu(p.zapisana));
        EXPECT_EQ(d.numerDok, numerDok);
        EXPECT_EQ(d.nazwaSkr, "ALFA");
        EXPECT_EQ(d.opis, "Zapłata gotówką");
        EXPECT_EQ(d.dataDok, Data::zDnia(2026, 3, 2));
        EXPECT_EQ(d.miesiac, 0);
    }
    // Each symbol numbered on its own: KP 1 and 2, KW 1 and 2.
    auto k = OtworzZbior("KASA");
    k.ustawPorzadek(2);
    std::vector<std::string> numery;
    for (bool jest = k.idzNaPoczatek(); jest; jest = k.pomin())
        numery.push_back(DokumentKasowy::czytaj(k).numerKrotki(2026));
    EXPECT_EQ(numery, (std::vector<std::string>{"KP 1/2026", "KP 2/2026", "KW 1/2026", "KW 2/2026"}));
    u.sprawdzOczekiwane();
}

TEST_P(EdytorKasy, BlednaDataKwotaINumer)
{
    DopiszKase({.symbol = "KW", .numer = 1, .kwota = -5});
    DopiszKase({.symbol = "KW", .numer = 3, .kwota = -5});
    auto e = EdycjaKasy::nowy(Tytul);
    auto& okno = u.okno(Tytul);
    // The symbol of the last document and its next free number.
    EXPECT_EQ(u.odczytaj(okno, "Numer"), "KW");
    EXPECT_EQ(u.odczytaj(okno, "Numer", 1), "4");
    u.wpisz(okno, "Data", "05-05-2025");
    u.wpisz(okno, "Kwota", "10");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Dokument może zostać wystawiony jedynie w obecnym roku księgowym 2026");
    u.nacisnij(okno, "OK");
    u.wpisz(okno, "Data", "");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "jedynie w obecnym roku księgowym 2026");
    u.nacisnij(okno, "OK");
    u.wpisz(okno, "Data", "05-05-2026");
    u.wpisz(okno, "Kwota", "0");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Proszę podać kwotę różną od zera");
    u.nacisnij(okno, "OK");
    u.wpisz(okno, "Kwota", "10");
    // Another document's number is refused; the next free one is proposed, and OK takes it.
    u.wpisz(okno, "Numer", "1", 1);
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Dokument o tym numerze już istnieje");
    u.nacisnij(okno, "OK");
    EXPECT_EQ(u.odczytaj(okno, "Numer", 1), "4");
    // The menu of the numbering button: the first gap, then the next free one again.
    WybierzZNastepnegoMenu("Pierwszy wolny");
    e->Menu();
    EXPECT_EQ(u.odczytaj(okno, "Numer", 1), "2");
    // The Down arrow in the number field opens the same menu.
    u.wpisz(okno, "Numer", "2", 1);
    WybierzZNastepnegoMenu("Kolejny wolny");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(u.odczytaj(okno, "Numer", 1), "4");
    WybierzZNastepnegoMenu("Pierwszy wolny");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(u.odczytaj(okno, "Numer", 1), "2");
    // Picking a symbol proposes its next free number.
    u.wpisz(okno, "Numer", "KP");
    EXPECT_EQ(u.odczytaj(okno, "Numer", 1), "1");
    u.wpisz(okno, "Numer", "KW");
    EXPECT_EQ(u.odczytaj(okno, "Numer", 1), "4");
    u.oczekuj(RodzajDialogu::Pytanie, "wydrukować", false);
    u.nacisnij(okno, "OK");
    EXPECT_FALSE(u.otwarte(Tytul));
    EXPECT_EQ(ostatni().numer, 4);
    EXPECT_EQ(ostatni().kwota, Liczba(-10));
    EXPECT_EQ(SaldaKasy().size(), 3U);
    u.sprawdzOczekiwane();
}

// An existing KW shows its amount positive, saves unchanged as it was, and keeps its own number.
TEST_P(EdytorKasy, IstniejacyDokumentZachowujeSwojNumerIZnak)
{
    UstawNumeracjeKasy(1);
    const auto rekord = DopiszKase(
        {.symbol = "KW", .numer = 2, .miesiac = 3, .data = Data::zDnia(2026, 3, 9), .kwota = -250, .opis = "Paliwo"});
    DopiszKase({.symbol = "KW", .numer = 1, .miesiac = 4, .data = Data::zDnia(2026, 4, 9), .kwota = -1});
    auto kasa = OtworzZbior("KASA");
    auto e = EdycjaKasy::nowy("Edycja dokumentu kasowego", kasa, rekord);
    auto& okno = u.okno("Edycja dokumentu kasowego");
    EXPECT_EQ(u.odczytaj(okno, "Kwota"), "250,00");
    EXPECT_EQ(u.odczytaj(okno, "Numer", 1), "2");
    // Nothing changed: cancelling asks nothing.
    u.klawisz(okno, Klawisz::Esc);
    EXPECT_FALSE(u.otwarte("Edycja dokumentu kasowego"));

    e = EdycjaKasy::nowy("Edycja dokumentu kasowego", kasa, rekord);
    auto& druga = u.okno("Edycja dokumentu kasowego");
    u.wpisz(druga, "Opis", "Paliwo i olej");
    u.oczekuj(RodzajDialogu::Pytanie, "wydrukować", false);
    u.nacisnij(druga, "OK");
    kasa.idzDo(rekord);
    EXPECT_EQ(kasa[KWOTA], Liczba(-250));
    EXPECT_EQ(kasa[MIESIAC], Liczba(3));

    // A new date in April tests the number in April, where KW 1 is taken.
    e = EdycjaKasy::nowy("Edycja dokumentu kasowego", kasa, rekord);
    auto& trzecia = u.okno("Edycja dokumentu kasowego");
    u.wpisz(trzecia, "Data", "10-04-2026");
    EXPECT_EQ(u.odczytaj(trzecia, "Numer", 2), "04");
    u.wpisz(trzecia, "Numer", "1", 1);
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Dokument o tym numerze już istnieje");
    u.nacisnij(trzecia, "OK");
    EXPECT_EQ(u.odczytaj(trzecia, "Numer", 1), "2");
    u.oczekuj(RodzajDialogu::Pytanie, "wydrukować", false);
    u.nacisnij(trzecia, "OK");
    kasa.idzDo(rekord);
    EXPECT_EQ(kasa[MIESIAC], Liczba(4));
    EXPECT_EQ(kasa[NUMER], Liczba(2));
    u.sprawdzOczekiwane();
}

// Under monthly numbering the number shown belongs to a month: a date in another month proposes
// that month's next number, whether the date field was left or the document saved at once; a
// number typed for the new date is the user's.
TEST_P(EdytorKasy, NumerMiesiecznyIdzieZaData)
{
    UstawNumeracjeKasy(1);
    UstawDzisiaj(Data::zDnia(2026, 3, 20));
    for (int n = 1; n <= 3; ++n)
        DopiszKase({.symbol = "KP", .numer = n, .miesiac = 3, .data = Data::zDnia(2026, 3, n)});
    struct Przypadek {
        const char* opis;
        const char* data;
        bool opuszczona;     // the date field left before OK
        const char* numer;   // typed after the date; nullptr leaves the proposal
        const char* pokazany;
        int zapisany;
        int miesiac;
    };
    const Przypadek przypadki[] = {
        {"the date field left", "05-02-2026", true, nullptr, "1", 1, 2},
        {"saved with the focus still in the date", "06-02-2026", false, nullptr, "4", 2, 2},
        {"back in the month it opened in", "07-03-2026", true, nullptr, "4", 4, 3},
        {"a number typed for the new date", "08-02-2026", true, "7", "7", 7, 2},
        {"eight digits, saved at once", "09042026", false, nullptr, "5", 1, 4},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        auto e = EdycjaKasy::nowy(Tytul);
        auto& okno = u.okno(Tytul);
        ASSERT_EQ(u.odczytaj(okno, "Numer"), "KP");
        u.wpisz(okno, "Kwota", "10");
        if (p.opuszczona)
            u.wpisz(okno, "Data", p.data);
        else
            u.wpiszNieOpuszczajac(okno, "Data", p.data);
        if (p.numer)
            u.wpisz(okno, "Numer", p.numer, 1);
        EXPECT_EQ(u.odczytaj(okno, "Numer", 1), p.pokazany);
        u.oczekuj(RodzajDialogu::Pytanie, "wydrukować", false);
        u.klawisz(okno, Klawisz::F2);
        u.sprawdzOczekiwane();
        ASSERT_FALSE(u.otwarte(Tytul));
        EXPECT_EQ(ostatni().numer, p.zapisany);
        EXPECT_EQ(ostatni().miesiac, p.miesiac);
        EXPECT_EQ(ostatni().data.miesiac(), p.miesiac);
    }
    UstawDzisiaj(std::nullopt);
}

// Number 0, or none, is no number: refused with the focus on it, nothing written.
TEST_P(EdytorKasy, NumerMusiBycDodatni)
{
    DopiszKase({.symbol = "KP", .numer = 1});
    const std::size_t przed = SaldaKasy().size();
    auto e = EdycjaKasy::nowy(Tytul);
    auto& okno = u.okno(Tytul);
    u.wpisz(okno, "Kwota", "10");
    for (const char* numer : {"0", ""}) {
        SCOPED_TRACE(std::string("number \"") + numer + "\"");
        u.wpisz(okno, "Numer", numer, 1);
        u.wpisz(okno, "Opis", "bez numeru");
        u.oczekuj(RodzajDialogu::Niepowodzenie, "Proszę wprowadzić dodatni numer dokumentu.");
        u.klawisz(okno, Klawisz::F2);
        u.sprawdzOczekiwane();
        EXPECT_TRUE(u.maFokus(okno, "Numer", 1));
        EXPECT_EQ(SaldaKasy().size(), przed);
    }
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz zrezygnować");
    u.nacisnij(okno, "Anuluj");
}

// Another workstation stores the proposed number while this one's OK waits for the write's
// transaction: the number is tested again inside it, refused, and the next free one proposed.
TEST_P(EdytorKasy, NumerSprawdzanyPonownieWTransakcji)
{
    auto e = EdycjaKasy::nowy(Tytul);
    auto& okno = u.okno(Tytul);
    u.wpisz(okno, "Numer", "KP");
    ASSERT_EQ(u.odczytaj(okno, "Numer", 1), "1");
    u.wpisz(okno, "Kwota", "30");
    auto pomocnik = UruchomPomocnika("zajmij_numer_kasy", miejsce());
    ASSERT_EQ(pomocnik.odpowiedz, 'T');
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Dokument o tym numerze już istnieje");
    u.nacisnij(okno, "OK");
    EXPECT_TRUE(u.otwarte(Tytul));
    EXPECT_EQ(u.odczytaj(okno, "Numer", 1), "2");
    u.oczekuj(RodzajDialogu::Pytanie, "wydrukować", false);
    u.nacisnij(okno, "OK");
    EXPECT_FALSE(u.otwarte(Tytul));
    auto k = OtworzZbior("KASA");
    k.ustawPorzadek(2);
    std::vector<int> numery;
    for (bool jest = k.idzNaPoczatek(); jest; jest = k.pomin())
        numery.push_back(static_cast<int>(k[NUMER].calkowita()));
    EXPECT_EQ(numery, (std::vector<int>{1, 2}));
    pomocnik.zabij();
    u.sprawdzOczekiwane();
}

std::string tekstPdf(const std::string& pdf)
{
    const std::string txt = pdf + ".txt";
    const std::string polecenie = "pdftotext -layout '" + pdf + "' '" + txt + "'";
    if (std::system(polecenie.c_str()) != 0)
        return "";
    std::FILE* f = std::fopen(txt.c_str(), "rb");
    std::string t;
    char bufor[4096];
    for (std::size_t n; (n = std::fread(bufor, 1, sizeof bufor, f)) > 0;)
        t.append(bufor, n);
    std::fclose(f);
    return t;
}

// Yes to the print question opens the copies dialog, preset with the module setting; its OK
// prints the saved document's form in that many copies.
TEST_P(EdytorKasy, PytanieODrukPoZapisie)
{
    ZdefiniujZmienna("IloscDrukowanychKPKW", Liczba(2));
    const auto katalog = NowyKatalog();
    UstawPodgladDoKatalogu(katalog.string());
    auto e = EdycjaKasy::nowy(Tytul);
    e->ustawKwote(Liczba::zTekstu("123.45"));
    e->ustawKontrahenta("ALFA");
    e->ustawNumerDokumentu("FV/7");
    e->ustawDateDokumentu(Data::zDnia(2026, 3, 2));
    e->ustawUwagi("Zaliczka");
    e->ustawSymbol("KP");
    auto& okno = u.okno(Tytul);
    u.wpisz(okno, "Data", "05-03-2026");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wydrukować dokument kasowy teraz?", true);
    std::string ilosc;
    u.gdyOtworzy("Drukowanie", [&](Okno& druk) {
        ilosc = u.odczytaj(druk, "Ilość egzemplarzy");
        u.nacisnij(druk, "OK");
    });
    u.nacisnij(okno, "OK");
    EXPECT_EQ(ilosc, "2");
    EXPECT_FALSE(u.otwarte(Tytul));
    const std::string t = tekstPdf(OstatniPodglad());
    for (const char* s : {"KP Kasa przyjmie", "KP 1/2026", "05-03-2026", "Alfa Handel sp. z o.o.", "Kraków", "Zaliczka",
                          "Zapłata za dokument FV/7 z dnia 02-03-2026", "123,45", "sto dwadzieścia trzy złote 45/100",
                          "Egzemplarz 1 z 2", "Egzemplarz 2 z 2"})
        EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    UstawPodgladDoKatalogu("");
    if (const char* zrzuty = std::getenv("ROZ_ZRZUTY"))
        std::filesystem::copy_file(OstatniPodglad(), std::string(zrzuty) + "/kp.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove_all(katalog);
    u.sprawdzOczekiwane();
}

NA_MAGAZYNACH(EdytorKasy);

POMOCNIK(zajmij_numer_kasy)
{
    Magazyn::otworz(miejsce, std::nullopt, 2026);
    Transakcja t;
    DopiszKase({.symbol = "KP", .numer = 1, .data = Data::zDnia(2026, 6, 1), .kwota = 1});
    odpowiedz('T');
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    t.zatwierdz();
    czekaj();
}

}   // namespace
