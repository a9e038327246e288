#pragma once
// The one clock of the system. Tests and the --today option set the day taken as today.

#include <optional>

#include "host/values/data.h"

struct Godzina {
    int godzina = 0;
    int minuta = 0;
    int sekunda = 0;
};

Data Dzisiaj();
Godzina Teraz();
// Set the day taken as today; nullopt returns to the system clock.
void UstawDzisiaj(std::optional<Data> dzien);
