// A save that the storage cannot take: a full disk (the database may grow by no page more, so
// writes go on until one does not fit) or, on the server, a connection that is cut. The payment
// window and the cash editor say that it failed, report no success for it, and leave nothing
// half-written; every save that did report success is in the books.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "cash/edycja_kasy.h"
#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"
#include "host/windows/aplikacja.h"
#include "host/windows/okno.h"
#include "payments/nowa_zaplata.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/sterownik.h"
#include "system/ksiegi.h"

namespace {

class AwariaZapisu : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        UstawDzisiaj(Data::zDnia(2026, 6, 15));
        ZalozFirme();
        DopiszWiersz("DZIENNIK", {.nazwaSkr = "ALFA", .numerDok = "DUZA", .brutto = 1000000, .wartoscR = 1000000});
        // In place of the driver's own answerer: failures are counted, not scripted.
        UstawOdpowiadacza([this](RodzajDialogu rodzaj, const std::string& tekst) {
            if (rodzaj == RodzajDialogu::Niepowodzenie)
                niepowodzenia.push_back(tekst);
            return tekst.find("wydrukować") == std::string::npos;
        });
    }
    void TearDown() override
    {
        UstawOdpowiadacza(nullptr);
        for (auto& o : Okno::otwarte())
            o->destroy();
        NaMagazynach::TearDown();
    }

    // The storage takes no more pages than it has now.
    static void zapelnijDysk()
    {
        auto& p = Magazyn::biezacy().polaczenie();
        const std::string schemat = Magazyn::biezacy().sql() ? "main" : "r" + std::to_string(RokBiezacy);
        OtworzZbior("ZAPLATK").policz();   // attaches the year file
        const auto strony = p.jednaWartosc("PRAGMA " + schemat + ".page_count");
        p.wykonajSkrypt("PRAGMA " + schemat + ".max_page_count = " + strony.value_or("1"));
    }
    // A cut connection, as when the server goes away during the save.
    static void zerwijPolaczenie()
    {
        auto& p = Magazyn::biezacy().polaczenie();
        const auto pid = p.jednaWartosc("SELECT pg_backend_pid()");
        PolaczPostgreSQL(std::getenv("ROZ_TEST_PG"))->wykonajSkrypt("SELECT pg_terminate_backend(" + *pid + ")");
    }

    // One payment of 0.01 through the window; whether it said it saved.
    bool zaplac(const std::function<void()>& przedZapisem = {})
    {
        auto okno = NowaZaplata::nowy("ALFA", "DUZA", Data::zDnia(2026, 3, 2));
        bool zapisano = false;
        okno->bNaOK = [&](const Liczba&) { zapisano = true; };
        okno->ustawKwote(Liczba::zTekstu("0.01"));
        okno->ustawFormePlatnosci("kompensata");
        okno->ustawUwagi(std::string(200, 'u'));
        auto& o = u.okno("Wprowadzenie nowej zapłaty");
        if (przedZapisem)
            przedZapisem();
        u.nacisnij(o, "OK");
        return zapisano;
    }
    bool dokumentKasowy(const std::function<void()>& przedZapisem = {})
    {
        auto e = EdycjaKasy::nowy("Wprowadzanie nowego dokumentu kasowego");
        bool zapisano = false;
        e->bNaOK = [&] { zapisano = true; };
        e->ustawKwote(Liczba(10));
        e->ustawUwagi(std::string(50, 'o'));
        e->ustawSymbol("KP");
        auto& o = u.okno("Wprowadzanie nowego dokumentu kasowego");
        if (przedZapisem)
            przedZapisem();
        u.nacisnij(o, "OK");
        return zapisano && e->zapisany();
    }

    void sprawdzPoAwarii(int zaplat, int dokumentow)
    {
        ASSERT_EQ(niepowodzenia.size(), 1U);
        EXPECT_TRUE(niepowodzenia[0].find("Brak miejsca na dysku") != std::string::npos
                    || niepowodzenia[0].find("Utracono połączenie") != std::string::npos)
            << niepowodzenia[0];
        otworzPonownie();
        for (const auto& b : NiezgodnosciKsiag())
            ADD_FAILURE() << b;
        EXPECT_EQ(XQL("FROM ZAPLATK WHERE NUMER_DOK={1}", {std::string("DUZA")}).policz(), zaplat);
        EXPECT_EQ(OtworzZbior("KASA").policz(), dokumentow);
    }

    SterownikTestowy u;
    std::vector<std::string> niepowodzenia;
};

TEST_P(AwariaZapisu, PelnyDyskPrzyZaplacieIDokumencieKasowym)
{
    if (Magazyn::biezacy().silnik() != Silnik::SQLite)
        GTEST_SKIP() << "the server's disk is the server's";
    int zaplat = 0;
    for (bool kasa : {false, true}) {
        SCOPED_TRACE(kasa ? "dokument kasowy" : "zapłata");
        niepowodzenia.clear();
        zapelnijDysk();
        int zapisane = 0;
        for (int n = 0; n < 2000 && niepowodzenia.empty(); ++n) {
            const bool ok = kasa ? dokumentKasowy() : zaplac();
            EXPECT_EQ(ok, niepowodzenia.empty()) << "a save that failed reported success, or the other way";
            zapisane += ok ? 1 : 0;
            for (auto& o : Okno::otwarte())
                o->destroy();
        }
        EXPECT_GT(zapisane, 0);
        if (!kasa)
            zaplat = zapisane;
        sprawdzPoAwarii(zaplat, kasa ? zapisane : 0);
    }
}

TEST_P(AwariaZapisu, UtraconePolaczenieZSerwerem)
{
    if (Magazyn::biezacy().silnik() != Silnik::PostgreSQL)
        GTEST_SKIP() << "only a server can go away";
    ASSERT_TRUE(zaplac());
    EXPECT_FALSE(zaplac(zerwijPolaczenie));
    sprawdzPoAwarii(1, 0);
    niepowodzenia.clear();
    EXPECT_FALSE(dokumentKasowy(zerwijPolaczenie));
    sprawdzPoAwarii(1, 0);
}

NA_MAGAZYNACH(AwariaZapisu);

}   // namespace
