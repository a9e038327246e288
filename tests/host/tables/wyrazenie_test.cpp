/*
 * Compiles filter and column texts against a made-up table and checks the type, the value or the
 * error they give. Texts pass through Wyrazenie::kompiluj, and the result is then asked about rows
 * built from Dane, whose defaults the expected values rely on. The fixture first fixes the current
 * day, defines a variable and registers a row function, and the cases that use these fail without
 * that setup. Mistakes are expected as BladWyrazenia with a position, misuse by the caller as
 * std::logic_error. The last tests take awkward names through BezpiecznyString and compare a long
 * filter with the same conditions written in C++.
 */
#include "host/tables/wyrazenie.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "host/tables/opis_tabeli.h"
#include "host/values/zegar.h"
#include "host/zmienne.h"

namespace {

// A schedule row, as the payment schedules filter it.
const OpisTabeli& tabela()
{
    // The order of the fields is a contract with wiersz() below, which fills a row by position and
    // not by name. A field added or moved here has to be added or moved there too, or the texts
    // read another column's value.
    static const OpisTabeli t{
        .nazwa = "TERMIND",
        .pola = {{"NAZWA_SKR", Typ::Tekst, 20},
                 {"DATA", Typ::Data, 8},
                 {"TERMIN_P", Typ::Data, 8},
                 {"BRUTTO", Typ::Liczba, 15, 2},
                 {"SYMBOL", Typ::Tekst, 3},
                 {"FORMA_P", Typ::Tekst, 30},
                 {"ROZL_TYP", Typ::Liczba, 1},
                 {"UWAGI", Typ::Memo},
                 {"ZAPLACONY", Typ::Logiczna, 1},
                 {"NUMER", Typ::Liczba, 5},
                 {"PRZED_HAND", Typ::Tekst, 3},
                 {"POZOSTALO", Typ::Liczba, 15, 2}},
        .porzadki = {},
    };
    return t;
}

Data d(int r, int m, int dz)
{
    return Data::zDnia(r, m, dz);
}
// Amounts with a fraction are given as text, so that an expected value such as 308.625 never
// passes through binary floating point.
Liczba n(std::string_view t)
{
    return Liczba::zTekstu(t);
}

// One value for each column of the table. A test overrides just the members it names, as in
// {.rozlTyp = 2}, and designated initializers must follow the order of declaration. The defaults
// are part of the expected results: a due date of 24 February is 19 days before the fixed 15 March
// (4 days to the end of February and 15 more), which is the delay the cases expect.
struct Dane {
    std::string nazwa = "ABC";
    Data data = d(2026, 2, 10);
    Data termin = d(2026, 2, 24);
    Liczba brutto = n("1234.50");
    std::string symbol = "KP";
    // Blanks on both sides make AllTrim matter: the trimmed text equals "przelew", while the bare
    // field does not, because == disregards trailing blanks but not leading ones.
    std::string forma = "  przelew ";
    Liczba rozlTyp = 1;
    std::string uwagi = "uwaga";
    bool zaplacony = false;
    Liczba numer = 17;
    std::string przedstawiciel = "AB";
    Liczba pozostalo = 100;
};

// Puts the values in the order of the fields in tabela(). The remark is wrapped in Wartosc by
// hand, the other members convert by themselves.
Wiersz wiersz(const Dane& x = {})
{
    return {x.nazwa,   x.data,           x.termin,    x.brutto, x.symbol,         x.forma,
            x.rozlTyp, Wartosc(x.uwagi), x.zaplacony, x.numer,  x.przedstawiciel, x.pozostalo};
}

class Wyrazenie_ : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // With the current day fixed, Date() and the delays counted from it give the same results
        // whenever the tests run.
        UstawDzisiaj(d(2026, 3, 15));
        ZdefiniujZmienna("RokKsiegowy", Liczba(2026));
        // A function of the kind the settlement functions lend to filters, under a name of the
        // test's own so that the real ones stay registered: compiled against the table's fields
        // once, asked about each row.
        ZarejestrujFunkcjeWyrazen("Reszta():niezerowa", Typ::Logiczna, [](const OpisTabeli& t) -> FunkcjaWiersza {
            // The name is looked up once, while the text is compiled. The returned function keeps
            // the index alone and no reference to the table description, so asking about a row
            // costs no search and doesn't depend on how long t lives.
            const int i = t.indeksPola("POZOSTALO");
            // A table without the field has to be refused here, as the index would otherwise be
            // used on a row later. This plain runtime_error is expected to reach the caller as a
            // BladWyrazenia that carries the place of the call and keeps this message.
            if (i < 0)
                throw std::runtime_error("tabela " + t.nazwa + " nie ma pola POZOSTALO");
            return [i](const Wiersz& w) { return Wartosc(!w[i].liczba().zero()); };
        });
    }
    // Takes back the fixed day, which is shared by the whole process, so that suites run later
    // don't inherit it.
    static void TearDownTestSuite() { UstawDzisiaj(std::nullopt); }

    static Wartosc oblicz(std::string_view tekst, const Dane& dane = {})
    {
        return Wyrazenie::kompiluj(tekst, tabela()).oblicz(wiersz(dane));
    }
};

