/*
 * Asks the outside sources one after another for a contractor and passes the first entry found to
 * the caller's block. Each source shows its own message when it fails or finds nothing, so the
 * loop only has to learn whether to go on.
 */
#include "host/registers/rejestr_kontrahentow.h"

#include "host/registers/wykaz_podatnikow.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/dialogi.h"

namespace {

// The separator goes in only once there is text before it: "a" and "b" give "a, b", and an empty
// list gives an empty text.
std::string polacz(const std::vector<std::string>& czesci, const std::string& separator)
{
    std::string wynik;
    for (const auto& c : czesci)
        wynik += (wynik.empty() ? "" : separator) + c;
    return wynik;
}

// The taxpayer list knows a taxpayer by its tax number only.
bool zWykazu(const std::string& klucz, const std::string& wartosc, const std::function<void(const WpisRejestru&)>& blok)
{
    if (Wielkie(Przytnij(klucz)) != "NIP") {
        Niepowodzenie("Wykaz Podatników VAT można przeszukiwać tylko według numeru NIP.");
        return false;
    }
    const auto wynik = SzukajWWykaziePodatnikow(wartosc, Dzisiaj());
    switch (wynik.stan) {
    case WynikWykazu::Stan::Znaleziony:
        // The block may be empty; the caller then learns only that the taxpayer exists.
        if (blok)
            blok({Przytnij(wartosc), polacz(wynik.rachunki, ", ")});
        return true;
    case WynikWykazu::Stan::NieZnaleziony:
        Powiadomienie("Nie znaleziono podatnika o numerze NIP " + Przytnij(wartosc) + " w Wykazie Podatników VAT.");
        return false;
    // Leaves the switch for the error message below it.
    case WynikWykazu::Stan::Blad:
        break;
    }
    Niepowodzenie(wynik.komunikat);
    return false;
}

}   // namespace

bool RejestrKontrahentow::wybierz(const std::string& klucz, const std::string& wartosc,
                                  const std::function<void(const WpisRejestru&)>& blok,
                                  const std::vector<ZrodloRejestru>& zrodla)
{
    // An empty list of sources gives false with no message.
    for (const auto zrodlo : zrodla) {
        switch (zrodlo) {
        case ZrodloRejestru::WykazPodatnikow:
            if (zWykazu(klucz, wartosc, blok))
                return true;
            break;
        }
    }
    return false;
}
