// The table layer on all three storages: writing, orders, seeks, filters, queries, years,
// locks and transactions.

#include "host/tables/obszar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "host/tables/enumerator_rekordow.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "support/magazyny.h"
#include "support/pomocnik.h"

namespace {

class Tabele : public NaMagazynach {
protected:
    static void dopiszZaplate(ObszarRoboczy& z, const std::string& kto, const std::string& numer, Liczba kwota,
                              Data data = Data::zDnia(2026, 3, 1))
    {
        z.RecAppend();
        z.ustaw(NAZWA_SKR, kto);
        z.ustaw(NUMER_DOK, numer);
        z.ustaw(DATA_DOK, data);
        z.ustaw(DATA, data);
        z.ustaw(KWOTA, kwota);
        z.RecUnlock();
    }
    static std::vector<std::string> nazwy(ObszarRoboczy& z)
    {
        std::vector<std::string> w;
        for (bool jest = z.idzNaPoczatek(); jest; jest = z.pomin())
            w.push_back(z[NAZWA_SKR]);
        return w;
    }
};

TEST_P(Tabele, RekordJestZapisanyDopieroPrzyOdblokowaniu)
{
    auto z = OtworzZbior("ZAPLATK");
    z.RecAppend();
    z.ustaw(NAZWA_SKR, "ALFA");
    {
        auto inny = OtworzZbior("ZAPLATK");
        EXPECT_FALSE(inny) << "a half-filled record must not be visible";
    }
    z.ustaw(KWOTA, Liczba::zTekstu("12,34"));
    z.RecUnlock();
    auto inny = OtworzZbior("ZAPLATK");
    ASSERT_TRUE(inny);
    EXPECT_EQ(inny[NAZWA_SKR], "ALFA");
    EXPECT_EQ(inny[KWOTA], Liczba::zTekstu("12.34"));
    EXPECT_EQ(inny.rokRekordu(), Rok(2026));
    EXPECT_TRUE(inny[DATA_DOK].pusta());
}

TEST_P(Tabele, BladWTrakcieWypelnianiaNieZostawiaPolowyRekordu)
{
    try {
        auto z = OtworzZbior("ZAPLATK");
        z.RecAppend();
        z.ustaw(NAZWA_SKR, "POŁOWA");
        throw std::runtime_error("przerwane");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(OtworzZbior("ZAPLATK")) << "a half-filled record must not be stored";
}

TEST_P(Tabele, TekstJestPrzycinanyALiczbaZaSzerokaToBlad)
{
    auto z = OtworzZbior("ZAPLATK");
    z.RecAppend();
    const int szerokosc = XDLLENGTH("ZAPLATK", "NAZWA_SKR");
    std::string pelna;
    for (int i = 0; i < szerokosc; ++i)
        pelna += "Ż";
    z.ustaw(NAZWA_SKR, pelna + "OGON  ");
    z.ustaw(UWAGI, "uwaga   ");
    EXPECT_THROW(z.ustaw(KWOTA, Liczba::zTekstu("1" + std::string(20, '0'))), BladMagazynu);
    z.RecUnlock();
    z.ZamknijZbior();
    otworzPonownie();
    auto w = OtworzZbior("ZAPLATK");
    EXPECT_EQ(w[NAZWA_SKR], pelna);
    EXPECT_EQ(w[UWAGI], "uwaga");
}

TEST_P(Tabele, KolejnyDopisanyRekordZaczynaPustyAKazdyTekstJestDopasowany)
{
    const std::string dlugi(250, 'x');   // longer than TYTUL's 200 characters
    const std::string_view opis = "opis pierwszego   ";
    {
        auto b = OtworzZbior("BANK");
        b.RecAppend();
        b.ustaw(KONTO, std::string("12 3456"));
        b.ustaw(OPIS, opis);
        b.ustaw(TYTUL, dlugi);
        b.ustaw(NAZWA_SKR, "KOWALSKI");
        b.ustaw(BANK_UWAGI, dlugi + "  ");
        b.ustaw(DATA, "2026-03-04");   // a text for a date is read as a date
        b.ustaw(KWOTA, Liczba::zTekstu("12.345"));
        b.RecUnlock();
        // The next record keeps none of the values before it.
        b.RecAppend();
        b.ustaw(KONTO, "12 3456");
        b.RecUnlock();
    }
    otworzPonownie();
    auto b = OtworzZbior("BANK");
    b.ustawPorzadek(0);
    ASSERT_TRUE(b.idzNaPoczatek());
    EXPECT_EQ(b[OPIS], "opis pierwszego");
    EXPECT_EQ(b[TYTUL], std::string(200, 'x'));
    EXPECT_EQ(b[NAZWA_SKR], "KOWALSKI");
    EXPECT_EQ(b[BANK_UWAGI], dlugi);
    EXPECT_EQ(b[DATA], Data::zDnia(2026, 3, 4));
    EXPECT_EQ(b[KWOTA], Liczba::zTekstu("12.35"));
    ASSERT_TRUE(b.pomin());
    EXPECT_EQ(b[KONTO], "12 3456");
    EXPECT_EQ(b[TYTUL], "");
    EXPECT_EQ(b[OPIS], "");
    EXPECT_EQ(b[NAZWA_SKR], "");
    EXPECT_EQ(b[BANK_UWAGI], "");
    EXPECT_EQ(b[DATA], Data());
    EXPECT_EQ(b[KWOTA], Liczba(0));
    EXPECT_FALSE(b.pomin());
}

TEST_P(Tabele, PorzadekPolskiRemisyWedlugNumeruRekorduIStronicowanie)
{
    auto z = OtworzZbior("ZAPLATK");
    for (const char* n : {"Żaba", "Łoś", "Lis", "Ćma", "Cyna", "Źrebię", "Zebra", "Ala", "Ąkla"})
        dopiszZaplate(z, n, "1", 1);
    z.ustawPorzadek(3);
    EXPECT_EQ(nazwy(z),
              (std::vector<std::string>{"Ala", "Ąkla", "Cyna", "Ćma", "Lis", "Łoś", "Zebra", "Źrebię", "Żaba"}));
    // 600 rows with one key: they come by record number, forwards and backwards, across pages.
    for (int i = 0; i < 600; ++i)
        dopiszZaplate(z, "MNOGI", "1", i);
    z.ustawPorzadek(3);
    ASSERT_TRUE(z.szukaj({Wartosc("MNOGI")}));
    for (int i = 0; i < 600; ++i, z.pomin())
        ASSERT_EQ(z[KWOTA], Liczba(i)) << i;
    ASSERT_TRUE(z.szukaj({Wartosc("MNOGI")}));
    ASSERT_TRUE(z.pomin(599));
    EXPECT_EQ(z[KWOTA], Liczba(599));
    for (int i = 598; i >= 0; --i)
        ASSERT_TRUE(z.pomin(-1) && z[KWOTA] == Liczba(i)) << i;
    EXPECT_EQ(z[NAZWA_SKR], "MNOGI");
    z.pomin(-1);
    EXPECT_EQ(z[NAZWA_SKR], "Łoś");
    EXPECT_TRUE(z.idzNaKoniec());
    EXPECT_EQ(z[NAZWA_SKR], "Żaba");
    EXPECT_FALSE(z.pomin(1));
    EXPECT_TRUE(z.eof());
    EXPECT_EQ(z.rekord(), 0);
    EXPECT_TRUE(z.pomin(-1));
    EXPECT_EQ(z[NAZWA_SKR], "Żaba");
    z.idzNaPoczatek();
    z.pomin(-1);
    EXPECT_TRUE(z.bof());
    EXPECT_EQ(z[NAZWA_SKR], "Ala");
}

// A long query read by a few of its fields, in record order, with a condition that an index of
// another order answers: across many pages the walk gives every matching row once, in order,
// with the fields it reads, forwards and back.
TEST_P(Tabele, DlugieZapytanieOKilkuPolachPrzechodziWszystkieStrony)
{
    constexpr int Wierszy = 12000;
    {
        Transakcja t;
        auto z = OtworzZbior("ZAPLATK");
        for (int i = 0; i < Wierszy; ++i)
            dopiszZaplate(z, i % 3 == 0 ? "RZADKI" : "CZĘSTY", std::to_string(i), i,
                          Data::zDnia(2026, 1, 1) + (i * 7919) % 300);
        t.zatwierdz();
    }
    const Data od = Data::zDnia(2026, 1, 1) + 20;
    const Data doDnia = Data::zDnia(2026, 1, 1) + 280;
    std::vector<long long> oczekiwane;
    for (int i = 0; i < Wierszy; ++i) {
        const Data d = Data::zDnia(2026, 1, 1) + (i * 7919) % 300;
        if (i % 3 != 0 && d >= od && d <= doDnia)
            oczekiwane.push_back(i);
    }
    auto q = XQL("FROM ZAPLATK WHERE NAZWA_SKR={1} AND DATA>={2} AND DATA<={3}", {"CZĘSTY", od, doDnia});
    q.czytajTylkoPola(KWOTA, NUMER_DOK);
    std::vector<long long> naprzod;
    std::int64_t poprzedni = 0;
    for (bool jest = q.idzNaPoczatek(); jest; jest = q.pomin()) {
        ASSERT_GT(q.rekord(), poprzedni);
        poprzedni = q.rekord();
        ASSERT_EQ(q[NUMER_DOK], q[KWOTA].polski(0, false));
        naprzod.push_back(q[KWOTA].calkowita());
    }
    EXPECT_EQ(naprzod, oczekiwane);
    std::vector<long long> wstecz;
    for (bool jest = q.idzNaKoniec(); jest && !q.bof(); jest = q.pomin(-1))
        wstecz.push_back(q[KWOTA].calkowita());
    std::reverse(wstecz.begin(), wstecz.end());
    EXPECT_EQ(wstecz, oczekiwane);
}

// A walk that deletes as it goes, across pages and with ties in its order, neither skips nor
// repeats a row, forwards or backwards, filtered or not; what it left is what a new walk sees.
TEST_P(Tabele, UsuwanieWTrakciePrzejsciaNiczegoNiePomijaAniNiePowtarza)
{
    auto z = OtworzZbior("ZAPLATK");
    for (int i = 0; i < 700; ++i)
        dopiszZaplate(z, i % 3 == 0 ? "TRZY" : "INNY", "1", i);
    const auto kwota = [&z] { return static_cast<int>(z[KWOTA].calkowita()); };
    z.ustawPorzadek(3);
    // Forwards: every even amount goes.
    std::set<int> usuniete;
    std::size_t krokow = 0;
    for (bool jest = z.idzNaPoczatek(); jest; jest = z.pomin(), ++krokow)
        if (kwota() % 2 == 0) {
            usuniete.insert(kwota());
            z.UsunRekord();
        }
    EXPECT_EQ(krokow, 700U);
    EXPECT_EQ(usuniete.size(), 350U);
    // Backwards, filtered: of what is left of "TRZY", every other row seen goes.
    z.ustawFiltr("AllTrim(FIELD->NAZWA_SKR)==\"TRZY\"");
    std::vector<int> wstecz;
    std::vector<int> oczekiwane;
    for (int i = 699; i >= 0; --i)
        if (i % 3 == 0 && i % 2 == 1)
            oczekiwane.push_back(i);
    for (bool jest = z.idzNaKoniec(); jest && !z.bof(); jest = z.pomin(-1)) {
        wstecz.push_back(kwota());
        if (wstecz.size() % 2 == 1) {
            usuniete.insert(kwota());
            z.UsunRekord();
        }
    }
    EXPECT_EQ(wstecz, oczekiwane);
    z.ustawFiltr("");
    std::vector<int> zostalo;
    for (bool jest = z.idzNaPoczatek(); jest; jest = z.pomin())
        zostalo.push_back(kwota());
    std::sort(zostalo.begin(), zostalo.end());
    std::vector<int> oczekiwaneZostalo;
    for (int i = 0; i < 700; ++i)
        if (!usuniete.contains(i))
            oczekiwaneZostalo.push_back(i);
    EXPECT_EQ(zostalo, oczekiwaneZostalo);
}

TEST_P(Tabele, SzukanieDokladneIMiekkiePomijaFiltr)
{
    auto z = OtworzZbior("ZAPLATK");
    for (const char* n : {"BETA", "ALFA", "DELTA"})
        dopiszZaplate(z, n, "7", 1);
    z.ustawPorzadek(3);
    z.ustawFiltr("NAZWA_SKR <> \"BETA\"");
    EXPECT_TRUE(z.szukaj({Wartosc("BETA"), Wartosc("7")}));
    EXPECT_EQ(z[NAZWA_SKR], "BETA");
    EXPECT_FALSE(z.szukaj({Wartosc("GAMMA")}));
    EXPECT_TRUE(z.eof());
    EXPECT_FALSE(z.szukaj({Wartosc("CEZAR")}, true));
    EXPECT_EQ(z[NAZWA_SKR], "DELTA");
    EXPECT_TRUE(z.szukaj({Wartosc("DEL")}));
    EXPECT_EQ(nazwy(z), (std::vector<std::string>{"ALFA", "DELTA"}));
}

// A filter never leaves the area on a row it hides: the current row stays when it passes, else
// the area stands on none. A re-read after another area changed the row so that the filter
// hides it, or deleted it, does the same; the list over the area then picks a row it shows.
TEST_P(Tabele, FiltrIOdswiezenieNieZostawiajaObszaruNaUkrytymWierszu)
{
    auto z = OtworzZbior("ZAPLATK");
    for (const char* n : {"ALFA", "BETA", "GAMMA", "DELTA"})
        dopiszZaplate(z, n, "1", 1);
    z.ustawPorzadek(3);
    struct Przypadek {
        const char* stoiNa;
        const char* filtr;
        bool zostaje;
    };
    const Przypadek przypadki[] = {
        {"BETA", "NAZWA_SKR <> \"ALFA\"", true},
        {"BETA", "NAZWA_SKR <> \"BETA\"", false},
        {"GAMMA", "NAZWA_SKR = \"ALFA\" .OR. NAZWA_SKR = \"BETA\"", false},
        {"BETA", "NAZWA_SKR = \"NIKT\"", false},
        {"ALFA", "", true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.stoiNa) + " / " + p.filtr);
        z.ustawFiltr("");
        ASSERT_TRUE(z.szukaj({Wartosc(p.stoiNa)}));
        z.ustawFiltr(p.filtr);
        if (p.zostaje) {
            ASSERT_FALSE(z.eof());
            EXPECT_EQ(z[NAZWA_SKR], p.stoiNa);
        } else {
            EXPECT_TRUE(z.eof());
            EXPECT_EQ(z.rekord(), 0);
            EXPECT_FALSE(z);
        }
    }

    // Another area changes the current row so that the filter hides it; then deletes another.
    z.ustawFiltr("KWOTA > 0");
    auto inny = OtworzZbior("ZAPLATK");
    inny.ustawPorzadek(3);
    for (const bool odswiez : {true, false}) {
        SCOPED_TRACE(odswiez ? "odswiez" : "pomin(0)");
        ASSERT_TRUE(z.szukaj({Wartosc("DELTA")}));
        ASSERT_TRUE(z.pomin(0));
        ASSERT_TRUE(inny.szukaj({Wartosc("DELTA")}));
        ASSERT_TRUE(inny.RecLock());
        inny.ustaw(KWOTA, Liczba(0));
        inny.RecUnlock();
        if (odswiez)
            z.odswiez();
        else
            EXPECT_FALSE(z.pomin(0));
        EXPECT_TRUE(z.eof());
        ASSERT_TRUE(inny.szukaj({Wartosc("DELTA")}));
        ASSERT_TRUE(inny.RecLock());
        inny.ustaw(KWOTA, Liczba(1));
        inny.RecUnlock();
    }
    ASSERT_TRUE(z.szukaj({Wartosc("GAMMA")}));
    ASSERT_TRUE(inny.szukaj({Wartosc("GAMMA")}));
    inny.UsunRekord();
    EXPECT_FALSE(z.pomin(0));
    EXPECT_TRUE(z.eof());
    EXPECT_EQ(nazwy(z), (std::vector<std::string>{"ALFA", "BETA", "DELTA"}));
}

TEST_P(Tabele, ZakresKluczaWidziTylkoWierszeTegoKlucza)
{
    auto z = OtworzZbior("ZAPLATK");
    const Data marzec = Data::zDnia(2026, 3, 1);
    const Data kwiecien = Data::zDnia(2026, 4, 1);
    // Ten rows of ALFA/7 of March among keys that begin alike or differ in one field.
    for (int i = 0; i < 10; ++i) {
        dopiszZaplate(z, "ALFA", "7", i, marzec);
        if (i == 4) {
            dopiszZaplate(z, "ALFAB", "7", 100, marzec);
            dopiszZaplate(z, "ALFA", "77", 101, marzec);
            dopiszZaplate(z, "ALFA", "7", 102, kwiecien);
        }
    }
    dopiszZaplate(z, "BETA", "7", 103, marzec);
    z.ustawPorzadek(3);
    auto kwoty = [&z](const std::vector<Wartosc>& klucz) {
        std::vector<int> w;
        for (bool jest = z.ustawZakres(klucz); jest; jest = z.pomin())
            w.push_back(static_cast<int>(z[KWOTA].calkowita()));
        return w;
    };
    const std::vector<int> marcowe{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(kwoty({"ALFA", "7", marzec}), marcowe) << "in record order, across pages";
    EXPECT_EQ(kwoty({"ALFA", "7", Data::zDnia(2026, 3, 2)}), std::vector<int>{});
    EXPECT_EQ(kwoty({"ALFA", "7"}), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 102}));
    EXPECT_EQ(kwoty({"ALF"}), std::vector<int>{}) << "a text is a whole value, not a beginning";

