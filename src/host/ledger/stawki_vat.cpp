#include "host/ledger/stawki_vat.h"

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/pola.h"

Liczba StawkiVat::FieldTotalVAT(const KluczDokumentu& klucz)
{
    // Without a date every posted document of that contractor and number counts, as the
    // posted-document cursor reads it.
    auto dokument = XQLDOKUMENTKSIEGOWY(klucz);
    Liczba vat;
    while (dokument && dokument.XqlNext())
        vat += dokument[VAT];
    return vat;
}
