#include "host/tables/enumerator_rekordow.h"

#include "host/values/tekst.h"

EnumeratorRekordow::EnumeratorRekordow(std::string tabela, int porzadek)
    : tabela_(std::move(tabela)), porzadek_(porzadek)
{}

void EnumeratorRekordow::Otworz()
{
    Zamknij();
    lata_.clear();
    for (int rok : Magazyn::biezacy().lata())
        if ((!OdRoku || rok >= OdRoku->numer()) && (!DoRoku || rok <= DoRoku->numer()))
            lata_.push_back(rok);
    indeksRoku_ = 0;
    otwarty_ = true;
    // An empty seek key names nobody.
    if (Seek && (Seek->empty() || (Seek->front().tekstowa() && Przytnij(Seek->front().tekst()).empty())))
        lata_.clear();
}

bool EnumeratorRekordow::otworzRok()
{
    while (indeksRoku_ < lata_.size()) {
        rok_ = lata_[indeksRoku_++];
        if (!SQL.empty() && Magazyn::biezacy().sql()) {
            obszar_ = ObszarRoboczy::zapytanie(SQL, {}, ::Rok(rok_));
            if (!TylkoPola.empty())
                obszar_.czytajTylko(TylkoPola);
            if (obszar_.XqlNext())
                return true;
            continue;
        }
        // Opened on no record: the seek or the walk from the top is its first read.
        obszar_ = ObszarRoboczy::doPrzejscia(tabela_, ::Rok(rok_), porzadek_);
        if (!TylkoPola.empty())
            obszar_.czytajTylko(TylkoPola);
        const bool jest = Seek ? obszar_.szukaj(*Seek) : obszar_.idzNaPoczatek();
        if (jest && pasujeDoSeek())
            return true;
    }
    obszar_.ZamknijZbior();
    return false;
}

bool EnumeratorRekordow::pasujeDoSeek() const
{
    if (!Seek || (!SQL.empty() && Magazyn::biezacy().sql()))
        return true;
    const auto& opis = obszar_.opis();
    const auto& pola = opis.porzadki.at(static_cast<std::size_t>(porzadek_ - 1)).pola;
    for (std::size_t i = 0; i < Seek->size() && i < pola.size(); ++i) {
        const auto& w = obszar_.wartoscKolumny(opis.indeksPola(pola[i]));
        const auto& k = (*Seek)[i];
        if (w.tekstowa() && k.tekstowa()) {
            if (!w.tekst().starts_with(PrzytnijPrawo(k.tekst())))
                return false;
        } else if (!(w == k)) {
            return false;
        }
    }
    return true;
}

bool EnumeratorRekordow::Nastepny()
{
    if (!otwarty_)
        return false;
    if (obszar_.otwarty()) {
        const bool jest = (!SQL.empty() && Magazyn::biezacy().sql()) ? obszar_.XqlNext() : obszar_.pomin(1);
        if (jest && pasujeDoSeek())
            return true;
    }
    return otworzRok();
}

void EnumeratorRekordow::Zamknij()
{
    obszar_.ZamknijZbior();
    otwarty_ = false;
}
