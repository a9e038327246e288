#pragma once
// Polish public holidays and working days.

#include "host/values/data.h"

// New Year, 6 January (since 2011), Easter Sunday and Monday, 1 and 3 May, Pentecost Sunday,
// Corpus Christi, 15 August, 1 and 11 November, 24 December (since 2025), 25 and 26 December.
bool SwietoPanstwowe(const Data& dzien);
// The first day from `dzien` on that is no Saturday, Sunday or public holiday.
Data DzienRoboczy(const Data& dzien);
