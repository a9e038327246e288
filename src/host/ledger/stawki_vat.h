#pragma once
// StawkiVat: VAT of documents. FieldTotalVAT is the VAT total of a posted document: the sum of
// VAT over its rows in DZIENNIK of its year.

#include "host/ledger/klucz_dokumentu.h"
#include "host/values/liczba.h"

class StawkiVat {
public:
    static Liczba FieldTotalVAT(const KluczDokumentu& klucz);
};
