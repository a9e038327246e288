#pragma once
// Cash documents for tests, written straight through the table layer, and the firm's cash
// numbering setting.

#include <cstdint>
#include <string>
#include <vector>

#include "host/values/data.h"
#include "host/values/liczba.h"

struct DokumentKasyTestowy {
    std::string symbol = "KP";
    int numer = 1;
    int miesiac = 0;
    Data data = Data::zDnia(2026, 3, 2);
    int godzina = 9;
    int minuta = 0;
    Liczba kwota = 100;   // as stored: negative for KW
    Liczba saldo{};
    std::string opis{};
    std::string nazwaSkr{};
    std::string numerDok{};
    Data dataDok{};
    int rok = 0;   // the register's year; 0: the accounting year
};

std::int64_t DopiszKase(const DokumentKasyTestowy& d);
// 0 yearly, 1 monthly.
void UstawNumeracjeKasy(int sposob);
// KWOTA and SALDO of every document in date-and-time order.
struct KwotaISaldo {
    Liczba kwota;
    Liczba saldo;
    friend bool operator==(const KwotaISaldo&, const KwotaISaldo&) = default;
};
std::vector<KwotaISaldo> SaldaKasy(int rok = 0);
