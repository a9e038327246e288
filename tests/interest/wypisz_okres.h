#pragma once
// Interest periods as test failures show them.

#include <ostream>

#include "interest/okresy_odsetek.h"

inline void PrintTo(const OkresOdsetek& o, std::ostream* os)
{
    *os << o.od.tekst() << ".." << o.do_.tekst() << " " << o.dni << " d " << o.kwota.tekst() << " @ "
        << o.stawka.tekst() << " = " << o.odsetki.tekst();
}
