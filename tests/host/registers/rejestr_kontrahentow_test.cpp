// The contractor register's look-up in the taxpayer list, against a server on this machine
// that answers as the office's does: the block gets what was found, and only that.

#include "host/registers/rejestr_kontrahentow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "host/tables/magazyn.h"
#include "host/values/zegar.h"
#include "support/magazyny.h"
#include "support/serwer_wykazu.h"
#include "support/sterownik.h"

namespace {

class RejestrKontrahentowTest : public testing::Test {
protected:
    void SetUp() override
    {
        UstawDzisiaj(Data::zDnia(2026, 12, 29));
        katalog_ = NowyKatalog();
        Magazyn::otworz((katalog_ / "dane").string(), std::nullopt, 2026);
        serwer_ = std::make_unique<SerwerWykazu>(katalog_);
    }
    void TearDown() override
    {
        serwer_.reset();
        Magazyn::zamknij();
        UstawDzisiaj(std::nullopt);
        std::filesystem::remove_all(katalog_);
    }
    // Looks the tax number up; the entries the block was given.
    static std::vector<WpisRejestru> wybierz(const std::string& nip, bool oczekiwany)
    {
        std::vector<WpisRejestru> wpisy;
        EXPECT_EQ(RejestrKontrahentow::wybierz("NIP", nip, [&](const WpisRejestru& w) { wpisy.push_back(w); },
                                               {ZrodloRejestru::WykazPodatnikow}),
                  oczekiwany)
            << nip;
        return wpisy;
    }
    SterownikTestowy u;
    std::filesystem::path katalog_;
    std::unique_ptr<SerwerWykazu> serwer_;
};

TEST_F(RejestrKontrahentowTest, ZnalezionyTrafiaDoBlokuZRachunkamiPoPrzecinku)
{
    const auto wpisy = wybierz("111-111-11-11", true);
    ASSERT_EQ(wpisy.size(), 1U);
    EXPECT_EQ(wpisy[0].nip, "111-111-11-11");
    EXPECT_EQ(wpisy[0].konto, "61109010140000071219812874, 27114020040000300201355387");
    EXPECT_TRUE(u.dialogi().empty());
}

// Nothing found is a notice, a failure of the list its own message; neither reaches the block.
TEST_F(RejestrKontrahentowTest, NieznalezionyIBladNieWywolujaBloku)
{
    u.oczekuj(RodzajDialogu::Powiadomienie,
              "Nie znaleziono podatnika o numerze NIP 2222222222 w Wykazie Podatników VAT.");
    EXPECT_TRUE(wybierz("2222222222", false).empty());
    u.oczekuj(RodzajDialogu::Niepowodzenie, "WL-113: Pole NIP ma nieprawidłową długość.");
    EXPECT_TRUE(wybierz("3333333333", false).empty());
    u.oczekuj(RodzajDialogu::Niepowodzenie, "nieznanej postaci");
    EXPECT_TRUE(wybierz("5555555555", false).empty());
    serwer_->zatrzymaj();
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie można połączyć się");
    EXPECT_TRUE(wybierz("1111111111", false).empty());
    // The list knows taxpayers by their tax number only.
    u.oczekuj(RodzajDialogu::Niepowodzenie, "według numeru NIP");
    EXPECT_FALSE(RejestrKontrahentow::wybierz("REGON", "123456785",
                                              [](const WpisRejestru&) { ADD_FAILURE() << "blok wywołany"; },
                                              {ZrodloRejestru::WykazPodatnikow}));
    u.sprawdzOczekiwane();
}

}   // namespace
