#pragma once
// RejestryPrzelewu: the names and addresses that the line formats take from the contractor
// register and the firm record when a row leaves them empty. Each is read once in the life of
// this object and then kept by key, so a file of many transfers to few contractors reads each
// contractor once and the firm record once; one object serves one file, and a line made on its
// own reads afresh. Every text comes composed and safe for a quoted value (see
// EksportPoleceniaPrzelewu).

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct AdresRejestru {
    std::string nazwa;
    std::string ulica;         // the contractor's address; the firm's street line
    std::string miejscowosc;   // postal code, one blank, town
};

class RejestryPrzelewu {
public:
    // The contractor of that short name; nullopt when there is none, or the name is blank.
    const std::optional<AdresRejestru>& odbiorca(const std::string& nazwaSkr);
    // Reads these contractors ahead: many of them in one pass over the register rather than one
    // query each.
    void wczytajOdbiorcow(const std::vector<std::string>& nazwySkr);
    // The firm; nullopt when the firm record is missing.
    const std::optional<AdresRejestru>& firma();

private:
    std::unordered_map<std::string, std::optional<AdresRejestru>> odbiorcy_;
    std::optional<std::optional<AdresRejestru>> firma_;
};
