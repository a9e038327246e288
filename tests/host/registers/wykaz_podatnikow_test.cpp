// The taxpayer list asked for real, over HTTP, of a server on this machine that answers as
// the office's does.

#include "host/registers/wykaz_podatnikow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "host/registers/opcje.h"
#include "host/tables/magazyn.h"
#include "support/magazyny.h"
#include "support/serwer_wykazu.h"

namespace {

class Wykaz : public testing::Test {
protected:
    void SetUp() override
    {
        katalog_ = NowyKatalog();
        Magazyn::otworz((katalog_ / "dane").string(), std::nullopt, 2026);
        serwer_ = std::make_unique<SerwerWykazu>(katalog_);
    }
    void TearDown() override
    {
        serwer_.reset();
        Magazyn::zamknij();
        std::filesystem::remove_all(katalog_);
    }
    std::filesystem::path katalog_;
    std::unique_ptr<SerwerWykazu> serwer_;
};

TEST_F(Wykaz, OdpowiedziUrzeduINIPTylkoZCyfr)
{
    const Data dzien = Data::zDnia(2026, 12, 29);
    auto w = SzukajWWykaziePodatnikow("PL 111-111-11-11", dzien);
    ASSERT_EQ(w.stan, WynikWykazu::Stan::Znaleziony) << w.komunikat;
    EXPECT_EQ(w.rachunki, (std::vector<std::string>{"61109010140000071219812874", "27114020040000300201355387"}));
    EXPECT_EQ(SzukajWWykaziePodatnikow("2222222222", dzien).stan, WynikWykazu::Stan::NieZnaleziony);

    struct Przypadek {
        const char* nip;
        const char* komunikat;
    };
    for (const auto& p : {Przypadek{"3333333333", "WL-113: Pole NIP ma nieprawidłową długość."},
                          Przypadek{"4444444444", "WL-115: Nieprawidłowy NIP."},
                          Przypadek{"5555555555", "nieznanej postaci"}, Przypadek{"123", "nie ma dziesięciu cyfr"}}) {
        const auto b = SzukajWWykaziePodatnikow(p.nip, dzien);
        EXPECT_EQ(b.stan, WynikWykazu::Stan::Blad) << p.nip;
        EXPECT_NE(b.komunikat.find(p.komunikat), std::string::npos) << b.komunikat;
    }

    // Plain HTTP is taken only from this machine, and a server that is gone is said so.
    ZapiszOpcje("wykaz.adres", "http://przyklad.invalid");
    EXPECT_NE(SzukajWWykaziePodatnikow("1111111111", dzien).komunikat.find("https://"), std::string::npos);
    serwer_->zatrzymaj();
    ZapiszOpcje("wykaz.adres", "http://127.0.0.1:" + serwer_->port());
    const auto brak = SzukajWWykaziePodatnikow("1111111111", dzien);
    EXPECT_EQ(brak.stan, WynikWykazu::Stan::Blad);
    EXPECT_NE(brak.komunikat.find("Nie można połączyć się"), std::string::npos) << brak.komunikat;
}

// Plain HTTP goes only to this machine, and the host is the one the URL parser finds: a user
// name that reads like a loopback host does not make another host one.
TEST_F(Wykaz, ZwyklyHttpTylkoDoTegoKomputera)
{
    const Data dzien = Data::zDnia(2026, 12, 29);
    const std::string port = serwer_->port();
    struct Przypadek {
        std::string adres;
        bool pyta;   // the request is made (whatever it then finds)
    };
    const Przypadek przypadki[] = {
        {"http://127.0.0.1:" + port, true},
        {"HTTP://127.0.0.1:" + port + "/", true},
        {"http://127.9.9.9:" + port, true},
        {"http://[::1]:" + port, true},
        {"http://localhost:" + port, true},
        {"http://localhost:x@192.0.2.2:8766", false},
        {"http://127.0.0.1:x@192.0.2.2:8766", false},
        {"http://[::1]:x@192.0.2.2:8766", false},
        {"http://127.0.0.1.przyklad.invalid:" + port, false},
        {"http://localhost.przyklad.invalid:" + port, false},
        {"http://192.0.2.2:8766", false},
        {"ftp://127.0.0.1:" + port, false},
        {"127.0.0.1:" + port, false},
        {"http://", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.adres);
        ZapiszOpcje("wykaz.adres", p.adres);
        const auto w = SzukajWWykaziePodatnikow("1111111111", dzien);
        const bool odmowa = w.komunikat.find("musi zaczynać się od https://") != std::string::npos;
        EXPECT_EQ(!odmowa, p.pyta) << w.komunikat;
    }
}

}   // namespace