    // Counts, seeks and steps back stay in the scope.
    ASSERT_TRUE(z.ustawZakres({"ALFA", "7", marzec}));
    EXPECT_EQ(z.policz(), 10);
    EXPECT_EQ(z.policz(4), 4) << "a count that stops early";
    EXPECT_EQ(z.policz(11), 10);
    EXPECT_FALSE(z.szukaj({"BETA"}));
    EXPECT_TRUE(z.idzNaKoniec());
    EXPECT_EQ(z[KWOTA], Liczba(9));
    z.idzNaPoczatek();
    z.pomin(-1);
    EXPECT_TRUE(z.bof());
    EXPECT_EQ(z[KWOTA], Liczba(0));

    // A seek after a walk that reached the scope's end reads on past its own page.
    for (int i = 0; i < 30; ++i)
        dopiszZaplate(z, "GAMMA", "1", 200 + i, marzec);
    z.ustawPorzadek(3);
    EXPECT_EQ(kwoty({"GAMMA"}).size(), 30U);
    ASSERT_TRUE(z.szukaj({"GAMMA", "1"}));
    int poSzukaniu = 1;
    while (z.pomin())
        ++poSzukaniu;
    EXPECT_EQ(poSzukaniu, 30);

    // A row added to the scope by another area is seen once the scope is set again.
    EXPECT_EQ(kwoty({"ALFA", "77", marzec}), std::vector<int>{101});
    {
        auto inny = OtworzZbior("ZAPLATK");
        dopiszZaplate(inny, "ALFA", "77", 104, marzec);
    }
    EXPECT_EQ(kwoty({"ALFA", "77", marzec}), (std::vector<int>{101, 104}));

