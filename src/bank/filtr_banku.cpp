/*
 * Builds the bank register's filter: its text opens with a test on one account, and the dates and
 * the contractor are added as conditions.
 */
#include "bank/filtr_banku.h"

#include "common/warunki_rejestru.h"
#include "host/tables/wyrazenie.h"
#include "host/values/tekst.h"

std::string PoczatekFiltruBanku(const std::string& konto)
{
    return "(AllTrim(FIELD->KONTO)==\"" + BezpiecznyString(Przytnij(konto)) + "\")";
}

OpisFiltru FiltrBanku(int rok, int miesiac, std::function<std::string()> konto)
{
    OpisFiltru f;
    // Without a function the text still holds the account test, made against an empty number.
    f.poczatek = [konto = std::move(konto)] { return PoczatekFiltruBanku(konto ? konto() : std::string()); };
    f.rozmiar = {340, 165};
    f.napisy = {NapisDatRejestru()};
    // Both sides of the contractor trimmed.
    f.warunki = WarunkiRejestru(rok, miesiac, "operacje", [](const Wartosc& w) {
        return ".AND.(AllTrim(FIELD->NAZWA_SKR)==AllTrim(\"" + w.tekst() + "\"))";
    });
    return f;
}
