// A value made to fit its field reads the same whichever way it is fitted: as a copy, in place,
// or as the value bound to the storage; a text that fits already keeps its bytes.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "host/tables/kodek.h"
#include "host/tables/sql/polaczenie.h"

namespace {

const OpisPola Tekst5{"T", Typ::Tekst, 5, 0};
const OpisPola Memo{"M", Typ::Memo, 0, 0};
const OpisPola Kwota{"K", Typ::Liczba, 6, 2};

std::string zapisany(const OpisPola& pole, const Wartosc& w)
{
    return std::get<std::string>(ZakodujPole(pole, w, Silnik::SQLite));
}

TEST(Kodek, TekstPrzycietyIUcietyTakSamoKazdaDroga)
{
    struct Przypadek {
        const OpisPola& pole;
        Wartosc wejscie;
        std::string wynik;
    };
    const std::vector<Przypadek> przypadki = {
        {Tekst5, Wartosc("abc"), "abc"},
        {Tekst5, Wartosc("ŻÓŁĆĘ"), "ŻÓŁĆĘ"},       // more bytes than the width, not more characters
        {Tekst5, Wartosc("ŻÓŁĆĘŚ"), "ŻÓŁĆĘ"},      // one character too many
        {Tekst5, Wartosc("ab   "), "ab"},          // trailing blanks go
        {Tekst5, Wartosc("abcd ef"), "abcd"},      // cut, then the blank before the cut goes
        {Tekst5, Wartosc("   "), ""},              // nothing but blanks
        {Tekst5, Wartosc("  ab"), "  ab"},         // leading blanks stay
        {Tekst5, Wartosc::pusta(Typ::Memo), ""},   // a memo's text fills a text field
        {Memo, Wartosc(std::string(300, 'x') + "  "), std::string(300, 'x')},   // a memo is never cut
        {Memo, Wartosc::pusta(Typ::Memo), ""},
    };
    for (const auto& p : przypadki) {
        const Wartosc kopia = DopasujDoPola(p.pole, p.wejscie);
        Wartosc wMiejscu = p.wejscie;
        DopasujWMiejscu(p.pole, wMiejscu);
        EXPECT_EQ(kopia.tekst(), p.wynik) << p.wejscie.tekst();
        EXPECT_EQ(wMiejscu.tekst(), p.wynik) << p.wejscie.tekst();
        EXPECT_EQ(zapisany(p.pole, p.wejscie), p.wynik) << p.wejscie.tekst();
        // Whatever text it came as, the fitted value is a text.
        EXPECT_EQ(kopia.typ(), Typ::Tekst);
        EXPECT_EQ(wMiejscu.typ(), Typ::Tekst);
    }
}

TEST(Kodek, LiczbaZaokraglonaDoMiejscPolaAZaSzerokaToBlad)
{
    struct Przypadek {
        const char* wejscie;
        std::int64_t zapisana;   // scaled by the field's two decimals
    };
    const std::vector<Przypadek> przypadki = {
        {"1.005", 101}, {"-1.005", -101}, {"1.004", 100}, {"9999.99", 999999}, {"-9999.994", -999999}, {"0", 0},
    };
    for (const auto& p : przypadki) {
        const Liczba n = Liczba::zTekstu(p.wejscie);
        Wartosc wMiejscu{n};
        DopasujWMiejscu(Kwota, wMiejscu);
        EXPECT_EQ(DopasujDoPola(Kwota, n).liczba(), Liczba::zMantysy(p.zapisana, 2)) << p.wejscie;
        EXPECT_EQ(wMiejscu.liczba(), Liczba::zMantysy(p.zapisana, 2)) << p.wejscie;
        EXPECT_EQ(std::get<std::int64_t>(ZakodujPole(Kwota, n, Silnik::SQLite)), p.zapisana) << p.wejscie;
    }
    for (const char* zaSzeroka : {"10000", "-9999.995"}) {
        Wartosc w{Liczba::zTekstu(zaSzeroka)};
        EXPECT_THROW(DopasujDoPola(Kwota, w), BladMagazynu) << zaSzeroka;
        EXPECT_THROW(DopasujWMiejscu(Kwota, w), BladMagazynu) << zaSzeroka;
        EXPECT_THROW(ZakodujPole(Kwota, w, Silnik::SQLite), BladMagazynu) << zaSzeroka;
    }
    // A value of another type is refused, never stored as something else.
    Wartosc data{Data::zDnia(2026, 1, 2)};
    EXPECT_THROW(DopasujWMiejscu(Kwota, data), BladMagazynu);
    EXPECT_THROW(ZakodujPole(Tekst5, Wartosc(Liczba(1)), Silnik::SQLite), BladMagazynu);
}

}   // namespace
