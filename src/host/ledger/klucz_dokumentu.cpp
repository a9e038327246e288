#include "host/ledger/klucz_dokumentu.h"

#include "host/tables/magazyn.h"

Rok KluczDokumentu::rokLubBiezacy() const
{
    return RokLubBiezacy(rok);
}
