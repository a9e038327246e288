// build/bench: whole user actions on the large firm, on each storage, in units of that storage's
// scan, taken just before each run of the action. Prints one tab-separated line per action (name, storage,
// milliseconds, scans, limit, milliseconds of processor, round trips to the server) and, at the end, the
// peak memory. Lines starting with '#' are comments: what was built, the scan itself, actions over their
// limit.
//
//   build/bench [--pg URL] [--storage sqlite|files|pg] [--action TEXT] [--runs N] [--rebuild] [--small]
//               [--scale N] [--pg-latency MS]
//
// PostgreSQL is measured when --pg or ROZ_TEST_PG gives its address; --action runs only the actions
// whose name contains TEXT (for profiling one). Each figure is the median of
// N runs (5 by default); the scan is warmed up once first, as the actions are by their first run.
// --scale N measures a firm of N times the data (the same ten years, N times the documents, payments,
// contractors, bank operations and cash documents), kept beside the normal one, so that the cost of
// an action can be compared across sizes. --pg-latency MS reaches the server through a proxy on loopback
// that holds every packet MS milliseconds each way (a round trip 2 MS), as a network would; the scan,
// which is the unit, goes through it too.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "akcje.h"
#include "host/tables/magazyn.h"
#include "host/values/zegar.h"
#include "host/windows/aplikacja.h"
#include "magazyny_pomiaru.h"
#include "posrednik.h"
#include "skan.h"

namespace fs = std::filesystem;

namespace {

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The processor time of this process, every thread, in milliseconds. A busy machine makes an action
// wait for a processor, which the wall clock counts and this does not; the storage server's own time
// (PostgreSQL) is not in it.
double milisekundyProcesora()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Czas {
    double milisekundy = 0;
    double procesora = 0;
};

Czas zmierz(const std::function<void()>& f)
{
    const auto poczatek = std::chrono::steady_clock::now();
    const double procesor = milisekundyProcesora();
    f();
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - poczatek).count(),
            milisekundyProcesora() - procesor};
}

fs::path katalogProgramu()
{
    std::error_code blad;
    const auto sciezka = fs::read_symlink("/proc/self/exe", blad);
    return blad ? fs::current_path() : sciezka.parent_path();
}

int uzycie()
{
    std::fprintf(stderr, "usage: bench [--pg URL] [--storage sqlite|files|pg] [--action TEXT] [--runs N] [--rebuild] "
                         "[--small] [--scale N] [--pg-latency MS]\n");
    return 2;
}

// The firm of `p` with `krotnosc` times its rows; the years and the statutory interest rates stay.
ParametryDuzejFirmy przeskalowane(ParametryDuzejFirmy p, int krotnosc)
{
    p.dokumentowNaRok *= krotnosc;
    p.zaplat *= krotnosc;
    p.kontrahentow *= krotnosc;
    p.operacjiBankowych *= krotnosc;
    p.dokumentowKasowych *= krotnosc;
    return p;
}

// What the command line asks for.
struct Ustawienia {
    std::string adresPG = std::getenv("ROZ_TEST_PG") ? std::getenv("ROZ_TEST_PG") : "";
    std::string tylko;
    std::string akcja;
    int powtorzen = 5;
    bool odnow = false;
    int skala = 1;
    std::optional<double> opoznieniePG;   // milliseconds each way through the proxy
    ParametryDuzejFirmy parametry;
};

// Nothing when the command line is not understood.
std::optional<Ustawienia> czytajUstawienia(int argc, char** argv)
{
    Ustawienia u;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool zWartoscia = i + 1 < argc;
        if (a == "--pg" && zWartoscia)
            u.adresPG = argv[++i];
        else if (a == "--storage" && zWartoscia)
            u.tylko = argv[++i];
        else if (a == "--action" && zWartoscia)
            u.akcja = argv[++i];
        else if (a == "--runs" && zWartoscia)
            u.powtorzen = std::max(1, std::atoi(argv[++i]));
        else if (a == "--scale" && zWartoscia)
            u.skala = std::atoi(argv[++i]);
        else if (a == "--pg-latency" && zWartoscia)
            u.opoznieniePG = std::atof(argv[++i]);
        else if (a == "--rebuild")
            u.odnow = true;
        else if (a == "--small")
            u.parametry = {.lata = 3,
                           .dokumentowNaRok = 2000,
                           .zaplat = 30000,
                           .kontrahentow = 500,
                           .operacjiBankowych = 5000,
                           .dokumentowKasowych = 2000};
        else
            return std::nullopt;
    }
    if (u.skala < 1 || u.skala > 100 || (u.opoznieniePG && (*u.opoznieniePG < 0 || *u.opoznieniePG > 1000)))
        return std::nullopt;
    return u;
}

bool wybrany(const std::string& tylko, const MagazynPomiaru& m)
{
    return tylko.empty() || (tylko == "sqlite" && m.rodzaj == RodzajPomiaru::SQLite)
           || (tylko == "files" && m.rodzaj == RodzajPomiaru::Pliki)
           || (tylko == "pg" && m.rodzaj == RodzajPomiaru::PostgreSQL);
}

