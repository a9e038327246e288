#pragma once
// Settled documents for tests: journal rows, stock documents, payments, rates and contractors,
// written through the table layer the way the host's own editors write them.

#include <string>

#include "host/ledger/klucz_dokumentu.h"
#include "host/values/data.h"
#include "host/values/liczba.h"

// One row of DZIENNIK or WPISY; a document may have several.
struct WierszDokumentu {
    std::string nazwaSkr = "ALFA";
    std::string numerDok = "FV/1";
    Data data = Data::zDnia(2026, 3, 2);
    int rozlTyp = 1;
    Liczba brutto{};     // złoty
    Liczba wartoscR{};   // document currency; 0 leaves a home row to its BRUTTO
    Liczba wartoscZ{};   // document currency
    std::string waluta{};
    Liczba kurs{};
    Data terminP = Data::zDnia(2026, 3, 16);
    std::string formaP = "przelew";
    Liczba vat{};
    int rok = 0;   // 0: the current accounting year
};

// One stock document of OBROTYD.
struct DokumentMagazynowy {
    std::string symbol = "FA";
    std::string nazwaSkr = "ALFA";
    std::string faktura = "FA/1";
    Data dataFakt = Data::zDnia(2026, 4, 1);
    Data termin = Data::zDnia(2026, 4, 15);
    int stan = 0;
    Liczba wartoscF{};
    Liczba wartoscZ{};
    std::string waluta{};
    Liczba kurs{};
    int rok = 0;
};

// Appends to "DZIENNIK" or "WPISY"; returns the record number.
std::int64_t DopiszWiersz(const std::string& tabela, const WierszDokumentu& w);
std::int64_t DopiszDokumentMagazynowy(const DokumentMagazynowy& d);
void DopiszPlatnosc(const KluczDokumentu& klucz, const Liczba& kwota, const Data& data = Data::zDnia(2026, 5, 4));
void DopiszKurs(const std::string& waluta, const Data& data, const Liczba& kurs, const std::string& tabela = "");
void DopiszKlienta(const std::string& nazwaSkr, const std::string& nazwaPel, const std::string& miasto,
                   const std::string& przedHand = "");

KluczDokumentu KluczWiersza(const WierszDokumentu& w);
// Paid amounts as stored, and the payments of a year.
Liczba ZaplaconoWDzienniku(const std::string& tabela, std::int64_t rekord, int rok = 0);
int LiczbaPlatnosci(int rok = 0);
Liczba L(const char* tekst);
