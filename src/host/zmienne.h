#pragma once
// The host's public variables: process-wide settings visible by name to the host and to every
// module. A variable holds a number or a text; reading one that was never defined is an error.

#include <optional>
#include <string>
#include <string_view>

#include "host/values/liczba.h"

void ZdefiniujZmienna(std::string_view nazwa, Liczba wartosc);
void ZdefiniujZmienna(std::string_view nazwa, std::string wartosc);
void ZdefiniujZmienna(std::string_view nazwa, const char* wartosc);
bool ZmiennaIstnieje(std::string_view nazwa);
// Throws std::out_of_range when undefined, std::logic_error when of the other kind.
Liczba ZmiennaLiczbowa(std::string_view nazwa);
std::string ZmiennaTekstowa(std::string_view nazwa);
