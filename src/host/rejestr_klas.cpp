/*
 * Keeps one process-wide map from class name to description, guarded by a mutex that registering,
 * removing and looking up each hold while they touch it. The map stores bare pointers and owns
 * none of them.
 */
#include "host/rejestr_klas.h"

#include <map>
#include <mutex>

#include "host/registers/wybierz_pozycje.h"

namespace {

struct Rejestr {
    std::mutex zamek;
    // The transparent std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, const OpisKlasy*, std::less<>> klasy;
};

Rejestr& rejestr()
{
    // The host's own classes are there from the first look-up on.
    static Rejestr r;
    // A static's initializer runs once even with several threads, so this insertion needs no lock.
    static const bool wlasne = [] {
        r.klasy.emplace(WYBIERZPOZYCJE()->nazwa, WYBIERZPOZYCJE());
        return true;
    }();
    (void)wlasne;
    return r;
}

}   // namespace

void ZarejestrujKlase(const OpisKlasy* opis)
{
    if (!opis)
        return;
    auto& r = rejestr();
    const std::lock_guard blokada(r.zamek);
    r.klasy.insert_or_assign(opis->nazwa, opis);
}

void WyrejestrujKlase(std::string_view nazwa)
{
    auto& r = rejestr();
    const std::lock_guard blokada(r.zamek);
    if (const auto i = r.klasy.find(nazwa); i != r.klasy.end())
        r.klasy.erase(i);
}

const OpisKlasy* ZnajdzKlase(std::string_view nazwa)
{
    auto& r = rejestr();
    const std::lock_guard blokada(r.zamek);
    const auto i = r.klasy.find(nazwa);
    return i == r.klasy.end() ? nullptr : i->second;
}
