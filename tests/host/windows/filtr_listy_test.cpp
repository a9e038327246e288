// The filter text of a list, from its table of conditions, and what it lets through on every storage.

#include "host/windows/filtr_listy.h"

#include <gtest/gtest.h>

#include <chrono>

#include "cash/filtr_kasy.h"
#include "cash/kasa_testowa.h"
#include "host/tables/obszar.h"
#include "host/tables/opis_tabeli.h"
#include "host/tables/pola.h"
#include "host/tables/wyrazenie.h"
#include "support/magazyny.h"
#include "support/mutator.h"

namespace {

const Data Od = Data::zDnia(2026, 3, 1);
const Data Do = Data::zDnia(2026, 3, 31);

std::vector<Wartosc> wartosci(int symbol, Data od, Data do_, std::string kontrahent)
{
    return {Wartosc(Liczba(symbol)), Wartosc(od), Wartosc(do_), Wartosc(std::move(kontrahent))};
}

TEST(FiltrListy, DomyslneIBrakZaznaczen)
{
    FiltrListy f(FiltrKasy(2026, 3));
    EXPECT_EQ(f.Zaznacznik, std::vector<bool>(4, false));
    EXPECT_EQ(f.Filtr, wartosci(1, Od, Do, ""));
    EXPECT_EQ(f.aktualizuj(), "(.T.)");
    EXPECT_EQ(f.opisWarunkow(), "");
}

TEST(FiltrListy, TekstyZaznaczonychWarunkow)
{
    struct Przypadek {
        std::vector<bool> zaznacznik;
        int symbol;
        std::string kontrahent;
        std::string tekst;
    };
    const Przypadek przypadki[] = {
        {{true, false, false, false}, 3, "", R"((.T.).AND.(SYMBOL=="KW"))"},
        {{true, false, false, false}, 1, "", R"((.T.).AND.(SYMBOL=="BO"))"},
        // An item number outside the list adds nothing.
        {{true, false, false, false}, 4, "", "(.T.)"},
        {{false, true, true, false},
         1,
         "",
         R"((.T.).AND.(FIELD->DATA>=CToD("01-03-2026")).AND.(FIELD->DATA<=CToD("31-03-2026")))"},
        {{true, true, true, true},
         2,
         "ABC",
         R"((.T.).AND.(SYMBOL=="KP").AND.(FIELD->DATA>=CToD("01-03-2026")).AND.(FIELD->DATA<=CToD("31-03-2026")).AND.(AllTrim(FIELD->NAZWA_SKR)=="ABC"))"},
        // A value left unticked adds nothing.
        {{false, false, false, false}, 3, "ABC", "(.T.)"},
        {{false, false, false, true},
         1,
         R"(Kowalski "Ko\t")",
         R"((.T.).AND.(AllTrim(FIELD->NAZWA_SKR)=="Kowalski \"Ko\\t\""))"},
    };
    for (const auto& p : przypadki) {
        FiltrListy f(FiltrKasy(2026, 3));
        EXPECT_EQ(f.aktualizuj(p.zaznacznik, wartosci(p.symbol, Od, Do, p.kontrahent)), p.tekst);
        // Kept as entered, and applying the kept arrays again gives the same text.
        EXPECT_EQ(f.Filtr[3], Wartosc(p.kontrahent));
        EXPECT_EQ(f.aktualizuj(), p.tekst);
        EXPECT_EQ(f.aktualizuj(), p.tekst);
    }
}

TEST(FiltrListy, OpisDoWydruku)
{
    FiltrListy f(FiltrKasy(2026, 3));
    f.aktualizuj(std::vector<bool>{true, true, false, true}, wartosci(3, Od, Do, ""));
    EXPECT_EQ(f.opisWarunkow(), "Symbol: KW; Data od 01-03-2026; Kontrahent: (puste)");
}

TEST(FiltrListy, TablicaInnejDlugosciJestBledem)
{
    FiltrListy f(FiltrKasy(2026, 3));
    EXPECT_THROW(f.aktualizuj(std::vector<bool>{true}), std::invalid_argument);
}

