#pragma once
// The description of a class that the host reaches through a class function: its name, its
// base and a way to make an object. A class function builds the description once and returns
// the same one ever after; the host calls `utworz` as a menu item would.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/ledger/klucz_dokumentu.h"

class Obiekt {
public:
    virtual ~Obiekt() = default;
};

class Okno;

// What a window hands the `new` of a contractor's follow-up window (a letter such as the
// interest note or the payment reminder) that it reaches through a class function by name:
// the contractor, the one document when one is meant, and the dates the window takes.
struct ArgumentyNowego {
    std::string nazwaSkr;
    std::optional<KluczDokumentu> dokument = std::nullopt;
    std::optional<Data> naDzien = std::nullopt;   // the date figures are reckoned as of
    std::optional<Data> od = std::nullopt;        // the earliest document date taken
    Okno* rodzic = nullptr;
};

struct OpisKlasy {
    std::string nazwa;
    const OpisKlasy* baza = nullptr;
    std::function<std::shared_ptr<Obiekt>()> utworz;
    // A module's class method that defines its public settings; the host calls it once after
    // loading the module. Empty for every other class.
    std::function<void()> inicjalizujZmienne = {};
    // `new` with a contractor's arguments, for a class whose window needs them; empty for a
    // class that takes none. Returns the window, or nullptr when none opened.
    std::function<std::shared_ptr<Obiekt>(const ArgumentyNowego&)> nowyDla = {};
};

// The signature of an exported class function.
using FunkcjaKlasy = const OpisKlasy* (*)();

// The exported class function of that name in the program or the module that holds `wModule`
// (the address of any function of it), or nullptr when none is linked in: for calling a class
// that another part of the module builds without linking against it.
FunkcjaKlasy FunkcjaKlasyObok(const void* wModule, const std::string& nazwa);

#define ROZ_EKSPORT extern "C" __attribute__((visibility("default")))
