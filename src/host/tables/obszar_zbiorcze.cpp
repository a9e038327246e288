// ObszarRoboczy's work on many rows at once: the rows of another area appended to a table (by
// the engine itself where it can copy them), the record numbers of the rows that pass the filter,
// and their count.

#include "host/tables/obszar.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "host/tables/kodek.h"
#include "host/tables/obszar_stan.h"

void ObszarRoboczy::dopiszZ(ObszarRoboczy& zrodlo)
{
    std::vector<std::pair<int, int>> mapa;   // target column <- source column
    const auto& cel = s_->t();
    const auto& zr = zrodlo.opis();
    for (std::size_t k = 0; k < cel.pola.size(); ++k) {
        const int z = zr.indeksPola(cel.pola[k].nazwa);
        if (z >= 0 && cel.pola[k].nazwa != "ROK")
            mapa.emplace_back(static_cast<int>(k), z);
    }
    for (bool jest = zrodlo.idzNaPoczatek(); jest; jest = zrodlo.pomin(1)) {
        RecAppend();
        for (auto [k, z] : mapa)
            ustawKolumne(k, zrodlo.wartoscKolumny(z));
        RecUnlock();
    }
}

namespace {

// Whether a stored value of `zrodlo` is stored the same way and fits `cel` unchanged, so that
// the engine may copy it without the table layer's conversion.
bool kopiowalnaBezZmian(const OpisPola& cel, const OpisPola& zrodlo)
{
    if (cel.typ != zrodlo.typ)
        return false;
    switch (cel.typ) {
    case Typ::Tekst:
        return cel.szerokosc >= zrodlo.szerokosc && zrodlo.szerokosc > 0;
    case Typ::Liczba:
        return cel.miejsca == zrodlo.miejsca && cel.szerokosc >= zrodlo.szerokosc;
    case Typ::Memo:
        return false;
    default:
        return true;
    }
}

// Whether the rows of `z` can be copied into `cel` by the engine itself: a table of the company's
// SQLite file, read whole or by its year (no filter of the table layer, no subset of fields),
// outside a transaction (whose uncommitted rows the company connection alone sees), with every
// copied column stored alike on both sides.
bool kopiowalneWSilniku(ObszarRoboczy::Stan& cel, ObszarRoboczy::Stan& z,
                        const std::vector<std::pair<std::size_t, int>>& mapa)
{
    if (!z.magazyn || z.tymczasowa || z.silnik() != Silnik::SQLite || z.filtr || z.rzutowanie)
        return false;
    if (!Magazyn::otwarty() || Magazyn::biezacy().glebokoscTransakcji() > 0)
        return false;
    return std::all_of(mapa.begin(), mapa.end(), [&](const auto& para) {
        return kopiowalnaBezZmian(cel.pole(static_cast<int>(para.first)), z.pole(para.second));
    });
}

// The target's columns and the source's expressions of an INSERT ... SELECT, with their values:
// a zero year becomes `rokZerowego`, and a target year that the source lacks is filled with it.
struct KopiaKolumn {
    std::string kolumny;
    std::string wyrazenia;
    std::string warunek;
    ParametrySql parametry;
    int numer = 1;

    void dodaj(const std::string& kolumna, const std::string& wyrazenie)
    {
        kolumny += (kolumny.empty() ? "" : ", ") + kolumna;
        wyrazenia += (wyrazenia.empty() ? "" : ", ") + wyrazenie;
    }

