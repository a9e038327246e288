#pragma once
// BazaTymczasowa: a temporary table's own database in memory; shared by the work areas opened on
// it. Its orders are held in memory, not as indexes of the database, and each is built when it is
// first used: a list opens in one order and most of the others are never asked for. Internal to
// the table layer.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/tables/opis_tabeli.h"
#include "host/tables/porzadek_tymczasowej.h"
#include "host/tables/sql/polaczenie.h"

struct BazaTymczasowa {
    std::unique_ptr<Polaczenie> polaczenie;
    std::shared_ptr<const OpisTabeli> opis;
    std::vector<std::unique_ptr<PorzadekTymczasowej>> porzadki;   // built, by order
    // Database files attached to copy rows from, as "z1", "z2", ...; "" where let go. A file
    // read inside the connection's transaction stays attached until its end.
    std::vector<std::string> dolaczone;

    static std::string alias(std::size_t i) { return "z" + std::to_string(i + 1); }

    // The alias of a database file, attached if need be; nothing when no more can be attached.
    std::optional<std::string> dolacz(const std::string& plik);

    // Lets go of the attached files that no open transaction holds.
    void odlacz();

    // Order n (1-based), built over the rows if need be; null for the record-number order and
    // for an order of no fields.
    PorzadekTymczasowej* porzadek(int n);

    // Forgets the orders, which are built again over the rows when next used: before many rows
    // change at once, and after a write that failed.
    void porzuc()
    {
        for (auto& p : porzadki)
            p.reset();
    }

    // Runs `zapis`, which writes the row `rekord` (0: appends one) and returns its record
    // number, and keeps the built orders in step: the row leaves each under the key it had and
    // enters it under the key it has after, both read from the table, so that the orders follow
    // what is stored whichever work area wrote it.
    std::int64_t zapisz(std::int64_t rekord, const std::function<std::int64_t()>& zapis);
};
