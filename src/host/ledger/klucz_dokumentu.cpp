/*
 * Puts the character 0x1F between the parts, so that "AB" with "C" and "A" with "BC" give
 * different texts.
 */
#include "host/ledger/klucz_dokumentu.h"

#include "host/values/tekst.h"

std::string TekstKluczaDokumentu(std::string_view nazwaSkr, std::string_view numerDok, const Data& data)
{
    std::string k(PrzytnijPrawo(nazwaSkr));
    k += '\x1f';
    k += PrzytnijPrawo(numerDok);
    k += '\x1f';
    k += std::to_string(data.numer());
    return k;
}
