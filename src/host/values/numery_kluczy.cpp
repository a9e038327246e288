/*
 * Numbers keys through linear probing in a table of slots, with the key bytes joined in one
 * string. znajdz() and numer() both go through miejsce(), which stops at the key's own slot or at
 * the first empty one. A new key then changes three stores together: its slot, its range in gdzie_
 * and the end of bajty_. The number is the index in gdzie_, so powieksz() can rebuild the slots
 * from the other two.
 */
#include "host/values/numery_kluczy.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

std::size_t skrotKlucza(std::string_view k)
{
    return std::hash<std::string_view>{}(k);
}

// The low bits pick the slot and these upper ones are compared there, so most different keys in a
// run are passed over without reading their bytes.
std::uint32_t znakSkrotu(std::size_t skrot)
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(skrot) >> 32);
}

}   // namespace

NumeryKluczy::NumeryKluczy() : miejsca_(1024) {}

std::size_t NumeryKluczy::miejsce(std::string_view klucz, std::size_t skrot) const
{
    const std::uint32_t znak = znakSkrotu(skrot);
    const std::size_t maska = miejsca_.size() - 1;
    std::size_t i = skrot & maska;
    // Ends because powieksz() keeps at least half of the slots empty. The mask wraps the walk:
    // with 1024 slots, 1023 is followed by 0.
    for (; miejsca_[i].numer != Puste; i = (i + 1) & maska) {
        const Miejsce& m = miejsca_[i];
        if (m.znak == znak && m.dlugosc == klucz.size() && std::string_view(bajty_).substr(m.od, m.dlugosc) == klucz)
            break;
    }
    return i;
}

std::optional<std::uint32_t> NumeryKluczy::znajdz(std::string_view klucz) const
{
    const Miejsce& m = miejsca_[miejsce(klucz, skrotKlucza(klucz))];
    if (m.numer == Puste)
        return std::nullopt;
    return m.numer;
}

std::pair<std::uint32_t, bool> NumeryKluczy::numer(std::string_view klucz)
{
    const std::size_t skrot = skrotKlucza(klucz);
    const std::uint32_t znak = znakSkrotu(skrot);
    const std::size_t i = miejsce(klucz, skrot);
    if (miejsca_[i].numer != Puste)
        return {miejsca_[i].numer, false};
    const auto n = static_cast<std::uint32_t>(gdzie_.size());
    const auto od = static_cast<std::uint32_t>(bajty_.size());
    const auto dlugosc = static_cast<std::uint32_t>(klucz.size());
    miejsca_[i] = {.numer = n, .znak = znak, .od = od, .dlugosc = dlugosc};
    gdzie_.emplace_back(od, dlugosc);
    bajty_.append(klucz);
    // With 1024 slots the 513th key doubles the table, as 1026 > 1024. The index `i` is stale
    // after that; the number `n` is not.
    if (2 * gdzie_.size() > miejsca_.size())
        powieksz();
    return {n, true};
}

// The view points into bajty_, so it holds only until the next new key or wyczysc().
std::string_view NumeryKluczy::klucz(std::uint32_t n) const
{
    const auto [od, dlugosc] = gdzie_[n];
    return std::string_view(bajty_).substr(od, dlugosc);
}

void NumeryKluczy::wyczysc()
{
    std::fill(miejsca_.begin(), miejsca_.end(), Miejsce{});
    gdzie_.clear();
    bajty_.clear();
}

void NumeryKluczy::powieksz()
{
    miejsca_.assign(2 * miejsca_.size(), Miejsce{});
    const std::size_t maska = miejsca_.size() - 1;
    for (std::uint32_t n = 0; n < gdzie_.size(); ++n) {
        const auto [od, dlugosc] = gdzie_[n];
        // Hashed again from the bytes, as a slot keeps only the upper half. The keys are known to
        // differ, so the first empty slot will do.
        const std::size_t skrot = skrotKlucza(klucz(n));
        std::size_t i = skrot & maska;
        while (miejsca_[i].numer != Puste)
            i = (i + 1) & maska;
        miejsca_[i] = {.numer = n, .znak = znakSkrotu(skrot), .od = od, .dlugosc = dlugosc};
    }
}

KluczZCzesci& KluczZCzesci::czesc(std::string_view t)
{
    const auto dlugosc = static_cast<std::uint32_t>(t.size());
    char d[sizeof dlugosc];
    std::memcpy(d, &dlugosc, sizeof dlugosc);
    bajty_.append(d, sizeof d).append(t);
    return *this;
}

KluczZCzesci& KluczZCzesci::liczba(std::int32_t n)
{
    char b[sizeof n];
    std::memcpy(b, &n, sizeof n);
    return czesc(std::string_view(b, sizeof b));
}

// Steps over `i` parts by their lengths; `i` must be below the number of parts. memcpy reads a
// length at any alignment.
std::string_view KluczZCzesci::czesc(std::string_view klucz, std::size_t i)
{
    for (;;) {
        std::uint32_t dlugosc = 0;
        std::memcpy(&dlugosc, klucz.data(), sizeof dlugosc);
        klucz.remove_prefix(sizeof dlugosc);
        if (i-- == 0)
            return klucz.substr(0, dlugosc);
        klucz.remove_prefix(dlugosc);
    }
}
