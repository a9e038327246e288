#pragma once
// RejestrKontrahentow: the contractor register's look-up in outside sources. `wybierz` finds
// the entry for a key in the given sources (the VAT taxpayer list is one) and hands it to the
// block; a failure of the source (no network, an error status, a malformed answer) is shown
// in one Polish message and the block is not called. Nothing found is said too.

#include <functional>
#include <string>
#include <vector>

// An entry found: `konto` holds its bank accounts, separated by ",".
struct WpisRejestru {
    std::string nip;
    std::string konto;
};

enum class ZrodloRejestru { WykazPodatnikow };

class RejestrKontrahentow {
public:
    // The key's name ("NIP") and value; the block gets the entry found. True when one was.
    static bool wybierz(const std::string& klucz, const std::string& wartosc,
                        const std::function<void(const WpisRejestru&)>& blok,
                        const std::vector<ZrodloRejestru>& zrodla);
};