    // An empty key lifts the scope, and so does a change of order.
    EXPECT_EQ(kwoty({}).size(), 45U);
    ASSERT_TRUE(z.ustawZakres({"BETA"}));
    z.ustawPorzadek(3);
    EXPECT_EQ(z.policz(), 45);
    EXPECT_EQ(z.policz(7), 7) << "the whole table, counted to a bound";
    EXPECT_THROW(z.ustawZakres({"ALFA", "7", marzec, marzec, 1}), BladMagazynu);
}

// The rows of many keys sought together are the rows that a scope of each key gives: batches
// of every padded length, keys with no rows, a key given twice, fewer fields than the order's.
TEST_P(Tabele, WierszeWieluKluczyJakZakresKazdego)
{
    const Data marzec = Data::zDnia(2026, 3, 1);
    {
        // Another year's row of the same key stays out of the year's table.
        auto inny = ObszarRoboczy::otworz("ZAPLATK", Rok(2025));
        dopiszZaplate(inny, "ALFA", "7", 9999, marzec);
    }
    auto z = ObszarRoboczy::otworz("ZAPLATK", Rok(2026));
    for (int i = 0; i < 300; ++i)
        for (int j = 0; j < i % 3; ++j)
            dopiszZaplate(z, i % 2 ? "ALFA" : "BETA", std::to_string(i), 10 * i + j, marzec);
    z.ustawPorzadek(3);
    const auto zakresami = [&z](const std::vector<std::vector<Wartosc>>& klucze) {
        std::multiset<std::int64_t> w;
        for (const auto& k : klucze)
            for (bool jest = z.ustawZakres(k); jest; jest = z.pomin())
                w.insert(z[KWOTA].calkowita());
        return w;
    };
    const auto razem = [&z](const std::vector<std::vector<Wartosc>>& klucze) {
        std::multiset<std::int64_t> w;
        z.wierszeKluczy(klucze, [&] { w.insert(z[KWOTA].calkowita()); });
        EXPECT_TRUE(z.eof());
        return w;
    };
    for (const int ile : {1, 4, 5, 17, 70, 300}) {
        SCOPED_TRACE(ile);
        std::vector<std::vector<Wartosc>> klucze;
        for (int i = 0; i < ile; ++i)
            klucze.push_back({i % 2 ? "ALFA" : "BETA", std::to_string(i), marzec});
        EXPECT_EQ(razem(klucze), zakresami(klucze));
    }
    const std::vector<std::vector<Wartosc>> inne = {
        {"ALFA", "7", marzec}, {"ALFA", "7", marzec}, {"ALFA", "7", Data::zDnia(2026, 3, 2)}, {"GAMMA", "1", marzec}};
    EXPECT_EQ(razem(inne), zakresami(inne));
    EXPECT_EQ(razem(inne).size(), 2U);
    EXPECT_EQ(razem({{"ALFA", "5"}, {"BETA", "8"}}), zakresami({{"ALFA", "5"}, {"BETA", "8"}}));
    EXPECT_THROW(z.wierszeKluczy({{"ALFA", "7", marzec, marzec, 1}}, [] {}), BladMagazynu);
}

