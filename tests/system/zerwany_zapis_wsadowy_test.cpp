// A connection to the server cut while a transaction's batch of writes is on its way. The
// server holds the batch halfway (another session holds one of the rows it changes, so the
// payments are in and the paid amounts wait), and the session is ended there. Settle-all from
// the receivables schedule then says so in one message, and nothing of the batch stays: no
// payment, no paid amount.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"
#include "host/windows/menu_podreczne.h"
#include "host/windows/okno.h"
#include "settlements/terminarz_naleznosci.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/sterownik.h"

namespace {

constexpr int Dokumentow = 300;

class ZerwanyZapisWsadowy : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        UstawDzisiaj(Data::zDnia(2026, 6, 15));
    }
    void TearDown() override
    {
        u.sprawdzOczekiwane();
        for (auto& o : Okno::otwarte())
            o->destroy();
        UstawDzisiaj(std::nullopt);
        NaMagazynach::TearDown();
    }

    SterownikTestowy u;
};

// Holds the journal row `rekord` in a session of its own until the session of `pid` waits for it,
// then ends that session; gives the row back in any case. Says whether it ended it.
bool zerwijGdyCzeka(const std::string& adres, const std::string& pid, std::int64_t rekord, std::promise<void>& trzyma)
{
    auto inna = PolaczPostgreSQL(adres);
    inna->wykonajSkrypt("BEGIN");
    inna->jednaWartosc(R"(SELECT 1 FROM "DZIENNIK" WHERE "RECNO" = $1 FOR UPDATE)", {rekord});
    trzyma.set_value();
    auto obserwator = PolaczPostgreSQL(adres);
    bool zerwane = false;
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!zerwane && std::chrono::steady_clock::now() < koniec) {
        const auto czeka =
            obserwator->jednaWartosc("SELECT wait_event_type FROM pg_stat_activity WHERE pid = $1::int", {pid});
        if (czeka == "Lock")
            zerwane = obserwator->jednaWartosc("SELECT pg_terminate_backend($1::int)", {pid}) == "t";
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    inna->wykonajSkrypt("ROLLBACK");
    return zerwane;
}

TEST_P(ZerwanyZapisWsadowy, RozliczenieWszystkichNieZostawiaNiczegoZPartii)
{
    if (Magazyn::biezacy().silnik() != Silnik::PostgreSQL)
        GTEST_SKIP() << "only a server's connection can be cut";
    std::int64_t srodkowy = 0;
    for (int i = 0; i < Dokumentow; ++i) {
        const auto rekord = DopiszWiersz("DZIENNIK", {.nazwaSkr = "ALFA",
                                                      .numerDok = "FV/" + std::to_string(i),
                                                      .data = Data::zDnia(2026, 3, 1 + i % 28),
                                                      .brutto = Liczba(100 + i)});
        if (i == Dokumentow / 2)
            srodkowy = rekord;
    }
    auto terminarz = TerminarzNaleznosci::nowy();
    StableEvents();
    const auto pid = *Magazyn::biezacy().polaczenie().jednaWartosc("SELECT pg_backend_pid()");
    std::promise<void> trzyma;
    auto zerwanie = std::async(std::launch::async, zerwijGdyCzeka, miejsce(), pid, srodkowy, std::ref(trzyma));
    trzyma.get_future().wait();
    // The one message, and no other: the driver fails the test at any dialog it does not expect.
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz rozliczyć wszystkie rozrachunki widoczne w terminarzu?");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Utracono połączenie z serwerem bazy danych; dane nie zostały zapisane.");
    WybierzZNastepnegoMenu("Rozlicz wszystkie dokumenty");
    u.nacisnij(u.okno("Terminarz należności"), "Inne");
    ASSERT_TRUE(zerwanie.get()) << "the batch never waited on the server";
    terminarz->destroy();
    StableEvents();
    u.sprawdzOczekiwane();

    otworzPonownie();
    EXPECT_EQ(LiczbaPlatnosci(), 0) << "a payment of the batch stayed";
    int zaplaconych = 0;
    for (auto d = OtworzZbior("DZIENNIK"); d; d.pomin())
        zaplaconych += d[WARTOSC_Z].zero() ? 0 : 1;
    EXPECT_EQ(zaplaconych, 0) << "a paid amount of the batch stayed";
}

NA_MAGAZYNACH(ZerwanyZapisWsadowy);

}   // namespace
