// The rows of the interest note and of the payment reminder, from plain documents: groups,
// totals, unmarking, and the totals per currency.

#include "interest/wiersze_pism.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

Data D(int m, int d)
{
    return Data::zDnia(2026, m, d);
}

Liczba N(const char* t)
{
    return Liczba::zTekstu(t);
}

OkresOdsetek O(int m1, int d1, int m2, int d2, const char* odsetki)
{
    return {D(m1, d1), D(m2, d2), D(m2, d2) - D(m1, d1) + 1, N("1000"), N("11.5"), N(odsetki)};
}

struct Opis {
    std::string numer;
    int grupa;
    Liczba odsetki;
};

std::vector<Opis> opisz(const std::vector<WierszNoty>& w)
{
    std::vector<Opis> o;
    o.reserve(w.size());
    for (const auto& r : w)
        o.push_back({r.numerDok, r.grupa, r.odsetki});
    return o;
}

MATCHER_P3(Wiersz, numer, grupa, odsetki, "")
{
    return arg.numer == numer && arg.grupa == grupa && arg.odsetki == N(odsetki);
}

TEST(WierszeNoty, DokumentyZOdsetkamiTworzaGrupyZSumamiISumeOgolna)
{
    // Three documents out of date order; FV/2 bears no interest and takes no group.
    const auto w = WierszeNoty({
        {"FV/3", D(3, 5), N("500"), D(3, 19), {O(3, 20, 3, 31, "1.58"), O(4, 1, 4, 10, "1.68")}},
        {"FV/2", D(3, 3), N("700"), D(12, 29), {}},
        {"FV/1", D(3, 2), N("1000"), D(3, 16), {O(3, 17, 3, 31, "4.73")}},
    });
    EXPECT_THAT(opisz(w), testing::ElementsAre(Wiersz("FV/1", 1, "4.73"), Wiersz(TekstRazem, 1, "4.73"),
                                               Wiersz("FV/3", 2, "1.58"), Wiersz("", 2, "1.68"),
                                               Wiersz(TekstRazem, 2, "3.26"), Wiersz(TekstRazem, 0, "7.99")));
    // The document's figures stand on its first row only.
    EXPECT_EQ(w[2].wartosc, N("500"));
    EXPECT_EQ(w[2].termin, D(3, 19));
    EXPECT_TRUE(w[3].data.pusta());
    EXPECT_TRUE(w[3].wartosc.zero());

    // One document: its total is the last row, with no grand total.
    const auto jeden = WierszeNoty({{"FV/1", D(3, 2), N("1000"), D(3, 16), {O(3, 17, 3, 31, "4.73")}}});
    EXPECT_THAT(opisz(jeden), testing::ElementsAre(Wiersz("FV/1", 1, "4.73"), Wiersz(TekstRazem, 1, "4.73")));
    EXPECT_TRUE(WierszeNoty({{"FV/2", D(3, 3), N("700"), D(12, 29), {}}}).empty());
}

TEST(WierszeNoty, OdznaczenieWylaczaDokumentZOstatniegoWierszaAPonowneGoPrzywraca)
{
    auto w = WierszeNoty({
        {"FV/1", D(3, 2), N("1000"), D(3, 16), {O(3, 17, 3, 31, "4.73")}},
        {"FV/3", D(3, 5), N("500"), D(3, 19), {O(3, 20, 3, 31, "1.58"), O(4, 1, 4, 10, "1.68")}},
    });
    PrzelaczDokument(w, 2);
    EXPECT_THAT(opisz(w), testing::ElementsAre(Wiersz("FV/1", 1, "4.73"), Wiersz(TekstRazem, 1, "4.73"),
                                               Wiersz("FV/3", -2, "1.58"), Wiersz("", -2, "1.68"),
                                               Wiersz(TekstRazem, -2, "3.26"), Wiersz(TekstRazem, 0, "4.73")));
    PrzelaczDokument(w, 0);
    EXPECT_EQ(w.back().odsetki, N("4.73")) << "the grand total row changes nothing";
    PrzelaczDokument(w, 2);
    EXPECT_EQ(w.back().odsetki, N("7.99"));
    EXPECT_EQ(w[2].grupa, 2);

    // With one document its own total is the last row, and drops to 0 while it is unmarked.
    auto jeden = WierszeNoty({{"FV/1", D(3, 2), N("1000"), D(3, 16), {O(3, 17, 3, 31, "4.73")}}});
    PrzelaczDokument(jeden, 1);
    EXPECT_EQ(jeden.back().odsetki, N("0"));
    PrzelaczDokument(jeden, 1);
    EXPECT_EQ(jeden.back().odsetki, N("4.73"));
}

TEST(WierszeWezwania, DokumentyWgDatyISumyWalutWKolejnosciPojawienia)
{
    const auto w = WierszeWezwania({
        {"FV/2", D(3, 9), D(3, 23), N("200"), N("0"), "EUR"},
        {"FV/1", D(3, 2), D(3, 16), N("1000"), N("250"), "PLN"},
        {"FV/3", D(3, 4), D(3, 18), N("50"), N("0"), "EUR"},
        // A correction that nets the dollars to zero: rows kept, no total.
        {"FV/4", D(3, 6), D(3, 20), N("100"), N("0"), "USD"},
        {"KOR/4", D(3, 7), D(3, 21), N("-100"), N("0"), "USD"},
    });
    std::vector<std::string> numery;
    numery.reserve(w.size());
    for (const auto& r : w)
        numery.push_back(r.numerDok + (r.razem() ? " " + r.waluta : ""));
    EXPECT_EQ(numery,
              (std::vector<std::string>{"FV/1", "FV/3", "FV/4", "KOR/4", "FV/2", "R A Z E M EUR", "R A Z E M PLN"}));
    EXPECT_EQ(w[5].wartosc, N("250"));
    EXPECT_EQ(w[6].wartosc - w[6].zaplacono, N("750"));
    EXPECT_TRUE(w[6].data.pusta());
}

}   // namespace
