#pragma once
// ModulRozliczen: the settlement module loaded at run time from librozrachunki.so beside the
// executable. Loading it creates the module object, which registers under its title, and runs
// the class method that defines the module's settings. A missing or broken library is one
// clear error (BladModulu), before any window opens. The library stays loaded until the process
// ends, so no object it made outlives its code.

#include <memory>
#include <stdexcept>
#include <string>

#include "host/klasa.h"
#include "host/modul.h"

class BladModulu : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ModulRozliczen {
public:
    // Throws BladModulu.
    static ModulRozliczen zaladuj();

    const std::string& tytul() const { return modul_->tytul(); }
    // An exported class function of the module by its name, or nullptr.
    FunkcjaKlasy funkcjaKlasy(const std::string& nazwa) const;

private:
    ModulRozliczen() = default;
    void* biblioteka_ = nullptr;
    std::shared_ptr<Modul> modul_;
};
