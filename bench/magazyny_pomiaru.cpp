/*
 * Names the storages and fills each with the large firm unless the signature saved there already
 * matches the parameters. A rebuild empties the storage first, then a forked child writes the firm
 * through Magazyn while the parent waits; the parent learns only the child's exit status and
 * resource usage.
 */
#include "magazyny_pomiaru.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "host/tables/magazyn.h"
#include "host/tables/sql/polaczenie.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* SchematPG = "roz_bench";

std::string wSchemacie(const std::string& adres, const std::string& schemat)
{
    std::string a = adres;
    a += (a.find('?') == std::string::npos ? "?" : "&");
    a += "options=-csearch_path%3D" + schemat;
    return a;
}

// An empty result means that no firm could be read; an exception counts as that too, so the caller
// builds anew instead of failing.
std::string podpisW(const MagazynPomiaru& m, int rok)
{
    if (m.rodzaj != RodzajPomiaru::PostgreSQL && !fs::exists(fs::path(m.miejsce) / "firma.db"))
        return "";
    try {
        Magazyn::otworz(m.miejsce, std::nullopt, rok);
        std::string podpis = PodpisZapisanejFirmy();
        Magazyn::zamknij();
        return podpis;
    } catch (const std::exception&) {
        Magazyn::zamknij();
        return "";
    }
}

void wyczysc(const MagazynPomiaru& m, const std::string& adresPG)
{
    if (m.rodzaj == RodzajPomiaru::PostgreSQL) {
        auto pg = PolaczPostgreSQL(adresPG);
        pg->wykonajSkrypt("DROP SCHEMA IF EXISTS " + m.schemat + " CASCADE; CREATE SCHEMA " + m.schemat);
    } else {
        fs::remove_all(m.miejsce);
    }
}

// Undoes wSchemacie: cuts from the last "options=" and takes the separator before it as well,
// hence p - 1. A directory path without that text comes back unchanged.
std::string adresBezSchematu(const std::string& miejsce)
{
    const auto p = miejsce.rfind("options=");
    return p == std::string::npos ? miejsce : miejsce.substr(0, p - 1);
}

}   // namespace

std::vector<MagazynPomiaru> MagazynyPomiaru(const fs::path& katalog, const std::string& adresPG,
                                            const std::string& przyrostek)
{
    std::vector<MagazynPomiaru> w = {
        {RodzajPomiaru::SQLite, "SQLite", (katalog / "sqlite").string()},
        {RodzajPomiaru::Pliki, "table files", (katalog / "pliki").string()},
    };
    if (!adresPG.empty()) {
        // A schema name takes no hyphen unquoted: "-x5" becomes "_x5".
        std::string schemat = SchematPG + przyrostek;
        std::replace(schemat.begin(), schemat.end(), '-', '_');
        w.push_back({RodzajPomiaru::PostgreSQL, "PostgreSQL", wSchemacie(adresPG, schemat), schemat});
    }
    return w;
}

void PrzygotujFirme(const MagazynPomiaru& m, const ParametryDuzejFirmy& p, bool odnow)
{
    const int rok = p.rokKoncowy();
    if (!odnow && podpisW(m, rok) == p.podpis()) {
        std::printf("# %s: the large firm is there already\n", m.nazwa.c_str());
        return;
    }
    wyczysc(m, adresBezSchematu(m.miejsce));
    // Text still buffered here would be copied into the child and printed twice, as the child
    // flushes its streams too.
    std::fflush(stdout);
    const auto poczatek = std::chrono::steady_clock::now();
    const pid_t dziecko = ::fork();
    if (dziecko < 0)
        throw std::runtime_error("fork");
    if (dziecko == 0) {
        int kod = 0;
        try {
            auto& magazyn = Magazyn::otworz(
                m.miejsce, m.rodzaj == RodzajPomiaru::Pliki ? RodzajMagazynu::PlikiTabel : RodzajMagazynu::BazaSQL,
                rok);
            UtworzDuzaFirme(magazyn, p);
            Magazyn::zamknij();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", m.nazwa.c_str(), e.what());
            kod = 1;
        }
        // _exit skips the exit handlers and static destructors inherited from the parent, and
        // stdio's flushing with them, so the streams are flushed by hand.
        std::fflush(nullptr);
        ::_exit(kod);
    }
    int stan = 0;
    rusage zuzycie{};
    ::wait4(dziecko, &stan, 0, &zuzycie);
    // A child killed by a signal counts as failed, just like one that returned a nonzero code.
    if (!WIFEXITED(stan) || WEXITSTATUS(stan) != 0)
        throw std::runtime_error("Nie udało się utworzyć dużej firmy: " + m.nazwa);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - poczatek).count();
    if (m.rodzaj == RodzajPomiaru::PostgreSQL) {
        // The server's own statistics, which its background worker would gather within a minute of
        // the load anyway: without them the first runs measure plans made blind.
        PolaczPostgreSQL(m.miejsce)->wykonajSkrypt("ANALYZE");
    }
    // Documents are counted per year, the other kinds in total: 3 years of 2000 documents with
    // 30000, 500, 5000 and 2000 of the rest give 43500.
    const long long wierszy = static_cast<long long>(p.lata) * p.dokumentowNaRok + p.zaplat + p.kontrahentow
                              + p.operacjiBankowych + p.dokumentowKasowych;
    std::printf("# %s: built the large firm in %.1f s, %lld rows, %.0f rows/s, peak memory %ld MiB\n", m.nazwa.c_str(),
                s, wierszy, static_cast<double>(wierszy) / s, zuzycie.ru_maxrss / 1024);
}
