#pragma once
// NumeryKluczy: dense numbers for keys, in the order the keys are first met. A long walk looks up
// every row it reads (a contractor's sum, a document of the year, a value of a list's order),
// so the lookup is a table of open addressing whose slot holds the number, a part of the key's
// hash and where the key's bytes lie in one text kept for all of them: a probe reads a slot and
// those bytes, with no allocation and no chain of nodes spread over memory.
//
// A key of several parts is written with KluczZCzesci, which keeps each part's length, so that no
// two lists of parts make the same key.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class NumeryKluczy {
public:
    NumeryKluczy();

    // The number of `klucz`, and whether it was not met before; a new key takes the next number.
    std::pair<std::uint32_t, bool> numer(std::string_view klucz);
    // The number of `klucz` when it was met before; nothing is added.
    std::optional<std::uint32_t> znajdz(std::string_view klucz) const;
    // The bytes of the key that has number `n`.
    std::string_view klucz(std::uint32_t n) const;
    std::size_t size() const { return gdzie_.size(); }
    // Forgets the keys; the table keeps the size it grew to, for the next keys of the same kind.
    void wyczysc();

private:
    static constexpr std::uint32_t Puste = 0xFFFFFFFFU;
    struct Miejsce {
        std::uint32_t numer = Puste;
        std::uint32_t znak = 0;   // the hash's upper half
        std::uint32_t od = 0;     // the key's bytes in `bajty_`
        std::uint32_t dlugosc = 0;
    };

    void powieksz();
    // The slot that holds `klucz`, or the empty one where it would go.
    std::size_t miejsce(std::string_view klucz, std::size_t skrot) const;

    std::vector<Miejsce> miejsca_;                                 // a power of two, at most half taken
    std::vector<std::pair<std::uint32_t, std::uint32_t>> gdzie_;   // by number: where its bytes are
    std::string bajty_;                                            // the keys, one after another
};

// A key of several parts: each part is written after its length.
class KluczZCzesci {
public:
    KluczZCzesci& czesc(std::string_view t);
    KluczZCzesci& liczba(std::int32_t n);
    void wyczysc() { bajty_.clear(); }
    std::string_view widok() const { return bajty_; }

    // Part `i` of a key written with czesc() (a part written with liczba() counts as one).
    static std::string_view czesc(std::string_view klucz, std::size_t i);

private:
    std::string bajty_;
};