TEST_P(Tabele, FiltrZTekstuTraktujeCudzyslowyIUkosnikiJakZnaki)
{
    auto z = OtworzZbior("ZAPLATK");
    const std::string zlosliwa = R"(A"B\C'); DROP TABLE X;--{1})";
    for (const std::string& n : {std::string("ZWYKŁY"), zlosliwa, std::string("A")})
        dopiszZaplate(z, n, "1", 5);
    z.ustawFiltr("(.T.).AND.(AllTrim(FIELD->NAZWA_SKR)==AllTrim(\"" + BezpiecznyString(zlosliwa) + "\"))");
    EXPECT_EQ(nazwy(z), std::vector<std::string>{zlosliwa});
    EXPECT_THROW(z.ustawFiltr("NAZWA_SKR == "), BladWyrazenia);
    EXPECT_THROW(z.ustawFiltr("NIEMA_POLA > 1"), BladWyrazenia);

    auto q = XQL("FROM ZAPLATK WHERE NAZWA_SKR={1}", {zlosliwa});
    ASSERT_TRUE(q);
    EXPECT_EQ(q[NAZWA_SKR], zlosliwa);
    q.ZamknijZbior();
    auto przez = ObszarRoboczy::zapytanie(XQLPARSE("FROM ZAPLATK WHERE NAZWA_SKR={1}", {zlosliwa}), {});
    ASSERT_TRUE(przez);
    EXPECT_EQ(przez[NAZWA_SKR], zlosliwa);
    EXPECT_THROW(XQL("FROM ZAPLATK WHERE NAZWA_SKR={1}; DELETE FROM ZAPLATK", {"x"}), BladMagazynu);
    EXPECT_THROW(XQL("FROM ZAPLATK WHERE NIEMA={1}", {"x"}), BladMagazynu);
    EXPECT_EQ(OtworzZbior("ZAPLATK").policz(), 3);
}

TEST_P(Tabele, ZapytanieIRokDokumentu)
{
    const std::string korzen = KatalogKorzenia();
    auto stary = OtworzZbior(korzen + "\\2019\\ZAPLATK");
    dopiszZaplate(stary, "ALFA", "F/1", 100, Data::zDnia(2019, 5, 5));
    stary.ZamknijZbior();
    auto biezacy = OtworzZbior("ZaplatK");
    dopiszZaplate(biezacy, "ALFA", "F/1", 7, Data::zDnia(2019, 5, 5));
    biezacy.ZamknijZbior();

    // The same year, whatever the separators.
    auto drugi = OtworzZbior(korzen + "//2019//ZAPLATK");
    ASSERT_TRUE(drugi);
    EXPECT_EQ(drugi[KWOTA], Liczba(100));
    EXPECT_EQ(drugi.rokRekordu(), Rok(2019));
    drugi.ZamknijZbior();
    EXPECT_THROW(OtworzZbior(korzen + "/../2019/ZAPLATK"), BladMagazynu);
    EXPECT_THROW(OtworzZbior("/etc/2019/ZAPLATK"), BladMagazynu);
    EXPECT_THROW(OtworzZbior("NIEISTNIEJE"), BladMagazynu);

    const char* zapytanie = "FROM ZAPLATK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}";
    auto q = XQL(zapytanie, {2019, "ALFA", "F/1", Data::zDnia(2019, 5, 5)});
    ASSERT_TRUE(q);
    int ile = 0;
    while (q.XqlNext()) {
        ++ile;
        EXPECT_EQ(q[KWOTA], Liczba(100));
    }
    EXPECT_EQ(ile, 1);
    EXPECT_FALSE(XQL(zapytanie, {2018, "ALFA", "F/1", Data::zDnia(2019, 5, 5)}));

    // A bare ZAPLATK spans the years in SQL storage only.
    EXPECT_EQ(OtworzZbior("ZAPLATK").policz(), GetParam() == RodzajTestu::Pliki ? 1 : 2);
    EXPECT_EQ(Magazyn::biezacy().lata(), (std::vector<int>{2019, 2026}));

    // The enumerator walks the years oldest first; an empty seek key yields nothing.
    EnumeratorRekordow e("ZAPLATK", 3);
    e.Seek = std::vector<Wartosc>{Wartosc("ALFA")};
    e.Otworz();
    std::vector<int> lata;
    while (e.Nastepny())
        lata.push_back(e.Rok().numer());
    EXPECT_EQ(lata, (std::vector<int>{2019, 2026}));
    e.Seek = std::vector<Wartosc>{Wartosc("")};
    e.Otworz();
    EXPECT_FALSE(e.Nastepny());
    EnumeratorRekordow s("ZAPLATK", 3);
    s.SQL = XQLPARSE("SELECT * FROM ZAPLATK WHERE NAZWA_SKR={1}", {"ALFA"});
    s.Seek = std::vector<Wartosc>{Wartosc("ALFA")};
    s.DoRoku = Rok(2020);
    s.Otworz();
    ASSERT_TRUE(s.Nastepny());
    EXPECT_EQ(s.obszar()[KWOTA], Liczba(100));
    EXPECT_FALSE(s.Nastepny());
}

