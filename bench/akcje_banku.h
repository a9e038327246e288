#pragma once
// The bank register's actions: statement imports of 50,000 operations, opening the register and
// saving one operation.

#include <vector>

#include "akcje.h"

std::vector<Akcja> AkcjeBanku();
