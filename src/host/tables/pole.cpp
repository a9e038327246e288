#include "host/tables/pole.h"

#include <mutex>
#include <string>
#include <unordered_map>

int IdentyfikatorPola(std::string_view nazwa)
{
    // Field constants are built during static initialisation of several libraries, so the
    // registry is a function-local static and every access goes under one lock.
    static std::mutex blokada;
    static std::unordered_map<std::string, int> identyfikatory;

    std::string klucz(nazwa);
    for (char& znak : klucz)
        if (znak >= 'a' && znak <= 'z')
            znak = static_cast<char>(znak - 'a' + 'A');

    std::lock_guard zamek(blokada);
    const int nastepny = static_cast<int>(identyfikatory.size());
    return identyfikatory.try_emplace(std::move(klucz), nastepny).first->second;
}
