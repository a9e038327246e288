/*
 * Refuses numbers below 1, so 1 is the lowest year.
 */
#include "host/values/rok.h"

#include <stdexcept>
#include <string>

Rok::Rok(int rok) : rok_(rok)
{
    if (rok < 1)
        throw std::invalid_argument("Niepoprawny rok: " + std::to_string(rok));
}
