#pragma once
// Blokady: record and table locks that hold between processes and die with their process.
// A record lock is exclusive on the record and shared on its table; a table lock is exclusive
// on the table. Within one process the owner (a work area) is remembered, so two work areas
// of one process exclude each other as two workstations do.
// SQLite storages lock byte ranges of DIR/firma.lck (open file description locks); PostgreSQL
// uses session advisory locks.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

class Polaczenie;

class Blokady {
public:
    // PostgreSQL advisory locks on `pg`, or byte locks on the file `plikBlokad`.
    static std::unique_ptr<Blokady> naPostgreSQL(Polaczenie& pg);
    static std::unique_ptr<Blokady> naPliku(const std::string& plikBlokad);
    virtual ~Blokady() = default;

    bool zablokujRekord(const void* wlasciciel, std::uint32_t tabela, std::int64_t rekord);
    void odblokujRekord(const void* wlasciciel, std::uint32_t tabela, std::int64_t rekord);
    bool zablokujTabele(const void* wlasciciel, std::uint32_t tabela);
    void odblokujTabele(const void* wlasciciel, std::uint32_t tabela);
    // Releases everything that the owner holds.
    void zwolnij(const void* wlasciciel);
    // The one transaction that runs at a time among all workstations.
    bool zablokujTransakcje();
    void odblokujTransakcje();

protected:
    // The cross-process part; `wspolna` asks for a shared lock.
    virtual bool sprobuj(std::uint32_t tabela, std::int64_t rekord, bool wspolna) = 0;
    virtual void zwolnijSystemowa(std::uint32_t tabela, std::int64_t rekord, bool wspolna) = 0;

private:
    struct Tabela {
        const void* wylaczny = nullptr;
        std::map<const void*, int> wspolne;   // owner -> count of its record locks
    };
    std::map<std::uint32_t, Tabela> tabele_;
    std::map<std::pair<std::uint32_t, std::int64_t>, const void*> rekordy_;
};
