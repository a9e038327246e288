/*
 * Finds a record's place in the rows a list shows now, from a remembered map or by a search, and
 * can move the list to it.
 */
#include "common/pozycja_w_porzadku.h"

#include <algorithm>

#include "host/windows/przegladarka.h"

std::optional<std::size_t> PozycjaWPorzadku::pozycja(std::int64_t rekord)
{
    const auto& r = lista_.rekordy();
    auto it = miejsca_.find(rekord);
    if (it == miejsca_.end() || it->second >= r.size() || r[it->second] != rekord) {
        // One rebuild serves the lookups that follow until the rows change, but a record the list
        // does not show costs a full pass on each call.
        miejsca_.clear();
        for (std::size_t i = 0; i < r.size(); ++i)
            miejsca_.emplace(r[i], i);
        it = miejsca_.find(rekord);
        if (it == miejsca_.end())
            return std::nullopt;
    }
    return it->second + 1;
}

bool PokazRekord(ProstaPrzegladarka& lista, std::int64_t rekord)
{
    const auto& r = lista.rekordy();
    const auto it = std::find(r.begin(), r.end(), rekord);
    if (it == r.end())
        return false;
    lista.ustawWiersz(static_cast<std::size_t>(it - r.begin()));
    return true;
}
