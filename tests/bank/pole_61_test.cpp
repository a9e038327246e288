// The statement line of an MT940 operation: the dates, marks and amounts banks write, and what
// must be refused rather than read as 0 or as an empty date.

#include "bank/pole_61.h"

#include <gtest/gtest.h>

namespace {

struct Przypadek {
    const char* tekst;   // after ":61:"
    const char* data;    // YYYY-MM-DD, or nullptr for an error
    const char* kwota;   // the amount read, or the part of the error's message
};

TEST(Pole61, DatyZnakiIKwoty)
{
    const Przypadek przypadki[] = {
        // The letter after the mark is skipped only when it is a letter, in every file.
        {"200102C1234,56NTRFNONREF", "2020-01-02", "1234.56"},
        {"200102CN1234,56NTRFNONREF", "2020-01-02", "1234.56"},
        {"260203C500NTRF", "2026-02-03", "500"},
        {"260203C1000,NTRF", "2026-02-03", "1000"},
        {"260203DN400,00NTRFNONREF//B1", "2026-02-03", "-400"},
        // A reversal of a credit takes money out; of a debit, brings it back.
        {"260203RC10,00NTRF", "2026-02-03", "-10"},
        {"260203RD10,00NTRF", "2026-02-03", "10"},
        {"260203RCN10,00NTRF", "2026-02-03", "-10"},
        {"260203C1234.56NTRF", "2026-02-03", "1234.56"},
        {"260203C0,00NTRF", "2026-02-03", "0"},
        {"260203D9999999999999,99NTRF", "2026-02-03", "-9999999999999.99"},
        // The entry date is the operation's, in the year nearest the value date.
        {"2001020103D12,5NTRFNONREF", "2020-01-03", "-12.5"},
        {"2512310102C1,00NTRF", "2026-01-02", "1"},
        {"2601021231D1,00NTRF", "2025-12-31", "-1"},
        {"2602300227C1,00NTRF", "2026-02-27", "1"},
        {"2402290301C1,00NTRF", "2024-03-01", "1"},
        // Four blanks stand for no entry date; blanks padding the line are no part of it.
        {"260203    D7,00NTRF", "2026-02-03", "-7"},
        {"260203C7,00NTRFNONREF      ", "2026-02-03", "7"},
        // What cannot be read.
        {"260203C1.000,00NTRF", nullptr, "niepoprawna kwota \u201e1.000,00\u201d"},
        {"260203C1,234NTRF", nullptr, "niepoprawna kwota \u201e1,234\u201d"},
        {"260203CNTRF", nullptr, "niepoprawna kwota \u201eTRF\u201d"},
        {"260203C,50NTRF", nullptr, "niepoprawna kwota"},
        {"260203C10000000000000,00NTRF", nullptr, "jest za duża"},
        {"260230C1,00NTRF", nullptr, "niepoprawna data \u201e260230\u201d"},
        {"2602031340C1,00NTRF", nullptr, "niepoprawna data \u201e1340\u201d"},
        {"2602030229C1,00NTRF", nullptr, "niepoprawna data \u201e0229\u201d"},
        {"26O203C1,00NTRF", nullptr, "niepoprawna data waluty \u201e26O203\u201d"},
        {"2602030203X1,00NTRF", nullptr, "nieznany znak operacji \u201eX\u201d"},
        {"260203E1,00NTRF", nullptr, "nieznany znak operacji \u201eE\u201d"},
        {"260203RX1,00NTRF", nullptr, "nieznany znak operacji \u201eRX\u201d"},
        {"2602030A03C1,00NTRF", nullptr, "niepoprawna data księgowania"},
        {"260203\xFF\xFE", nullptr, "nieznany znak operacji \u201e?\u201d"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        const Pole61 w = Pole61::czytaj(p.tekst);
        if (p.data) {
            ASSERT_EQ(w.stan, Pole61::Stan::Gotowe) << w.blad;
            EXPECT_EQ(w.data.iso(), p.data);
            EXPECT_EQ(w.kwota.tekst(), p.kwota);
        } else {
            ASSERT_EQ(w.stan, Pole61::Stan::Blad);
            EXPECT_NE(w.blad.find(p.kwota), std::string::npos) << w.blad;
        }
    }
}

TEST(Pole61, LiniaUrwanaPrzedKwotaIWKwocie)
{
    for (const char* urwana : {"", "26020", "260203", "2602030203", "260203020", "260203    ", "2602030203C", "260203R",
                               "260203CN", "260203RD"}) {
        SCOPED_TRACE(urwana);
        EXPECT_EQ(Pole61::czytaj(urwana).stan, Pole61::Stan::Urwane);
    }
    for (const char* wKwocie : {"2602030203D12", "260203C12,", "260203C12,5"}) {
        SCOPED_TRACE(wKwocie);
        const Pole61 w = Pole61::czytaj(wKwocie);
        EXPECT_EQ(w.stan, Pole61::Stan::MozeDalej);
        EXPECT_TRUE(w.kwota != 0);
    }
}

}   // namespace
