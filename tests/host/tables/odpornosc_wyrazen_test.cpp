// The expression compiler on damaged filter and column texts: thousands of mutated copies of
// valid ones. Each must compile or fail with a BladWyrazenia that points into the text, in
// bounded time; a compiled one evaluates on any row to a value of its type or such an error.

#include <gtest/gtest.h>

#include <chrono>

#include <fmt/format.h>

#include "host/tables/opis_tabeli.h"
#include "host/tables/wyrazenie.h"
#include "host/values/tekst.h"
#include "host/zmienne.h"
#include "support/mutator.h"

namespace {

// Built on the first call and kept until the program ends, so an expression compiled against the
// returned reference cannot outlive the table.
const OpisTabeli& tabela()
{
    // The rows in wiersze() list their values in the order of .pola; adding or moving a field here
    // means changing every row there too.
    static const OpisTabeli t{
        .nazwa = "TERMIND",
        .pola = {{"NAZWA_SKR", Typ::Tekst, 20},
                 {"DATA", Typ::Data, 8},
                 {"TERMIN_P", Typ::Data, 8},
                 {"BRUTTO", Typ::Liczba, 15, 2},
                 {"SYMBOL", Typ::Tekst, 3},
                 {"UWAGI", Typ::Memo},
                 {"ZAPLACONY", Typ::Logiczna, 1},
                 {"NUMER", Typ::Liczba, 5}},
        .porzadki = {},
    };
    return t;
}

// An empty row, an ordinary one, and one at the edges of its fields.
std::vector<Wiersz> wiersze()
{
    const Liczba najwieksza = Liczba::zTekstu("9999999999999.99");
    // NUMER is 17 in the second row and 99999 in the third, and the long filter in the last test
    // depends on both. The third row also holds two-byte letters, quotes, a backslash, a newline
    // inside SYMBOL and a memo of 4000 apostrophes.
    return {
        {"", Data(), Data(), Liczba(), "", Wartosc(std::string()), false, Liczba()},
        {"ABC", Data::zDnia(2026, 2, 10), Data::zDnia(2026, 2, 24), Liczba::zTekstu("1234.50"), "KP",
         Wartosc(std::string("uwaga")), true, Liczba(17)},
        {"  \"Ko\\t\" \xC5\x81\xC3\xB3", Data::zDnia(1900, 1, 1), Data::zDnia(2099, 12, 31), -najwieksza, "K\nW",
         Wartosc(std::string(4000, '\'')), false, Liczba(99999)},
    };
}

OpisMutacji mutacjeWyrazen()
{
    OpisMutacji opis;
    opis.wzorce = {
        R"((.T.).AND.(AllTrim(FIELD->NAZWA_SKR)=="ABC").AND.(FIELD->DATA>=CToD("01-02-2026")))",
        R"((.T.).AND.(SYMBOL=="KP").AND.(FIELD->DATA<=CToD("31-03-2026")).AND.(AllTrim(FIELD->NAZWA_SKR)=="Kowalski \"Ko\\t\""))",
        R"(VAL(Str(Date()-FIELD->TERMIN_P,5))>=19.AND.VAL(Str(Date()-FIELD->TERMIN_P,5))<=19)",
        R"(BRUTTO>=-12.5.AND.BRUTTO<=100.OR.!ZAPLACONY.AND.NUMER=1)",
        R"(Str(NUMER,5)+'/'+StrTrim(MEMVAR->RokKsiegowy))",
        R"(IIf(NUMER==1,"jeden",PadL(SubStr(UWAGI,2,3),10,"*")))",
        R"(DToS(CToD(DToC(DATA)))+StrZero(Round(BRUTTO*1.23/3,2),12,2))",
        R"(Upper(Left(NAZWA_SKR,3))$Lower(Right(UWAGI,5)).AND.Empty(TERMIN_P).OR.Year(DATA)+Month(DATA)+Day(DATA)>0)",
        R"(Len(Trim(LTrim(RTrim(NAZWA_SKR))))+Abs(Int(BRUTTO))-Val("12.5")*2)",
        R"(SToD("20260301")-DATA<>0.AND.Date()-30<=TERMIN_P#.F.)",
    };
    // Several entries open a call or a quote without closing it. "\xC5\x81" is one whole two-byte
    // letter, while "\xFF" can never occur in valid UTF-8, and the long run of nines does not fit
    // a 64-bit integer.
    opis.tokeny = {"(",        ")",      ",",      "\"",
                   "'",        "\\",     "\\\"",   ".AND.",
                   ".OR.",     ".NOT.",  "!",      ".T.",
                   ".F.",      "=",      "==",     "!=",
                   "<>",       "#",      "<",      "<=",
                   ">",        ">=",     "$",      "+",
                   "-",        "*",      "/",      "->",
                   "FIELD->",  "M->",    ":",      ".",
                   "0",        "9",      "1.5",    "NAZWA_SKR",
                   "BRUTTO",   "DATA",   "UWAGI",  "PadL(",
                   "SubStr(",  "Str(",   "IIf(",   "CToD(",
                   "Val(",     "Round(", "\n",     "\t",
                   "\xC5\x81", "\xFF",   "Date()", "9999999999999999999999"};
    // Each pair is a beginning and an ending for a piece of text. Around NUMER, the pair with "x"
    // gives (NUMER)+("x"), a number added to a text; the pairs with an empty ending stack prefix
    // operators.
    opis.nawiasy = {{"(", ")"},
                    {"Upper(", ")"},
                    {".NOT.", ""},
                    {"-", ""},
                    {"AllTrim(", ")"},
                    {"PadL(", ",100000)"},
                    {"Str(", ",255,18)"},
                    {"(", ")+(\"x\")"},
                    {"IIf(.T.,", ",\"\")"},
                    {"Round(", ",-18)"},
                    {"(", ")*(1e9)"},
                    {"\"", "\""}};
    opis.najwiekszy = 64U << 10;
    // A text is brittle: one or two damages already fail most compiles.
    opis.uszkodzen = 2;
    return opis;
}

// Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx). For "\xC5\x81",
// 0xC5 counts and 0x81 does not, giving 1. Error positions are held to this count, so a byte
// offset past it would fail.
std::size_t znakow(std::string_view t)
{
    std::size_t n = 0;
    for (const char c : t)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

void sprawdzWartosc(const Wyrazenie& w, const Wiersz& wiersz)
{
    try {
        const Wartosc v = w.oblicz(wiersz);
        // A text expression only needs a value that reports tekstowa(); for other types the
        // value's type must match exactly.
        EXPECT_TRUE(w.typ() == Typ::Tekst ? v.tekstowa() : v.typ() == w.typ()) << w.tekst();
        if (w.typ() == Typ::Logiczna) {
            EXPECT_EQ(w.prawda(wiersz), v.logiczna());
        }
    } catch (const BladWyrazenia& b) {
        // The bound is inclusive: in a text of 5 characters, position 5, just past the last one,
        // is accepted.
        EXPECT_LE(b.pozycja(), znakow(w.tekst())) << b.what();
    }
}

TEST(OdpornoscWyrazen, UszkodzoneTeksty)
{
    // One of the patterns reads MEMVAR->RokKsiegowy, so the variable has to exist before the loop
    // starts.
    ZdefiniujZmienna("RokKsiegowy", Liczba(2026));
    const std::vector<Wiersz> rzedy = wiersze();
    Mutator mutator(mutacjeWyrazen(), 20260315);
    const std::size_t ile = LiczbaMutacji(4000);
    Straznik straznik(std::chrono::seconds(10));
    // Counts texts that compile, even if every row then fails to evaluate. With ile at 4000 the
    // check after the loop needs at least 201 of them.
    std::size_t skompilowane = 0;
    for (std::size_t i = 0; i < ile; ++i) {
        const std::string t = mutator.nastepny();
        // Comes before the compile, so the guard already has the index and text if the compile
        // hangs.
        straznik.zacznij(i, t);
        SCOPED_TRACE(i);
        try {
            // Evaluation errors are caught inside sprawdzWartosc, so the catch below handles
            // compile errors and can measure positions against t.
            const Wyrazenie w = Wyrazenie::kompiluj(t, tabela());
            ++skompilowane;
            for (const Wiersz& r : rzedy)
                sprawdzWartosc(w, r);
        } catch (const BladWyrazenia& b) {
            EXPECT_LE(b.pozycja(), znakow(t)) << b.what();
            // A message may be broken UTF-8 only if the input already was. For a well-formed text,
            // quoting half of a two-byte letter in the message fails here.
            EXPECT_TRUE(PoprawnyUtf8(b.what()) || !PoprawnyUtf8(t)) << b.what();
        }
        // EXPECT failures do not leave the loop by themselves; stopping here keeps the report to
        // the first bad input.
        if (HasFatalFailure() || HasNonfatalFailure())
            return;
    }
    // Damage that never reaches past the lexer would prove little.
    EXPECT_GT(skompilowane, ile / 20);
    RecordProperty("wejscia", static_cast<int>(ile));
    RecordProperty("skompilowane", static_cast<int>(skompilowane));
    RecordProperty("najdluzej_ms", static_cast<int>(straznik.najdluzej().count()));
}

// Shapes that cost a careless compiler its stack, its memory or its time. A text that adds
// padded texts to themselves grows twice with each level: twelve levels of 78 KB once made
// 400 MB on every row.
TEST(OdpornoscWyrazen, KsztaltyNaCzasIPamiec)
{
    // Each level turns a text of n characters into 2n + 5, so 15 become 35. Twelve levels hold
    // 4096 copies, whose padded values would total 409,600,000 characters.
    const auto podwojone = [](std::string t, int poziomy) {
        for (int i = 0; i < poziomy; ++i)
            t = fmt::format("({0})+({0})", t);
        return t;
    };
    std::string dlugiFiltr = "(.T.)";
    for (int i = 0; i < 20000; ++i)
        dlugiFiltr += ".AND.(NUMER<>" + std::to_string(i) + ")";
    // This sum has 200005 characters, fewer than dlugiFiltr, yet it must be refused while the
    // filter must compile.
    std::string dlugaSuma = "NUMER";
    for (int i = 0; i < 100000; ++i)
        dlugaSuma += "+1";
    struct Przypadek {
        std::string tekst;
        bool kompiluje;   // else the compile fails; a compiled text fails on every row
    };
    // The first two cases differ only in the padded argument: with a constant the compile itself
    // must fail, with a field each evaluation must. The 100000 parentheses are balanced, so that
    // case tests nesting depth, not a syntax slip.
    const Przypadek przypadki[] = {
        {podwojone("PadL(\"\",100000)", 12), false},
        {podwojone("PadL(NAZWA_SKR,100000)", 12), true},
        {std::string(100000, '(') + "1" + std::string(100000, ')'), false},
        {std::string(100000, '-') + "1", false},
        {std::string(100000, '!') + ".T.", false},
        {dlugaSuma, false},
        {std::string(100000, '"'), false},
        {"\"" + std::string(1U << 20, '\\'), false},
    };
    Straznik straznik(std::chrono::seconds(10));
    const std::vector<Wiersz> rzedy = wiersze();
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        const Przypadek& p = przypadki[i];
        straznik.zacznij(i, p.tekst);
        SCOPED_TRACE(i);
        if (!p.kompiluje) {
            // Only BladWyrazenia passes; another exception, such as std::bad_alloc, fails the
            // test.
            EXPECT_THROW(Wyrazenie::kompiluj(p.tekst, tabela()), BladWyrazenia);
            continue;
        }
        const Wyrazenie w = Wyrazenie::kompiluj(p.tekst, tabela());
        // The empty row must fail as well, since PadL widens even an empty name to 100000.
        for (const Wiersz& r : rzedy)
            EXPECT_THROW(w.oblicz(r), BladWyrazenia);
    }
    straznik.zacznij(std::size(przypadki), dlugiFiltr);
    const Wyrazenie w = Wyrazenie::kompiluj(dlugiFiltr, tabela());
    // NUMER is 17 here, so the term NUMER<>17 is false and makes the whole chain false.
    EXPECT_FALSE(w.prawda(rzedy[1]));
    // The terms stop at 19999 and this NUMER is 99999, so every comparison holds.
    EXPECT_TRUE(w.prawda(rzedy[2]));
}

}   // namespace
