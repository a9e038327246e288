// A document's key always holds the year itself: it cannot be made without one, nor from a bare
// number, where a 0 once stood for "the current year" and was read differently by each reader.

#include "host/ledger/klucz_dokumentu.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

static_assert(!std::is_default_constructible_v<KluczDokumentu>);
static_assert(!std::is_constructible_v<KluczDokumentu, std::string, std::string, Data>);
static_assert(!std::is_constructible_v<KluczDokumentu, std::string, std::string, Data, int>);
static_assert(std::is_constructible_v<KluczDokumentu, std::string, std::string, Data, Rok>);

TEST(KluczDokumentu, RokJestCzesciaKlucza)
{
    const Data data = Data::zDnia(2026, 3, 2);
    const KluczDokumentu biezacy{"ALFA", "FV/1", data, Rok(2026)};
    EXPECT_EQ(biezacy, (KluczDokumentu{"ALFA", "FV/1", data, Rok(2026)}));
    EXPECT_NE(biezacy, (KluczDokumentu{"ALFA", "FV/1", data, Rok(2025)}));
}

}   // namespace
