/*
 * Gathers the errors of a statement read, words its results for the user and works out the largest
 * amount a BANK row holds. dodajBlad fills bledy first and bledowPonad only afterwards, so bledy
 * alone tells whether the read succeeded.
 */
#include "bank/wyciag.h"

#include <algorithm>

#include "host/tables/opis_tabeli.h"
#include "host/values/tekst.h"

std::size_t OdczytWyciagu::liczbaOperacji() const
{
    std::size_t n = 0;
    for (const Wyciag& w : wyciagi)
        n += w.operacje.size();
    return n;
}

void OdczytWyciagu::dodajBlad(std::string komunikat)
{
    if (bledy.size() < MaksBledow)
        bledy.push_back(std::move(komunikat));
    else
        ++bledowPonad;
}

std::string OdczytWyciagu::komunikat() const
{
    constexpr std::size_t Pokazane = 10;
    std::string t;
    for (std::size_t i = 0; i < bledy.size() && i < Pokazane; ++i)
        t += (i == 0 ? "" : "\n") + bledy[i];
    // Counts the errors left unshown, kept or not: with 100 in bledy and 5 in bledowPonad it is
    // 105 - 10 = 95.
    const std::size_t reszta = bledy.size() + bledowPonad - std::min(bledy.size(), Pokazane);
    if (reszta > 0)
        t += "\n… i jeszcze " + Liczebnik(static_cast<long long>(reszta), "błąd", "błędy", "błędów") + ".";
    return t;
}

std::string OdczytWyciagu::opisPominietych() const
{
    if (pominiete == 0)
        return {};
    return "Pominięto " + Liczebnik(static_cast<long long>(pominiete), "wiersz", "wiersze", "wierszy")
           + " bez kwoty (blokady na karcie, jeszcze niezaksięgowane).";
}

// Worked out once from the definition of KWOTA, which must exist by the first call: szerokosc 12
// and miejsca 2 give 10^10 - 0.01 = 9999999999.99.
Liczba NajwiekszaKwota()
{
    static const Liczba najwieksza = [] {
        const OpisTabeli* bank = ZnajdzDefinicje("BANK");
        const OpisPola& kwota = bank->pola[static_cast<std::size_t>(bank->indeksPola("KWOTA"))];
        Liczba n = 1;
        for (int i = 0; i < kwota.szerokosc - kwota.miejsca; ++i)
            n *= 10;
        return n - Liczba::zMantysy(1, kwota.miejsca);
    }();
    return najwieksza;
}
