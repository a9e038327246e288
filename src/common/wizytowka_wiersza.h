#pragma once
// The contractor card of a list's row. A row that names no contractor (a cash document or a bank
// operation of nobody's) says so, rather than looking up an empty name.

#include <memory>
#include <string>

#include "host/registers/wizytowka_klienta.h"

std::shared_ptr<WizytowkaKlientaDuza> WizytowkaWiersza(const std::string& nazwaSkr, Okno* rodzic);
