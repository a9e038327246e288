#pragma once
// The sample firm as of `dzisiaj` with the longest values each field allows: every document
// number of 40 characters, every contractor's short name of 30 and full name of 150, addresses,
// towns, banks, payment forms, descriptions and titles as long as their fields, and every amount
// of ten digits and more (the books multiplied by one factor, so that they still agree).

#include <string>

#include "host/values/data.h"

void ZapiszFirmeNajdluzszychWartosci(const Data& dzisiaj);
// The short name that a contractor of the sample firm has in it.
std::string KontrahentNajdluzszy(const std::string& nazwaSkr);
