/*
 * Makes damaged inputs from a seed and limits the time spent on each. nastepny copies a sample and
 * passes it to uszkodz, which draws a kind of damage, applies it through a table of member
 * pointers and trims the result. All draws come from one generator, so adding, dropping or
 * reordering a draw changes the inputs that follow for the same seed. Straznik works apart from
 * this: its thread compares the start time set by zacznij with the limit, under one mutex.
 */
#include "support/mutator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <stdexcept>

Mutator::Mutator(OpisMutacji opis, std::uint64_t ziarno) : opis_(std::move(opis)), los_(ziarno)
{
    if (opis_.wzorce.empty())
        throw std::invalid_argument("Mutator bez wzorców");
    // token() can then rely on at least one entry.
    if (opis_.tokeny.empty())
        opis_.tokeny.emplace_back(" ");
}

std::size_t Mutator::losowa(std::size_t do_)
{
    // A bound of 0 would be a division by zero; it returns 0 and uses up no draw.
    return do_ == 0 ? 0 : static_cast<std::size_t>(los_() % do_);
}

const std::string& Mutator::token()
{
    return opis_.tokeny[losowa(opis_.tokeny.size())];
}

std::size_t Mutator::miejsce(const std::string& t)
{
    return losowa(t.size() + 1);
}

std::string Mutator::nastepny()
{
    std::string t = opis_.wzorce[losowa(opis_.wzorce.size())];
    // With `uszkodzen` at 4 this gives 1 to 4 damages; with 0 it still gives one.
    for (std::size_t n = 1 + losowa(opis_.uszkodzen); n > 0; --n)
        uszkodz(t);
    return t;
}

void Mutator::uszkodz(std::string& t)
{
    // Every kind (of those given) is drawn with the same chance; the table is in the order of
    // RodzajUszkodzenia.
    using Uszkodzenie = void (Mutator::*)(std::string&);
    static constexpr Uszkodzenie Rodzaje[] = {
        &Mutator::odwrocBit,   &Mutator::zamienBajt,    &Mutator::wstawBajty, &Mutator::wstawToken,
        &Mutator::usunBajty,   &Mutator::podwojKawalek, &Mutator::wklejInny,  &Mutator::powtorzLinie,
        &Mutator::wstawLiczbe, &Mutator::zagniezdz,     &Mutator::sklejZSoba, &Mutator::utnij,
        &Mutator::zamienLinie,
    };
    // The enum value is the table index, so Utnij selects entry 11. A kind listed twice in
    // `rodzaje` is drawn twice as often.
    const std::size_t rodzaj = opis_.rodzaje.empty()
                                   ? losowa(std::size(Rodzaje))
                                   : static_cast<std::size_t>(opis_.rodzaje[losowa(opis_.rodzaje.size())]);
    (this->*Rodzaje[rodzaj])(t);
    // Trimmed after each damage, so that repeated doubling or nesting does not compound.
    if (t.size() > opis_.najwiekszy)
        t.resize(opis_.najwiekszy);
}

void Mutator::odwrocBit(std::string& t)
{
    // utnij can leave an empty text, which has no byte to flip.
    if (t.empty())
        return;
    // The bit first, then the place: the order in which a seed draws its faults.
    const unsigned bit = 1U << losowa(8);
    char& c = t[losowa(t.size())];
    c = static_cast<char>(static_cast<unsigned char>(c) ^ bit);
}

void Mutator::zamienBajt(std::string& t)
{
    if (!t.empty())
        t[losowa(t.size())] = static_cast<char>(los_());
}

void Mutator::wstawBajty(std::string& t)
{
    for (std::size_t n = 1 + losowa(3); n > 0; --n)
        t.insert(t.begin() + static_cast<std::ptrdiff_t>(miejsce(t)), static_cast<char>(los_()));
}

void Mutator::wstawToken(std::string& t)
{
    t.insert(miejsce(t), token());
}

void Mutator::usunBajty(std::string& t)
{
    const std::size_t od = miejsce(t);
    // In 10 bytes with `od` 7, the count is 1 to 4 and erase clamps it to the 3 left. At the very
    // end it erases nothing.
    t.erase(od, 1 + losowa(std::min<std::size_t>(64, t.size() - od + 1)));
}

void Mutator::podwojKawalek(std::string& t)
{
    const std::size_t od = miejsce(t);
    t.insert(miejsce(t), t.substr(od, 1 + losowa(120)));
}

void Mutator::wklejInny(std::string& t)
{
    const std::string& inny = opis_.wzorce[losowa(opis_.wzorce.size())];
    const std::size_t od = miejsce(inny);
    const std::string kawalek = inny.substr(od, 1 + losowa(400));
    const std::size_t gdzie = miejsce(t);
    // The replaced length may be 0, and then the piece is purely inserted.
    t.replace(gdzie, losowa(std::min<std::size_t>(200, t.size() - gdzie + 1)), kawalek);
}

void Mutator::powtorzLinie(std::string& t)
{
    // Searches backwards for the line's start. In "ab\ncd", position 4 gives "cd" and position 1
    // gives "ab\n"; a position on the newline itself gives the line after it.
    const std::size_t od = t.rfind('\n', miejsce(t));
    const std::size_t p = od == std::string::npos ? 0 : od + 1;
    const std::size_t k = std::min(t.find('\n', p), t.size());
    const std::string linia = t.substr(p, std::min<std::size_t>(k - p + 1, 300));
    std::string powtorzone;
    // Half the rounds stay within 20 copies, the others reach 2000; with 300 bytes a line that is
    // up to 600,000 bytes before uszkodz trims it.
    for (std::size_t n = 1 + losowa(losowa(2) ? 20 : 2000); n > 0; --n)
        powtorzone += linia;
    t.insert(p, powtorzone);
}

