/*
 * Checks a value that carries its kind: what the constructors store, what the readers return, the
 * empty value of a kind, the displayed text and equality. Reading never converts between kinds,
 * and equality crosses them only for text and memo.
 */
#include "host/values/wartosc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

namespace {

TEST(Wartosc, TypyIOdczyt)
{
    EXPECT_EQ(Wartosc().typ(), Typ::Tekst);
    // In C++ a pointer converts to bool more readily than to a string class, so this also shows
    // that a literal is not taken as a logical value.
    EXPECT_EQ(Wartosc("abc").tekst(), "abc");
    EXPECT_EQ(Wartosc(std::string_view("xy")).tekst(), "xy");
    EXPECT_EQ(Wartosc(7).liczba(), Liczba(7));
    EXPECT_EQ(Wartosc(std::int64_t{1} << 40).liczba(), Liczba(1LL << 40));
    EXPECT_EQ(Wartosc(Data::zDnia(2024, 1, 2)).data(), Data::zDnia(2024, 1, 2));
    EXPECT_TRUE(Wartosc(true).logiczna());
    EXPECT_THROW(Wartosc(1).tekst(), std::logic_error);
    EXPECT_THROW(Wartosc("1").liczba(), std::logic_error);
    EXPECT_THROW(Wartosc(true).data(), std::logic_error);
    EXPECT_THROW(Wartosc(Data()).logiczna(), std::logic_error);

    struct Przypadek {
        Typ typ;
        Wartosc oczekiwana;
    };
    for (const auto& p : {Przypadek{Typ::Tekst, Wartosc("")}, Przypadek{Typ::Liczba, Wartosc(0)},
                          Przypadek{Typ::Data, Wartosc(Data())}, Przypadek{Typ::Logiczna, Wartosc(false)}}) {
        // The kind is checked apart from equality, since an empty memo equals an empty text.
        EXPECT_EQ(Wartosc::pusta(p.typ).typ(), p.typ);
        EXPECT_EQ(Wartosc::pusta(p.typ), p.oczekiwana);
    }
    const Wartosc memo = Wartosc::pusta(Typ::Memo);
    EXPECT_EQ(memo.typ(), Typ::Memo);
    EXPECT_TRUE(memo.tekstowa());
    EXPECT_EQ(memo.tekst(), "");
}

TEST(Wartosc, PokazIRownosc)
{
    // A decimal comma is read, but a point is shown and the trailing zero is dropped.
    EXPECT_EQ(Wartosc(Liczba::zTekstu("-1234,50")).pokaz(), "-1234.5");
    EXPECT_EQ(Wartosc(Data::zDnia(2024, 3, 7)).pokaz(), "07-03-2024");
    EXPECT_EQ(Wartosc(Data()).pokaz(), "");
    EXPECT_EQ(Wartosc(true).pokaz(), ".T.");
    EXPECT_EQ(Wartosc(false).pokaz(), ".F.");
    EXPECT_EQ(Wartosc("Łódź ").pokaz(), "Łódź ");

    // Trailing blanks do not count in equality, although pokaz keeps them; leading ones do.
    EXPECT_EQ(Wartosc("abc  "), Wartosc("abc"));
    EXPECT_NE(Wartosc(" abc"), Wartosc("abc"));
    EXPECT_EQ(Wartosc("   "), Wartosc(""));
    EXPECT_EQ(Wartosc::pusta(Typ::Memo), Wartosc(""));
    EXPECT_EQ(Wartosc(Liczba::zTekstu("1.50")), Wartosc(Liczba::zTekstu("1.5")));
    EXPECT_NE(Wartosc(1), Wartosc(2));
    EXPECT_NE(Wartosc(1), Wartosc("1"));
    EXPECT_NE(Wartosc(0), Wartosc(false));
    EXPECT_NE(Wartosc(Data()), Wartosc(""));
    EXPECT_NE(Wartosc(true), Wartosc(false));
    EXPECT_EQ(Wartosc(Data::zDnia(2024, 3, 7)), Wartosc(Data::zDnia(2024, 3, 7)));
}

}   // namespace
