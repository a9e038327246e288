#include "host/tables/porzadek_tymczasowej.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <unordered_map>

#include "host/tables/magazyn.h"
#include "host/values/klucz_polski.h"

namespace {

// Blocks are cut into halves when they grow past twice this many rows.
constexpr std::size_t RozmiarBloku = 512;
constexpr std::size_t RozmiarKawalka = std::size_t{1} << 20;
// Rows read before the values already met stop being looked up, when most of them were new.
constexpr std::size_t ProbaPowtorzen = 16384;

bool tekstowe(const OpisPola& p)
{
    return p.typ == Typ::Tekst || p.typ == Typ::Memo;
}

// An integer in eight bytes, the sign bit turned over, so that byte order is number order.
void dopiszCalkowita(std::int64_t n, std::string& klucz)
{
    const auto u = static_cast<std::uint64_t>(n) ^ (std::uint64_t{1} << 63);
    for (int przesuniecie = 56; przesuniecie >= 0; przesuniecie -= 8)
        klucz.push_back(static_cast<char>(u >> przesuniecie));
}

// A text compared by its bytes (the engine's dates): a zero byte as 00 01, the end as 00 00, so
// that a text that begins another comes first.
void dopiszBajty(std::string_view t, std::string& klucz)
{
    for (const char c : t) {
        klucz += c;
        if (c == '\0')
            klucz += '\x01';
    }
    klucz += '\0';
    klucz += '\0';
}

void dopiszTekst(const OpisPola& pole, std::string_view t, std::string& klucz)
{
    if (tekstowe(pole))
        DopiszKluczPolski(t, klucz);
    else
        dopiszBajty(t, klucz);
}

std::uint64_t osiemBajtow(std::string_view k, std::size_t od)
{
    std::uint64_t n = 0;
    for (std::size_t i = od; i < od + 8; ++i)
        n = (n << 8) | (i < k.size() ? static_cast<unsigned char>(k[i]) : 0U);
    return n;
}

}   // namespace

PorzadekTymczasowej::PorzadekTymczasowej(Polaczenie& sql, std::string tabela, std::vector<OpisPola> pola)
    : sql_(sql), tabela_(std::move(tabela)), pola_(std::move(pola))
{
    for (const auto& p : pola_)
        kolumny_ += ", " + Kolumna(p.nazwa);
}

void PorzadekTymczasowej::dopiszPole(const OpisPola& pole, const ParametrSql& wartosc, std::string& klucz)
{
    if (const auto* n = std::get_if<std::int64_t>(&wartosc))
        dopiszCalkowita(*n, klucz);
    else
        dopiszTekst(pole, std::get<std::string>(wartosc), klucz);
}

namespace {

// The key of a row read with its order's columns from `kolumna` on.
void kluczZWiersza(const std::vector<OpisPola>& pola, const WierszSql& w, int kolumna, std::string& klucz)
{
    for (const auto& p : pola) {
        if (p.typ == Typ::Liczba || p.typ == Typ::Logiczna)
            dopiszCalkowita(w.calkowita(kolumna), klucz);
        else
            dopiszTekst(p, w.tekst(kolumna), klucz);
        ++kolumna;
    }
}

// A row's values as read: equal for equal values only.
void wartosciZWiersza(const std::vector<OpisPola>& pola, const WierszSql& w, int kolumna, std::string& wartosci)
{
    for (const auto& p : pola) {
        if (p.typ == Typ::Liczba || p.typ == Typ::Logiczna)
            dopiszCalkowita(w.calkowita(kolumna), wartosci);
        else
            dopiszBajty(w.tekst(kolumna), wartosci);
        ++kolumna;
    }
}

// The values met while an order is built, each with the number of its key, found by their hashes
// in a table of open addressing that stays at most half full.
class Znane {
public:
    std::optional<std::uint32_t> znajdz(std::string_view w, std::uint64_t skrot) const
    {
        for (std::size_t i = skrot & (sloty_.size() - 1); sloty_[i] != 0; i = (i + 1) & (sloty_.size() - 1)) {
            const std::uint32_t k = sloty_[i] - 1;
            if (skroty_[k] == skrot && wartosci_[k] == w)
                return k;
        }
        return std::nullopt;
    }
    // The next number goes to `w`, which must stay where it is.
    void dodaj(std::string_view w, std::uint64_t skrot)
    {
        wartosci_.push_back(w);
        skroty_.push_back(skrot);
        if (2 * wartosci_.size() > sloty_.size()) {
            sloty_.assign(2 * sloty_.size(), 0);
            for (std::size_t k = 0; k < skroty_.size(); ++k)
                wstaw(k);
        } else {
            wstaw(wartosci_.size() - 1);
        }
    }

private:
    void wstaw(std::size_t k)
    {
        std::size_t i = skroty_[k] & (sloty_.size() - 1);
        while (sloty_[i] != 0)
            i = (i + 1) & (sloty_.size() - 1);
        sloty_[i] = static_cast<std::uint32_t>(k + 1);
    }