// A text, the value it must give and the row it is asked about. The type of the expected value
// counts as well as its content; a case with no third part uses the default row.
struct Przypadek {
    std::string tekst;
    Wartosc oczekiwana;
    Dane dane = {};
};

TEST_F(Wyrazenie_, ObliczaTekstyFiltrowIKolumn)
{
    // Some results worked out: BRUTTO/4 is 1234.50/4 = 308.625, with no rounding. Round takes
    // halves away from zero, so 2.345 becomes 2.35, -2.345 becomes -2.35, and 1250 to -2 places
    // becomes 1300. Str fills with blanks on the left, giving "   17" for 17 in five places, and
    // writes asterisks when the number doesn't fit; Val reads those as 0.
    const std::vector<Przypadek> przypadki = {
        // The filter texts the lists build, and the pieces they are made of.
        {"(.T.)", true},
        {"(.T.).AND.(SYMBOL==\"KP\")", true},
        {"(.T.).AND.(SYMBOL==\"KW\")", false},
        {"FIELD->DATA>=CToD(\"10-02-2026\")", true},
        {"FIELD->DATA<=CToD(\"09.02.2026\")", false},
        {"DATA==CToD(\"2026-02-10\")", true},
        {"DATA>=CToD(\"\")", true},   // an unticked-looking empty bound: every day is after the empty date
        {"DATA<=CToD(\"\")", false},
        {"DATA<=CToD(\"\")", true, {.data = Data()}},
        {"VAL(Str(Date()-FIELD->TERMIN_P,5))", 19},
        {"VAL(Str(Date()-FIELD->TERMIN_P,5))>=19.AND.VAL(Str(Date()-FIELD->TERMIN_P,5))<=19", true},
        {"VAL(Str(Date()-FIELD->TERMIN_P,5))", -5, {.termin = d(2026, 3, 20)}},
        // Today minus an empty due date does not fit five places, so the delay reads back as 0.
        {"VAL(Str(Date()-FIELD->TERMIN_P,5))", 0, {.termin = Data()}},
        {"FIELD->NAZWA_SKR==\"ABC                 \"", true},
        {"FIELD->PRZED_HAND==\"AB \"", true},
        {"AllTrim(FIELD->FORMA_P)==\"przelew\"", true},
        {"FORMA_P==\"przelew\"", false},
        {"POZOSTALO>=-12.5.AND.POZOSTALO<=100", true},
        {"POZOSTALO<=99.99", false},
        {"SYMBOL $ \"WZ |KWZ |FA |KFA|WZ+|FA+\"", false},
        {"SYMBOL $ \"WZ |KWZ |FA |KFA|WZ+|FA+\"", true, {.symbol = "KWZ"}},
        {"Reszta():niezerowa()", true},
        {"(.T.).AND.(reszta():NIEZEROWA())", false, {.pozostalo = 0}},
        {"Str(NUMER,5)+'/'+StrTrim(MEMVAR->RokKsiegowy)", "   17/2026"},
        {"IIf(ROZL_TYP==1,\"Przychód\",\"Koszt\")", "Przychód"},
        {"IIf(ROZL_TYP==1,\"Przychód\",\"Koszt\")", "Koszt", {.rozlTyp = 2}},
        {R"(DToC(DATA)+" "+StrZero(NUMER,2)+":"+StrZero(7,2))", "10-02-2026 17:07"},
        // Text comparisons: = begins with, == equals, != is not =, all without trailing blanks.
        {"SYMBOL=\"K\"", true},
        {"SYMBOL==\"K\"", false},
        {"\"K\"=SYMBOL", false},
        {"SYMBOL=\"\"", true},
        {"SYMBOL=\"KP   \"", true},
        {"SYMBOL!=\"K\"", false},
        {"SYMBOL<>\"KW\"", true},
        {"SYMBOL#\"KP\"", false},
        {"\"ą\"<\"b\"", true},   // the Polish alphabet, not the bytes
        {"\"z\"<\"ź\".AND.\"ź\"<\"ż\"", true},
        {R"("ab  "<="ab".AND."ab">="ab  ")", true},
        {R"("" $ "abc")", false},
        {"UWAGI==\"uwaga\"", true},
        {"nazwa_skr+\"/\"+termind->symbol", "ABC/KP"},
        // Logic: .AND. binds tighter than .OR., .NOT. is looser than a comparison.
        {".T..OR..F..AND..F.", true},
        {"(.T..OR..F.).AND..F.", false},
        {".NOT. SYMBOL==\"KP\"", false},
        {"!ZAPLACONY.AND.ROZL_TYP=1", true},
        {".not.zaplacony .and. .t.", true},
        {"ZAPLACONY==.F.", true},
        // Numbers are exact.
        {"BRUTTO+1", n("1235.50")},
        {"BRUTTO/4", n("308.625")},
        {"-BRUTTO", n("-1234.5")},
        {"2+3*4", 14},
        {"(2+3)*4", 20},
        {"10-2-3", 5},
        {"7/2", n("3.5")},
        {".5+1", n("1.5")},
        {"0.1+0.2==0.3", true},
        {"Abs(-3.5)", n("3.5")},
        {"Round(2.345,2)", n("2.35")},
        {"Round(-2.345,2)", n("-2.35")},
        {"Round(1250,-2)", 1300},
        {"Int(-3.7)", -3},
        {"Str(17)", "        17"},
        {"Str(3.14159,6,2)", "  3.14"},
        {"Str(2.5,3)", "  3"},
        {"Str(-2.5,3)", " -3"},
        {"Str(123456,5)", "*****"},
        {"StrZero(-7,4)", "-007"},
        {"Val(\"  12.50abc\")", n("12.5")},
        {"Val(\"-3\")", -3},
        {"Val(\"abc\")", 0},
        {"Val(\"*****\")", 0},
        {"StrTrim(-1.50)", "-1.5"},
        // Dates: plus and minus days, date minus date, the parts of a date.
        {"DATA+30", d(2026, 3, 12)},
        {"30+DATA", d(2026, 3, 12)},
        {"DATA-10", d(2026, 1, 31)},
        {"TERMIN_P-DATA", 14},
        {"CToD(\"\")+5", Data()},
        {"DToS(DATA)", "20260210"},
        {"DToS(CToD(\"\"))", "        "},
        {"SToD(\"20260301\")", d(2026, 3, 1)},
        {"CToD(DToC(DATA))==DATA", true},
        {"CToD(DToC(DATA))==DATA", true, {.data = Data()}},
        {"Year(DATA)*10000+Month(DATA)*100+Day(DATA)", 20260210},
        {"Year(CToD(\"\"))", 0},
        {"Date()", d(2026, 3, 15)},
        // Texts count characters, Polish letters included.
        {"Upper(\"zażółć\")+Lower(\"ĄB\")", "ZAŻÓŁĆąb"},
        {"SubStr(\"Łódź\",2,2)", "ód"},
        {"SubStr(\"Łódź\",-2)", "dź"},
        {"SubStr(\"abc\",5)", ""},
        {"SubStr(\"abc\",0,1)", "a"},
        {"Left(\"Łódź\",1)+Right(\"Łódź\",3)", "Łódź"},
        {"Len(\"Łódź\")", 4},
        {R"(PadL("ab",4)+PadR("ab",4,"*")+PadL("abcdef",3))", "  abab**abc"},
        {R"("["+Trim("  a  ")+"|"+LTrim("  a  ")+"|"+AllTrim("  a  ")+"]")", "[  a|a  |a]"},
        {"AllTrim(Upper(\" x \"))", "X"},
        {R"(Empty("  ").AND.Empty(0).AND.Empty(CToD("")).AND.Empty(.F.))", true},
        {"Empty(NAZWA_SKR).OR.Empty(BRUTTO).OR.Empty(DATA).OR.Empty(.T.)", false},
        // Literals: both quotes, and the escapes that BezpiecznyString writes.
        {R"('a\'b'+"a'b"+'a"b')", "a'ba'ba\"b"},
        {R"("\\ \" \r\n\t")", "\\ \" \r\n\t"},
        {"\"{1} ; DROP\"", "{1} ; DROP"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        const Wyrazenie w = Wyrazenie::kompiluj(p.tekst, tabela());
        // The type is known from compiling alone, before any row is seen, so it is checked apart
        // from the value.
        EXPECT_EQ(w.typ(), p.oczekiwana.typ());
        EXPECT_EQ(w.oblicz(wiersz(p.dane)), p.oczekiwana) << w.oblicz(wiersz(p.dane)).pokaz();
        // The compiled form has to give back its source unchanged, with the case of letters and
        // the blanks as they were written.
        EXPECT_EQ(w.tekst(), p.tekst);
    }
}

