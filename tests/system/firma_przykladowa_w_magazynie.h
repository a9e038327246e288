#pragma once
// The sample firm as of `dzisiaj`, written into the open company data: the books a new user
// first tries the program on.

#include "host/values/data.h"

void ZapiszFirmePrzykladowa(const Data& dzisiaj);