// The scan of this storage at the start of the run, with the scan that also reads every column for
// comparison; both printed as comments. The actions take their own scans (below).
void zmierzSkan(const MagazynPomiaru& m, int powtorzen)
{
    Skanuj(m);
    std::vector<double> skany;
    std::vector<double> skanyProcesora;
    long long wierszy = 0;
    for (int i = 0; i < powtorzen; ++i) {
        const Czas c = zmierz([&] { wierszy = Skanuj(m).wierszy; });
        skany.push_back(c.milisekundy);
        skanyProcesora.push_back(c.procesora);
    }
    const double skan = mediana(skany);
    std::printf("# scan\t%s\t%.1f ms\t%lld rows\t%.1f ms of processor\n", m.nazwa.c_str(), skan, wierszy,
                mediana(skanyProcesora));
    std::vector<double> zKolumnami;
    zKolumnami.reserve(static_cast<std::size_t>(powtorzen));
    for (int i = 0; i < powtorzen; ++i)
        zKolumnami.push_back(SkanujZKolumnami(m).milisekundy);
    std::printf("# scan reading every column (for comparison)\t%s\t%.1f ms\t%.3f scans\n", m.nazwa.c_str(),
                mediana(zKolumnami), mediana(zKolumnami) / skan);
}

// The round trips that the open data's connection has made so far; nothing on an embedded storage.
std::optional<std::int64_t> rundy()
{
    return Magazyn::biezacy().polaczenie().rundy();
}

// Each chosen action, timed `powtorzen` times, its median printed in milliseconds and in scans. The
// machine's speed drifts from minute to minute, so every run of an action is paired with a scan taken
// just before it, and the figure in scans is the median of those runs' own ratios. The round trips of
// the action (not of its steps before and after) are those of its last run, which repeats the others.
void zmierzAkcje(const MagazynPomiaru& m, const std::string& akcja, int powtorzen)
{
    for (const auto& a : Akcje()) {
        if (a.nazwa.find(akcja) == std::string::npos)
            continue;
        std::vector<double> czasy;
        std::vector<double> procesora;
        std::vector<double> skanow;
        std::optional<std::int64_t> rund;
        for (int i = 0; i < powtorzen; ++i) {
            if (a.przed)
                a.przed();
            const double skan = Skanuj(m).milisekundy;
            const auto rundPrzed = rundy();
            const Czas c = zmierz(a.wykonaj);
            if (rundPrzed)
                rund = *rundy() - *rundPrzed;
            czasy.push_back(c.milisekundy);
            procesora.push_back(c.procesora);
            skanow.push_back(c.milisekundy / skan);
            if (a.po)
                a.po();
        }
        const double ms = mediana(czasy);
        const double wSkanach = mediana(skanow);
        std::printf("%s\t%s\t%.1f\t%.3f\t%g\t%.1f\t%s\n", a.nazwa.c_str(), m.nazwa.c_str(), ms, wSkanach, a.limit,
                    mediana(procesora), rund ? std::to_string(*rund).c_str() : "-");
        if (wSkanach > a.limit)
            std::printf("# over the limit: %s on %s\n", a.nazwa.c_str(), m.nazwa.c_str());
    }
}

}   // namespace

int main(int argc, char** argv)
{
    auto ustawienia = czytajUstawienia(argc, argv);
    if (!ustawienia)
        return uzycie();
    auto& u = *ustawienia;
    // The proxy's process is started before the toolkit starts threads of its own.
    if (u.opoznieniePG && !u.adresPG.empty()) {
        try {
            u.adresPG = UruchomPosrednika(u.adresPG, *u.opoznieniePG);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    // The list windows are real widgets, drawn off screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Aplikacja::zapewnij();
    const std::string przyrostek = u.skala > 1 ? "-x" + std::to_string(u.skala) : "";
    const ParametryDuzejFirmy parametry = przeskalowane(u.parametry, u.skala);
    // The firm's last day is today: every document lies in the past and runs repeat exactly.
    UstawDzisiaj(OstatniDzienRoku(parametry.rokKoncowy()));
    const std::string katalog = (parametry.lata == 10 ? "firma-duza" : "firma-mala") + przyrostek;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    int bledow = 0;
    if (u.opoznieniePG)
        std::printf("# PostgreSQL through a proxy that holds every packet %g ms each way\n", *u.opoznieniePG);
    std::printf("# action\tstorage\tms\tscans\tlimit\tprocessor ms\tround trips\n");
    for (const auto& m : MagazynyPomiaru(katalogProgramu() / katalog, u.adresPG, przyrostek)) {
        if (!wybrany(u.tylko, m))
            continue;
        try {
            PrzygotujFirme(m, parametry, u.odnow);
            zmierzSkan(m, u.powtorzen);
            Magazyn::otworz(m.miejsce, std::nullopt, parametry.rokKoncowy());
            zmierzAkcje(m, u.akcja, u.powtorzen);
            Magazyn::zamknij();
        } catch (const std::exception& e) {
            Magazyn::zamknij();
            std::printf("# %s: failed: %s\n", m.nazwa.c_str(), e.what());
            ++bledow;
        }
    }

    rusage zuzycie{};
    ::getrusage(RUSAGE_SELF, &zuzycie);
    std::printf("peak memory\t%ld MiB\n", zuzycie.ru_maxrss / 1024);
    return bledow == 0 ? 0 : 1;
}
