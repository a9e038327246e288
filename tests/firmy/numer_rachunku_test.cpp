// Account and tax numbers: the check digits catch the mistakes people make when they copy them.

#include "firmy/numer_rachunku.h"

#include <gtest/gtest.h>

#include "firmy/nip.h"

namespace {

// The eighth digit of the bank code comes from the weights 3, 9, 7, 1, repeated: 1090101 gives 3 +
// 63 + 3 + 7 = 76, and 4 completes it to 80.
TEST(NumerRachunku, CyfryKontrolneJakWDrukowanymWzorze)
{
    // The textbook example of a Polish account number.
    EXPECT_EQ(NumerRachunku::numerRozliczeniowy("1090101"), "10901014");
    EXPECT_EQ(NumerRachunku::nrb("10901014", "0000071219812874"), "61 1090 1014 0000 0712 1981 2874");
    EXPECT_EQ(NumerRachunku::iban("61 1090 1014 0000 0712 1981 2874"), "PL61 1090 1014 0000 0712 1981 2874");
    EXPECT_EQ(NumerRachunku::iban("DE", "370400440532013000"), "DE89 3704 0044 0532 0130 00");
    EXPECT_TRUE(NumerRachunku::poprawny("61109010140000071219812874"));
    EXPECT_TRUE(NumerRachunku::poprawny("pl61 1090-1014 0000 0712 1981 2874"));
    EXPECT_TRUE(NumerRachunku::poprawny("DE89 3704 0044 0532 0130 00"));
}

TEST(NumerRachunku, ZmienionaCyfraIZamienieniSasiedziNiePrzechodza)
{
    const std::string dobry = "61109010140000071219812874";
    for (std::size_t i = 0; i < dobry.size(); ++i) {
        std::string zly = dobry;
        // Adds one and wraps 9 round to 0, so the digit really changes and stays a digit.
        zly[i] = static_cast<char>('0' + (zly[i] - '0' + 1) % 10);
        EXPECT_FALSE(NumerRachunku::poprawny(zly)) << zly;
        // Equal neighbours are skipped, since swapping them gives back the same valid number.
        if (i + 1 < dobry.size() && dobry[i] != dobry[i + 1]) {
            std::string zamieniony = dobry;
            std::swap(zamieniony[i], zamieniony[i + 1]);
            EXPECT_FALSE(NumerRachunku::poprawny(zamieniony)) << zamieniony;
        }
    }
    EXPECT_FALSE(NumerRachunku::poprawny("6110901014000007121981287"));
    EXPECT_FALSE(NumerRachunku::poprawny("PL61 1090 1014 0000 0712 1981 287X"));
    EXPECT_FALSE(NumerRachunku::poprawny(""));
    // The bank code must come with its check digit; seven digits are refused by an exception and
    // not completed.
    EXPECT_THROW(NumerRachunku::nrb("1090101", "0000071219812874"), std::invalid_argument);
}

TEST(Nip, CyfraKontrolnaIRzadkiPrzypadekReszty10)
{
    // With the weights 6, 5, 7, 2, 3, 4, 5, 6, 7 the sum is 162, which leaves 8 when divided by
    // 11, and 8 becomes the tenth digit.
    EXPECT_EQ(Nip::zDziewieciuCyfr("526000129"), "5260001298");
    EXPECT_TRUE(Nip::poprawny("526-000-12-98"));
    EXPECT_FALSE(Nip::poprawny("5260001297"));
    EXPECT_FALSE(Nip::poprawny("526000129"));
    // The weighted sum of the first nine leaves 10, so no number begins so.
    EXPECT_FALSE(Nip::zDziewieciuCyfr("123456789").has_value());
}

}   // namespace
