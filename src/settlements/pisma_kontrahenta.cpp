/*
 * Looks a letter's class up by name at run time and starts it, or tells the user which letter is
 * unavailable.
 */
#include "settlements/pisma_kontrahenta.h"

#include "host/windows/dialogi.h"

namespace {

std::string nazwaPisma(const std::string& funkcjaKlasy)
{
    if (funkcjaKlasy == "ODSETKI")
        return "noty odsetkowej";
    if (funkcjaKlasy == "WEZWANIE")
        return "wezwania do zapłaty";
    return "okna " + funkcjaKlasy;
}

}   // namespace

bool OtworzPismo(const std::string& funkcjaKlasy, const ArgumentyNowego& argumenty)
{
    const FunkcjaKlasy funkcja = FunkcjaKlasyObok(reinterpret_cast<const void*>(&OtworzPismo), funkcjaKlasy);
    const OpisKlasy* opis = funkcja ? funkcja() : nullptr;
    if (!opis || !opis->nowyDla) {
        Niepowodzenie("Ta wersja modułu rozrachunków nie zawiera " + nazwaPisma(funkcjaKlasy) + ".");
        return false;
    }
    (void)opis->nowyDla(argumenty);
    // The result of nowyDla is dropped, so true means the class was found, not that a letter
    // opened.
    return true;
}
