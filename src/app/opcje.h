#pragma once
// Opcje: the application's command line, read and checked before anything is opened, so that
// a mistyped option touches no data. Each option also takes the form --option=value.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/values/data.h"
#include "host/values/rok.h"

// A command line that cannot be used; the message says why, in Polish.
class BladOpcji : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Opcje {
    std::optional<std::string> dane;   // --data DIR or a postgresql:// address
    bool pliki = false;                // --files
    std::optional<Rok> rok;            // --year N
    std::optional<Data> dzisiaj;       // --today YYYY-MM-DD
    struct Import {
        std::string tabela;
        std::string plik;
    };
    std::optional<Import> import;        // --import TABLE FILE
    std::optional<std::string> otworz;   // --open CLASSFUNCTION
    bool pomoc = false;                  // --help, -h

    // Throws BladOpcji for an unknown option, a missing or bad value.
    static Opcje czytaj(const std::vector<std::string>& argumenty);
    static std::string opis();
};
