/*
 * Checks conversion between UTF-8 text and the code pages Windows-1250 and CP852. The tables are
 * compared byte by byte with the system's iconv, which serves as the independent reference. The
 * other tests cover what a plain table does not settle: characters the page lacks, broken input,
 * combining marks, the byte order mark and the page names. Encoding composes letters first, so the
 * composed text has as many characters as the encoded text has bytes.
 */
#include "host/values/strony_kodowe.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <optional>
#include <string>

#include "host/values/tekst.h"

namespace {

// The system's own conversion, or nullopt when it refuses the input.
std::optional<std::string> iconv(const char* z, const char* na, const std::string& wejscie)
{
    // iconv_open reports failure by returning -1 cast to its handle type, hence the integer
    // comparison below.
    iconv_t cd = iconv_open(na, z);
    if (reinterpret_cast<std::intptr_t>(cd) == -1)
        return std::nullopt;
    // iconv takes pointers to non-const data and moves them along, so it works on a copy of the
    // input.
    std::string we = wejscie;
    std::string wy(wejscie.size() * 4 + 8, '\0');
    char* pwe = we.data();
    char* pwy = wy.data();
    std::size_t nwe = we.size();
    std::size_t nwy = wy.size();
    // On return nwy holds the count of output bytes left unused, from which the real length is
    // worked out below.
    const std::size_t r = ::iconv(cd, &pwe, &nwe, &pwy, &nwy);
    // Closed before the result is examined, so the refusing path releases the handle too.
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1))
        return std::nullopt;
    wy.resize(wy.size() - nwy);
    return wy;
}

TEST(StronyKodowe, TabliceZgadzajaSieZSystemowymi)
{
    for (auto [strona, nazwa] :
         {std::pair{StronaKodowa::Windows1250, "CP1250"}, std::pair{StronaKodowa::Cp852, "CP852"}}) {
        for (int b = 0; b < 256; ++b) {
            const std::string bajt(1, static_cast<char>(b));
            const std::string nasz = OdkodujTekst(bajt, strona);
            const auto systemowy = iconv(nazwa, "UTF-8", bajt);
            // A byte the system refuses must decode to U+FFFD.
            EXPECT_EQ(nasz, systemowy.value_or("\uFFFD")) << nazwa << " " << b;
            // Only assigned bytes can make the round trip, as U+FFFD does not lead back to the
            // byte it came from.
            if (systemowy) {
                EXPECT_EQ(ZakodujTekst(nasz, strona), bajt) << nazwa << " " << b;
                EXPECT_EQ(iconv("UTF-8", nazwa, nasz), bajt) << nazwa << " " << b;
            }
        }
    }
}

TEST(StronyKodowe, BrakujacyZnakToJedenBajtZastepczy)
{
    struct Przypadek {
        StronaKodowa strona;
        std::string tekst, bajty;
    };
    // One missing character gives one substitute however many UTF-8 bytes it took: the four-byte
    // clef becomes a single underscore, and so does the stray byte FF.
    const Przypadek przypadki[] = {
        {StronaKodowa::Windows1250, "Zażółć gęślą", "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9"},
        {StronaKodowa::Cp852, "ZAŻÓŁĆ", "ZA\xBD\xE0\x9D\x8F"},
        {StronaKodowa::Cp852, "100 €", "100 _"},
        {StronaKodowa::Windows1250, "日本 ok", "__ ok"},
        {StronaKodowa::Windows1250, "𝄞|", "_|"},
        {StronaKodowa::Cp852, "a\xFFz", "a_z"},
        // A base letter with a combining mark is the one composed letter.
        {StronaKodowa::Windows1250, "a\u0328 z\u0307", "\xB9 \xBF"},
        {StronaKodowa::Cp852, "", ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ZakodujTekst(p.tekst, p.strona), p.bajty) << p.tekst;
    EXPECT_EQ(ZakodujTekst("€", StronaKodowa::Cp852, '?'), "?");
    EXPECT_EQ(ZakodujTekst("Łódź", StronaKodowa::Utf8), "Łódź");
    // With UTF-8 as the target a broken byte becomes U+FFFD, not the underscore used for code
    // pages.
    EXPECT_EQ(ZakodujTekst("a\xFF", StronaKodowa::Utf8), "a\uFFFD");
}

TEST(StronyKodowe, TekstZlozonyMaTyleZnakowIleBajtowStrony)
{
    // The q with an acute has no composed form, so it stays two characters and takes two bytes.
    const std::string teksty[] = {"", "ok", "Zaz\u0307o\u0301\u0142c\u0301", "q\u0301 日本 €𝄞", "a\xFFz"};
    for (const auto& t : teksty) {
        const std::string z = TekstZlozony(t);
        // Composing text that is already composed must change nothing.
        EXPECT_EQ(TekstZlozony(z), z) << t;
        for (auto strona : {StronaKodowa::Windows1250, StronaKodowa::Cp852})
            EXPECT_EQ(ZakodujTekst(t, strona).size(), DlugoscZnakow(z)) << t;
    }
    EXPECT_EQ(TekstZlozony("Zaz\u0307o\u0301\u0142c\u0301"), "Zażółć");
    EXPECT_EQ(TekstZlozony("a\xFFz"), "a\uFFFDz");
}

TEST(StronyKodowe, Utf8BezZnacznikaKolejnosci)
{
    EXPECT_EQ(OdkodujTekst("\xEF\xBB\xBFŁódź", StronaKodowa::Utf8), "Łódź");
    EXPECT_EQ(OdkodujTekst("a\xEF\xBB\xBF", StronaKodowa::Utf8), "a\uFEFF");   // only at the start
    // An incomplete byte order mark is not skipped; its two bytes together give one U+FFFD.
    EXPECT_EQ(OdkodujTekst("\xEF\xBB", StronaKodowa::Utf8), "\uFFFD");
    EXPECT_EQ(OdkodujTekst("z\xB3y\x81", StronaKodowa::Utf8), "z\uFFFDy\uFFFD");
    EXPECT_EQ(OdkodujTekst("Za\xBF\xF3\xB3\xE6", StronaKodowa::Windows1250), "Zażółć");
}

TEST(StronyKodowe, NazwyStron)
{
    // Each displayed name must be readable back to its page.
    for (auto s : {StronaKodowa::Utf8, StronaKodowa::Windows1250, StronaKodowa::Cp852})
        EXPECT_EQ(StronaZNazwy(NazwaStrony(s)), s);
    EXPECT_EQ(NazwaStrony(StronaKodowa::Windows1250), "Windows-1250");
    EXPECT_EQ(NazwaStrony(StronaKodowa::Cp852), "OEM 852");
    EXPECT_EQ(NazwaStrony(StronaKodowa::Utf8), "UTF-8");
    EXPECT_EQ(StronaZNazwy("cp1250"), StronaKodowa::Windows1250);
    EXPECT_EQ(StronaZNazwy("CP852"), StronaKodowa::Cp852);
    EXPECT_EQ(StronaZNazwy("utf8"), StronaKodowa::Utf8);
    // An unknown name gives no value instead of a default page, and the match covers the whole
    // name, so a trailing semicolon spoils it.
    EXPECT_FALSE(StronaZNazwy("Latin-2"));
    EXPECT_FALSE(StronaZNazwy(""));
    EXPECT_FALSE(StronaZNazwy("UTF-8;"));
}

}   // namespace
