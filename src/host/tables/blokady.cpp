/*
 * Grants record and table locks at two levels: maps in memory settle conflicts between owners
 * inside the process, and sprobuj with zwolnijSystemowa carries the locks to other processes,
 * through a lock file or PostgreSQL. A table's shared lock, asked for as record 0, is held once
 * for all owners, from the first record lock in the table to the last. The locking methods look in
 * the maps first, ask the system next and note the lock only when it was granted. None of them
 * waits: a conflict gives false.
 */
#include "host/tables/blokady.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "host/tables/sql/polaczenie.h"

bool Blokady::zablokujRekord(const void* wlasciciel, std::uint32_t tabela, std::int64_t rekord)
{
    auto klucz = std::make_pair(tabela, rekord);
    // Locking a record twice succeeds but is not counted, so a single odblokujRekord frees it.
    if (auto it = rekordy_.find(klucz); it != rekordy_.end())
        return it->second == wlasciciel;
    auto& t = tabele_[tabela];
    if (t.wylaczny && t.wylaczny != wlasciciel)
        return false;
    // With the exclusive lock already held the shared one must not be asked for: on the lock file
    // it would turn the write lock of that byte into a read lock.
    const bool pierwszaWTabeli = t.wspolne.empty() && !t.wylaczny;
    if (pierwszaWTabeli && !sprobuj(tabela, 0, true))
        return false;
    if (!sprobuj(tabela, rekord, false)) {
        // Gives back the shared table lock taken just above, since no record lock would be left to
        // release it later.
        if (pierwszaWTabeli)
            zwolnijSystemowa(tabela, 0, true);
        return false;
    }
    ++t.wspolne[wlasciciel];
    rekordy_[klucz] = wlasciciel;
    return true;
}

void Blokady::odblokujRekord(const void* wlasciciel, std::uint32_t tabela, std::int64_t rekord)
{
    auto it = rekordy_.find({tabela, rekord});
    if (it == rekordy_.end() || it->second != wlasciciel)
        return;
    rekordy_.erase(it);
    zwolnijSystemowa(tabela, rekord, false);
    auto& t = tabele_[tabela];
    // Owners with no records left are erased, because an empty map is the sign that nobody holds a
    // record in the table.
    if (--t.wspolne[wlasciciel] == 0)
        t.wspolne.erase(wlasciciel);
    // While the table is held exclusively its lock must stay; on the file an unlock would clear
    // the byte whatever the kind.
    if (t.wspolne.empty() && !t.wylaczny)
        zwolnijSystemowa(tabela, 0, true);
}

bool Blokady::zablokujRekordy(const void* wlasciciel, std::uint32_t tabela, const std::vector<std::int64_t>& rekordy)
{
    std::vector<std::int64_t> nowe;
    for (const std::int64_t r : rekordy) {
        if (auto it = rekordy_.find({tabela, r}); it != rekordy_.end()) {
            if (it->second != wlasciciel)
                return false;
        } else {
            nowe.push_back(r);
        }
    }
    // Duplicates must go, since PostgreSQL counts repeated locks of a session and the owner's
    // count must match rekordy_. For {7, 5, 7} with 5 already held, only 7 is asked for and the
    // count grows by one.
    std::sort(nowe.begin(), nowe.end());
    nowe.erase(std::unique(nowe.begin(), nowe.end()), nowe.end());
    if (nowe.empty())
        return true;
    auto& t = tabele_[tabela];
    if (t.wylaczny && t.wylaczny != wlasciciel)
        return false;
    const bool pierwszaWTabeli = t.wspolne.empty() && !t.wylaczny;
    if (pierwszaWTabeli && !sprobuj(tabela, 0, true))
        return false;
    if (!sprobujWiele(tabela, nowe)) {
        if (pierwszaWTabeli)
            zwolnijSystemowa(tabela, 0, true);
        return false;
    }
    t.wspolne[wlasciciel] += static_cast<int>(nowe.size());
    for (const std::int64_t r : nowe)
        rekordy_[{tabela, r}] = wlasciciel;
    return true;
}

void Blokady::odblokujRekordy(const void* wlasciciel, std::uint32_t tabela, const std::vector<std::int64_t>& rekordy)
{
    std::vector<std::int64_t> moje;
    for (const std::int64_t r : rekordy)
        if (auto it = rekordy_.find({tabela, r}); it != rekordy_.end() && it->second == wlasciciel) {
            // Erased at once, so a record listed twice is found only the first time and is
            // released and counted once.
            rekordy_.erase(it);
            moje.push_back(r);
        }
    if (moje.empty())
        return;
    zwolnijWiele(tabela, moje);
    auto& t = tabele_[tabela];
    if ((t.wspolne[wlasciciel] -= static_cast<int>(moje.size())) <= 0)
        t.wspolne.erase(wlasciciel);
    if (t.wspolne.empty() && !t.wylaczny)
        zwolnijSystemowa(tabela, 0, true);
}

