#pragma once
// oFirma: the firm itself, from the one record of FIRMA: its names, address, tax number,
// default bank account and the settings the module reads (cash numbering, flat-rate taxation).
// Read afresh at each call, so a change made in the settings shows at once.

#include <optional>
#include <string>
#include <string_view>

struct DaneFirmy {
    std::string nazwa{};
    std::string ulica{}, nrDomu{}, nrLokalu{}, kod{}, miejscowosc{};
    std::string nip{};
    std::string telefon{}, email{};
    std::string bank{}, konto{}, swift{}, waluta{};
    // 0 yearly cash numbering, 1 monthly.
    int sposobNumeracjiKasy = 0;
    bool czyVat = false;
    bool ryczalt = false;

    // "ul. Długa 5/2", the street line of the address.
    std::string adresUlica() const;
    // "00-950 Warszawa".
    std::string adresMiejscowosc() const;
};

DaneFirmy oFirma();
// Ryczalt: the firm is taxed at a flat rate, so exchange differences go to no ledger column.
bool Ryczalt();

// One of the firm's bank accounts, as KONTAB (or the default account in FIRMA) holds it.
struct RachunekFirmy {
    std::string bank{}, konto{}, swift{}, waluta{};
};

// The firm's account to be paid to in a currency (the empty code or "PLN": złoty): the default
// account when it is in that currency (a default without a currency is in złoty), else the
// first of the firm's accounts, by name, in it; none when the firm has no account in that
// currency, so that a letter never asks for euro to a złoty account.
std::optional<RachunekFirmy> RachunekFirmyWWalucie(std::string_view waluta);
