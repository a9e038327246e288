#include "host/tables/porzadek_tymczasowej.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <numeric>

#include "host/tables/magazyn.h"
#include "host/values/klucz_polski.h"
#include "host/values/numery_kluczy.h"

namespace {

// Blocks are cut in halves when they grow to twice this many rows.
constexpr std::size_t RozmiarBloku = 512;
constexpr std::size_t RozmiarKawalka = std::size_t{1} << 20;
// The values met stop being looked up when nearly all of the first rows brought a new one, or
// when more than half of the rows did at a later count. The later counts begin well after the
// first: a field of some tens of thousands of values (a large firm's contractors) brings mostly
// new ones over its first few ten thousand rows and repeats them over the next million.
constexpr std::size_t ProbaPowtorzen = 16384;
constexpr std::size_t DrugaProba = 65536;

bool bezPowtorzen(std::size_t wierszy, std::size_t roznych)
{
    if (wierszy == ProbaPowtorzen)
        return 16 * roznych > 15 * wierszy;
    return wierszy >= DrugaProba && std::has_single_bit(wierszy) && 2 * roznych > wierszy;
}

bool liczbowe(const OpisPola& p)
{
    return p.typ == Typ::Liczba || p.typ == Typ::Logiczna;
}

// An integer in eight bytes, the sign bit turned over, so that byte order is number order.
void dopiszCalkowita(std::int64_t n, std::string& klucz)
{
    const auto u = static_cast<std::uint64_t>(n) ^ (std::uint64_t{1} << 63);
    for (int przesuniecie = 56; przesuniecie >= 0; przesuniecie -= 8)
        klucz.push_back(static_cast<char>(u >> przesuniecie));
}

void dopiszTekst(const OpisPola& pole, std::string_view t, std::string& klucz)
{
    // Dates are stored as texts that compare by their bytes.
    if (pole.typ == Typ::Tekst || pole.typ == Typ::Memo)
        DopiszKluczPolski(t, klucz);
    else
        DopiszKluczBajtow(t, klucz);
}

// The key of a row read with its order's fields from column `kolumna` on.
void kluczWiersza(const std::vector<OpisPola>& pola, const WierszSql& w, int kolumna, std::string& klucz)
{
    for (const auto& p : pola) {
        if (liczbowe(p))
            dopiszCalkowita(w.calkowita(kolumna), klucz);
        else
            dopiszTekst(p, w.tekst(kolumna), klucz);
        ++kolumna;
    }
}

// The same row's values as read, cheaper than its key: equal for equal values only.
void wartosciWiersza(const std::vector<OpisPola>& pola, const WierszSql& w, int kolumna, std::string& wartosci)
{
    for (const auto& p : pola) {
        if (liczbowe(p))
            dopiszCalkowita(w.calkowita(kolumna), wartosci);
        else
            DopiszKluczBajtow(w.tekst(kolumna), wartosci);
        ++kolumna;
    }
}

std::uint64_t osiemBajtow(std::string_view k, std::size_t od)
{
    std::uint64_t n = 0;
    for (std::size_t i = od; i < od + 8; ++i)
        n = (n << 8) | (i < k.size() ? static_cast<unsigned char>(k[i]) : 0U);
    return n;
}

}   // namespace

void PorzadekTymczasowej::dopiszPole(const OpisPola& pole, const ParametrSql& wartosc, std::string& klucz)
{
    if (const auto* n = std::get_if<std::int64_t>(&wartosc))
        dopiszCalkowita(*n, klucz);
    else
        dopiszTekst(pole, std::get<std::string>(wartosc), klucz);
}

PorzadekTymczasowej::PorzadekTymczasowej(Polaczenie& sql, std::string tabela, std::vector<OpisPola> pola)
    : sql_(sql), tabela_(std::move(tabela)), pola_(std::move(pola)), kolumny_("\"RECNO\"")
{
    for (const auto& p : pola_)
        kolumny_ += ", " + Kolumna(p.nazwa);
    zbuduj();
}

bool PorzadekTymczasowej::mniej(const Wpis& a, const Wpis& b)
{
    if (a.p0 != b.p0)
        return a.p0 < b.p0;
    if (a.p1 != b.p1)
        return a.p1 < b.p1;
    // The first sixteen bytes are equal, or the shorter key ends among them, padded with zeros.
    const std::size_t n = std::min(a.klucz.size(), b.klucz.size());
    if (n > 16)
        if (const int c = std::memcmp(a.klucz.data() + 16, b.klucz.data() + 16, n - 16); c != 0)
            return c < 0;
    if (a.klucz.size() != b.klucz.size())
        return a.klucz.size() < b.klucz.size();
    return a.rekord < b.rekord;
}

PorzadekTymczasowej::Wpis PorzadekTymczasowej::sonda(std::string_view klucz, std::int64_t rekord)
{
    return {.p0 = osiemBajtow(klucz, 0), .p1 = osiemBajtow(klucz, 8), .klucz = klucz, .rekord = rekord};
}

