#pragma once
// What a bank statement reader hands back: the operations it read, in the fields of a BANK row,
// grouped by statement, or the reasons it refused the file. Nothing here touches a table; the
// import writes the operations only when the whole file was read without an error.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "host/values/data.h"
#include "host/values/liczba.h"

// One operation, as it will fill a BANK row. KWOTA is positive for income and negative for
// expense; texts are UTF-8 and uncut (the storage cuts them to their fields).
struct OperacjaBankowa {
    int linia = 0;   // the file's line (1-based) where the operation begins, for messages
    Data data;
    Liczba kwota;
    std::string opis;
    std::string tytul;
    std::string nazwaSkr;
    std::string numerDok;
    std::string numerDok2;
    std::string numerDok3;
    std::string numerDok4;
    std::string numerDok5;
    std::string uwagi;
};

// A balance line of a statement: its day, currency and signed amount.
struct SaldoWyciagu {
    Data data;
    std::string waluta;
    Liczba kwota;
    int linia = 0;
};

// One statement of a file. A CSV export is one statement without account or balances.
struct Wyciag {
    std::string konto;   // the account as the file writes it, empty when it names none
    int liniaKonta = 0;
    int liniaPoczatku = 0;   // its first and last lines
    int liniaKonca = 0;
    std::optional<SaldoWyciagu> saldoPoczatkowe;
    std::optional<SaldoWyciagu> saldoKoncowe;
    // Details that stand after the closing balance belong to the statement, not to an operation.
    std::string informacja;
    std::vector<OperacjaBankowa> operacje;
};

struct OdczytWyciagu {
    static constexpr std::size_t MaksBledow = 100;   // messages kept; the rest are only counted

    std::vector<Wyciag> wyciagi;
    std::size_t pominiete = 0;        // rows without an amount: card holds not booked yet
    std::vector<std::string> bledy;   // each names its line, or says what the whole file lacks
    std::size_t bledowPonad = 0;      // errors beyond MaksBledow

    bool poprawny() const { return bledy.empty(); }
    std::size_t liczbaOperacji() const;
    void dodajBlad(std::string komunikat);
    // The errors for one message: the first ten, then how many more.
    std::string komunikat() const;
    // "Pominięto 2 wiersze bez kwoty…", or "" when none was skipped.
    std::string opisPominietych() const;
};

// The largest amount that a BANK row holds; a reader refuses a larger one rather than let the
// storage fail halfway through the writing.
Liczba NajwiekszaKwota();
