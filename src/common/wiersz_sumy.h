#pragma once
// WierszSumy: the total row of a list's temporary table. It is the table's last record in
// physical order; sums skip it, the list shows it last under every order and filter, and a
// recomputed total is written into it whatever order the list shows. A list gives the table
// of its summed fields, each with what one row adds to it.

#include <cstdint>
#include <functional>
#include <vector>

#include "host/tables/obszar.h"
#include "host/tables/pole.h"

struct SumowanePole {
    PoleN pole;
    // What the current row adds (with its sign); absent: the field itself.
    std::function<Liczba(const ObszarRoboczy&)> wklad = {};
};

class WierszSumy {
public:
    explicit WierszSumy(std::vector<SumowanePole> pola) : pola_(std::move(pola)) {}

    // The last record of the table in physical order; 0 when it is empty.
    static std::int64_t ostatniRekord(const ObszarRoboczy& tabela);

    // The sums over the rows of `tabela` that pass its filter, the total row aside, in the
    // order of the table of fields.
    std::vector<Liczba> policz(const ObszarRoboczy& tabela) const;
    // Writes them into the total row; the table's current record stays where it was.
    void przelicz(ObszarRoboczy& tabela) const;

private:
    std::vector<SumowanePole> pola_;
};
