// The interest walk: worked examples as rows of a table, each a document, its rates and the
// periods it must give, exact to the grosz.

#include "interest/okresy_odsetek.h"

#include <gtest/gtest.h>

#include <string>

#include "interest/wypisz_okres.h"

namespace {

// The text must be a valid ISO date such as "2026-03-16", because the result of zTekstu is
// dereferenced without a check. Most calls run while the namespace-level tables are built, before
// any test starts, so a mistyped date there would not show up as a failed row.
Data D(const char* iso)
{
    return *Data::zTekstu(iso);
}

// Amounts and rates are given as text so that values like 4.3012 reach Liczba without passing
// through a binary floating-point number, which the exact comparisons to the grosz rely on.
Liczba N(const char* tekst)
{
    return Liczba::zTekstu(tekst);
}

// Builds one expected period. The day count is written out by hand and not derived from the dates,
// so the walk's own counting is checked too. Both ends count: 17 to 20 March is 4 days.
OkresOdsetek O(const char* od, const char* do_, int dni, const char* kwota, const char* stawka, const char* odsetki)
{
    // Filled by position, so the order must follow the fields of OkresOdsetek: first day, last
    // day, days, amount, rate, interest.
    return {D(od), D(do_), dni, N(kwota), N(stawka), N(odsetki)};
}

// The first four fields are the input and the expected result, with the working-day switch last.
// Rows are filled by position, so a new field belongs at the end with a default, or the existing
// rows change meaning.
struct Przypadek {
    const char* opis;
    // Receivables and payments are in the document's own currency, while the expected periods are
    // in złoty: 1000 less 333.33 leaves 666.67 euro, which at 4.3012 gives 2867.48.
    DokumentOdsetek dokument;
    // Each rate holds from its date until the next one begins. The rows list them in ascending
    // order of date, and where two share a date the one listed later wins.
    std::vector<StawkaOdsetek> stawki;
    // The last day reckoned, itself included. It stays text here and is converted only when the
    // row is run.
    const char* naDzien;
    // Expected periods in date order. They need not touch: days on which nothing is owed are left
    // out, as when 1200 is paid against 1000 on 20 March and the next period starts only on 1
    // April, with 300 of the newly joined 500.
    std::vector<OkresOdsetek> okresy;
    // Being last and defaulted, it is written only in the rows that test the working-day rule.
    bool odDniaRoboczego = false;
};

// Dated long before any due date in the table, so a single rate covers every period. This and the
// next table must stay above przypadki, whose rows copy them during initialisation, which follows
// the order of definition.
const std::vector<StawkaOdsetek> Stala{{D("2020-01-01"), N("11.5")}};
// The rate changes on 1 April, so 31 March is the last day at 11.5 and a period running across it
// is split in two.
const std::vector<StawkaOdsetek> Zmiana{{D("2020-01-01"), N("11.5")}, {D("2026-04-01"), N("12.25")}};

// One receivable of 1000.00 zł due on Monday 16 March 2026, so interest runs from the 17th.
DokumentOdsetek tysiac(std::vector<WplataDokumentu> wplaty = {})
{
    return {.naleznosci = {{N("1000"), D("2026-03-16")}}, .wplaty = std::move(wplaty), .waluta = "", .kurs = {}};
}

// Expected interest is amount × rate × days / 36500, rounded to the grosz for each period
// separately: 1000 × 11.5 × 15 / 36500 = 4.726, so 4.73.
const Przypadek przypadki[] = {
    {"as-of date on the due date: no period", tysiac(), Stala, "2026-03-16", {}},
    {"as-of date the day after: one day, 0.32",
     tysiac(),
     Stala,
     "2026-03-17",
     {O("2026-03-17", "2026-03-17", 1, "1000", "11.5", "0.32")}},
    {"30 days at 11.5 % on 1234.56: 11.67",
     {.naleznosci = {{N("1234.56"), D("2026-03-16")}}, .wplaty = {}, .waluta = "", .kurs = {}},
     Stala,
     "2026-04-15",
     {O("2026-03-17", "2026-04-15", 30, "1234.56", "11.5", "11.67")}},
    {"366 days of a leap year at 10 % on 1000.00: still over 365, 100.27",
     {.naleznosci = {{N("1000"), D("2027-12-31")}}, .wplaty = {}, .waluta = "", .kurs = {}},
     {{D("2020-01-01"), N("10")}},
     "2028-12-31",
     {O("2028-01-01", "2028-12-31", 366, "1000", "10", "100.27")}},
    {"half a grosz is reckoned exactly and rounds up",
     {.naleznosci = {{N("365"), D("2026-03-16")}}, .wplaty = {}, .waluta = "", .kurs = {}},
     {{D("2020-01-01"), N("0.5")}},
     "2026-03-17",
     {O("2026-03-17", "2026-03-17", 1, "365", "0.5", "0.01")}},
    {"a rate dated inside: cut on the day before it",
     tysiac(),
     Zmiana,
     "2026-04-10",
     {O("2026-03-17", "2026-03-31", 15, "1000", "11.5", "4.73"),
      O("2026-04-01", "2026-04-10", 10, "1000", "12.25", "3.36")}},
    {"of two rates of one day the later applies",
     tysiac(),
     {{D("2020-01-01"), N("11.5")}, {D("2026-04-01"), N("13")}, {D("2026-04-01"), N("12.25")}},
     "2026-04-10",
     {O("2026-03-17", "2026-03-31", 15, "1000", "11.5", "4.73"),
      O("2026-04-01", "2026-04-10", 10, "1000", "12.25", "3.36")}},
    {"paid in part the day before the due date: less from the start",
     tysiac({{D("2026-03-15"), N("400")}}),
     Stala,
     "2026-03-26",
     {O("2026-03-17", "2026-03-26", 10, "600", "11.5", "1.89")}},
    {"paid in part on the due date: the same",
     tysiac({{D("2026-03-16"), N("400")}}),
     Stala,
     "2026-03-26",
     {O("2026-03-17", "2026-03-26", 10, "600", "11.5", "1.89")}},
    {"paid in part late: the day of payment bears the old amount",
     tysiac({{D("2026-03-20"), N("250")}}),
     Stala,
     "2026-03-26",
     {O("2026-03-17", "2026-03-20", 4, "1000", "11.5", "1.26"),
      O("2026-03-21", "2026-03-26", 6, "750", "11.5", "1.42")}},
    {"paid in full late: nothing after the day of payment",
     tysiac({{D("2026-03-20"), N("1000")}}),
     Stala,
     "2026-03-31",
     {O("2026-03-17", "2026-03-20", 4, "1000", "11.5", "1.26")}},
    {"paid the day before a new rate: one cut with both changes",
     tysiac({{D("2026-03-31"), N("400")}}),
     Zmiana,
     "2026-04-10",
     {O("2026-03-17", "2026-03-31", 15, "1000", "11.5", "4.73"),
      O("2026-04-01", "2026-04-10", 10, "600", "12.25", "2.01")}},
    {"no rate yet at the start: rate 0 until the first",
     tysiac(),
     {{D("2026-04-01"), N("12.25")}},
     "2026-04-10",
     {O("2026-03-17", "2026-03-31", 15, "1000", "0", "0"), O("2026-04-01", "2026-04-10", 10, "1000", "12.25", "3.36")}},
    {"empty rate table: periods at rate 0",
     tysiac(),
     {},
     "2026-03-26",
     {O("2026-03-17", "2026-03-26", 10, "1000", "0", "0")}},
    {"payments and rates after the as-of date change nothing",
     tysiac({{D("2026-04-11"), N("1000")}}),
     {{D("2020-01-01"), N("11.5")}, {D("2026-04-12"), N("20")}},
     "2026-04-10",
     {O("2026-03-17", "2026-04-10", 25, "1000", "11.5", "7.88")}},
    {"overpaid, then a refund raises the amount above 0 again",
     tysiac({{D("2026-03-10"), N("1200")}, {D("2026-03-20"), N("-300")}}),
     Stala,
     "2026-03-26",
     {O("2026-03-21", "2026-03-26", 6, "100", "11.5", "0.19")}},
    {"a correction document owes nothing",
     {.naleznosci = {{N("-100"), D("2026-03-16")}}, .wplaty = {}, .waluta = "", .kurs = {}},
     Stala,
     "2026-04-10",
     {}},
    {"a row without a due date bears no interest",
     {.naleznosci = {{N("1000"), Data()}}, .wplaty = {}, .waluta = "", .kurs = {}},
     Stala,
     "2026-04-10",
     {}},
    {"working-day rule: due on a Friday, interest from Monday",
     {.naleznosci = {{N("1000"), D("2026-03-13")}}, .wplaty = {}, .waluta = "", .kurs = {}},
     Stala,
     "2026-03-20",
     {O("2026-03-16", "2026-03-20", 5, "1000", "11.5", "1.58")},
     true},
    {"without it, from the Saturday",
     {.naleznosci = {{N("1000"), D("2026-03-13")}}, .wplaty = {}, .waluta = "", .kurs = {}},
     Stala,
     "2026-03-20",
     {O("2026-03-14", "2026-03-20", 7, "1000", "11.5", "2.21")}},
    {"working-day rule: the day after the due date is 1 May, then a weekend with 3 May",
     {.naleznosci = {{N("1000"), D("2026-04-30")}}, .wplaty = {}, .waluta = "", .kurs = {}},
     Stala,
     "2026-05-06",
     {O("2026-05-04", "2026-05-06", 3, "1000", "11.5", "0.95")},
     true},
    {"several rows: each joins on its own start day and cuts the period there",
     {.naleznosci = {{N("500"), D("2026-03-31")}, {N("1000"), D("2026-03-16")}},
      .wplaty = {},
      .waluta = "",
      .kurs = {}},
     Stala,
     "2026-04-10",
     {O("2026-03-17", "2026-03-31", 15, "1000", "11.5", "4.73"),
      O("2026-04-01", "2026-04-10", 10, "1500", "11.5", "4.73")}},
    {"several rows: an unrelated rate row between the starts changes no day's interest",
     {.naleznosci = {{N("1000"), D("2026-03-16")}, {N("500"), D("2026-03-31")}},
      .wplaty = {},
      .waluta = "",
      .kurs = {}},
     {{D("2020-01-01"), N("11.5")}, {D("2026-03-25"), N("11.5")}},
     "2026-04-10",
     {O("2026-03-17", "2026-03-24", 8, "1000", "11.5", "2.52"),
      O("2026-03-25", "2026-03-31", 7, "1000", "11.5", "2.21"),
      O("2026-04-01", "2026-04-10", 10, "1500", "11.5", "4.73")}},
    {"several rows: a payment before the later start is taken from what is due then",
     {.naleznosci = {{N("1000"), D("2026-03-16")}, {N("500"), D("2026-03-31")}},
      .wplaty = {{D("2026-03-20"), N("1200")}},
      .waluta = "",
      .kurs = {}},
     Stala,
     "2026-04-10",
     {O("2026-03-17", "2026-03-20", 4, "1000", "11.5", "1.26"),
      O("2026-04-01", "2026-04-10", 10, "300", "11.5", "0.95")}},
    {"foreign: owed and paid in euro, each period's amount in złoty at the document's rate",
     {.naleznosci = {{N("1000"), D("2026-03-16")}},
      .wplaty = {{D("2026-03-20"), N("333.33")}},
      .waluta = "EUR",
      .kurs = N("4.3012")},
     Stala,
     "2026-03-26",
     {O("2026-03-17", "2026-03-20", 4, "4301.20", "11.5", "5.42"),
      O("2026-03-21", "2026-03-26", 6, "2867.48", "11.5", "5.42")}},
    {"home currency named PLN with a rate of 1 stays as it is",
     {.naleznosci = {{N("1000"), D("2026-03-16")}}, .wplaty = {}, .waluta = "PLN", .kurs = N("1")},
     Stala,
     "2026-03-17",
     {O("2026-03-17", "2026-03-17", 1, "1000", "11.5", "0.32")}},
};

TEST(OkresyOdsetek, PrzykladyZTabeli)
{
    for (const auto& p : przypadki) {
        // All rows share one test, so this is what names the failing row in the output.
        SCOPED_TRACE(p.opis);
        const auto okresy = OkresyOdsetek(p.dokument, p.stawki, D(p.naDzien), p.odDniaRoboczego);
        // Must be an ASSERT: the loop below indexes both lists by the size of the first. A
        // mismatch ends the whole test, so the rows after it are not run.
        ASSERT_EQ(okresy.size(), p.okresy.size());
        for (std::size_t i = 0; i < okresy.size(); ++i)
            EXPECT_EQ(okresy[i], p.okresy[i]);
    }
}

}   // namespace