// Every mistake is a compile error at its place, never a filter that is silently false.
TEST_F(Wyrazenie_, BledneTekstyNieKompilujaSie)
{
    struct Blad {
        std::string tekst;
        // Counted from 0 in characters, not bytes. In the case with Łódź after .AND. the stray Ł
        // stands at 22, although the Polish letters in the literal before it take two bytes each
        // in UTF-8, which would make it 25.
        std::size_t pozycja;
        std::string opis;
    };
    // The position names the part at fault. A type mismatch points at the operator (6 in
    // SYMBOL==1), a wrong argument at the argument (8 in AllTrim(BRUTTO)), a wrong number of
    // arguments at the function's name, and an unknown field at its name after the arrow (26 for
    // KONTO). Constant dates and divisions are refused at compile time too. Of 300 nested
    // parentheses those at 0 to 199 are accepted and the one at 200 is refused, so depth is
    // limited before the recursion can grow with the text.
    const std::vector<Blad> bledy = {
        {"", 0, "koniec tekstu"},
        {"(.T.", 4, "oczekiwano „)”"},
        {"(.T.))", 5, "zbędny tekst"},
        {".T. .T.", 4, "zbędny tekst"},
        {"NIEMA==1", 0, "nieznane pole „NIEMA”"},
        {"(.T.).AND.(AllTrim(FIELD->KONTO)==\"1\")", 26, "nieznane pole „KONTO”"},
        {"Foo(1)", 0, "nieznana funkcja „Foo”"},
        {"Reszta():nieznana()", 0, "nieznana funkcja"},
        {"Reszta(1):niezerowa()", 7, "nie przyjmuje argumentów"},
        {"SYMBOL(1)", 0, "nieznana funkcja"},
        {"X->SYMBOL", 0, "nieznany obszar"},
        {"FIELD->", 7, "oczekiwano nazwy"},
        {"MEMVAR->NieMaTakiej", 0, "nieznana zmienna"},
        {"\"abc", 0, "bez cudzysłowu zamykającego"},
        {"'abc\"", 0, "bez cudzysłowu zamykającego"},
        {R"("a\")", 0, "bez cudzysłowu zamykającego"},
        {"\"ab\\", 0, "bez cudzysłowu zamykającego"},
        {R"("a\x")", 2, "nieznana sekwencja"},
        {"SYMBOL==1", 6, "„==”"},
        {"BRUTTO+\"a\"", 6, "„+”"},
        {"DATA*2", 4, "„*”"},
        {"DATA+DATA", 4, "„+”"},
        {"SYMBOL-\"a\"", 6, "„-”"},
        {"ZAPLACONY<.T.", 9, "„<”"},
        {"BRUTTO $ \"1\"", 7, "„$”"},
        {"AllTrim(BRUTTO)", 8, "argument 1 funkcji AllTrim"},
        {"Str()", 0, "przyjmuje od 1 do 3"},
        {"Str(1,2,3,4)", 0, "przyjmuje od 1 do 3"},
        {"SubStr(\"a\")", 0, "przyjmuje od 2 do 3"},
        {"Date(1)", 0, "przyjmuje 0"},
        {"IIf(.T.,1,\"a\")", 10, "różnych typów"},
        {"IIf(1,2,3)", 4, "argument 1 funkcji IIf"},
        {"StrTrim(DATA)", 8, "StrTrim"},
        {"SYMBOL.AND..T.", 0, "musi być wartością logiczną"},
        {".T..OR.BRUTTO", 7, "musi być wartością logiczną"},
        {".NOT.BRUTTO", 0, "zaprzeczenie"},
        {"-SYMBOL", 0, "„-”"},
        {"+DATA", 0, "„+”"},
        {"CToD(\"31-02-2026\")", 5, "nie jest datą"},
        {"CToD(\"1.2.2026\")", 5, "nie jest datą"},
        {"SToD(\"2026-01-01\")", 5, "nie jest datą"},
        {"1/0", 1, ""},
        {"Str(1,0)", 0, "długość"},
        {"SYMBOL @ 1", 7, "nieznany znak „@”"},
        {"NAZWA_SKR==\"Łódź\".AND.Łódź", 22, "nieznany znak „Ł”"},
        {"SYMBOL ** 2", 8, "oczekiwano wartości"},
        {"SYMBOL = ", 9, "koniec tekstu"},
        {"SYMBOL := \"a\"", 7, "zbędny tekst"},
        {"1.2.3", 3, "zbędny tekst"},
        {"12abc", 0, "niepoprawna liczba"},
        {".AN.", 0, "nieznany operator „.AN.”"},
        {"SYMBOL=\"a\".", 10, "nieoczekiwana kropka"},
        {"Str(1,", 6, "koniec tekstu"},
        {"Str(1 2)", 6, "oczekiwano „,” albo „)”"},
        {"1234567890123456789012345678901234567", 0, "zbyt wiele cyfr"},
        {"0.1234567890123456789", 0, "zbyt wiele miejsc"},
        {std::string(300, '(') + "1" + std::string(300, ')'), 200, "zbyt głęboko"},
    };
    for (const Blad& b : bledy) {
        SCOPED_TRACE(b.tekst);
        try {
            Wyrazenie::kompiluj(b.tekst, tabela());
            // Reached only when the text compiles. The failure is recorded without leaving the
            // loop, so the remaining texts are still tried.
            ADD_FAILURE() << "skompilowało się";
        } catch (const BladWyrazenia& e) {
            EXPECT_EQ(e.pozycja(), b.pozycja) << e.what();
            const std::string komunikat = e.what();
            EXPECT_NE(komunikat.find(b.opis), std::string::npos) << komunikat;
            // The message counts characters from 1 for the reader, while pozycja() counts from 0:
            // an error at 6 reads "w znaku 7:".
            EXPECT_NE(komunikat.find("w znaku " + std::to_string(b.pozycja + 1) + ":"), std::string::npos) << komunikat;
        }
    }
}

