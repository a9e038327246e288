#pragma once
// The description of a class that the host reaches through a class function: its name, its
// base and a way to make an object. A class function builds the description once and returns
// the same one ever after; the host calls `utworz` as a menu item would.

#include <functional>
#include <memory>
#include <string>

class Obiekt {
public:
    virtual ~Obiekt() = default;
};

struct OpisKlasy {
    std::string nazwa;
    const OpisKlasy* baza = nullptr;
    std::function<std::shared_ptr<Obiekt>()> utworz;
    // A module's class method that defines its public settings; the host calls it once after
    // loading the module. Empty for every other class.
    std::function<void()> inicjalizujZmienne = {};
    // A class that is made for what another window has (a contractor, a document, a list): the
    // window it opens from, in one Polish sentence, said when the host is asked to open it alone.
    // Empty for a class that opens by itself.
    std::string otwieranaZ = {};
};

// The signature of an exported class function.
using FunkcjaKlasy = const OpisKlasy* (*)();

#define ROZ_EKSPORT extern "C" __attribute__((visibility("default")))
