#include "support/pomocnik.h"

#include <csignal>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

std::map<std::string, CialoPomocnika>& pomocnicy()
{
    static std::map<std::string, CialoPomocnika> m;
    return m;
}

int fdOdpowiedzi = -1;

}   // namespace

bool ZarejestrujPomocnika(const std::string& nazwa, CialoPomocnika cialo)
{
    pomocnicy()[nazwa] = std::move(cialo);
    return true;
}

void odpowiedz(char znak)
{
    if (fdOdpowiedzi >= 0)
        (void)!::write(fdOdpowiedzi, &znak, 1);
}

void czekaj()
{
    for (;;)
        ::pause();
}

std::string ArgumentPomocnika()
{
    const char* a = std::getenv("ROZ_POMOCNIK_ARGUMENT");
    return a ? a : "";
}

Pomocnik UruchomPomocnika(const std::string& nazwa, const std::string& miejsce)
{
    return UruchomPomocnika(nazwa, miejsce, "", std::chrono::seconds(0));
}

Pomocnik UruchomPomocnika(const std::string& nazwa, const std::string& miejsce, const std::string& argument,
                          std::chrono::seconds limit)
{
    int potok[2];
    if (::pipe(potok) != 0)
        return {};
    Pomocnik p;
    p.pid = ::fork();
    if (p.pid == 0) {
        ::close(potok[0]);
        const std::string fd = std::to_string(potok[1]);
        ::setenv("ROZ_POMOCNIK", nazwa.c_str(), 1);
        ::setenv("ROZ_POMOCNIK_MIEJSCE", miejsce.c_str(), 1);
        ::setenv("ROZ_POMOCNIK_FD", fd.c_str(), 1);
        ::setenv("ROZ_POMOCNIK_ARGUMENT", argument.c_str(), 1);
        ::execl("/proc/self/exe", "testy", "--gtest_filter=Pomocnik.Uruchom", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(potok[1]);
    pollfd czekanie{.fd = potok[0], .events = POLLIN, .revents = 0};
    const int ms = limit.count() > 0 ? static_cast<int>(limit.count() * 1000) : -1;
    if (::poll(&czekanie, 1, ms) != 1 || ::read(potok[0], &p.odpowiedz, 1) != 1)
        p.odpowiedz = 0;
    ::close(potok[0]);
    if (p.odpowiedz == 0 && limit.count() > 0 && p.pid > 0) {
        // No answer in time: it hangs, and is stopped so that the test goes on.
        ::kill(p.pid, SIGKILL);
        int stan = 0;
        ::waitpid(p.pid, &stan, 0);
        p.pid = -1;
    }
    return p;
}

void Pomocnik::zabij()
{
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        int stan = 0;
        ::waitpid(pid, &stan, 0);
        pid = -1;
        // Every task that is killed runs until it is: one that ended before crashed, threw or was
        // stopped by a sanitizer, and the test that killed it would otherwise never know.
        EXPECT_TRUE(WIFSIGNALED(stan) && WTERMSIG(stan) == SIGKILL)
            << "drugi proces skończył się sam przed zabiciem, stan " << stan;
    }
}

int Pomocnik::czekajNaKoniec()
{
    int stan = 0;
    if (pid > 0)
        ::waitpid(pid, &stan, 0);
    pid = -1;
    return stan;
}

POMOCNIK(konczySieSam)
{
    odpowiedz('T');
    ::_exit(3);
}

TEST(Pomocnik, KoniecPrzedZabiciemJestBledem)
{
    auto p = UruchomPomocnika("konczySieSam", "");
    ASSERT_EQ(p.odpowiedz, 'T');
    // Waits for its end without collecting it, so that the kill comes after it.
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(p.pid), &info, WEXITED | WNOWAIT), 0);
    EXPECT_NONFATAL_FAILURE(p.zabij(), "skończył się sam");
}

// The entry of the second process; an ordinary run of the tests skips it.
TEST(Pomocnik, Uruchom)
{
    const char* nazwa = std::getenv("ROZ_POMOCNIK");
    if (!nazwa)
        GTEST_SKIP();
    fdOdpowiedzi = std::atoi(std::getenv("ROZ_POMOCNIK_FD"));
    auto it = pomocnicy().find(nazwa);
    if (it == pomocnicy().end())
        ::_exit(2);
    try {
        it->second(std::getenv("ROZ_POMOCNIK_MIEJSCE"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        odpowiedz('E');
        ::_exit(1);
    }
    ::_exit(0);
}
