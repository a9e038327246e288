/*
 * Keeps named numbers and texts in one process-wide map, which the functions here reach through
 * rejestr() and touch only under its mutex. Defining a name again replaces its value, even with
 * one of the other kind. Typed reads go through odczytaj, which returns a copy, so no caller holds
 * a reference into the map after the lock is gone.
 */
#include "host/zmienne.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <variant>

namespace {
struct Rejestr {
    std::mutex blokada;
    std::map<std::string, std::variant<Liczba, std::string>, std::less<>> zmienne;
};
Rejestr& rejestr()
{
    // Built on the first call, so static initialisers elsewhere can already define variables.
    static Rejestr r;
    return r;
}

template <class T>
T odczytaj(std::string_view nazwa)
{
    auto& r = rejestr();
    std::scoped_lock lock(r.blokada);
    auto it = r.zmienne.find(nazwa);
    if (it == r.zmienne.end())
        throw std::out_of_range("Nieznana zmienna " + std::string(nazwa));
    // Kinds are never converted: the text "5" read as Liczba ends in the logic_error below.
    if (const T* w = std::get_if<T>(&it->second))
        return *w;
    throw std::logic_error("Zmienna " + std::string(nazwa) + " ma inny typ");
}
}   // namespace

void ZdefiniujZmienna(std::string_view nazwa, Liczba wartosc)
{
    auto& r = rejestr();
    std::scoped_lock lock(r.blokada);
    r.zmienne.insert_or_assign(std::string(nazwa), wartosc);
}

void ZdefiniujZmienna(std::string_view nazwa, std::string wartosc)
{
    auto& r = rejestr();
    std::scoped_lock lock(r.blokada);
    r.zmienne.insert_or_assign(std::string(nazwa), std::move(wartosc));
}

void ZdefiniujZmienna(std::string_view nazwa, const char* wartosc)
{
    ZdefiniujZmienna(nazwa, std::string(wartosc));
}

bool ZmiennaIstnieje(std::string_view nazwa)
{
    auto& r = rejestr();
    std::scoped_lock lock(r.blokada);
    return r.zmienne.find(nazwa) != r.zmienne.end();
}

Liczba ZmiennaLiczbowa(std::string_view nazwa)
{
    return odczytaj<Liczba>(nazwa);
}
std::string ZmiennaTekstowa(std::string_view nazwa)
{
    return odczytaj<std::string>(nazwa);
}
