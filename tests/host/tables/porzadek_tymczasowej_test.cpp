// The orders of temporary tables, which are held in memory: every walk, seek and list of record
// numbers gives the rows exactly as comparing their fields does (texts in the Polish alphabet,
// numbers, dates, ties by record number), after any kind of write, over few rows or many, whether
// their values repeat or not.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

namespace {

struct Wiersz {
    std::string nazwa, numer;
    Liczba kwota;
    Data data;
};

// The rows the test wrote, by record number, and the orders of the table below.
using Model = std::map<std::int64_t, Wiersz>;

const OpisTabeli& opis()
{
    static const OpisTabeli t{.nazwa = "LISTA",
                              .pola = {{"NAZWA_SKR", Typ::Tekst, 20, 0},
                                       {"NUMER_DOK", Typ::Tekst, 20, 0},
                                       {"KWOTA", Typ::Liczba, 10, 2},
                                       {"DATA", Typ::Data, 8, 0},
                                       {"FORMA_P", Typ::Tekst, 10, 0}},
                              .porzadki = {{{"NAZWA_SKR", "KWOTA"}}, {{"DATA", "NAZWA_SKR"}}, {{"NUMER_DOK"}}}};
    return t;
}

int porownajPola(int porzadek, const Wiersz& a, const Wiersz& b)
{
    const auto liczby = [](const auto& x, const auto& y) { return x < y ? -1 : y < x ? 1 : 0; };
    switch (porzadek) {
    case 1:
        if (const int c = PorownajPolsku(a.nazwa, b.nazwa))
            return c;
        return liczby(a.kwota, b.kwota);
    case 2:
        if (const int c = liczby(a.data, b.data))
            return c;
        return PorownajPolsku(a.nazwa, b.nazwa);
    default:
        return PorownajPolsku(a.numer, b.numer);
    }
}

std::vector<std::int64_t> wzor(const Model& m, int porzadek)
{
    std::vector<std::int64_t> r;
    for (const auto& [rekord, _] : m)
        r.push_back(rekord);
    std::stable_sort(r.begin(), r.end(),
                     [&](std::int64_t a, std::int64_t b) { return porownajPola(porzadek, m.at(a), m.at(b)) < 0; });
    return r;
}

void dopisz(ObszarRoboczy& t, Model& m, const Wiersz& w)
{
    t.RecAppend();
    t.ustaw(NAZWA_SKR, w.nazwa);
    t.ustaw(NUMER_DOK, w.numer);
    t.ustaw(KWOTA, w.kwota);
    t.ustaw(DATA, w.data);
    t.RecUnlock();
    m[t.rekord()] = w;
}

// A scope of one name, and of a name and an amount: walks both ways, a seek from below the
// scope and a count see its rows only.
void sprawdzZakresy(ObszarRoboczy& t, const Model& m)
{
    t.ustawPorzadek(1);
    const auto oczekiwane = wzor(m, 1);
    for (const std::string nazwa : {"a", "Łódź", "ż", "Ecole", "nikt"}) {
        for (const bool zKwota : {false, true}) {
            SCOPED_TRACE(nazwa + (zKwota ? " z kwotą" : ""));
            const Liczba kwota = Liczba::zMantysy(-1, 2);
            std::vector<std::int64_t> wZakresie;
            for (const std::int64_t r : oczekiwane)
                if (m.at(r).nazwa == nazwa && (!zKwota || m.at(r).kwota == kwota))
                    wZakresie.push_back(r);
            std::vector<Wartosc> zakres{Wartosc(nazwa)};
            if (zKwota)
                zakres.emplace_back(kwota);
            ASSERT_EQ(t.ustawZakres(zakres), !wZakresie.empty());
            std::vector<std::int64_t> naprzod;
            for (bool jest = !t.eof(); jest; jest = t.pomin())
                naprzod.push_back(t.rekord());
            EXPECT_EQ(naprzod, wZakresie);
            std::vector<std::int64_t> wstecz;
            for (bool jest = t.idzNaKoniec(); jest && !t.bof(); jest = t.pomin(-1))
                wstecz.push_back(t.rekord());
            EXPECT_EQ(std::vector<std::int64_t>(wstecz.rbegin(), wstecz.rend()), wZakresie);
            EXPECT_EQ(t.rekordyWPorzadku(), wZakresie);
            EXPECT_EQ(t.policz(), static_cast<std::int64_t>(wZakresie.size()));
            t.szukaj({Wartosc(""), Wartosc(Liczba(-1000))}, true);
            EXPECT_EQ(t.eof() ? 0 : t.rekord(), wZakresie.empty() ? 0 : wZakresie.front());
        }
    }
    t.ustawZakres({});
}

// Every order walked both ways, listed, and sought by the names' beginnings; and scopes.
void sprawdz(ObszarRoboczy& t, const Model& m, const std::vector<std::string>& szukane)
{
    for (int porzadek = 1; porzadek <= 3; ++porzadek) {
        SCOPED_TRACE("porządek " + std::to_string(porzadek));
        const auto oczekiwane = wzor(m, porzadek);
        t.ustawPorzadek(porzadek);
        std::vector<std::int64_t> naprzod;
        for (bool jest = t.idzNaPoczatek(); jest; jest = t.pomin())
            naprzod.push_back(t.rekord());
        ASSERT_EQ(naprzod, oczekiwane);
        std::vector<std::int64_t> wstecz;
        for (bool jest = t.idzNaKoniec(); jest && !t.bof(); jest = t.pomin(-1))
            wstecz.push_back(t.rekord());
        ASSERT_EQ(std::vector<std::int64_t>(wstecz.rbegin(), wstecz.rend()), oczekiwane);
        ASSERT_EQ(t.rekordyWPorzadku(), oczekiwane);
    }
    t.ustawPorzadek(1);
    const auto oczekiwane = wzor(m, 1);
    for (const auto& s : szukane) {
        const auto pierwszy = std::find_if(oczekiwane.begin(), oczekiwane.end(),
                                           [&](std::int64_t r) { return PorownajPolsku(m.at(r).nazwa, s) >= 0; });
        const bool trafiony = t.szukaj({Wartosc(s)}, true);
        if (pierwszy == oczekiwane.end()) {
            EXPECT_TRUE(t.eof()) << s;
            continue;
        }
        EXPECT_EQ(t.rekord(), *pierwszy) << s;
        EXPECT_EQ(trafiony, m.at(*pierwszy).nazwa.starts_with(s)) << s;
    }
    sprawdzZakresy(t, m);
}

TEST(PorzadekTymczasowej, JakPorownaniePolPoKazdymRodzajuZapisu)
{
    const std::vector<std::string> nazwy = {
        "",     "a",    "A",     "ą",  "Ą", "b",     "Łódź", "ŁÓDŹ", "lodz", "Lodz",  "łódź",  "z",       "ź", "ż",
        "Żaba", "ŻABA", "zebra", "10", "9", "1 000", "a b",  "a-b",  "ab",   "école", "Ecole", "e\u0301", "ß", "ss"};
    std::mt19937 los(7);
    const auto wiersz = [&] {
        return Wiersz{nazwy[los() % nazwy.size()], "FV/" + std::to_string(los() % 50) + "/2026",
                      Liczba::zMantysy(static_cast<int>(los() % 7) - 3, 2),
                      los() % 4 ? Data::zDnia(2026, 1 + static_cast<int>(los() % 3), 1) : Data()};
    };
    auto t = ObszarRoboczy::tymczasowa(opis());
    Model m;
    for (int i = 0; i < 150; ++i)
        dopisz(t, m, wiersz());
    const std::vector<std::string> szukane = {"", "a", "Ł", "ło", "z", "Ż", "zz", "1", "é", "\xc5"};
    sprawdz(t, m, szukane);

    // The orders are built now; rows come, change and go one at a time.
    for (int krok = 0; krok < 400; ++krok) {
        const auto rekordy = [&] {
            std::vector<std::int64_t> r;
            for (const auto& [k, _] : m)
                r.push_back(k);
            return r;
        }();
        const std::int64_t rekord = rekordy[los() % rekordy.size()];
        switch (los() % 5) {
        case 0:
            dopisz(t, m, wiersz());
            break;
        case 1: {
            ASSERT_TRUE(t.idzDo(rekord));
            const Wiersz nowy = wiersz();
            t.ustaw(NAZWA_SKR, nowy.nazwa);
            t.RecUnlock();
            m[rekord].nazwa = nowy.nazwa;
            break;
        }
        case 2: {
            const Wiersz nowy = wiersz();
            t.zapiszPole(rekord, KWOTA, nowy.kwota);
            m[rekord].kwota = nowy.kwota;
            break;
        }
        case 3:
            ASSERT_TRUE(t.idzDo(rekord));
            t.UsunRekord();
            m.erase(rekord);
            break;
        default: {
            // A field that no order has: the orders stay as they are.
            ASSERT_TRUE(t.idzDo(rekord));
            t.ustaw(FORMA_P, std::string("przelew"));
            t.RecUnlock();
            break;
        }
        }
        if (krok % 50 == 49)
            sprawdz(t, m, szukane);
    }

    // Another work area writes back a row it read before this one changed the row's name: the
    // orders follow what is stored, whichever area wrote it.
    {
        const std::int64_t rekord = m.begin()->first;
        auto drugi = t.drugi();
        ASSERT_TRUE(drugi.idzDo(rekord));
        t.zapiszPole(rekord, NAZWA_SKR, std::string("Źdźbło"));
        drugi.ustaw(FORMA_P, std::string("gotówka"));
        drugi.RecUnlock();
        ASSERT_TRUE(t.idzDo(rekord));
        m[rekord].nazwa = t[NAZWA_SKR];
        sprawdz(t, m, szukane);
    }

    // A batch that fails leaves the rows, and the orders, as they were.
    EXPECT_THROW(t.dopiszWsadowo([&] {
        Model niezapisane;
        dopisz(t, niezapisane, wiersz());
        throw std::runtime_error("przerwane");
    }),
                 std::runtime_error);
    sprawdz(t, m, szukane);
    t.wyczysc();
    m.clear();
    sprawdz(t, m, szukane);
    dopisz(t, m, wiersz());
    sprawdz(t, m, szukane);
}

// Many rows: names that repeat are put in order by counting, numbers that rarely do are sorted;
// rows added later to one place of a built order split its blocks.
TEST(PorzadekTymczasowej, WieleWierszyPowtarzajacychSieIRoznych)
{
    std::mt19937 los(11);
    std::vector<std::string> nazwy;
    nazwy.reserve(40);
    for (int i = 0; i < 40; ++i)
        nazwy.push_back((i % 2 ? "Łąka " : "LAS ") + std::to_string(i % 7) + (i % 3 ? "ó" : "o"));
    auto t = ObszarRoboczy::tymczasowa(opis());
    Model m;
    const auto wiersz = [&](int i) {
        return Wiersz{nazwy[los() % nazwy.size()], "F/" + std::to_string(los() % 100000) + "/" + std::to_string(i % 3),
                      Liczba(static_cast<int>(los() % 3)), Data::zDnia(2026, 1, 1 + static_cast<int>(los() % 28))};
    };
    t.dopiszWsadowo([&] {
        for (int i = 0; i < 20000; ++i)
            dopisz(t, m, wiersz(i));
    });
    sprawdz(t, m, {"Ł", "LAS 3", "M"});
    for (int i = 0; i < 1500; ++i)
        dopisz(t, m, Wiersz{"LAS 3o", "F/50000/" + std::to_string(i), Liczba(1), Data::zDnia(2026, 1, 2)});
    sprawdz(t, m, {"Ł", "LAS 3", "M"});
}

// A large list: names of some tens of thousands of values repeat only after their first many
// rows and are still counted into place; numbers of more values are first looked up as well
// and then sorted, once most of the rows have brought a new one.
TEST(PorzadekTymczasowej, DuzoRoznychWartosciWieluWierszy)
{
    std::mt19937 los(5);
    auto t = ObszarRoboczy::tymczasowa(opis());
    Model m;
    t.dopiszWsadowo([&] {
        for (int i = 0; i < 80000; ++i)
            dopisz(t, m,
                   Wiersz{"Firma " + std::to_string(los() % 25000), "F/" + std::to_string(los() % 60000), Liczba(1),
                          Data::zDnia(2026, 1, 1)});
    });
    for (const int porzadek : {1, 3}) {
        SCOPED_TRACE("porządek " + std::to_string(porzadek));
        t.ustawPorzadek(porzadek);
        ASSERT_EQ(t.rekordyWPorzadku(), wzor(m, porzadek));
    }
}

}   // namespace