PorzadekTymczasowej::Wpis PorzadekTymczasowej::wpis(std::string_view klucz, std::int64_t rekord)
{
    if (klucz.size() > wolne_) {
        wolne_ = std::max(RozmiarKawalka, klucz.size());
        kawalki_.emplace_back(new char[wolne_]);
        nastepny_ = kawalki_.back().get();
    }
    char* miejsce = nastepny_;
    std::memcpy(miejsce, klucz.data(), klucz.size());
    nastepny_ += klucz.size();
    wolne_ -= klucz.size();
    return sonda({miejsce, klucz.size()}, rekord);
}

void PorzadekTymczasowej::zbuduj()
{
    // Rows of equal values share one key, made once, and are put in order by counting: a list's
    // contractors, dates and years repeat over many rows. When most rows differ, the rest are not
    // looked up, and all the rows are sorted by their keys.
    std::vector<Wpis> rozne;                                       // the keys of the values met, by number
    NumeryKluczy numery;                                           // the values met, numbered as their keys
    std::vector<std::pair<std::uint32_t, std::int64_t>> wiersze;   // key number, record number, while looked up
    std::vector<Wpis> wpisy;                                       // the rows, once not looked up
    bool szukaj = true;
    std::string klucz;
    std::string wartosci;
    sql_.zapytaj("SELECT " + kolumny_ + " FROM " + tabela_ + " ORDER BY \"RECNO\"", {}, [&](const WierszSql& w) {
        const std::int64_t rekord = w.calkowita(0);
        if (!szukaj) {
            klucz.clear();
            kluczWiersza(pola_, w, 1, klucz);
            wpisy.push_back(wpis(klucz, rekord));
            return true;
        }
        wartosci.clear();
        wartosciWiersza(pola_, w, 1, wartosci);
        const auto [numer, nowy] = numery.numer(wartosci);
        if (nowy) {
            klucz.clear();
            kluczWiersza(pola_, w, 1, klucz);
            rozne.push_back(wpis(klucz, 0));
        }
        wiersze.emplace_back(numer, rekord);
        if (bezPowtorzen(wiersze.size(), rozne.size())) {
            szukaj = false;
            for (const auto& [k, r] : wiersze) {
                wpisy.push_back(rozne[k]);
                wpisy.back().rekord = r;
            }
            wiersze = {};
            numery = {};
        }
        return true;
    });
    if (szukaj)
        wpisy = policzone(rozne, wiersze);
    else
        std::sort(wpisy.begin(), wpisy.end(), mniej);
    bloki_.clear();
    for (std::size_t i = 0; i < wpisy.size(); i += RozmiarBloku)
        bloki_.emplace_back(wpisy.begin() + static_cast<long>(i),
                            wpisy.begin() + static_cast<long>(std::min(wpisy.size(), i + RozmiarBloku)));
}

std::vector<PorzadekTymczasowej::Wpis>
PorzadekTymczasowej::policzone(const std::vector<Wpis>& rozne,
                               const std::vector<std::pair<std::uint32_t, std::int64_t>>& wiersze)
{
    // The keys in order give each its rank; the rows, met in record-number order, are counted
    // into place, so that rows of one key keep that order.
    std::vector<std::uint32_t> wgKlucza(rozne.size());
    std::iota(wgKlucza.begin(), wgKlucza.end(), 0U);
    std::sort(wgKlucza.begin(), wgKlucza.end(),
              [&](std::uint32_t a, std::uint32_t b) { return mniej(rozne[a], rozne[b]); });
    std::vector<std::uint32_t> ranga(rozne.size());
    for (std::uint32_t r = 0; r < wgKlucza.size(); ++r)
        ranga[wgKlucza[r]] = r;
    std::vector<std::size_t> miejsce(rozne.size() + 1, 0);   // of each rank's first row
    for (const auto& [k, _] : wiersze)
        ++miejsce[ranga[k] + 1];
    std::partial_sum(miejsce.begin(), miejsce.end(), miejsce.begin());
    std::vector<Wpis> wpisy(wiersze.size());
    for (const auto& [k, r] : wiersze) {
        Wpis& w = wpisy[miejsce[ranga[k]]++];
        w = rozne[k];
        w.rekord = r;
    }
    return wpisy;
}

std::optional<std::string> PorzadekTymczasowej::klucz(std::int64_t rekord) const
{
    std::optional<std::string> k;
    sql_.zapytaj("SELECT " + kolumny_ + " FROM " + tabela_ + " WHERE \"RECNO\" = ?1", {rekord},
                 [&](const WierszSql& w) {
                     kluczWiersza(pola_, w, 1, k.emplace());
                     return false;
                 });
    return k;
}

template <class Przed>
PorzadekTymczasowej::Miejsce PorzadekTymczasowej::pierwszyPo(Przed przed) const
{
    const auto b = std::partition_point(bloki_.begin(), bloki_.end(),
                                        [&](const std::vector<Wpis>& blok) { return przed(blok.back()); });
    if (b == bloki_.end())
        return koniec();
    const auto i = std::partition_point(b->begin(), b->end(), przed);
    return {static_cast<std::size_t>(b - bloki_.begin()), static_cast<std::size_t>(i - b->begin())};
}