// Where a record's year comes from: a yearly table's own year, a row's stored ROK, and in a
// temporary copy a ROK of 0, which names the accounting year in use; a table without years has
// none, so no year is made up for it.
TEST_P(Tabele, RokRekorduZTabeliZWierszaIZZeraKopii)
{
    auto stary = ObszarRoboczy::otworz("ZAPLATK", Rok(2019));
    dopiszZaplate(stary, "ALFA", "F/1", 100, Data::zDnia(2019, 5, 5));
    EXPECT_EQ(stary.rok(), Rok(2019));
    EXPECT_EQ(stary.rokRekordu(), Rok(2019));

    auto kopia = ObszarRoboczy::tymczasowa("ZZAPLAT");
    EXPECT_FALSE(kopia.rok());
    for (const auto& [rok, oczekiwany] : {std::pair{0, 2026}, std::pair{2019, 2019}}) {
        kopia.RecAppend();
        kopia.ustaw(ROK, Liczba(rok));
        kopia.ustaw(NUMER_DOK, "F/1");
        kopia.RecUnlock();
        EXPECT_EQ(kopia.rokRekordu(), Rok(oczekiwany)) << rok;
    }

    auto bezLat = ObszarRoboczy::otworz("WALUTY");
    bezLat.RecAppend();
    bezLat.ustaw(WALUTA, "EUR");
    bezLat.RecUnlock();
    EXPECT_FALSE(bezLat.rok());
    EXPECT_FALSE(bezLat.rokRekordu());
}

// A scope of the enumerator yields the rows of exactly that key, oldest year first and within a
// year in the order, as ustawZakres of each year's table would; on a server the years are read
// together, and a row written or deleted during the walk is still seen as it is then.
TEST_P(Tabele, ZakresEnumeratoraDajeWierszeKluczaRokPoRoku)
{
    struct Wiersz {
        int rok;
        const char* kto;
        const char* numer;
        int kwota;
    };
    // Appended out of the order, so that neither record numbers nor years give it.
    const Wiersz wiersze[] = {{2026, "ALFA", "F/2", 1}, {2024, "ALFABET", "F/1", 2}, {2026, "ALFA", "F/1", 3},
                              {2024, "ALFA", "F/9", 4}, {2025, "BETA", "F/1", 5},    {2024, "ALFA", "F/3", 6},
                              {2025, "ALF", "F/1", 7},  {2026, "ALFA", "F/1", 8}};
    for (const auto& w : wiersze) {
        auto z = ObszarRoboczy::otworz("ZAPLATK", Rok(w.rok));
        dopiszZaplate(z, w.kto, w.numer, Liczba(w.kwota), Data::zDnia(w.rok, 3, 1));
    }
    const auto przejdz = [](std::optional<int> od, std::optional<int> do_, const std::string& kto,
                            const std::function<void(EnumeratorRekordow&)>& poPierwszym = {}) {
        EnumeratorRekordow e("ZAPLATK", 3);
        e.Zakres = std::vector<Wartosc>{Wartosc(kto)};
        e.OdRoku = od ? std::optional(Rok(*od)) : std::nullopt;
        e.DoRoku = do_ ? std::optional(Rok(*do_)) : std::nullopt;
        e.Otworz();
        std::vector<std::pair<int, int>> w;
        while (e.Nastepny()) {
            w.emplace_back(e.Rok().numer(), static_cast<int>(e.obszar()[KWOTA].calkowita()));
            if (w.size() == 1 && poPierwszym)
                poPierwszym(e);
        }
        e.Zamknij();
        return w;
    };
    using W = std::vector<std::pair<int, int>>;
    EXPECT_EQ(przejdz({}, {}, "ALFA"), (W{{2024, 6}, {2024, 4}, {2026, 3}, {2026, 8}, {2026, 1}}));
    EXPECT_EQ(przejdz(2025, {}, "ALFA"), (W{{2026, 3}, {2026, 8}, {2026, 1}}));
    EXPECT_EQ(przejdz({}, 2025, "ALF"), (W{{2025, 7}}));
    EXPECT_EQ(przejdz({}, {}, ""), W{});
    EXPECT_EQ(przejdz({}, {}, "GAMMA"), W{});

    // During the walk another area rewrites a later row and deletes another.
    const auto zmien = [](EnumeratorRekordow&) {
        auto z = ObszarRoboczy::otworz("ZAPLATK", Rok(2026));
        z.ustawPorzadek(3);
        for (bool jest = z.idzNaPoczatek(); jest; jest = z.pomin()) {
            if (z[NAZWA_SKR] != "ALFA")
                continue;
            z.ForceRecLock();
            if (z[KWOTA] == Liczba(8)) {
                z.UsunRekord();
                continue;
            }
            z.ustaw(KWOTA, z[KWOTA] * Liczba(10));
            z.RecUnlock();
        }
    };
    EXPECT_EQ(przejdz({}, {}, "ALFA", zmien), (W{{2024, 6}, {2024, 4}, {2026, 30}, {2026, 10}}));
}

