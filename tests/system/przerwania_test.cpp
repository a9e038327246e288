// Faults between workstations. A second process that pays, settles many documents at once, saves
// cash documents, nets across the two years and imports statements in a loop is killed at a
// random moment, again and again: the data opens and the books agree, since every transaction
// went in whole or not at all. Two such processes at once on the same data lose no update,
// number no cash document twice and never hang.
//
// ROZ_ZABICIA gives the number of kills on each storage (5 by default).

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>
#include <tuple>

#include "cash/edycja_kasy.h"
#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"
#include "host/windows/aplikacja.h"
#include "host/windows/okno.h"
#include "payments/nowa_zaplata.h"
#include "support/magazyny.h"
#include "support/pomocnik.h"
#include "system/ksiegi.h"

namespace {

// A payment of a part of what remains, through the payment window.
void zaplacCzesc(std::mt19937& los)
{
    std::vector<DokumentKsiegi> otwarte;
    for (auto& d : DokumentyKsiegi())
        if (!d.pozostalo.zero())
            otwarte.push_back(d);
    if (otwarte.empty())
        return;
    const auto& d = otwarte[los() % otwarte.size()];
    auto okno = NowaZaplata::nowy(d.klucz.nazwaSkr, d.klucz.numerDok, d.klucz.dataDok, d.klucz.rok);
    if (!okno->otwarte())
        return;
    okno->ustawKwote(Czesc(los, d.pozostalo));
    okno->ustawFormePlatnosci("kompensata");
    okno->zapiszZmiany();
}

void dokumentKasowy(std::mt19937& los)
{
    auto e = EdycjaKasy::nowy("Wprowadzanie nowego dokumentu kasowego");
    e->ustawKwote(Liczba(1 + static_cast<int>(los() % 500)));
    e->ustawSymbol(los() % 2 ? "KP" : "KW");
    e->zapisz();
}

// The bookkeeper of the second process: `ile` actions, or for ever when 0.
void ksiegowa(const std::string& miejsce, int ile)
{
    Aplikacja::zapewnij();
    UstawDzisiaj(Data::zDnia(2026, 6, 15));
    UstawOdpowiadacza(
        [](RodzajDialogu, const std::string& tekst) { return tekst.find("wydrukować") == std::string::npos; });
    Magazyn::otworz(miejsce, std::nullopt, RokBiezacy);
    std::mt19937 los(static_cast<unsigned>(::getpid()));
    odpowiedz('T');
    for (int n = 0; ile == 0 || n < ile; ++n) {
        try {
            switch (los() % 6) {
            case 0:
                zaplacCzesc(los);
                break;
            case 1:
                RozliczLosowy(los);
                break;
            case 2:
                KompensujLosowo(los);
                break;
            case 3:
                ImportujWyciag(los);
                break;
            case 4:
                RozliczWszystkieLosowo(los);
                break;
            default:
                dokumentKasowy(los);
            }
        } catch (const BladMagazynu&) {
            // Another workstation held a record too long: said so, nothing written; go on.
        }
        for (auto& o : Okno::otwarte())
            o->destroy();
    }
    Magazyn::zamknij();
}

POMOCNIK(ksiegowaBezKonca)
{
    ksiegowa(miejsce, 0);
}

POMOCNIK(ksiegowaNaZmiane)
{
    ksiegowa(miejsce, 40);
}

class Przerwania : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        UstawDzisiaj(Data::zDnia(2026, 6, 15));
        ZalozFirme();
    }
    static void sprawdzKsiegi(const std::string& kiedy)
    {
        for (const auto& b : NiezgodnosciKsiag())
            ADD_FAILURE() << kiedy << ": " << b;
    }
};

TEST_P(Przerwania, ZabityWDowolnejChwiliNieZostawiaPolowyZapisu)
{
    const char* t = std::getenv("ROZ_ZABICIA");
    const int zabicia = t && *t ? std::atoi(t) : 5;
    std::mt19937 los(std::random_device{}());
    int n = 0;
    for (; n < zabicia && !HasFailure(); ++n) {
        auto inny = UruchomPomocnika("ksiegowaBezKonca", miejsce());
        ASSERT_EQ(inny.odpowiedz, 'T');
        std::this_thread::sleep_for(std::chrono::milliseconds(los() % 300));
        inny.zabij();
        otworzPonownie();
        sprawdzKsiegi("po zabiciu " + std::to_string(n + 1));
    }
    RecordProperty("zabicia", n);
}

TEST_P(Przerwania, DwaStanowiskaNaraz)
{
    auto a = UruchomPomocnika("ksiegowaNaZmiane", miejsce());
    auto b = UruchomPomocnika("ksiegowaNaZmiane", miejsce());
    ASSERT_EQ(a.odpowiedz, 'T');
    ASSERT_EQ(b.odpowiedz, 'T');
    // Neither may hang: both must be done within the time limit.
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (Pomocnik* p : {&a, &b}) {
        int stan = 0;
        while (::waitpid(p->pid, &stan, WNOHANG) == 0 && std::chrono::steady_clock::now() < koniec)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (std::chrono::steady_clock::now() >= koniec) {
            a.zabij();
            b.zabij();
            FAIL() << "drugi proces zawiesił się";
        }
        p->pid = -1;
        EXPECT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0) << stan;
    }
    otworzPonownie();
    sprawdzKsiegi("po dwóch stanowiskach");
    std::set<std::tuple<std::string, int, int>> numery;
    auto k = OtworzZbior("KASA");
    for (bool jest = k.idzNaPoczatek(); jest; jest = k.pomin())
        EXPECT_TRUE(
            numery.emplace(k[SYMBOL], static_cast<int>(k[MIESIAC].calkowita()), static_cast<int>(k[NUMER].calkowita()))
                .second)
            << "numer kasy dwa razy: " << k[SYMBOL] << " " << k[NUMER].tekst();
    EXPECT_GT(numery.size(), 4U) << "both wrote cash documents";
}

NA_MAGAZYNACH(Przerwania);

}   // namespace
