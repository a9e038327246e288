#include "host/tables/transakcja.h"

#include "host/tables/magazyn.h"

Transakcja::Transakcja()
{
    Magazyn::biezacy().poczatekTransakcji();
}

Transakcja::~Transakcja()
{
    if (!aktywna_)
        return;
    try {
        Magazyn::biezacy().wycofajTransakcje();
    } catch (...) {
        // The connection is gone; the server has rolled back by itself.
    }
}

void Transakcja::zatwierdz()
{
    if (!aktywna_)
        return;
    aktywna_ = false;
    Magazyn::biezacy().zatwierdzTransakcje();
}
