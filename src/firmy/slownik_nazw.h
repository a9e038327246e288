#pragma once
// SlownikNazw: invented Polish contractors in any number, each with a distinct short name, a
// full name, an address in a real town with its postal code, a valid tax number and a valid
// account number in an invented bank. The same number always gives the same contractor. Also
// the registers that every generated firm shares.

#include "firmy/losowanie.h"
#include "firmy/wiersze_firmy.h"

class SlownikNazw {
public:
    // The payment forms, booking accounts and currencies every generated firm keeps.
    static std::vector<WierszFormyPlatnosci> formyPlatnosci();
    static std::vector<WierszKontaKsiegowego> kontaKsiegowe();
    static std::vector<WierszWaluty> waluty();

    // The `numer`-th contractor (from 0); distinct numbers give distinct short names.
    static WierszKontrahenta kontrahent(int numer, Losowanie& los);
};