    std::vector<std::uint32_t> sloty_ = std::vector<std::uint32_t>(1024, 0);   // number + 1; 0 free
    std::vector<std::string_view> wartosci_;
    std::vector<std::uint64_t> skroty_;
};

}   // namespace

PorzadekTymczasowej::Wpis PorzadekTymczasowej::sonda(std::string_view klucz, std::int64_t rekord)
{
    Wpis w;
    w.p0 = osiemBajtow(klucz, 0);
    w.p1 = osiemBajtow(klucz, 8);
    w.bajty = klucz.data();
    w.dlugosc = static_cast<std::uint32_t>(klucz.size());
    w.rekord = rekord;
    return w;
}

std::string_view PorzadekTymczasowej::zachowaj(std::string_view bajty)
{
    if (bajty.size() > pojemnosc_ - zajete_) {
        pojemnosc_ = std::max(RozmiarKawalka, bajty.size());
        kawalki_.emplace_back(new char[pojemnosc_]);
        zajete_ = 0;
    }
    char* miejsce = kawalki_.back().get() + zajete_;
    std::memcpy(miejsce, bajty.data(), bajty.size());
    zajete_ += bajty.size();
    return {miejsce, bajty.size()};
}

PorzadekTymczasowej::Wpis PorzadekTymczasowej::wpis(std::string_view klucz, std::int64_t rekord)
{
    return sonda(zachowaj(klucz), rekord);
}

bool PorzadekTymczasowej::mniej(const Wpis& a, const Wpis& b)
{
    if (a.p0 != b.p0)
        return a.p0 < b.p0;
    if (a.p1 != b.p1)
        return a.p1 < b.p1;
    if (a.bajty != b.bajty || a.dlugosc != b.dlugosc) {
        const std::uint32_t n = std::min(a.dlugosc, b.dlugosc);
        if (n > 16)
            if (const int c = std::memcmp(a.bajty + 16, b.bajty + 16, n - 16); c != 0)
                return c < 0;
        if (a.dlugosc != b.dlugosc)
            return a.dlugosc < b.dlugosc;
    }
    return a.rekord < b.rekord;
}

void PorzadekTymczasowej::zbuduj()
{
    bloki_.clear();
    kawalki_.clear();
    zajete_ = pojemnosc_ = 0;
    // Rows of equal values share one key, made once, and are put in order by counting: a list's
    // contractors, dates and years repeat over many rows. When most of the first rows differ, the
    // rest are not looked up, and the rows are sorted by their keys.
    std::vector<Wpis> rozne;                                      // the keys of the values met
    Znane znane;                                                  // the values met
    std::vector<std::pair<std::uint32_t, std::int64_t>> wiersze;  // key, record number, while looked up
    std::vector<Wpis> wpisy;                                      // the rows, once not looked up
    bool szukaj = true;
    std::string klucz;
    std::string wartosci;
    const std::hash<std::string_view> skrot;
    sql_.zapytaj("SELECT \"RECNO\"" + kolumny_ + " FROM " + tabela_ + " ORDER BY \"RECNO\"", {},
                 [&](const WierszSql& w) {
                     const std::int64_t rekord = w.calkowita(0);
                     std::uint64_t h = 0;
                     if (szukaj) {
                         wartosci.clear();
                         wartosciZWiersza(pola_, w, 1, wartosci);
                         h = skrot(wartosci);
                         if (const auto k = znane.znajdz(wartosci, h)) {
                             wiersze.emplace_back(*k, rekord);
                             return true;
                         }
                     }
                     klucz.clear();
                     kluczZWiersza(pola_, w, 1, klucz);
                     if (!szukaj) {
                         wpisy.push_back(wpis(klucz, rekord));
                         return true;
                     }
                     const auto k = static_cast<std::uint32_t>(rozne.size());
                     rozne.push_back(wpis(klucz, 0));
                     znane.dodaj(zachowaj(wartosci), h);
                     wiersze.emplace_back(k, rekord);
                     if (wiersze.size() == ProbaPowtorzen && 2 * rozne.size() > wiersze.size()) {
                         szukaj = false;
                         for (const auto& [i, r] : wiersze) {
                             wpisy.push_back(rozne[i]);
                             wpisy.back().rekord = r;
                         }
                         wiersze = {};
                         znane = {};
                         rozne = {};
                     }
                     return true;
                 });
    if (szukaj) {
        // The keys in order give each its rank; the rows, met in record-number order, are counted
        // into place.
        std::vector<Wpis> wgKlucza = rozne;
        for (std::size_t i = 0; i < wgKlucza.size(); ++i)
            wgKlucza[i].rekord = static_cast<std::int64_t>(i);
        std::sort(wgKlucza.begin(), wgKlucza.end(), mniej);
        std::vector<std::uint32_t> miejsce(rozne.size() + 1, 0);
        std::vector<std::uint32_t> ranga(rozne.size());
        for (std::uint32_t r = 0; r < wgKlucza.size(); ++r)
            ranga[static_cast<std::size_t>(wgKlucza[r].rekord)] = r;
        for (const auto& [i, _] : wiersze)
            ++miejsce[ranga[i] + 1];
        std::partial_sum(miejsce.begin(), miejsce.end(), miejsce.begin());
        wpisy.resize(wiersze.size());
        for (const auto& [i, r] : wiersze) {
            Wpis& w = wpisy[miejsce[ranga[i]]++];
            w = rozne[i];
            w.rekord = r;
        }
    } else {
        std::sort(wpisy.begin(), wpisy.end(), mniej);
    }
    for (std::size_t i = 0; i < wpisy.size(); i += RozmiarBloku)
        bloki_.emplace_back(wpisy.begin() + static_cast<long>(i),
                            wpisy.begin() + static_cast<long>(std::min(wpisy.size(), i + RozmiarBloku)));
}

