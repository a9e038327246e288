// The bank's table code on every storage: operations without an account, or with blanks before
// it, given their account, and the balances rerun where they moved.

#include "bank/saldo_banku.h"

#include <gtest/gtest.h>

#include "bank/bank_testowy.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"

namespace {

class OperacjeBanku : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        if (IsSkipped())
            return;
        DopiszKonto("Rachunek bieżący", "Bank Testowy", KontoPln);
        DopiszKonto("Rachunek walutowy", "Bank Testowy", KontoEur, "EUR");
        UstawFirme("Bank Testowy", KontoPln, "BPKOPLPW");
    }
};

TEST_P(OperacjeBanku, OperacjeBezKontaDostajaDomyslne)
{
    DopiszOperacje("", Data::zDnia(2026, 3, 2), L("20"));
    DopiszOperacje(std::string(" ") + KontoPln, Data::zDnia(2026, 3, 1), L("10"));
    DopiszOperacje(KontoEur, Data::zDnia(2026, 3, 1), L("5"));
    EXPECT_EQ(PrzypiszKontaOperacji(), 1U);
    EXPECT_EQ(Salda(KontoPln), "10=10 20=30");
    EXPECT_EQ(Salda(KontoEur), "5=0");
    EXPECT_EQ(PrzypiszKontaOperacji(), 0U);
}

}   // namespace

NA_MAGAZYNACH(OperacjeBanku);
