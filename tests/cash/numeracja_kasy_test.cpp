// The cash numbering: first gap, next free and the free test, under yearly and monthly
// numbering, and the default symbol of a new document.

#include <gtest/gtest.h>

#include "cash/edycja_kasy.h"
#include "cash/kasa_testowa.h"
#include "support/magazyny.h"

namespace {

class NumeracjaKasy : public NaMagazynach {};

const Data Marzec = Data::zDnia(2026, 3, 10);
const Data Kwiecien = Data::zDnia(2026, 4, 10);
const Data Maj = Data::zDnia(2026, 5, 10);

TEST_P(NumeracjaKasy, PustaKasa)
{
    EXPECT_EQ(EdycjaKasy::pierwszyWolny("KP", Marzec), 1);
    EXPECT_EQ(EdycjaKasy::kolejnyWolny("KP", Marzec), 1);
    EXPECT_TRUE(EdycjaKasy::wolny("KP", Marzec, 1));
    EXPECT_EQ(EdycjaKasy::domyslnySymbol(), "BO");
}

TEST_P(NumeracjaKasy, RocznaLukaKolejnyIWolnyWJednymSymbolu)
{
    UstawNumeracjeKasy(0);
    for (int n : {1, 2, 3, 5})
        DopiszKase({.symbol = "KP", .numer = n});
    // Another symbol's numbers change nothing, nor do they sort inside KP's.
    for (int n : {4, 6, 7})
        DopiszKase({.symbol = "KW", .numer = n, .kwota = -10});
    struct Przypadek {
        const char* symbol;
        int pierwszy, kolejny;
    };
    for (const auto& p : {Przypadek{"KP", 4, 6}, Przypadek{"KW", 1, 8}, Przypadek{"BO", 1, 1}}) {
        EXPECT_EQ(EdycjaKasy::pierwszyWolny(p.symbol, Marzec), p.pierwszy) << p.symbol;
        EXPECT_EQ(EdycjaKasy::kolejnyWolny(p.symbol, Marzec), p.kolejny) << p.symbol;
    }
    EXPECT_TRUE(EdycjaKasy::wolny("KP", Marzec, 4));
    EXPECT_FALSE(EdycjaKasy::wolny("KP", Marzec, 5));
    // Yearly numbers do not depend on the month.
    EXPECT_FALSE(EdycjaKasy::wolny("KP", Maj, 5));
    EXPECT_EQ(EdycjaKasy::kolejnyWolny("KP", Maj), 6);
}

// KP 1 to 3 in March and 1 in April. By the algorithm number 2 is taken in March only: April's
// sequence holds 1 alone.
TEST_P(NumeracjaKasy, MiesiecznaKazdyMiesiacOsobno)
{
    UstawNumeracjeKasy(1);
    for (int n : {1, 2, 3})
        DopiszKase({.symbol = "KP", .numer = n, .miesiac = 3, .data = Marzec});
    DopiszKase({.symbol = "KP", .numer = 1, .miesiac = 4, .data = Kwiecien});
    struct Przypadek {
        Data data;
        int kolejny;
        bool wolnyDwa;
    };
    for (const auto& p : {Przypadek{Marzec, 4, false}, Przypadek{Kwiecien, 2, true}, Przypadek{Maj, 1, true}}) {
        EXPECT_EQ(EdycjaKasy::kolejnyWolny("KP", p.data), p.kolejny) << p.data.tekst();
        EXPECT_EQ(EdycjaKasy::wolny("KP", p.data, 2), p.wolnyDwa) << p.data.tekst();
    }
    EXPECT_FALSE(EdycjaKasy::wolny("KP", Kwiecien, 1));
    EXPECT_EQ(EdycjaKasy::pierwszyWolny("KP", Kwiecien), 2);
}

// After a change of numbering each setting sees only its own documents: month 0 is hidden
// under monthly numbering, months 1 to 12 under yearly.
TEST_P(NumeracjaKasy, ZmianaNumeracjiUkrywaDokumentyInnegoSposobu)
{
    DopiszKase({.symbol = "KP", .numer = 1, .miesiac = 0});
    DopiszKase({.symbol = "KP", .numer = 2, .miesiac = 0});
    DopiszKase({.symbol = "KP", .numer = 7, .miesiac = 3, .data = Marzec});
    UstawNumeracjeKasy(1);
    EXPECT_EQ(EdycjaKasy::pierwszyWolny("KP", Marzec), 1);
    EXPECT_EQ(EdycjaKasy::kolejnyWolny("KP", Marzec), 8);
    EXPECT_TRUE(EdycjaKasy::wolny("KP", Marzec, 2));
    UstawNumeracjeKasy(0);
    EXPECT_EQ(EdycjaKasy::kolejnyWolny("KP", Marzec), 3);
    EXPECT_TRUE(EdycjaKasy::wolny("KP", Marzec, 7));
    // BO under yearly numbering while every BO carries a month: the key found is the first
    // of the order, with nothing before it.
    DopiszKase({.symbol = "BO", .numer = 4, .miesiac = 5, .data = Maj});
    EXPECT_EQ(EdycjaKasy::kolejnyWolny("BO", Maj), 1);
    // Any other setting searches nothing.
    UstawNumeracjeKasy(2);
    EXPECT_EQ(EdycjaKasy::kolejnyWolny("KP", Marzec), 1);
    EXPECT_TRUE(EdycjaKasy::wolny("KP", Marzec, 1));
}

TEST_P(NumeracjaKasy, BezDatyDzisiejszyMiesiac)
{
    UstawNumeracjeKasy(1);
    // Today is 29-12-2026 in the tests.
    DopiszKase({.symbol = "KW", .numer = 4, .miesiac = 12, .data = Data::zDnia(2026, 12, 1), .kwota = -5});
    EXPECT_EQ(EdycjaKasy::kolejnyWolny("KW"), 5);
    EXPECT_FALSE(EdycjaKasy::wolny("KW", std::nullopt, 4));
}

// The most recently appended record gives the symbol, not the latest date; a blank one is passed over.
TEST_P(NumeracjaKasy, DomyslnySymbolZOstatnioDopisanego)
{
    DopiszKase({.symbol = "KP", .data = Data::zDnia(2026, 6, 1)});
    DopiszKase({.symbol = "KW", .data = Data::zDnia(2026, 1, 1), .kwota = -1});
    EXPECT_EQ(EdycjaKasy::domyslnySymbol(), "KW");
    DopiszKase({.symbol = ""});
    EXPECT_EQ(EdycjaKasy::domyslnySymbol(), "KW");
}

NA_MAGAZYNACH(NumeracjaKasy);

}   // namespace
