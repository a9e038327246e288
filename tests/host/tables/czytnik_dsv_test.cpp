// The delimited-file reader on files that are not what they claim: oversized, endless lines,
// thousands of cells, random bytes and every truncation of a good file. Each is a message or a
// result, never a crash or a wait.

#include "host/tables/czytnik_dsv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "support/magazyny.h"

namespace {

// The cell is normalised before it is compared, so "#data" counts as DATA, while "Opis, pełny" is
// not OPIS.
bool znany(std::string_view komorka)
{
    const std::string n = NormalizujNaglowek(komorka);
    return n == "DATA" || n == "KWOTA" || n == "OPIS";
}

// Returns the reader's message, or an empty text when the bytes were accepted. An accepted file
// therefore fails the callers' search for a fragment, and an exception of another type ends the
// test.
std::string bladCzytania(std::string_view bajty)
{
    try {
        CzytnikDsv::czytaj(bajty, znany);
    } catch (const BladDsv& e) {
        return e.what();
    }
    return "";
}

TEST(CzytnikDsv, NaglowekToLiniaZNajwiekszaLiczbaZnanychNazw)
{
    // A preamble line with one known name and a quote left open does not win or swallow lines.
    const auto t = CzytnikDsv::czytaj("\"Opis: wyciąg\n\"Kwota\";Saldo\n#data,Kwota,\"Opis, pełny\"\n"
                                      "2026-02-03,\"1,5\",\"a \"\"b\"\"\r\nc\"\n\n2026;stopka\n",
                                      znany);
    EXPECT_EQ(t.separator, ',');
    EXPECT_EQ(t.liniaNaglowka, 3);
    ASSERT_EQ(t.naglowki, (std::vector<std::string>{"#data", "Kwota", "Opis, pełny"}));
    // The blank line ends the data, so the footer "2026;stopka" is not a second row.
    ASSERT_EQ(t.wiersze.size(), 1U);
    EXPECT_EQ(t.wiersze[0].linia, 4);
    EXPECT_EQ(t.komorka(t.wiersze[0], 1), "1,5");
    EXPECT_EQ(t.komorka(t.wiersze[0], 2), "a \"b\"\nc");
    // A column past the end of the row reads as empty.
    EXPECT_EQ(t.komorka(t.wiersze[0], 7), "");
    EXPECT_EQ(NormalizujNaglowek("  # Data   Księgowania\u00A0"), "DATA KSIEGOWANIA");
    EXPECT_EQ(NormalizujNaglowek("#"), "");
}

TEST(CzytnikDsv, GraniceRozmiaruDlugosciIKolumn)
{
    const auto katalog = NowyKatalog();
    const auto duzy = katalog / "duzy.csv";
    std::ofstream(duzy).put('D');
    // Growing the file sets its size to 100 MiB without writing that much content.
    std::filesystem::resize_file(duzy, 100U << 20);
    try {
        CzytnikDsv::wczytajPlik(duzy.string());
        ADD_FAILURE() << "a 100 MB file was read";
    } catch (const BladDsv& e) {
        EXPECT_NE(std::string(e.what()).find("ponad 64 MB"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(katalog);

    EXPECT_NE(bladCzytania("Data;Kwota\n2026-02-03;" + std::string(2U << 20, '7')).find("Linia 2 ma ponad 1 MB"),
              std::string::npos);
    EXPECT_NE(bladCzytania("Data;Kwota\n\"" + std::string(2U << 20, '\n')).find("Linia 2 ma ponad 1 MB"),
              std::string::npos);
    std::string szeroki = "Data;Kwota\n";
    for (int i = 0; i < 1500; ++i)
        szeroki += "1;";
    EXPECT_NE(bladCzytania(szeroki).find("Linia 2 ma ponad 1000 kolumn"), std::string::npos);
}

TEST(CzytnikDsv, LosoweBajtyIKazdeUcieciePlikuDajaWynikAlboKomunikat)
{
    const std::string dobry = "\xEF\xBB\xBF"
                              "Data;Kwota;Opis\r\n2026-02-03;\"-1,00\";\"a;\"\"b\"\"\r\nc\"\r\n2026-02-04;2;ż\r\n";
    // The cuts run from an empty file to the whole one, and fall inside the byte order mark, the
    // quoted cell and the two-byte ż as well.
    for (std::size_t n = 0; n <= dobry.size(); ++n) {
        const std::string_view ucieta(dobry.data(), n);
        try {
            const auto t = CzytnikDsv::czytaj(ucieta, znany);
            EXPECT_LE(t.wiersze.size(), 2U);
        } catch (const BladDsv& e) {
            EXPECT_STRNE(e.what(), "");
        }
    }
    // A fixed seed repeats the same 300 inputs on each run, so a failure can be reproduced.
    std::mt19937 los(20260203);
    for (int proba = 0; proba < 300; ++proba) {
        std::string bajty(los() % 4000, '\0');
        for (auto& b : bajty)
            b = "Data;Kwota\"\n\r,\t\xC5\x82\xFF"[los() % 15];
        try {
            (void)CzytnikDsv::czytaj(bajty, znany);
        } catch (const BladDsv&) {
        }
    }
}

}   // namespace
