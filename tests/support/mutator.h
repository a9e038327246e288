#pragma once
// Damaged inputs for the readers of what comes from outside (statements, bank exports, filter
// texts), and a watchdog that turns a reader that does not return into a failure that names
// its input.
//
// Mutator makes, from a seed, always the same sequence of inputs: a sample copied and damaged
// a few times by the kinds of damage in mutator.cpp. Its samples are real files or valid texts;
// its tokens are what is meaningful to the reader (tags, delimiters, operators), so that
// damage reaches past the first check. Each input is kept within `najwiekszy` bytes, so a
// long round stays fast.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

// The kinds of damage, as mutator.cpp does them.
enum class RodzajUszkodzenia {
    OdwrocBit,
    ZamienBajt,
    WstawBajty,
    WstawToken,
    UsunBajty,
    PodwojKawalek,
    WklejInny,
    PowtorzLinie,
    WstawLiczbe,
    Zagniezdz,
    SklejZSoba,
    Utnij,
    ZamienLinie,
};

struct OpisMutacji {
    std::vector<std::string> wzorce;                            // the samples, none empty
    std::vector<std::string> tokeny;                            // meaningful bytes or words
    std::vector<std::pair<std::string, std::string>> nawiasy;   // what opens and closes a nesting
    std::size_t najwiekszy = 256U << 10;
    std::size_t uszkodzen = 4;                  // at most, on one input
    std::vector<RodzajUszkodzenia> rodzaje{};   // the kinds drawn from; empty: every kind
};

class Mutator {
public:
    Mutator(OpisMutacji opis, std::uint64_t ziarno);

    // The next input: a sample damaged once up to `uszkodzen` times.
    std::string nastepny();
    // One damage of a random kind, in place.
    void uszkodz(std::string& tekst);

    std::mt19937_64& los() { return los_; }
    std::size_t losowa(std::size_t do_);   // from 0 below `do_` (0 when it is 0)

private:
    OpisMutacji opis_;
    std::mt19937_64 los_;

    const std::string& token();
    std::size_t miejsce(const std::string& t);   // a byte position, the end included

    // The kinds of damage.
    void odwrocBit(std::string& t);       // a bit flipped
    void zamienBajt(std::string& t);      // a byte replaced by any byte
    void wstawBajty(std::string& t);      // one to three random bytes put in
    void wstawToken(std::string& t);      // a meaningful token put in
    void usunBajty(std::string& t);       // bytes lost
    void podwojKawalek(std::string& t);   // a piece of the text doubled somewhere else
    void wklejInny(std::string& t);       // a piece of another sample in place of a piece of this one
    void powtorzLinie(std::string& t);    // a line or field repeated many times
    void wstawLiczbe(std::string& t);     // a huge number, or a long run of one digit
    void zagniezdz(std::string& t);       // a piece wrapped in deep nesting
    void sklejZSoba(std::string& t);      // the whole joined to itself: what grows with its input is seen to grow
    void utnij(std::string& t);           // the end cut off
    void zamienLinie(std::string& t);     // two lines swapped
};

// The number of inputs of a round: ROZ_MUTACJE when it is set (the long round), else `krotka`.
std::size_t LiczbaMutacji(std::size_t krotka);

// While it lives, a thread that aborts the process, printing what it was given as the input in
// work, when one input takes longer than `limit`. The reader under test runs in the calling
// thread; `zacznij` is called before each input.
class Straznik {
public:
    explicit Straznik(std::chrono::milliseconds limit);
    ~Straznik();
    Straznik(const Straznik&) = delete;
    Straznik& operator=(const Straznik&) = delete;

    void zacznij(std::size_t numer, std::string_view wejscie);
    // The longest time one input took so far.
    std::chrono::milliseconds najdluzej() const;

private:
    std::chrono::milliseconds limit_;
    mutable std::mutex blokada_;
    std::condition_variable budzik_;
    bool koniec_ = false;
    std::size_t numer_ = 0;
    std::string wejscie_;
    std::chrono::steady_clock::time_point od_;
    std::chrono::steady_clock::duration najdluzej_{};
    std::thread watek_;

    void pilnuj();
};
