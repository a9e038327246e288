#include "host/values/zegar.h"

#include <atomic>
#include <ctime>

namespace {

// The day set by UstawDzisiaj as its serial number; 0 means the system clock.
std::atomic<int> ustawionyDzien{0};

std::tm czasLokalny()
{
    const std::time_t teraz = std::time(nullptr);
    std::tm tm{};
    localtime_r(&teraz, &tm);
    return tm;
}

}   // namespace

Data Dzisiaj()
{
    if (const int n = ustawionyDzien.load(std::memory_order_relaxed); n != 0)
        return Data::zNumeru(n);
    const std::tm tm = czasLokalny();
    return Data::zDnia(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

Godzina Teraz()
{
    const std::tm tm = czasLokalny();
    // A leap second shows as the last second of its minute.
    return {tm.tm_hour, tm.tm_min, tm.tm_sec > 59 ? 59 : tm.tm_sec};
}

void UstawDzisiaj(std::optional<Data> dzien)
{
    ustawionyDzien.store(dzien && !dzien->pusta() ? dzien->numer() : 0, std::memory_order_relaxed);
}
