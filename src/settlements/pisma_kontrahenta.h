#pragma once
// The contractor's letters that the schedules open, the interest note (class function ODSETKI)
// and the payment reminder (WEZWANIE), reached by name through their class functions, so that
// a window offers them without being linked against them. A class that is not there, or that
// takes no contractor, is said so; whether a letter comes about for the contractor or the
// document, and what is said when none does, is the letter's own.

#include <string>

#include "host/klasa.h"

// Opens the letter; false when the class is not there.
bool OtworzPismo(const std::string& funkcjaKlasy, const ArgumentyNowego& argumenty);
