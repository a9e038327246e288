// The details of an MT940 operation: subfields behind the separators banks use, free text,
// lines broken anywhere, and the filler byte.

#include "bank/szczegoly_86.h"

#include <gtest/gtest.h>

namespace {

// One row is one operation: the text after the tag split into its first line and the lines that
// follow, then the three texts expected from it.
struct Przypadek {
    const char* opis;   // what the case shows
    const char* pierwsza;
    // Views into string literals, which outlive the table; a view of a temporary string would
    // dangle by the time the loop reads it.
    std::vector<std::string_view> dalsze;
    const char* opisOperacji;
    // Free text without subfields is expected here, while a bare code such as 020 or 0941 leaves
    // all three texts empty.
    const char* tytul;
    // Pieces are joined with no blank added: "Jan ", "Nowak" and " Kraków" give "Jan Nowak Kraków"
    // from the blanks they carry.
    const char* uwagi;
};

TEST(Szczegoly86, PodpolaIWolnyTekst)
{
    // In a new row, end the literal after \xFF if a digit or a letter from A to F follows, since a
    // hex escape swallows those too.
    const Przypadek przypadki[] = {
        {"subfields on the first line count like those after it",
         "020~00PRZELEW~20abc",
         {"~20Faktura 1~21/2020", "~32Firma ABC"},
         "PRZELEW",
         "abcFaktura 1/2020",
         "Firma ABC"},
        {"the other separators",
         "020^00PRZELEW^20FV 1",
         {"^21/2026^32Firma", "^33 Sp. j."},
         "PRZELEW",
         "FV 1/2026",
         "Firma Sp. j."},
        {"", "166?00UZNANIE?20FV 7", {"?21/2026?30199004230?32Nowak"}, "UZNANIE", "FV 7/2026", "Nowak"},
        {"", "<00ODSETKI<20Kapitalizacja", {}, "ODSETKI", "Kapitalizacja", ""},
        {"a separator that only the next line shows", "020", {"~00PRZELEW", "~20Czynsz"}, "PRZELEW", "Czynsz", ""},
        {"a continuation line with another separator",
         "020~00PRZELEW~20FV 1",
         {"^21/2026", "?32Firma"},
         "PRZELEW",
         "FV 1/2026",
         "Firma"},
        {"a line broken inside a subfield goes on with it",
         "020~00PRZELEW~20Faktura nr 1",
         {"23/2026~32Firma"},
         "PRZELEW",
         "Faktura nr 123/2026",
         "Firma"},
        {"codes outside the title and remarks",
         "020~00PRZELEW~3019900423~31000012345678",
         {"~38PL67213007720000987600002222~34073~27Jan ~28Nowak~29 Kraków"},
         "PRZELEW",
         "",
         "Jan Nowak Kraków"},
        {"the filler byte", "020~00PRZELEW~20\xFF", {"~21\xFF\xFF~22FV 5\xFF\xFF~32\xFF \xFF"}, "PRZELEW", "FV 5", ""},
        {"a letter, digit or blank is no separator",
         "Zapłata za FV ",
         {"12/2026 i FV 13/2026", " od Nowaka"},
         "",
         "Zapłata za FV 12/2026 i FV 13/2026 od Nowaka",
         ""},
        {"", "020", {"Przelew za FV 1/2026"}, "", "Przelew za FV 1/2026", ""},
        {"one line of free text", "Opłata za przelew", {}, "", "Opłata za przelew", ""},
        {"a lone code of the transaction kind", "020", {}, "", "", ""},
        {"", "0941", {}, "", "", ""},
    };
    for (const Przypadek& p : przypadki) {
        // The first line is added because several rows have an empty label; the label itself must
        // not be null.
        SCOPED_TRACE(std::string(p.opis) + " " + p.pierwsza);
        // A new object for each row, so no text carries over from the row before.
        Szczegoly86 s;
        s.dodaj(p.pierwsza, p.dalsze);
        EXPECT_EQ(s.opis, p.opisOperacji);
        EXPECT_EQ(s.tytul, p.tytul);
        EXPECT_EQ(s.uwagi, p.uwagi);
    }
}

}   // namespace
