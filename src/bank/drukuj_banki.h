#pragma once
// DrukujRozliczenieBanki: the bank register listing, from plain rows that the bank register
// gives: the operations of one account in force under the list's filter, with the income, the
// expense and the account's balance at the end of the period, whatever order the rows are in.

#include <string>
#include <vector>

#include "host/values/data.h"
#include "host/values/liczba.h"

class Wydruk;

struct WierszBankuDoDruku {
    Data data{};
    std::string opis{};
    std::string tytul{};
    Liczba kwota{};            // positive for income, negative for expense
    Liczba saldo{};            // the account's running balance after the operation
    std::string dokumenty{};   // "FV/1, FV/2"
    std::string kontrahent{};
};

struct RozliczenieBankuDoDruku {
    std::string konto{};   // "Rachunek bieżący [PLN] 24 1990 …"
    std::string filtr{};   // the filter in force, as the user would read it; empty for none
    std::vector<WierszBankuDoDruku> wiersze{};
    Liczba saldoKoncowe{};   // the account's balance at the end of the period printed
};

Wydruk WydrukRozliczeniaBanku(const RozliczenieBankuDoDruku& rozliczenie);
void DrukujRozliczenieBanki(const RozliczenieBankuDoDruku& rozliczenie);