TEST_P(Tabele, BlokadaWykluczaInnyObszarIProcesIZnikaZProcesem)
{
    auto z = OtworzZbior("ZAPLATK");
    dopiszZaplate(z, "ALFA", "1", 1);
    auto a = OtworzZbior("ZAPLATK");
    auto b = OtworzZbior("ZAPLATK");
    ASSERT_TRUE(a.RecLock());
    EXPECT_FALSE(b.RecLock());
    EXPECT_FALSE(b.zablokujTabele());
    EXPECT_THROW(b.ForceRecLock(std::chrono::milliseconds(200)), BladMagazynu);
    EXPECT_THROW(b.ustaw(KWOTA, Liczba(5)), BladMagazynu) << "writing needs the lock";
    a.ustaw(KWOTA, Liczba(9));
    a.RecUnlock();
    ASSERT_TRUE(b.RecLock());
    EXPECT_EQ(b[KWOTA], Liczba(9)) << "a lock re-reads its record";
    b.RecUnlock();
    a.ZamknijZbior();
    b.ZamknijZbior();

    // Another process holds the lock until it dies.
    auto pomocnik = UruchomPomocnika("blokada", miejsce());
    ASSERT_EQ(pomocnik.odpowiedz, 'T');
    auto d = OtworzZbior("ZAPLATK");
    EXPECT_FALSE(d.RecLock());
    pomocnik.zabij();
    d.ForceRecLock(std::chrono::seconds(5));
    EXPECT_TRUE(d.zablokowany());
}

TEST_P(Tabele, TransakcjaWszystkoAlboNicTakzeMiedzyLatami)
{
    const std::string korzen = KatalogKorzenia();
    {
        Transakcja t;
        auto stary = OtworzZbior(korzen + "/2024/ZAPLATK");
        dopiszZaplate(stary, "ALFA", "1", 1);
        auto nowy = OtworzZbior("ZAPLATK");
        dopiszZaplate(nowy, "ALFA", "2", 2);
        // Not committed: both rows go.
    }
    EXPECT_FALSE(OtworzZbior(korzen + "/2024/ZAPLATK"));
    EXPECT_FALSE(OtworzZbior("ZAPLATK"));
    {
        Transakcja zewnetrzna;
        auto z = OtworzZbior("ZAPLATK");
        dopiszZaplate(z, "ALFA", "1", 1);
        {
            Transakcja wewnetrzna;
            dopiszZaplate(z, "BETA", "2", 2);
        }
        {
            Transakcja wewnetrzna;
            auto stary = OtworzZbior(korzen + "/2024/ZAPLATK");
            dopiszZaplate(stary, "GAMMA", "3", 3);
            wewnetrzna.zatwierdz();
        }
        zewnetrzna.zatwierdz();
    }
    otworzPonownie();
    auto z = ObszarRoboczy::otworz("ZAPLATK", Rok(2026));
    EXPECT_EQ(nazwy(z), std::vector<std::string>{"ALFA"});
    auto stary = OtworzZbior(korzen + "/2024/ZAPLATK");
    EXPECT_EQ(nazwy(stary), std::vector<std::string>{"GAMMA"});
}

// Inside a transaction a server gets the writes in batches, gathered by kind; whatever comes
// after a write sees it, a write of a row after another of the same row wins, and a rolled-back
// inner transaction takes its writes with it, those not sent yet included.
TEST_P(Tabele, ZapisyTransakcjiWKolejnosciWidoczneIWycofywaneJakPoJednym)
{
    using W = std::vector<std::pair<std::string, Liczba>>;
    const auto kwoty = [] {
        W w;
        for (auto q = XQL("FROM ZAPLATK WHERE KWOTA>={1}", {Liczba()}); q.XqlNext();)
            w.emplace_back(q[NAZWA_SKR], q[KWOTA]);
        return w;
    };
    {
        Transakcja t;
        auto z = OtworzZbior("ZAPLATK");
        dopiszZaplate(z, "ALFA", "1", 1);
        const auto alfa = z.rekord();
        dopiszZaplate(z, "BETA", "2", 2);
        const auto beta = z.rekord();
        EXPECT_LT(alfa, beta) << "record numbers follow the appends";
        // A row appended in this batch, locked (and so read again), changed whole.
        ASSERT_TRUE(z.idzDo(alfa));
        ASSERT_TRUE(z.RecLock());
        EXPECT_EQ(z[KWOTA], Liczba(1));
        z.ustaw(KWOTA, Liczba(10));
        z.RecUnlock();
        z.ZamknijZbior();
        // Under the table's lock, with nothing read in between: one field of a row twice, a row
        // appended and its field written, another appended and deleted.
        auto pole = OtworzZbior("ZAPLATK");
        pole.ForceFileLock();
        pole.zapiszPole(beta, KWOTA, Liczba(20));
        pole.zapiszPole(beta, KWOTA, Liczba(21));
        dopiszZaplate(pole, "GAMMA", "3", 3);
        pole.zapiszPole(pole.rekord(), KWOTA, Liczba(30));
        dopiszZaplate(pole, "OMEGA", "9", 9);
        pole.UsunRekord();
        pole.odblokujTabele();
        EXPECT_EQ(kwoty(), (W{{"ALFA", Liczba(10)}, {"BETA", Liczba(21)}, {"GAMMA", Liczba(30)}}));
        // The whole row, then the field again; a row deleted.
        z = OtworzZbior("ZAPLATK");
        ASSERT_TRUE(z.idzDo(beta));
        z.ForceRecLock();
        z.ustaw(UWAGI, std::string("cała"));
        z.RecUnlock();
        z.ZamknijZbior();
        pole.ForceFileLock();
        pole.zapiszPole(beta, KWOTA, Liczba(22));
        pole.odblokujTabele();
        z = OtworzZbior("ZAPLATK");
        ASSERT_TRUE(z.idzDo(alfa));
        z.UsunRekord();
        EXPECT_EQ(kwoty(), (W{{"BETA", Liczba(22)}, {"GAMMA", Liczba(30)}}));
        {
            Transakcja wewnetrzna;
            dopiszZaplate(z, "DELTA", "4", 4);
            pole.ForceFileLock();
            pole.zapiszPole(beta, KWOTA, Liczba(99));
            pole.odblokujTabele();
            EXPECT_EQ(kwoty(), (W{{"BETA", Liczba(99)}, {"GAMMA", Liczba(30)}, {"DELTA", Liczba(4)}}));
            dopiszZaplate(z, "EPSILON", "5", 5);
        }
        EXPECT_EQ(kwoty(), (W{{"BETA", Liczba(22)}, {"GAMMA", Liczba(30)}}));
        // One inner transaction committed and the next of the same depth rolled back, with nothing
        // read in between: the first one's row stays.
        {
            Transakcja wewnetrzna;
            dopiszZaplate(z, "ZETA", "6", 6);
            wewnetrzna.zatwierdz();
        }
        {
            Transakcja wewnetrzna;
            dopiszZaplate(z, "ETA", "7", 7);
        }
        t.zatwierdz();
    }
    otworzPonownie();
    EXPECT_EQ(kwoty(), (W{{"BETA", Liczba(22)}, {"GAMMA", Liczba(30)}, {"ZETA", Liczba(6)}}));
    auto q = XQL("FROM ZAPLATK WHERE NAZWA_SKR={1}", {"BETA"});
    ASSERT_TRUE(q);
    EXPECT_EQ(q[UWAGI], "cała");
}