PorzadekTymczasowej::Miejsce PorzadekTymczasowej::dolna(const Wpis& w) const
{
    return pierwszyPo([&](const Wpis& x) { return mniej(x, w); });
}

PorzadekTymczasowej::Miejsce PorzadekTymczasowej::zaZakresem(std::string_view zakres) const
{
    // Keys below the scope's and those that begin with it come first, then the keys above it.
    return pierwszyPo([&](const Wpis& x) { return x.klucz.substr(0, zakres.size()) <= zakres; });
}

void PorzadekTymczasowej::naprzod(Miejsce& m) const
{
    if (++m.i == bloki_[m.blok].size()) {
        ++m.blok;
        m.i = 0;
    }
}

void PorzadekTymczasowej::wstecz(Miejsce& m) const
{
    if (m.i == 0) {
        --m.blok;
        m.i = bloki_[m.blok].size();
    }
    --m.i;
}

void PorzadekTymczasowej::dodaj(std::string_view klucz, std::int64_t rekord)
{
    const Wpis s = sonda(klucz, rekord);
    Miejsce m = dolna(s);
    if (m.blok < bloki_.size() && !mniej(s, przy(m)))
        return;   // there already
    if (bloki_.empty())
        bloki_.emplace_back();
    if (m.blok == bloki_.size())
        m = {bloki_.size() - 1, bloki_.back().size()};
    auto& blok = bloki_[m.blok];
    blok.insert(blok.begin() + static_cast<long>(m.i), wpis(klucz, rekord));
    if (blok.size() >= 2 * RozmiarBloku) {
        std::vector<Wpis> druga(blok.begin() + static_cast<long>(RozmiarBloku), blok.end());
        blok.resize(RozmiarBloku);
        bloki_.insert(bloki_.begin() + static_cast<long>(m.blok) + 1, std::move(druga));
    }
}

void PorzadekTymczasowej::usun(std::string_view klucz, std::int64_t rekord)
{
    const Wpis s = sonda(klucz, rekord);
    const Miejsce m = dolna(s);
    if (m.blok == bloki_.size() || mniej(s, przy(m)))
        return;   // not there
    auto& blok = bloki_[m.blok];
    blok.erase(blok.begin() + static_cast<long>(m.i));
    if (blok.empty())
        bloki_.erase(bloki_.begin() + static_cast<long>(m.blok));
}

std::vector<std::int64_t> PorzadekTymczasowej::odMiejsca(Miejsce m, std::size_t ile, std::string_view zakres) const
{
    std::vector<std::int64_t> wynik;
    for (; m.blok < bloki_.size() && wynik.size() < ile && przy(m).klucz.starts_with(zakres); naprzod(m))
        wynik.push_back(przy(m).rekord);
    return wynik;
}

std::vector<std::int64_t> PorzadekTymczasowej::strona(const std::string* klucz, std::int64_t rekord, bool wstecz_,
                                                      bool wlacznie, std::size_t ile, std::string_view zakres) const
{
    const Miejsce poczatekZakresu = dolna(sonda(zakres, std::numeric_limits<std::int64_t>::min()));
    if (!wstecz_) {
        // From the first row not below the position, or not below the position with the next
        // record number when the position is left out.
        const Miejsce od = klucz ? dolna(sonda(*klucz, wlacznie ? rekord : rekord + 1)) : Miejsce{};
        return odMiejsca(std::max(od, poczatekZakresu), ile, zakres);
    }
    // Backwards from the row before the first row after the position (with it or without it).
    const Miejsce za = zakres.empty() ? koniec() : zaZakresem(zakres);
    Miejsce m = klucz ? std::min(dolna(sonda(*klucz, wlacznie ? rekord + 1 : rekord)), za) : za;
    std::vector<std::int64_t> wynik;
    while (wynik.size() < ile && poczatekZakresu < m) {
        wstecz(m);
        wynik.push_back(przy(m).rekord);
    }
    return wynik;
}

std::vector<std::int64_t> PorzadekTymczasowej::odKlucza(std::string_view poczatek, std::size_t ile,
                                                        std::string_view zakres) const
{
    const auto od = [&](std::string_view k) { return dolna(sonda(k, std::numeric_limits<std::int64_t>::min())); };
    return odMiejsca(std::max(od(poczatek), od(zakres)), ile, zakres);
}

std::vector<std::int64_t> PorzadekTymczasowej::wszystkie(std::string_view zakres) const
{
    if (zakres.empty()) {
        std::vector<std::int64_t> wynik;
        for (const auto& blok : bloki_)
            for (const auto& w : blok)
                wynik.push_back(w.rekord);
        return wynik;
    }
    return odMiejsca(dolna(sonda(zakres, std::numeric_limits<std::int64_t>::min())),
                     std::numeric_limits<std::size_t>::max(), zakres);
}
