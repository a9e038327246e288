#include "host/modul.h"

#include <algorithm>
#include <mutex>

namespace {
std::mutex blokada;
std::vector<std::string>& rejestr()
{
    static std::vector<std::string> tytuly;
    return tytuly;
}
}   // namespace

Modul::~Modul()
{
    if (tytul_.empty())
        return;
    std::scoped_lock lock(blokada);
    auto& tytuly = rejestr();
    if (auto it = std::find(tytuly.begin(), tytuly.end(), tytul_); it != tytuly.end())
        tytuly.erase(it);
}

void Modul::init(std::string tytul)
{
    std::scoped_lock lock(blokada);
    tytul_ = std::move(tytul);
    rejestr().push_back(tytul_);
}

std::vector<std::string> Modul::zarejestrowane()
{
    std::scoped_lock lock(blokada);
    return rejestr();
}

const OpisKlasy* MODUL()
{
    static const OpisKlasy opis{"Modul", nullptr, [] { return std::make_shared<Modul>(); }};
    return &opis;
}