TEST_P(Tabele, TabeleTymczasoweSaOsobneIPrzyjmujaWierszeInnychTabel)
{
    auto z = OtworzZbior("ZAPLATK");
    dopiszZaplate(z, "BETA", "1", 1);
    dopiszZaplate(z, "ALFA", "2", 2);
    OpisTabeli opis{
        .nazwa = "LISTA",
        .pola = {{"NAZWA_SKR", Typ::Tekst, 20, 0}, {"KWOTA", Typ::Liczba, 15, 2}, {"DATA", Typ::Data, 8, 0}},
        .porzadki = {{{"NAZWA_SKR"}}}};
    auto t1 = ObszarRoboczy::tymczasowa(opis);
    auto t2 = ObszarRoboczy::tymczasowa(opis);
    t1.dopiszZ(z);
    EXPECT_EQ(t1.policz(), 2);
    EXPECT_EQ(t2.policz(), 0);
    t1.ustawPorzadek(1);
    EXPECT_EQ(nazwy(t1), (std::vector<std::string>{"ALFA", "BETA"}));
    auto drugi = t1.drugi();
    EXPECT_EQ(drugi.policz(), 2);
    t1.idzNaPoczatek();
    t1.UsunRekord();
    t1.pomin();
    EXPECT_EQ(t1[NAZWA_SKR], "BETA");
    EXPECT_EQ(drugi.policz(), 1);
    drugi.wyczysc();
    EXPECT_EQ(t1.policz(), 0);
}

TEST_P(Tabele, ZapytanieUsuwaSwojWierszIMagazynMowiCzyJestSQL)
{
    auto z = OtworzZbior("ZAPLATK");
    dopiszZaplate(z, "ALFA", "1", 1);
    dopiszZaplate(z, "BETA", "2", 2);
    z.ZamknijZbior();
    auto q = XQL("FROM ZAPLATK WHERE NAZWA_SKR={1}", {"ALFA"});
    ASSERT_TRUE(q);
    q.XqlDeleteRecord();
    q.XqlClose();
    auto reszta = OtworzZbior("ZAPLATK");
    EXPECT_EQ(nazwy(reszta), std::vector<std::string>{"BETA"});
    EXPECT_EQ(IsSql("ZAPLATK"), GetParam() != RodzajTestu::Pliki);
    EXPECT_EQ(IsSql("KLIENT"), XDLISSQLTABLE("KLIENT"));
}

// A working copy filled in one go (the engine's copy where the storage allows it, outside a
// transaction) holds the same rows as one filled row by row (inside one); its orders, whose
// indexes are built when first used, and the list's record numbers, filtered or not, agree with
// a walk.
TEST_P(Tabele, KopiaWierszyWJednymRuchuJakWierszPoWierszuIPorzadkiZgodne)
{
    {
        auto z = OtworzZbior("ZAPLATK");
        dopiszZaplate(z, "ŻABA", "3", Liczba::zMantysy(125, 2), Data::zDnia(2026, 2, 1));
        dopiszZaplate(z, "Ala", "1", 7, Data::zDnia(2026, 1, 5));
        dopiszZaplate(z, "ala", "2", -3);
        dopiszZaplate(z, "Łukasz", "10", 4, Data());
    }
    const auto wiersze = [](ObszarRoboczy& t) {
        std::vector<std::string> w;
        for (bool jest = t.idzNaPoczatek(); jest; jest = t.pomin()) {
            std::string r = std::to_string(t.rekord());
            for (const auto& v : t.wiersz())
                r += "|" + v.pokaz();
            w.push_back(r);
        }
        return w;
    };
    const auto wypelnij = [](ObszarRoboczy& t) {
        t.wyczysc();
        t.dopiszWsadowo([&] {
            auto q = ObszarRoboczy::zapytanie("FROM ZAPLATK", {});
            t.dopiszWiersze(q, 2026);
        });
    };
    auto wJednymRuchu = ObszarRoboczy::tymczasowa("ZAPLATZ");
    auto poWierszu = ObszarRoboczy::tymczasowa("ZAPLATZ");
    wypelnij(wJednymRuchu);
    {
        Transakcja t;
        wypelnij(poWierszu);
        t.zatwierdz();
    }
    for (int porzadek : {0, 1, 3, 4}) {
        wJednymRuchu.ustawPorzadek(porzadek);
        poWierszu.ustawPorzadek(porzadek);
        ASSERT_EQ(wiersze(wJednymRuchu), wiersze(poWierszu)) << "porządek " << porzadek;
        std::vector<std::int64_t> krokami;
        for (bool jest = wJednymRuchu.idzNaPoczatek(); jest; jest = wJednymRuchu.pomin())
            krokami.push_back(wJednymRuchu.rekord());
        EXPECT_EQ(wJednymRuchu.rekordyWPorzadku(), krokami) << "porządek " << porzadek;
    }
    wJednymRuchu.ustawPorzadek(3);
    EXPECT_EQ(nazwy(wJednymRuchu), (std::vector<std::string>{"ala", "Ala", "Łukasz", "ŻABA"}));
    // Filled again, the order's index is built anew over the new rows.
    wypelnij(wJednymRuchu);
    EXPECT_EQ(nazwy(wJednymRuchu), (std::vector<std::string>{"ala", "Ala", "Łukasz", "ŻABA"}));
    wJednymRuchu.ustawFiltr("FIELD->KWOTA > 0");
    std::vector<std::int64_t> krokami;
    for (bool jest = wJednymRuchu.idzNaPoczatek(); jest; jest = wJednymRuchu.pomin())
        krokami.push_back(wJednymRuchu.rekord());
    EXPECT_EQ(krokami.size(), 3U);
    EXPECT_EQ(wJednymRuchu.rekordyWPorzadku(), krokami);
}

NA_MAGAZYNACH(Tabele);

