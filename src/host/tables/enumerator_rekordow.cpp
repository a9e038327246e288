#include "host/tables/enumerator_rekordow.h"

#include <algorithm>

#include "host/values/tekst.h"

namespace {
bool pustyKlucz(const std::vector<Wartosc>& klucz)
{
    return klucz.empty() || (klucz.front().tekstowa() && Przytnij(klucz.front().tekst()).empty());
}
}   // namespace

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
    if ((Seek && pustyKlucz(*Seek)) || (Zakres && pustyKlucz(*Zakres)))
        lata_.clear();
    auto& m = Magazyn::biezacy();
    razem_ = Zakres && SQL.empty() && !lata_.empty() && m.sql() && m.polaczenie().silnik() == Silnik::PostgreSQL;
}

// The record numbers of the scope in every year, then the rows, each in one query; sorted by
// year (stably, so that each year's stay in the order), and those of other years left out.
bool EnumeratorRekordow::zLat()
{
    obszar_ = ObszarRoboczy::doPrzejsciaLat(tabela_, lata_, porzadek_);
    if (!TylkoPola.empty())
        obszar_.czytajTylko(TylkoPola);
    const auto rekordy = obszar_.rekordyZakresu(*Zakres);
    obszar_.wczytajZawczasu(rekordy);
    wiersze_.clear();
    for (const std::int64_t r : rekordy)
        if (obszar_.idzDo(r))
            wiersze_.emplace_back(obszar_.rokRekordu()->numer(), r);
    std::stable_sort(wiersze_.begin(), wiersze_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    nastepny_ = 0;
    return nastepnyZLat();
}

bool EnumeratorRekordow::nastepnyZLat()
{
    // The rows come from what was read ahead; one written meanwhile is read again, and one
    // deleted meanwhile is gone.
    while (nastepny_ < wiersze_.size()) {
        const auto [rok, rekord] = wiersze_[nastepny_++];
        if (obszar_.idzDo(rekord)) {
            rok_ = rok;
            return true;
        }
    }
    obszar_.ZamknijZbior();
    return false;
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
        const bool jest = Zakres ? obszar_.ustawZakres(*Zakres)
                          : Seek ? obszar_.szukaj(*Seek)
                                 : obszar_.idzNaPoczatek();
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
    if (razem_) {
        if (indeksRoku_ == 0) {
            indeksRoku_ = lata_.size();
            return zLat();
        }
        return obszar_.otwarty() && nastepnyZLat();
    }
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