    KopiaKolumn(ObszarRoboczy::Stan& cel, ObszarRoboczy::Stan& z, const std::vector<std::pair<std::size_t, int>>& mapa,
                int kolumnaRoku, std::optional<int> rokZerowego)
    {
        // The source's own condition comes first, as its placeholders are numbered from one.
        warunek = z.warunki(parametry, "", numer);
        bool jestRok = false;
        for (const auto& [k, zk] : mapa) {
            std::string w = Kolumna(z.pole(zk).nazwa);
            if (static_cast<int>(k) == kolumnaRoku && rokZerowego) {
                w = fmt::format("CASE {0} WHEN 0 THEN {1} ELSE {0} END", w, z.sql().znacznik(numer++));
                parametry.emplace_back(static_cast<std::int64_t>(*rokZerowego));
                jestRok = true;
            }
            dodaj(Kolumna(cel.pole(static_cast<int>(k)).nazwa), w);
        }
        if (kolumnaRoku >= 0 && rokZerowego && !jestRok) {
            dodaj(Kolumna(cel.pole(kolumnaRoku).nazwa), z.sql().znacznik(numer++));
            parametry.emplace_back(static_cast<std::int64_t>(*rokZerowego));
        }
    }
};

// Copies the rows of the SQLite source `z` into the temporary table `cel` in one INSERT ... SELECT
// of the temporary database, which attaches the source's file. False, with nothing written, when
// the rows cannot be copied so.
bool kopiujWSilniku(ObszarRoboczy::Stan& cel, ObszarRoboczy::Stan& z,
                    const std::vector<std::pair<std::size_t, int>>& mapa, int kolumnaRoku,
                    std::optional<int> rokZerowego)
{
    if (!kopiowalneWSilniku(cel, z, mapa))
        return false;
    z.magazyn->zapewnij(z.lok);
    const auto kropka = z.lok.nazwaSql.rfind(".\"");
    const std::string schemat = kropka == std::string::npos ? "main" : z.lok.nazwaSql.substr(0, kropka);
    const std::string tabela = kropka == std::string::npos ? z.lok.nazwaSql : z.lok.nazwaSql.substr(kropka + 1);
    const auto plik = z.sql().jednaWartosc("SELECT file FROM pragma_database_list WHERE name = ?1", {schemat});
    if (!plik || plik->empty())
        return false;
    const KopiaKolumn kopia(cel, z, mapa, kolumnaRoku, rokZerowego);
    if (kopia.kolumny.empty())
        return false;
    const auto alias = cel.tymczasowa->dolacz(*plik);
    if (!alias)
        return false;
    try {
        cel.sql().wykonaj("INSERT INTO \"T\" (" + kopia.kolumny + ") SELECT " + kopia.wyrazenia + " FROM " + *alias
                              + "." + tabela + kopia.warunek + " ORDER BY \"RECNO\"",
                          kopia.parametry);
    } catch (...) {
        cel.tymczasowa->odlacz();
        throw;
    }
    cel.tymczasowa->odlacz();
    return true;
}

}   // namespace

void ObszarRoboczy::dopiszWiersze(ObszarRoboczy& zrodlo, std::optional<int> rokZerowego)
{
    auto& s = *s_;
    if (!s.tymczasowa)
        throw std::logic_error("Wiersze zapytania kopiuje się tylko do tabeli tymczasowej.");
    std::vector<std::pair<std::size_t, int>> mapa;   // target column <- source column
    for (std::size_t k = 0; k < s.t().pola.size(); ++k)
        if (s.t().pola[k].typ != Typ::Memo)
            if (const int z = zrodlo.opis().indeksPola(s.t().pola[k].nazwa); z >= 0)
                mapa.emplace_back(k, z);
    const int kolumnaRoku = s.t().indeksPola("ROK");
    s.opusc();
    // Many rows come: the orders are built over them all when next used.
    s.tymczasowa->porzuc();
    if (!kopiujWSilniku(s, *zrodlo.s_, mapa, kolumnaRoku, rokZerowego)) {
        // Row by row, each source row's values encoded straight into the INSERT of the row, as
        // an append of the row would store them: the record buffer's checks and copies took
        // more than the engine's insert. Fields no source field fills keep their empty values.
        const auto& pola = s.t().pola;
        ParametrySql wiersz(pola.size());
        for (std::size_t k = 0; k < pola.size(); ++k)
            ZakodujPole(pola[k],
                        k == static_cast<std::size_t>(kolumnaRoku) && rokZerowego ? Wartosc(Liczba(*rokZerowego))
                                                                                  : Wartosc::pusta(pola[k].typ),
                        s.silnik(), wiersz[k]);
        zrodlo.ustawPorzadek(0);
        for (bool jest = zrodlo.idzNaPoczatek(); jest; jest = zrodlo.pomin(1)) {
            for (const auto& [k, z] : mapa) {
                const Wartosc& w = zrodlo.wartoscKolumny(z);
                if (static_cast<int>(k) == kolumnaRoku && rokZerowego && w.liczba().zero())
                    ZakodujPole(pola[k], Wartosc(Liczba(*rokZerowego)), s.silnik(), wiersz[k]);
                else if (w.typ() == pola[k].typ)
                    ZakodujPole(pola[k], w, s.silnik(), wiersz[k]);
                else
                    ZakodujPole(pola[k], doTypuPola(pola[k], w), s.silnik(), wiersz[k]);
            }
            s.zapiszRekord(0, [&] { return s.sql().wstawWiersz(s.wstawienie(), wiersz); });
        }
    }
    zrodlo.ZamknijZbior();
    s.naKoniec();
}