void Mutator::wstawLiczbe(std::string& t)
{
    std::string liczba(1 + losowa(losowa(2) ? 40 : 2000), static_cast<char>('0' + losowa(10)));
    // The sign replaces the first digit: "777" becomes "-77", and a lone digit becomes just "-".
    if (losowa(3) == 0)
        liczba.front() = '-';
    // The separator goes after the first character at the earliest and may come last: "7,77" or
    // "777.".
    if (losowa(2))
        liczba.insert(1 + losowa(liczba.size()), losowa(2) ? "," : ".");
    t.insert(miejsce(t), liczba);
}

void Mutator::zagniezdz(std::string& t)
{
    // Without brackets, a run of a token's first byte stands in for nesting.
    if (opis_.nawiasy.empty()) {
        t.insert(miejsce(t), std::string(1 + losowa(500), token().front()));
        return;
    }
    const auto& [otwarcie, zamkniecie] = opis_.nawiasy[losowa(opis_.nawiasy.size())];
    const std::size_t glebokosc = 1 + losowa(losowa(2) ? 20 : 600);
    const std::size_t od = miejsce(t);
    const std::size_t do_ = od + losowa(t.size() - od + 1);
    std::string w;
    for (std::size_t n = 0; n < glebokosc; ++n)
        w += otwarcie;
    // For "abc" with `od` 1, `do_` 2, depth 2 and round brackets, the result is "a((b))c".
    w.append(t, od, do_ - od);
    // Now and then a nesting left open.
    for (std::size_t n = losowa(10) == 0 ? losowa(glebokosc) : glebokosc; n > 0; --n)
        w += zamkniecie;
    t.replace(od, do_ - od, w);
}

void Mutator::sklejZSoba(std::string& t)
{
    t = t + token() + t;
}

void Mutator::utnij(std::string& t)
{
    t.resize(miejsce(t));
}

void Mutator::zamienLinie(std::string& t)
{
    const std::size_t a = t.find('\n', miejsce(t));
    const std::size_t b = t.find('\n', miejsce(t));
    // Swaps what lies between the two newlines with all that follows the second: "a\nb\nc\nd" cut
    // at 1 and 3 becomes "a\nc\nd\nb". If a newline is not found, or both are the same, the text
    // stays as it was.
    if (a != std::string::npos && b != std::string::npos && a != b) {
        const std::size_t p = std::min(a, b);
        const std::size_t k = std::max(a, b);
        t = t.substr(0, p) + t.substr(k) + t.substr(p, k - p);
    }
}

std::size_t LiczbaMutacji(std::size_t krotka)
{
    const char* zmienna = std::getenv("ROZ_MUTACJE");
    if (!zmienna || !*zmienna)
        return krotka;
    char* koniec = nullptr;
    const unsigned long long n = std::strtoull(zmienna, &koniec, 10);
    // Trailing characters or a zero fall back to `krotka`: "200" counts, "200x" does not.
    return *koniec == '\0' && n > 0 ? static_cast<std::size_t>(n) : krotka;
}

// Members are initialised in declaration order, and watek_ is declared last, so the mutex and od_
// are ready before pilnuj starts.
Straznik::Straznik(std::chrono::milliseconds limit)
    : limit_(limit), od_(std::chrono::steady_clock::now()), watek_([this] { pilnuj(); })
{}

Straznik::~Straznik()
{
    {
        std::scoped_lock lock(blokada_);
        koniec_ = true;
    }
    budzik_.notify_one();
    // Destroying a joinable std::thread would terminate the process, and pilnuj must be done with
    // the members before they go.
    watek_.join();
}

void Straznik::zacznij(std::size_t numer, std::string_view wejscie)
{
    const auto teraz = std::chrono::steady_clock::now();
    std::scoped_lock lock(blokada_);
    // Closes the time of the previous input; on the first call that is the time since
    // construction.
    najdluzej_ = std::max(najdluzej_, teraz - od_);
    numer_ = numer;
    // Copied, because the watching thread may print it later.
    wejscie_.assign(wejscie);
    od_ = teraz;
}

std::chrono::milliseconds Straznik::najdluzej() const
{
    std::scoped_lock lock(blokada_);
    // The input still in work counts too, with its time so far.
    const auto ostatnie = std::chrono::steady_clock::now() - od_;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::max(najdluzej_, ostatnie));
}

void Straznik::pilnuj()
{
    std::unique_lock lock(blokada_);
    while (!koniec_) {
        // The lock is released during the wait, which lets zacznij in. An overrun is noticed up to
        // about 50 ms late, and a spurious wake does no harm because the time is checked again.
        budzik_.wait_for(lock, std::chrono::milliseconds(50));
        if (koniec_ || std::chrono::steady_clock::now() - od_ <= limit_)
            continue;
        // The input is printed with its unprintable bytes escaped, so that it can be made a case.
        std::fprintf(stderr, "Wejście nr %zu nie skończyło się w %lld ms; jego %zu bajtów:\n", numer_,
                     static_cast<long long>(limit_.count()), wejscie_.size());
        // At most 4096 bytes are printed, though the message gives the full size. A backslash is
        // escaped as well, so "\x" in the output always starts an escape.
        for (const char c : wejscie_.substr(0, 4096)) {
            const auto b = static_cast<unsigned char>(c);
            if (b >= 0x20 && b < 0x7F && b != '\\')
                std::fputc(b, stderr);
            else
                std::fprintf(stderr, "\\x%02X", b);
        }
        std::fputc('\n', stderr);
        // The stuck reader cannot be interrupted from this thread, so the whole process ends. The
        // lock is still held, so zacznij cannot change the input during printing.
        std::abort();
    }
}