void Blokady::zwolnijWiele(std::uint32_t tabela, const std::vector<std::int64_t>& rekordy)
{
    for (const std::int64_t r : rekordy)
        zwolnijSystemowa(tabela, r, false);
}

bool Blokady::trzyma(const void* wlasciciel, std::uint32_t tabela, std::int64_t rekord) const
{
    const auto it = rekordy_.find({tabela, rekord});
    return it != rekordy_.end() && it->second == wlasciciel;
}

bool Blokady::sprobujWiele(std::uint32_t tabela, const std::vector<std::int64_t>& rekordy)
{
    for (std::size_t i = 0; i < rekordy.size(); ++i)
        if (!sprobuj(tabela, rekordy[i], false)) {
            // Only the records before the refused one were taken: a refusal at index 2 releases
            // indexes 0 and 1.
            for (std::size_t j = 0; j < i; ++j)
                zwolnijSystemowa(tabela, rekordy[j], false);
            return false;
        }
    return true;
}

bool Blokady::zablokujTabele(const void* wlasciciel, std::uint32_t tabela)
{
    auto& t = tabele_[tabela];
    if (t.wylaczny)
        return t.wylaczny == wlasciciel;
    // Our own record locks may stand; another owner's may not.
    for (const auto& [kto, _] : t.wspolne)
        if (kto != wlasciciel)
            return false;
    // True when the owner's own record locks hold the shared table lock, which is then exchanged
    // for the exclusive one.
    const bool mialWspolna = !t.wspolne.empty();
    if (mialWspolna)
        zwolnijSystemowa(tabela, 0, true);
    if (!sprobuj(tabela, 0, false)) {
        if (mialWspolna)
            sprobuj(tabela, 0, true);
        return false;
    }
    t.wylaczny = wlasciciel;
    return true;
}

void Blokady::odblokujTabele(const void* wlasciciel, std::uint32_t tabela)
{
    auto& t = tabele_[tabela];
    if (t.wylaczny != wlasciciel)
        return;
    t.wylaczny = nullptr;
    zwolnijSystemowa(tabela, 0, false);
    // Record locks taken before or during the exclusive lock still stand, so the table's shared
    // lock is asked for again.
    if (!t.wspolne.empty())
        sprobuj(tabela, 0, true);
}

void Blokady::zwolnij(const void* wlasciciel)
{
    // Collected first, because odblokujRekord erases from rekordy_ and would invalidate the
    // iterator of a loop over it.
    std::vector<std::pair<std::uint32_t, std::int64_t>> moje;
    for (const auto& [klucz, kto] : rekordy_)
        if (kto == wlasciciel)
            moje.push_back(klucz);
    for (const auto& [tabela, rekord] : moje)
        odblokujRekord(wlasciciel, tabela, rekord);
    std::vector<std::uint32_t> tabele;
    for (const auto& [tabela, t] : tabele_)
        if (t.wylaczny == wlasciciel)
            tabele.push_back(tabela);
    for (auto tabela : tabele)
        odblokujTabele(wlasciciel, tabela);
}

// Table keys start at 256 (see Magazyn), so key 1 is free for the transaction lock.
bool Blokady::zablokujTransakcje()
{
    // No owner is noted in the maps, so zwolnij does not release this lock; it ends with
    // odblokujTransakcje.
    return sprobuj(1, 0, false);
}

void Blokady::odblokujTransakcje()
{
    zwolnijSystemowa(1, 0, false);
}