// The second process of the lock test: locks the first payment row and waits to be killed.
// Reading leaves the data version as it was; a write of this workstation moves only its own
// count, a write of another only the other part.
TEST_P(Tabele, WersjaDanychWidziKazdyZapis)
{
    auto& m = Magazyn::biezacy();
    const auto poczatek = m.wersjaDanych();
    if (m.silnik() == Silnik::PostgreSQL) {
        EXPECT_FALSE(poczatek) << "the server tells no data version";
        return;
    }
    ASSERT_TRUE(poczatek);
    auto z = OtworzZbior("ZAPLATK");
    dopiszZaplate(z, "ALFA", "1", 1);
    const auto poZapisie = m.wersjaDanych();
    ASSERT_TRUE(poZapisie);
    EXPECT_EQ(poZapisie->obce, poczatek->obce);
    EXPECT_NE(poZapisie->wlasne, poczatek->wlasne);
    EXPECT_EQ(nazwy(z), std::vector<std::string>{"ALFA"});
    EXPECT_EQ(m.wersjaDanych(), poZapisie) << "reading changes nothing";

    auto pomocnik = UruchomPomocnika("zaplata", miejsce());
    ASSERT_EQ(pomocnik.odpowiedz, 'T');
    const auto poObcym = m.wersjaDanych();
    ASSERT_TRUE(poObcym);
    EXPECT_NE(poObcym->obce, poZapisie->obce);
    EXPECT_EQ(poObcym->wlasne, poZapisie->wlasne);
    pomocnik.zabij();
    EXPECT_EQ(nazwy(z), (std::vector<std::string>{"ALFA", "BETA"}));
}

POMOCNIK(zaplata)
{
    Magazyn::otworz(miejsce, std::nullopt, 2026);
    auto z = OtworzZbior("ZAPLATK");
    z.RecAppend();
    z.ustaw(NAZWA_SKR, std::string("BETA"));
    z.ustaw(DATA, Data::zDnia(2026, 3, 2));
    z.ustaw(KWOTA, Liczba(2));
    z.RecUnlock();
    odpowiedz('T');
    czekaj();
}

POMOCNIK(blokada)
{
    Magazyn::otworz(miejsce, std::nullopt, 2026);
    auto c = OtworzZbior("ZAPLATK");
    odpowiedz(c.RecLock() ? 'T' : 'N');
    czekaj();
}

TEST(Magazyn, OdmawiaDanychNowszychUszkodzonychINiezapisywalnych)
{
    auto katalog = NowyKatalog();
    Magazyn::otworz(katalog.string(), std::nullopt, 2026);
    Magazyn::biezacy().polaczenie().wykonaj(R"(UPDATE "ROZ_META" SET "WARTOSC"='99' WHERE "KLUCZ"='wersja')");
    Magazyn::zamknij();
    try {
        Magazyn::otworz(katalog.string(), std::nullopt, 2026);
        FAIL() << "a newer format must be refused";
    } catch (const BladMagazynu& b) {
        EXPECT_NE(std::string(b.what()).find("nowszą"), std::string::npos) << b.what();
    }
    auto uszkodzony = NowyKatalog();
    {
        std::FILE* f = std::fopen((uszkodzony / "firma.db").c_str(), "w");
        std::fputs("to nie jest baza danych, tylko zwykły tekst, dość długi, by zająć nagłówek pliku", f);
        std::fclose(f);
    }
    EXPECT_THROW(Magazyn::otworz(uszkodzony.string(), std::nullopt, 2026), BladMagazynu);
    if (::geteuid() != 0) {
        auto tylkoDoOdczytu = NowyKatalog();
        std::filesystem::permissions(tylkoDoOdczytu,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_THROW(Magazyn::otworz(tylkoDoOdczytu.string(), std::nullopt, 2026), BladMagazynu);
        std::filesystem::permissions(tylkoDoOdczytu, std::filesystem::perms::owner_all);
    }
    EXPECT_THROW(Magazyn::otworz("postgresql://nikt:tajne@127.0.0.1:1/brak?connect_timeout=2", std::nullopt, 2026),
                 BladMagazynu);
    try {
        Magazyn::otworz("postgresql://nikt:tajne@127.0.0.1:1/brak?connect_timeout=2", std::nullopt, 2026);
    } catch (const BladMagazynu& b) {
        EXPECT_EQ(std::string(b.what()).find("tajne"), std::string::npos) << "the password is never shown";
    }
    std::filesystem::remove_all(katalog);
    std::filesystem::remove_all(uszkodzony);
}

}   // namespace

TEST(AdresBezHasla, ZakrywaHasloWKazdejPostaci)
{
    struct Przypadek {
        const char* adres;
        const char* oczekiwany;
    };
    for (const auto& p : {
             Przypadek{"postgresql://jan:tajne@serwer/firma", "postgresql://jan:***@serwer/firma"},
             Przypadek{"postgresql://serwer/firma?user=jan&password=tajne&sslmode=require",
                       "postgresql://serwer/firma?user=jan&password=***&sslmode=require"},
             Przypadek{"host=serwer password = 'ta jne' dbname=firma", "host=serwer password = *** dbname=firma"},
             Przypadek{"postgresql://serwer/firma", "postgresql://serwer/firma"},
         })
        EXPECT_EQ(AdresBezHasla(p.adres), p.oczekiwany);
}

namespace {

class Lata : public NaMagazynach {};

// More years than SQLite attaches at once: each is still written, read and part of a
// transaction.
TEST_P(Lata, DwanascieLatPracujeTakJakJeden)
{
    const std::string korzen = KatalogKorzenia();
    for (int rok = 2015; rok <= 2026; ++rok) {
        auto z = OtworzZbior(korzen + "/" + std::to_string(rok) + "/ZAPLATK");
        z.RecAppend();
        z.ustaw(NAZWA_SKR, "ROK" + std::to_string(rok));
        z.ustaw(KWOTA, Liczba(rok));
        z.RecUnlock();
    }
    {
        Transakcja t;
        for (int rok : {2015, 2020, 2026}) {
            auto z = OtworzZbior(korzen + "/" + std::to_string(rok) + "/ZAPLATK");
            ASSERT_TRUE(z.RecLock());
            z.ustaw(KWOTA, Liczba(rok + 1));
            z.RecUnlock();
        }
        t.zatwierdz();
    }
    otworzPonownie();
    EXPECT_EQ(Magazyn::biezacy().lata().size(), 12U);
    EnumeratorRekordow e("ZAPLATK", 3);
    e.Otworz();
    int rok = 2015;
    while (e.Nastepny()) {
        EXPECT_EQ(e.Rok().numer(), rok);
        const bool zmieniony = rok == 2015 || rok == 2020 || rok == 2026;
        EXPECT_EQ(e.obszar()[KWOTA], Liczba(zmieniony ? rok + 1 : rok));
        ++rok;
    }
    EXPECT_EQ(rok, 2027);
}

NA_MAGAZYNACH(Lata);

}   // namespace
