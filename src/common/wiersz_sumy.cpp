#include "common/wiersz_sumy.h"

std::int64_t WierszSumy::ostatniRekord(const ObszarRoboczy& tabela)
{
    auto o = tabela.drugi();
    o.ustawPorzadek(0);
    return o.idzNaKoniec() ? o.rekord() : 0;
}

std::vector<Liczba> WierszSumy::policz(const ObszarRoboczy& tabela) const
{
    std::vector<Liczba> sumy(pola_.size());
    const std::int64_t sumy_rekord = ostatniRekord(tabela);
    auto o = tabela.drugi();
    o.ustawPorzadek(0);
    if (!tabela.filtr().empty())
        o.ustawFiltr(tabela.filtr());
    for (bool jest = o.idzNaPoczatek(); jest; jest = o.pomin()) {
        if (o.rekord() == sumy_rekord)
            continue;
        for (std::size_t i = 0; i < pola_.size(); ++i)
            sumy[i] += pola_[i].wklad ? pola_[i].wklad(o) : o[pola_[i].pole];
    }
    return sumy;
}

void WierszSumy::przelicz(ObszarRoboczy& tabela) const
{
    const auto sumy = policz(tabela);
    // Through an area of its own, so that the list's filter cannot hide the total row.
    auto o = tabela.drugi();
    o.ustawPorzadek(0);
    if (o.idzNaKoniec()) {
        o.RecLock();
        for (std::size_t i = 0; i < pola_.size(); ++i)
            o.ustaw(pola_[i].pole, sumy[i]);
        o.RecUnlock();
    }
    o.ZamknijZbior();
    // The current record may be the total row itself: it is read again.
    tabela.odswiez();
}