namespace {

// The record numbers of the rows that pass the area's filter, ascending. The rows are read in
// large pages in record-number order, which walks the table straight through, and tested here,
// never under an open statement, so that the filter may read tables itself. Only the fields the
// filter reads are fetched, when it says which. Leaves the area in record order.
std::vector<std::int64_t> pasujaceRekordy(ObszarRoboczy::Stan& s)
{
    constexpr std::size_t Strona = 4096;
    s.ustawPorzadek(0);
    if (const auto& pola = s.filtr->czytanePola()) {
        s.rzutowanie = true;
        s.czytane.assign(s.t().pola.size(), 0);
        for (int k : *pola)
            s.czytane[static_cast<std::size_t>(k)] = 1;
    }
    std::vector<std::int64_t> pasujace;
    Rekord ostatni;
    bool odOstatniego = false;
    for (;;) {
        const std::size_t n = s.stronaOd(odOstatniego ? &ostatni : nullptr, false, false, Strona);
        for (std::size_t i = 0; i < n; ++i)
            if (s.pasuje(s.bufor[i]))
                pasujace.push_back(s.bufor[i].recno);
        if (n < Strona)
            break;
        ostatni.recno = s.bufor[n - 1].recno;
        odOstatniego = true;
    }
    return pasujace;
}

// A set of record numbers, given ascending, asked about every row of a table in another order.
// Record numbers are dense, so a bit for each up to the largest answers at once and from a
// small block of memory; a binary search over a million numbers misses the processor's cache at
// every step. Numbers far sparser than that are searched.
class ZbiorRekordow {
public:
    explicit ZbiorRekordow(const std::vector<std::int64_t>& rosnace) : rosnace_(rosnace)
    {
        if (rosnace.empty() || rosnace.front() < 0)
            return;
        const auto najwiekszy = static_cast<std::uint64_t>(rosnace.back());
        if (najwiekszy / 64 > 4 * rosnace.size() + 1024)
            return;
        bity_.assign(najwiekszy / 64 + 1, 0);
        for (const std::int64_t r : rosnace)
            bity_[static_cast<std::uint64_t>(r) / 64] |= std::uint64_t{1} << (static_cast<std::uint64_t>(r) % 64);
    }

    bool zawiera(std::int64_t r) const
    {
        if (bity_.empty())
            return std::binary_search(rosnace_.begin(), rosnace_.end(), r);
        const auto u = static_cast<std::uint64_t>(r);
        return r >= 0 && u / 64 < bity_.size() && (bity_[u / 64] >> (u % 64) & 1U) != 0;
    }

private:
    const std::vector<std::int64_t>& rosnace_;
    std::vector<std::uint64_t> bity_;
};

}   // namespace

std::vector<std::int64_t> ObszarRoboczy::rekordyWPorzadku()
{
    auto& s = *s_;
    s.opusc();
    if (!s.filtr)
        return s.wszystkieWPorzadku();
    // The filter is the table layer's own: the matching rows are found in record order, and the
    // area's order then comes from its index alone. The area is left reading as it did, whether
    // the walk ends or fails.
    const int porzadek = s.porzadek;
    const bool rzutowanie = s.rzutowanie;
    const std::vector<char> czytane = s.czytane;
    const auto przywroc = [&] {
        s.ustawPorzadek(porzadek);
        s.rzutowanie = rzutowanie;
        s.czytane = czytane;
        s.stronaAktualna = false;
    };
    std::vector<std::int64_t> wynik;
    try {
        std::vector<std::int64_t> pasujace = pasujaceRekordy(s);
        if (porzadek == 0) {
            wynik = std::move(pasujace);
        } else {
            s.ustawPorzadek(porzadek);
            wynik.reserve(pasujace.size());
            const ZbiorRekordow wybrane(pasujace);
            for (const std::int64_t r : s.wszystkieWPorzadku())
                if (wybrane.zawiera(r))
                    wynik.push_back(r);
        }
    } catch (...) {
        przywroc();
        throw;
    }
    przywroc();
    return wynik;
}

std::int64_t ObszarRoboczy::policz()
{
    return policz(std::numeric_limits<std::int64_t>::max());
}

std::int64_t ObszarRoboczy::policz(std::int64_t najwyzej)
{
    auto& s = *s_;
    s.opusc();
    if (najwyzej <= 0)
        return 0;
    if (!s.filtr) {
        ParametrySql parametry;
        int numer = 1;
        if (s.magazyn && !s.tymczasowa)
            s.magazyn->zapewnij(s.lok);
        const std::string warunki = s.warunki(parametry, "", numer);
        const std::string wiersze = "FROM " + s.lok.nazwaSql + warunki;
        // A whole table the engine counts from its pages alone; rows that conditions choose it
        // reads one by one, so there the count stops at the bound.
        const bool caly = warunki.empty() || najwyzej == std::numeric_limits<std::int64_t>::max();
        auto n = s.sql().jednaWartosc(caly ? "SELECT count(*) " + wiersze
                                           : "SELECT count(*) FROM (SELECT 1 " + wiersze + " LIMIT "
                                                 + std::to_string(najwyzej) + ") AS wiersze",
                                      parametry);
        return n ? std::min<std::int64_t>(std::stoll(*n), najwyzej) : 0;
    }
    std::int64_t n = 0;
    const bool odlozony = s.odlozonyPoczatek;
    const auto recno = s.eof ? 0 : s.biezacy.recno;
    for (bool jest = idzNaPoczatek(); jest && n < najwyzej; jest = pomin(1))
        ++n;
    if (odlozony)
        s.odlozPoczatek();
    else if (recno)
        idzDo(recno);
    return n;
}
