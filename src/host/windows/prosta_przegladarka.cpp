#include "host/windows/przegladarka.h"

#include <algorithm>

namespace {

// Rows read together for drawing: more than a screen holds, and a few before, for a step up.
constexpr std::size_t WierszyNaRaz = 64;
constexpr std::size_t WierszyPrzed = 8;

}   // namespace

ProstaPrzegladarka::ProstaPrzegladarka(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar, ObszarRoboczy tabela)
    : PrzegladarkaBazowa(obszar, pozycja, rozmiar), obszar_(std::move(tabela))
{}

KolumnaPrzegladarki& ProstaPrzegladarka::addColumn(BlokKolumny blok, int szerokosc, std::string naglowek, Typ typ,
                                                   int porzadek)
{
    KolumnaPrzegladarki k;
    k.blok = std::move(blok);
    k.szerokosc = szerokosc;
    k.naglowek = std::move(naglowek);
    k.typ = typ;
    k.porzadek = porzadek;
    kolumny_.push_back(std::move(k));
    return kolumny_.back();
}

void ProstaPrzegladarka::create()
{
    odczyt_ = obszar_.drugi();
    zbuduj();
}

// The rows are the record numbers of the area's order and filter, read once per refresh from
// the order's own fields; a row's other fields are read only when it is drawn.
std::size_t ProstaPrzegladarka::policzWiersze()
{
    rekordy_.clear();
    const std::int64_t biezacy = obszar_.rekord();
    auto licz = obszar_.drugi();
    licz.ustawPorzadek(obszar_.porzadek());
    if (!obszar_.filtr().empty())
        licz.ustawFiltr(obszar_.filtr());
    const std::int64_t naKoncu = rekordNaKoncu ? rekordNaKoncu() : 0;
    rekordy_ = licz.rekordyWPorzadku();
    if (naKoncu)
        std::erase(rekordy_, naKoncu);
    if (naKoncu)
        rekordy_.push_back(naKoncu);
    odczyt_.ustawPorzadek(0);
    // What others wrote since shows at the next drawing.
    odczyt_.odswiez();
    // The work area stands on a row the list shows, or on none: the current record when it is
    // still shown, else the row refreshAll selects, else the end of file.
    if (biezacy && std::find(rekordy_.begin(), rekordy_.end(), biezacy) != rekordy_.end())
        obszar_.idzDo(biezacy);
    else if (rekordy_.empty())
        obszar_.idzDo(0);
    return rekordy_.size();
}

std::optional<std::size_t> ProstaPrzegladarka::wierszBiezacego() const
{
    if (obszar_.eof())
        return std::nullopt;
    const auto i = std::find(rekordy_.begin(), rekordy_.end(), obszar_.rekord());
    if (i == rekordy_.end())
        return std::nullopt;
    return static_cast<std::size_t>(i - rekordy_.begin());
}

std::vector<Liczba> ProstaPrzegladarka::policzSumy(const std::vector<std::size_t>& kolumny)
{
    // The rows the list shows, read once in the table's own order: a total does not depend on
    // the order, and a walk by record number reads pages, not one record at a time.
    std::vector<Liczba> sumy(kolumny.size());
    if (kolumny.empty())
        return sumy;
    auto licz = obszar_.drugi();
    licz.ustawPorzadek(0);
    std::vector<int> pola;
    bool znanePola = true;
    for (const std::size_t k : kolumny) {
        znanePola = znanePola && !kolumny_[k].pola.empty();
        pola.insert(pola.end(), kolumny_[k].pola.begin(), kolumny_[k].pola.end());
    }
    if (!obszar_.filtr().empty())
        licz.ustawFiltr(obszar_.filtr());
    else if (znanePola)
        licz.czytajTylko(pola);
    for (bool jest = licz.idzNaPoczatek(); jest; jest = licz.pomin())
        for (std::size_t i = 0; i < kolumny.size(); ++i) {
            const Wartosc v = kolumny_[kolumny[i]].blok(licz);
            if (v.typ() == Typ::Liczba)
                sumy[i] += v.liczba();
        }
    return sumy;
}

bool ProstaPrzegladarka::naWierszu(std::size_t wiersz)
{
    if (wiersz >= rekordy_.size())
        return false;
    if (odczyt_.rekord() == rekordy_[wiersz] && !odczyt_.eof())
        return true;
    // A row is drawn with those around it: they are read together (on a server, where each
    // read is a round trip), a screen's worth from this one on and a few before it.
    if (!odczyt_.wZapasie(rekordy_[wiersz])) {
        const std::size_t od = wiersz >= WierszyPrzed ? wiersz - WierszyPrzed : 0;
        const std::size_t do_ = std::min(rekordy_.size(), wiersz + WierszyNaRaz);
        odczyt_.wczytajZawczasu(std::vector<std::int64_t>(rekordy_.begin() + static_cast<std::ptrdiff_t>(od),
                                                          rekordy_.begin() + static_cast<std::ptrdiff_t>(do_)));
    }
    return odczyt_.idzDo(rekordy_[wiersz]);
}

Wartosc ProstaPrzegladarka::wartosc(std::size_t wiersz, std::size_t kolumna)
{
    if (!naWierszu(wiersz))
        return {};
    return kolumny_[kolumna].blok(odczyt_);
}

std::optional<KoloryWiersza> ProstaPrzegladarka::kolory(std::size_t wiersz)
{
    if (czyZaznaczony && wiersz < rekordy_.size() && czyZaznaczony(rekordy_[wiersz])) {
        KoloryWiersza k = ColorBlock && naWierszu(wiersz) ? ColorBlock(odczyt_) : KoloryWiersza{};
        k.tlo = 0xFFE89A;
        return k;
    }
    if (!ColorBlock || !naWierszu(wiersz))
        return std::nullopt;
    return ColorBlock(odczyt_);
}

void ProstaPrzegladarka::przejdzDo(std::size_t wiersz)
{
    if (wiersz < rekordy_.size() && obszar_.rekord() != rekordy_[wiersz])
        obszar_.idzDo(rekordy_[wiersz]);
}

void ProstaPrzegladarka::sortuj(int porzadek)
{
    const std::int64_t biezacy = obszar_.rekord();
    obszar_.ustawPorzadek(porzadek);
    refreshAll();
    if (poSortowaniu)
        poSortowaniu();
    // The same record stays selected in the new order.
    for (std::size_t i = 0; i < rekordy_.size(); ++i)
        if (rekordy_[i] == biezacy) {
            ustawWiersz(i);
            break;
        }
}
