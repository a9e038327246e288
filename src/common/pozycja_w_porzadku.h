#pragma once
// PozycjaWPorzadku: the "Lp" column of a table list: a record's place, from 1, among the rows
// the list shows in its current order. It follows each re-sort and filter by itself: a place
// remembered from the rows as they were is used only while it still names the same record.

#include <cstdint>
#include <optional>
#include <unordered_map>

class ProstaPrzegladarka;

class PozycjaWPorzadku {
public:
    explicit PozycjaWPorzadku(const ProstaPrzegladarka& lista) : lista_(lista) {}
    // None when the list does not show the record.
    std::optional<std::size_t> pozycja(std::int64_t rekord);

private:
    const ProstaPrzegladarka& lista_;
    std::unordered_map<std::int64_t, std::size_t> miejsca_;
};

// Moves the list to the row of that record; false when the list does not show it.
bool PokazRekord(ProstaPrzegladarka& lista, std::int64_t rekord);