namespace {

// Byte (tabela << 32 | rekord) of the lock file stands for the record, byte (tabela << 32)
// for the table. Open file description locks belong to this open file and die with it.
class BlokadyPliku final : public Blokady {
public:
    explicit BlokadyPliku(const std::string& plik)
    {
        // Opened for reading and writing because read locks need the one and write locks the
        // other. O_CLOEXEC keeps the descriptor from a program started later, which would
        // otherwise hold the locks on after this process ends.
        fd_ = ::open(plik.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0)
            throw BladMagazynu("Nie można utworzyć pliku blokad " + plik);
    }
    ~BlokadyPliku() override
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

protected:
    bool sprobuj(std::uint32_t tabela, std::int64_t rekord, bool wspolna) override
    {
        return zamek(tabela, rekord, wspolna ? F_RDLCK : F_WRLCK);
    }
    void zwolnijSystemowa(std::uint32_t tabela, std::int64_t rekord, bool /*wspolna*/) override
    {
        // The kind does not matter here: this open file has at most one lock on a byte, and
        // F_UNLCK removes either kind.
        zamek(tabela, rekord, F_UNLCK);
    }

private:
    bool zamek(std::uint32_t tabela, std::int64_t rekord, short rodzaj) const
    {
        struct flock f {};
        f.l_type = rodzaj;
        f.l_whence = SEEK_SET;
        // Table 256 and record 5 give byte 256 * 2^32 + 5 = 1099511627781. The mask on the table
        // keeps the offset from turning negative. The byte may lie far past the end of the file,
        // which locking allows.
        f.l_start = static_cast<off_t>((static_cast<std::uint64_t>(tabela & 0x7fffffffU) << 32)
                                       | static_cast<std::uint64_t>(rekord & 0xffffffff));
        f.l_len = 1;
        // Open file description locks require a zero l_pid; the call fails otherwise.
        f.l_pid = 0;
        // F_OFD_SETLK returns at once, so a lock held elsewhere comes back as false.
        return ::fcntl(fd_, F_OFD_SETLK, &f) == 0;
    }
    int fd_ = -1;
};

class BlokadyPG final : public Blokady {
public:
    explicit BlokadyPG(Polaczenie& pg) : pg_(pg) {}

protected:
    bool sprobuj(std::uint32_t tabela, std::int64_t rekord, bool wspolna) override
    {
        const std::string f = wspolna ? "pg_try_advisory_lock_shared" : "pg_try_advisory_lock";
        auto wynik = pg_.jednaWartosc("SELECT " + f + "($1::int4, $2::int4)", argumenty(tabela, rekord));
        // PostgreSQL writes a true boolean as "t".
        return wynik && *wynik == "t";
    }
    void zwolnijSystemowa(std::uint32_t tabela, std::int64_t rekord, bool wspolna) override
    {
        // Inside a transaction the release goes with the next statement sent: holding a lock a
        // moment longer changes nothing, and a release per record was a round trip per record.
        const std::string f = wspolna ? "pg_advisory_unlock_shared" : "pg_advisory_unlock";
        // The function must match the kind taken, as a shared lock is released only by the shared
        // variant.
        pg_.wykonajBezOdpowiedzi("SELECT " + f + "($1::int4, $2::int4)", argumenty(tabela, rekord));
    }

    // One statement for all of them: those taken are given back when any is not.
    bool sprobujWiele(std::uint32_t tabela, const std::vector<std::int64_t>& rekordy) override
    {
        std::string lista;
        for (const std::int64_t r : rekordy)
            DopiszDoTablicy(lista, r & 0x7fffffff);
        // Closes the array literal, such as {5,7}. The list must not be empty, and zablokujRekordy
        // returns before that case.
        lista += '}';
        std::vector<std::int64_t> wziete;
        bool wszystkie = true;
        pg_.zapytaj("SELECT r, pg_try_advisory_lock($1::int4, r) FROM unnest($2::int4[]) AS r",
                    {static_cast<std::int64_t>(tabela & 0x7fffffffU), lista}, [&](const WierszSql& w) {
                        if (w.tekst(1) == "t")
                            wziete.push_back(w.calkowita(0));
                        else
                            wszystkie = false;
                        return true;
                    });
        // If 6 of {5, 6, 7} is held elsewhere, the statement has still locked 5 and 7, and both
        // are released here.
        if (!wszystkie)
            for (const std::int64_t r : wziete)
                zwolnijSystemowa(tabela, r, false);
        return wszystkie;
    }

    void zwolnijWiele(std::uint32_t tabela, const std::vector<std::int64_t>& rekordy) override
    {
        std::string lista;
        for (const std::int64_t r : rekordy)
            DopiszDoTablicy(lista, r & 0x7fffffff);
        lista += '}';
        // Each record is unlocked once, which is enough because zablokujRekord and zablokujRekordy
        // never lock a held record again.
        pg_.wykonajBezOdpowiedzi("SELECT pg_advisory_unlock($1::int4, r) FROM unnest($2::int4[]) AS r",
                                 {static_cast<std::int64_t>(tabela & 0x7fffffffU), lista});
    }

private:
    static ParametrySql argumenty(std::uint32_t tabela, std::int64_t rekord)
    {
        // The masks keep both numbers within the non-negative range of int4, the type of the
        // two-key advisory functions.
        return {static_cast<std::int64_t>(tabela & 0x7fffffffU), static_cast<std::int64_t>(rekord & 0x7fffffff)};
    }
    // Not owned, so the connection must outlive this object. The locks belong to its session, and
    // only that session can release them.
    Polaczenie& pg_;
};

}   // namespace

std::unique_ptr<Blokady> Blokady::naPostgreSQL(Polaczenie& pg)
{
    return std::make_unique<BlokadyPG>(pg);
}
std::unique_ptr<Blokady> Blokady::naPliku(const std::string& plik)
{
    return std::make_unique<BlokadyPliku>(plik);
}