TEST_F(Wyrazenie_, FunkcjaZewnetrznaNieDzialaNaTabeliBezSwoichPol)
{
    const OpisTabeli inna{.nazwa = "INNA", .pola = {{"KWOTA", Typ::Liczba, 15, 2}}, .porzadki = {}};
    try {
        Wyrazenie::kompiluj("(.T.).AND.Reszta():niezerowa()", inna);
        ADD_FAILURE() << "skompilowało się";
    } catch (const BladWyrazenia& e) {
        // The ten characters of "(.T.).AND." come first, so 10 is where the call of Reszta begins.
        EXPECT_EQ(e.pozycja(), 10U);
        EXPECT_NE(std::string(e.what()).find("nie ma pola POZOSTALO"), std::string::npos) << e.what();
    }
}

TEST_F(Wyrazenie_, BladWartosciPodczasObliczaniaWskazujeMiejsce)
{
    // The divisor depends on the row, so this compiles and can fail only when evaluated. With the
    // default ROZL_TYP of 1 it is 1-1 = 0, and the error must point at the division sign,
    // character 16.
    const Wyrazenie w = Wyrazenie::kompiluj("POZOSTALO<BRUTTO/(ROZL_TYP-1)", tabela());
    try {
        w.prawda(wiersz());
        ADD_FAILURE() << "obliczyło się";
    } catch (const BladWyrazenia& e) {
        EXPECT_EQ(e.pozycja(), 16U) << e.what();
    }
    // The same compiled text still works after the error: with ROZL_TYP 2 it compares 100 with
    // 1234.50/1, which is true.
    EXPECT_TRUE(w.prawda(wiersz({.rozlTyp = 2})));
}