// Contractor names of any bytes (quotes, backslashes, control characters, text that reads like
// the expression's own operators, names far longer than the field) stay one value inside the
// filter text: it compiles, and lets through the contractor of that name and no other.
TEST(FiltrListy, WrogieNazwyKontrahentow)
{
    const OpisTabeli& kasa = *ZnajdzDefinicje("KASA");
    const auto nazwaSkr = static_cast<std::size_t>(kasa.indeksPola("NAZWA_SKR"));
    Wiersz wiersz;
    for (const OpisPola& p : kasa.pola)
        wiersz.push_back(p.typ == Typ::Liczba     ? Wartosc(Liczba())
                         : p.typ == Typ::Data     ? Wartosc(Data())
                         : p.typ == Typ::Logiczna ? Wartosc(false)
                                                  : Wartosc(std::string()));
    OpisMutacji opis;
    opis.wzorce = {R"(Kowalski "Ko" \ {1})", "ALFA",
                   ("Zbo\xC5\xBC"
                    "ex Sp. z o.o."),
                   "\"", "\\"};
    opis.tokeny = {"\"",   "\\",  "\\\"",    "'",          "\r", "\n", "\t", "\x01", "\x1B",
                   "\x7F", "\")", ".OR..T.", "\").OR.(\"", "{",  "}",  "%",  "\xFF", "\xC5"};
    opis.najwiekszy = 4096;
    Mutator mutator(opis, 20260301);
    const std::size_t ile = LiczbaMutacji(2000);
    Straznik straznik(std::chrono::seconds(10));
    for (std::size_t i = 0; i < ile; ++i) {
        std::string nazwa = mutator.nastepny();
        // AllTrim takes the field's leading blanks away, so a name with them is another name.
        nazwa.erase(0, nazwa.find_first_not_of(' '));
        straznik.zacznij(i, nazwa);
        FiltrListy f(FiltrKasy(2026, 3));
        const std::string tekst =
            f.aktualizuj(std::vector<bool>{false, false, false, true}, wartosci(1, Od, Do, nazwa));
        SCOPED_TRACE(tekst);
        const Wyrazenie w = Wyrazenie::kompiluj(tekst, kasa);
        wiersz[nazwaSkr] = Wartosc(nazwa);
        EXPECT_TRUE(w.prawda(wiersz));
        wiersz[nazwaSkr] = Wartosc(nazwa + "x");
        EXPECT_FALSE(w.prawda(wiersz));
        if (HasFailure())
            return;
    }
}

class FiltrKasyNaMagazynach : public NaMagazynach {};

// The texts compile and keep exactly the documents they say, both date bounds included.
TEST_P(FiltrKasyNaMagazynach, FiltrujeDokumentyKasy)
{
    const std::string cudzyslow = R"(Kowalski "Ko" \ {1})";
    DopiszKase({.symbol = "BO", .numer = 1, .data = Data::zDnia(2026, 1, 2), .kwota = 500, .nazwaSkr = ""});
    DopiszKase({.symbol = "KP", .numer = 1, .data = Od, .kwota = 100, .nazwaSkr = "ALFA"});
    DopiszKase({.symbol = "KW", .numer = 1, .data = Do, .kwota = -40, .nazwaSkr = "ALFA"});
    DopiszKase({.symbol = "KW", .numer = 2, .data = Data::zDnia(2026, 4, 1), .kwota = -7, .nazwaSkr = cudzyslow});
    DopiszKase({.symbol = "KP", .numer = 2, .data = Data::zDnia(2026, 3, 15), .kwota = 9, .nazwaSkr = "  ALFA"});
    struct Przypadek {
        std::vector<bool> zaznacznik;
        int symbol;
        std::string kontrahent;
        std::vector<int> numery;   // NUMER of the documents let through, in date order
        std::vector<std::string> symbole;
    };
    const Przypadek przypadki[] = {
        {{false, false, false, false}, 1, "", {1, 1, 2, 1, 2}, {"BO", "KP", "KP", "KW", "KW"}},
        {{true, false, false, false}, 3, "", {1, 2}, {"KW", "KW"}},
        {{false, true, true, false}, 1, "", {1, 2, 1}, {"KP", "KP", "KW"}},
        {{true, true, true, true}, 2, "ALFA", {1, 2}, {"KP", "KP"}},
        {{false, false, false, true}, 1, "", {1}, {"BO"}},
        {{false, false, false, true}, 1, cudzyslow, {2}, {"KW"}},
    };
    for (const auto& p : przypadki) {
        FiltrListy f(FiltrKasy(2026, 3));
        auto k = OtworzZbior("KASA");
        k.ustawFiltr(f.aktualizuj(p.zaznacznik, wartosci(p.symbol, Od, Do, p.kontrahent)));
        std::vector<int> numery;
        std::vector<std::string> symbole;
        for (bool jest = k.idzNaPoczatek(); jest; jest = k.pomin()) {
            numery.push_back(static_cast<int>(k[NUMER].calkowita()));
            symbole.push_back(k[SYMBOL]);
        }
        EXPECT_EQ(numery, p.numery) << k.filtr();
        EXPECT_EQ(symbole, p.symbole) << k.filtr();
    }
}

NA_MAGAZYNACH(FiltrKasyNaMagazynach);

}   // namespace