std::optional<std::string> PorzadekTymczasowej::kluczRekordu(std::int64_t rekord)
{
    std::optional<std::string> klucz;
    sql_.zapytaj("SELECT \"RECNO\"" + kolumny_ + " FROM " + tabela_ + " WHERE \"RECNO\" = ?1", {rekord},
                 [&](const WierszSql& w) {
                     klucz.emplace();
                     kluczZWiersza(pola_, w, 1, *klucz);
                     return false;
                 });
    return klucz;
}

PorzadekTymczasowej::Miejsce PorzadekTymczasowej::dolna(const Wpis& w) const
{
    const auto b = std::partition_point(bloki_.begin(), bloki_.end(),
                                        [&](const std::vector<Wpis>& blok) { return mniej(blok.back(), w); });
    if (b == bloki_.end())
        return koniec();
    const auto i = std::partition_point(b->begin(), b->end(), [&](const Wpis& x) { return mniej(x, w); });
    return {static_cast<std::size_t>(b - bloki_.begin()), static_cast<std::size_t>(i - b->begin())};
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

void PorzadekTymczasowej::dodaj(std::int64_t rekord)
{
    const auto klucz = kluczRekordu(rekord);
    if (!klucz)
        return;
    const Wpis w = wpis(*klucz, rekord);
    if (bloki_.empty()) {
        bloki_.push_back({w});
        return;
    }
    Miejsce m = dolna(w);
    if (m.blok == bloki_.size()) {
        m.blok = bloki_.size() - 1;
        m.i = bloki_.back().size();
    }
    auto& blok = bloki_[m.blok];
    blok.insert(blok.begin() + static_cast<long>(m.i), w);
    if (blok.size() >= 2 * RozmiarBloku) {
        std::vector<Wpis> druga(blok.begin() + static_cast<long>(RozmiarBloku), blok.end());
        blok.resize(RozmiarBloku);
        bloki_.insert(bloki_.begin() + static_cast<long>(m.blok) + 1, std::move(druga));
    }
}

void PorzadekTymczasowej::usun(std::int64_t rekord)
{
    const auto klucz = kluczRekordu(rekord);
    if (!klucz)
        return;
    const Wpis w = sonda(*klucz, rekord);
    const Miejsce m = dolna(w);
    if (m.blok == bloki_.size() || mniej(w, przy(m)))
        return;
    auto& blok = bloki_[m.blok];
    blok.erase(blok.begin() + static_cast<long>(m.i));
    if (blok.empty())
        bloki_.erase(bloki_.begin() + static_cast<long>(m.blok));
}

std::vector<std::int64_t> PorzadekTymczasowej::strona(const std::string* klucz, std::int64_t rekord, bool wstecz_,
                                                      bool wlacznie, std::size_t ile) const
{
    std::vector<std::int64_t> wynik;
    Miejsce m = koniec();
    if (!klucz) {
        m = wstecz_ ? koniec() : Miejsce{};
    } else {
        // The first row after the position is the first not below it with the next record number.
        const bool poNim = wstecz_ == wlacznie;
        m = dolna(sonda(*klucz, poNim ? rekord + 1 : rekord));
    }
    if (!wstecz_) {
        for (; m.blok < bloki_.size() && wynik.size() < ile; naprzod(m))
            wynik.push_back(przy(m).rekord);
    } else {
        while (wynik.size() < ile && (m.blok > 0 || m.i > 0)) {
            wstecz(m);
            wynik.push_back(przy(m).rekord);
        }
    }
    return wynik;
}

std::vector<std::int64_t> PorzadekTymczasowej::odKlucza(std::string_view poczatek, std::size_t ile) const
{
    Miejsce m = dolna(sonda(poczatek, INT64_MIN));
    std::vector<std::int64_t> wynik;
    for (; m.blok < bloki_.size() && wynik.size() < ile; naprzod(m))
        wynik.push_back(przy(m).rekord);
    return wynik;
}

std::vector<std::int64_t> PorzadekTymczasowej::wszystkie() const
{
    std::vector<std::int64_t> wynik;
    for (const auto& blok : bloki_)
        for (const auto& w : blok)
            wynik.push_back(w.rekord);
    return wynik;
}