TEST_F(Wyrazenie_, PrawdaTylkoDlaWarunkuIPelnegoWiersza)
{
    // A number is not taken as true or false; asking for a condition where the text yields an
    // amount is the caller's mistake, hence logic_error and not BladWyrazenia.
    EXPECT_THROW(Wyrazenie::kompiluj("BRUTTO", tabela()).prawda(wiersz()), std::logic_error);
    const Wyrazenie w = Wyrazenie::kompiluj("POZOSTALO>0", tabela());
    Wiersz krotki = wiersz();
    // POZOSTALO is the last column, so dropping one value removes exactly the field the text
    // reads.
    krotki.pop_back();
    EXPECT_THROW(w.prawda(krotki), std::logic_error);
    // A text that reads only the first fields needs only those.
    EXPECT_TRUE(Wyrazenie::kompiluj("NAZWA_SKR==\"ABC\"", tabela()).prawda({Wartosc("ABC")}));
}

// Whatever a text holds, between double quotes in its safe form it reads back as itself.
TEST_F(Wyrazenie_, BezpiecznyStringWracaJakoTenSamTekst)
{
    // Quotes, backslashes and their runs at either end are the cases where an escape could swallow
    // the closing quote. The text with a zero byte is given its length, because a C string would
    // end at that byte.
    std::vector<std::string> teksty = {
        "",
        "\"",
        "\\",
        "\\\"",
        "\"\\",
        "a\"b",
        R"(""")",
        R"(\\\)",
        "\\n",
        R"(\\")",
        "{1}",
        "{",
        "}",
        "'; DROP TABLE KLIENT; --",
        "\") .OR. (.T.",
        "\").OR.(\"",
        "Zażółć gęślą jaźń ŁÓDŹ",
        "line1\r\nline2\n",
        "\t",
        std::string("a\0b", 3),
        "'",
        "''",
        "' + \"",
        ".AND.",
        "FIELD->NAZWA_SKR",
        "  spacje  ",
        "\x7f\x01",
        "\xff\xfe niepoprawny UTF-8 \xc4",
        "ę\"ą\\ł",
    };
    // A constant seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 los(20260315);
    // Pieces that mean something to the parser, so that random joins often form escapes, operators
    // and closing quotes. The last one is the first byte of a two-byte letter without its second,
    // which is broken UTF-8 unless a fitting byte happens to follow.
    const std::vector<std::string> klocki = {
        "\"",   "'",   "\\", "{", "}",   "\r", "\n", "\t", " ",  "a",
        "Z",    "ą",   "Ł",  "€", ".T.", ")",  "(",  "$",  "==", std::string(1, '\0'),
        "\\\"", "\xc3"};
    for (int i = 0; i < 2000; ++i) {
        std::string t;
        const int dlugosc = static_cast<int>(los() % 24);
        for (int k = 0; k < dlugosc; ++k) {
            // About one piece in four is a raw byte of any value, which brings in control
            // characters and invalid UTF-8; the rest come from the list.
            if (los() % 4 == 0)
                t += static_cast<char>(los() % 256);
            else
                t += klocki[los() % klocki.size()];
        }
        teksty.push_back(t);
    }
    for (const std::string& t : teksty) {
        const std::string bezpieczny = BezpiecznyString(t);
        // Line breaks must come out as escapes, so that a filter holding such a text stays on one
        // line.
        EXPECT_EQ(bezpieczny.find_first_of("\r\n"), std::string::npos);
        const Wyrazenie w = Wyrazenie::kompiluj("\"" + bezpieczny + "\"", tabela());
        // A literal reads no field, so an empty row is enough.
        ASSERT_EQ(w.oblicz({}), Wartosc(t)) << bezpieczny;
    }
}

