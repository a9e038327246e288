#include "host/ledger/klucz_dokumentu.h"

#include "host/tables/magazyn.h"

int KluczDokumentu::rokLubBiezacy() const
{
    return rok != 0 ? rok : RokKsiegowy();
}
