// The firm as the host reads it from FIRMA.

#include "host/registers/firma.h"

#include <gtest/gtest.h>

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "support/magazyny.h"

namespace {

// Adds nothing to the base fixture; it gives the store-backed test its own suite name, while the
// address test further down needs no store.
class FirmaTest : public NaMagazynach {};

// Reads the firm twice, before and after its record exists, so `oFirma` must neither fail on an
// empty FIRMA nor hold on to the empty result.
TEST_P(FirmaTest, JedenRekordFirmyIPustaFirmaBezNiego)
{
    const DaneFirmy pusta = oFirma();
    EXPECT_TRUE(pusta.nazwa.empty() && pusta.nip.empty() && pusta.konto.empty());
    // With no record the flat-rate flag reads as false, not as an error.
    EXPECT_FALSE(Ryczalt());

    {
        // The block ends the table object's life before the firm is read again.
        auto f = OtworzZbior("FIRMA");
        f.RecAppend();
        f.ustaw(NAZWAPELNA, "Biuro Rachunkowe Testowe");
        f.ustaw(ULICA, "ul. Lipowa");
        f.ustaw(NRDOMU, "7");
        f.ustaw(NRLOKALU, "2");
        f.ustaw(KOD, "00-950");
        f.ustaw(MIEJSCOWOS, "Warszawa");
        f.ustaw(NIP, "5260250274");
        f.ustaw(TELEFON, "22 123 45 67");
        f.ustaw(EMAIL, "biuro@example.pl");
        f.ustaw(BANK, "Bank Testowy");
        f.ustaw(KONTO, "61109010140000071219812874");
        f.ustaw(SWIFT, "TESTPLPW");
        f.ustaw(WALUTA, "PLN");
        f.ustaw(KONTO_VAT, "27114020040000300201355387");
        f.ustaw(NUM_KASY, 1);
        f.ustaw(CZY_VAT, true);
        f.ustaw(RYCZALT, true);
        f.RecUnlock();
    }
    const DaneFirmy f = oFirma();
    EXPECT_EQ(f.nazwa, "Biuro Rachunkowe Testowe");
    EXPECT_EQ(f.adresUlica(), "ul. Lipowa 7/2");
    EXPECT_EQ(f.adresMiejscowosc(), "00-950 Warszawa");
    EXPECT_EQ(f.nip, "5260250274");
    EXPECT_EQ(f.telefon, "22 123 45 67");
    EXPECT_EQ(f.email, "biuro@example.pl");
    EXPECT_EQ(f.bank, "Bank Testowy");
    EXPECT_EQ(f.konto, "61109010140000071219812874");
    EXPECT_EQ(f.swift, "TESTPLPW");
    EXPECT_EQ(f.waluta, "PLN");
    EXPECT_EQ(f.sposobNumeracjiKasy, 1);
    EXPECT_TRUE(f.czyVat);
    EXPECT_TRUE(f.ryczalt);
    EXPECT_TRUE(Ryczalt());
}

// Builds the firm in memory and checks how the two address lines are joined when parts are
// missing.
TEST(DaneFirmyAdres, CzesciAdresuBezZbednychZnakow)
{
    struct Przypadek {
        const char *ulica, *dom, *lokal, *kod, *miasto, *linia, *miejscowosc;
    };
    // The slash appears only between two numbers: 7 and 2 give "7/2", but a flat without a house
    // gives "Lipowa 2". In the last case the spaces are trimmed, so a house number of one space
    // counts as none.
    for (const auto& p :
         {Przypadek{"Lipowa", "7", "2", "00-950", "Warszawa", "Lipowa 7/2", "00-950 Warszawa"},
          Przypadek{"Lipowa", "7", "", "", "Warszawa", "Lipowa 7", "Warszawa"},
          Przypadek{"Lipowa", "", "2", "00-950", "", "Lipowa 2", "00-950"}, Przypadek{"", "7", "2", "", "", "7/2", ""},
          Przypadek{" Lipowa ", " ", "", "", "", "Lipowa", ""}}) {
        // Fields not named here keep their defaults; the address lines need only these five.
        DaneFirmy f{.ulica = p.ulica, .nrDomu = p.dom, .nrLokalu = p.lokal, .kod = p.kod, .miejscowosc = p.miasto};
        EXPECT_EQ(f.adresUlica(), p.linia);
        EXPECT_EQ(f.adresMiejscowosc(), p.miejscowosc);
    }
}

NA_MAGAZYNACH(FirmaTest);

}   // namespace