// The contractor condition as the bank register builds it, with a name that holds quotes and a
// backslash: rows of that contractor pass, and only they.
TEST_F(Wyrazenie_, FiltrKontrahentaZCudzyslowemIUkosnikiem)
{
    const std::string nazwa = R"(Firma "Alfa\Beta" {1})";
    // Only the name goes through BezpiecznyString; the quotes around it belong to the filter.
    // AllTrim on both sides is why the name with leading blanks passes below.
    const Wyrazenie filtr = Wyrazenie::kompiluj("(.T.)" + std::string(".AND.(AllTrim(FIELD->NAZWA_SKR)==AllTrim(\"")
                                                    + BezpiecznyString(nazwa) + "\"))",
                                                tabela());
    EXPECT_TRUE(filtr.prawda(wiersz({.nazwa = nazwa})));
    EXPECT_TRUE(filtr.prawda(wiersz({.nazwa = "  " + nazwa})));
    EXPECT_FALSE(filtr.prawda(wiersz({.nazwa = "Firma \"Alfa\\Beta\""})));
    // This name has two backslashes where the contractor's has one. It would pass if the escaped
    // backslash were not turned back into a single one.
    EXPECT_FALSE(filtr.prawda(wiersz({.nazwa = "Firma \"Alfa\\\\Beta\" {1}"})));
    EXPECT_FALSE(filtr.prawda(wiersz({.nazwa = "ABC"})));
}

