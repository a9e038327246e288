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
#include <vector>

class Polaczenie;

class Blokady {
public:
    // PostgreSQL advisory locks on `pg`, or byte locks on the file `plikBlokad`.
    static std::unique_ptr<Blokady> naPostgreSQL(Polaczenie& pg);
    static std::unique_ptr<Blokady> naPliku(const std::string& plikBlokad);
    virtual ~Blokady() = default;

    bool zablokujRekord(const void* wlasciciel, std::uint32_t tabela, std::int64_t rekord);
    void odblokujRekord(const void* wlasciciel, std::uint32_t tabela, std::int64_t rekord);
    // The same for many records of one table at once, all or none: false, with none of them
    // locked by this call, when another owner holds any of them.
    bool zablokujRekordy(const void* wlasciciel, std::uint32_t tabela, const std::vector<std::int64_t>& rekordy);
    // Releases those of these records that the owner holds.
    void odblokujRekordy(const void* wlasciciel, std::uint32_t tabela, const std::vector<std::int64_t>& rekordy);
    // Whether the owner holds this record's lock.
    bool trzyma(const void* wlasciciel, std::uint32_t tabela, std::int64_t rekord) const;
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
    // The exclusive locks of these records, all or none; one by one unless the storage can do better.
    virtual bool sprobujWiele(std::uint32_t tabela, const std::vector<std::int64_t>& rekordy);
    virtual void zwolnijWiele(std::uint32_t tabela, const std::vector<std::int64_t>& rekordy);

private:
    struct Tabela {
        const void* wylaczny = nullptr;
        std::map<const void*, int> wspolne;   // owner -> count of its record locks
    };
    std::map<std::uint32_t, Tabela> tabele_;
    std::map<std::pair<std::uint32_t, std::int64_t>, const void*> rekordy_;
};
