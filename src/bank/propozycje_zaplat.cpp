/*
 * Finds the posted document that a number names, works out how much of the operation's amount it
 * can take, and closes gaps in the list of numbers.
 */
#include "bank/propozycje_zaplat.h"

#include <algorithm>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

std::optional<DokumentOperacji> ZnajdzDokumentOperacji(const std::string& nazwaSkr, const std::string& numer, Rok rok)
{
    if (Przytnij(nazwaSkr).empty() || Przytnij(numer).empty())
        return std::nullopt;
    // Eleven years are tried: for 2024, from 2024 down to 2014. The key keeps the year of the hit,
    // not the year asked for.
    for (int r = rok.numer(); r >= rok.numer() - 10; --r) {
        auto dokument = XQLDOKUMENTKSIEGOWY(Rok(r), Przytnij(nazwaSkr), Przytnij(numer));
        if (dokument)
            return DokumentOperacji{{Przytnij(nazwaSkr), Przytnij(numer), dokument[DATA], Rok(r)},
                                    Przytnij(dokument[WALUTA])};
    }
    return std::nullopt;
}

Liczba ProponowanaKwota(const KluczDokumentu& dokument, const Liczba& pozostalo)
{
    const auto kwoty = FunkcjeRozliczenia::kwotyDokumentuWWalucie(dokument);
    // A document of 1000 with 400 paid leaves 600; with 250 remaining of the operation the
    // proposal is 250.
    const Liczba reszta = (kwoty.wartosc - kwoty.zaplacono).liczba();
    return Zaokraglij(std::min(pozostalo, reszta));
}

// Blank-only entries count as gaps, and kept numbers are copied untrimmed: "", "A", " ", "B", ""
// becomes "A", "B" and three empty ones.
std::array<std::string, 5> UlozNumery(const std::array<std::string, 5>& numery)
{
    std::array<std::string, 5> ulozone;
    std::size_t i = 0;
    for (const auto& n : numery)
        if (!Przytnij(n).empty())
            ulozone[i++] = n;
    return ulozone;
}