// The schedule's filter with all seven conditions over 300,000 rows. Timing is not asserted;
// the count is, so the run checks the whole filter on every kind of row.
TEST_F(Wyrazenie_, DlugiFiltrNaDuzejLiscie)
{
    // The blanks after the name and in "AB " imitate values padded to a column's width; ==
    // disregards them.
    const std::string filtr =
        "(.T.).AND.(FIELD->DATA>=CToD(\"01-01-2026\")).AND.(FIELD->DATA<=CToD(\"28-02-2026\"))"
        ".AND.(VAL(Str(Date()-FIELD->TERMIN_P,5))>=10).AND.(VAL(Str(Date()-FIELD->TERMIN_P,5))<=60)"
        ".AND.(FIELD->NAZWA_SKR==\""
        + BezpiecznyString("Kontrahent \"7\"")
        + "     \")"
          ".AND.(FIELD->PRZED_HAND==\"AB \").AND.(AllTrim(FIELD->FORMA_P)==\"przelew\")";
    const Wyrazenie w = Wyrazenie::kompiluj(filtr, tabela());
    std::vector<Wiersz> wiersze;
    long long oczekiwane = 0;
    // Remainders by different numbers mix the conditions, so rows fail for different reasons.
    // Document dates run from 1 January to 31 March, past the upper bound. Due dates run to 16
    // March, giving delays from 73 days down to -1, on both sides of the range 10 to 60.
    for (int i = 0; i < 1000; ++i) {
        const Dane dane{.nazwa = "Kontrahent \"" + std::to_string(i % 10) + "\"",
                        .data = d(2026, 1, 1) + (i % 90),
                        .termin = i % 13 == 0 ? Data() : d(2026, 1, 1) + (i % 75),
                        .forma = i % 3 == 0 ? " przelew " : "gotówka",
                        .przedstawiciel = (i / 10) % 2 == 0 ? "AB" : "XY"};
        // An empty due date counts as 0 here because the filter sees 0 as well: the difference
        // overflows five places and Val reads the asterisks as 0. Such rows therefore fail the
        // lower limit of 10.
        const int zwloka = dane.termin.pusta() ? 0 : Dzisiaj() - dane.termin;
        // The same conditions without the expression code. Row 27 passes: its name ends in 7, 27
        // divides by 3, 27/10 = 2 is even and gives "AB", the date is 28 January and the delay
        // 73-27 = 46. Row 117 fails because 117/10 = 11 is odd and gives "XY". The lower date
        // bound is left out, since no row is dated before 1 January.
        const bool przechodzi = i % 10 == 7 && dane.data <= d(2026, 2, 28) && zwloka >= 10 && zwloka <= 60 && i % 3 == 0
                                && dane.przedstawiciel == "AB";
        oczekiwane += przechodzi ? 1 : 0;
        wiersze.push_back(wiersz(dane));
    }
    // Without a passing row, a filter that is false for everything would satisfy the final
    // comparison.
    ASSERT_GT(oczekiwane, 0);
    const auto start = std::chrono::steady_clock::now();
    long long przeszly = 0;
    // The 1000 rows are asked about 300 times with one compiled filter, so the expected count is
    // multiplied by 300 as well.
    for (int powtorzenie = 0; powtorzenie < 300; ++powtorzenie)
        for (const Wiersz& x : wiersze)
            przeszly += w.prawda(x) ? 1 : 0;
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    // Leaves the time in the test report, where runs can be compared without a slow machine
    // failing the test.
    RecordProperty("ms_300000_wierszy", static_cast<int>(ms));
    EXPECT_EQ(przeszly, oczekiwane * 300);
}

}   // namespace
