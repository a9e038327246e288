#pragma once
// StawkiUstawowe: the Polish statutory annual interest rates for late payment, each with the day
// from which it applies: the statutory interest until 2015, and from 2016 the statutory interest
// for delay (the central bank's reference rate plus 5.5 points), changing with that rate.

#include <vector>

#include "firmy/wiersze_firmy.h"

class StawkiUstawowe {
public:
    // All known rates, oldest first.
    static std::vector<WierszStawki> wszystkie();
    // The `ile` latest rates in force by `dzien`, oldest first.
    static std::vector<WierszStawki> ostatnie(int ile, const Data& dzien);
};
