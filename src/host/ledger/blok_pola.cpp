/*
 * Builds the functions that give a browser column its value. Names are resolved and expressions
 * compiled when the block is made, so drawing a row only reads the record passed in.
 */
#include "host/ledger/blok_pola.h"

#include <stdexcept>

#include "host/ledger/figury_wiersza.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

// A field name wins over an expression. The returned block keeps the column index or the compiled
// expression, not the area, so it must be given records with the same column layout.
BlokKolumny BLOKPOLA(const ObszarRoboczy& obszar, std::string_view poleLubWyrazenie)
{
    const std::string tekst = Przytnij(poleLubWyrazenie);
    const int kolumna = obszar.opis().indeksPola(tekst);
    if (kolumna >= 0)
        return [kolumna](const ObszarRoboczy& r) { return r.wartoscKolumny(kolumna); };
    return [wyrazenie = obszar.kompiluj(tekst)](const ObszarRoboczy& r) { return wyrazenie.oblicz(r.wiersz()); };
}

namespace {

// The amounts as the row holds them: in złoty through the settlement functions when it carries
// KURS, else the stored figures of a list's own row.
Liczba brutto(const ObszarRoboczy& r)
{
    if (r.maPole(KURS.id))
        return FunkcjeRozliczenia::wartoscRozrachunku(r).liczba();
    return FiguryWiersza::z(r).wartosc;
}

Liczba zaplacone(const ObszarRoboczy& r)
{
    if (r.maPole(KURS.id))
        return FunkcjeRozliczenia::zaplacono(r).liczba();
    return FiguryWiersza::z(r).zaplacono;
}

}   // namespace

// The name is trimmed and upper-cased before matching, so " brutto " finds BRUTTO.
BlokKolumny BLOKPOLAR(std::string_view nazwa)
{
    const std::string n = Wielkie(Przytnij(nazwa));
    if (n == "BRUTTO")
        return [](const ObszarRoboczy& r) { return Wartosc(brutto(r)); };
    if (n == "WARTOSC_Z")
        return [](const ObszarRoboczy& r) { return Wartosc(zaplacone(r)); };
    // Negative when overpaid: a value of 1000 with 1200 paid shows -200.
    if (n == "DO_ZAPLATY")
        return [](const ObszarRoboczy& r) { return Wartosc(brutto(r) - zaplacone(r)); };
    if (n == "ROZLICZONY")
        return [](const ObszarRoboczy& r) { return Wartosc(FunkcjeRozliczenia::rozliczony(r)); };
    // Zero unless the row is underpaid and its due date has passed.
    if (n == "ZWLOKA" || n == "ZWLOKA_S")
        return [](const ObszarRoboczy& r) { return Wartosc(FunkcjeRozliczenia::opoznienie(r)); };
    if (n == "CZAS_DO_Z" || n == "CZAS_DO_Z_S")
        return [](const ObszarRoboczy& r) { return Wartosc(FunkcjeRozliczenia::czasDoZaplaty(r)); };
    if (n == "OPOZNIENIE_S")
        return [](const ObszarRoboczy& r) {
            // Checked for each record, because no table is known when the block is built.
            if (r.maPole(OPOZNIENIE.id))
                return Wartosc(r[OPOZNIENIE]);
            return Wartosc(FunkcjeRozliczenia::opoznienie(r));
        };
    throw std::invalid_argument("Nieznana kolumna rozrachunków " + std::string(nazwa) + ".");
}
