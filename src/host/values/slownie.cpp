/*
 * Spells whole numbers and amounts in Polish. LiczbaSlownie cuts the number into groups of three
 * digits, highest first; trojka gives a group its words and forma picks the noun that follows.
 * KwotaSlownie works on an amount already rounded and turned into whole grosze, sends the złote
 * through LiczbaSlownie and writes the rest as two figures. dopisz puts the spaces between words.
 */
#include "host/values/slownie.h"

#include <array>

namespace {

constexpr std::array<const char*, 20> Jednosci = {"",           "jeden",        "dwa",         "trzy",
                                                  "cztery",     "pięć",         "sześć",       "siedem",
                                                  "osiem",      "dziewięć",     "dziesięć",    "jedenaście",
                                                  "dwanaście",  "trzynaście",   "czternaście", "piętnaście",
                                                  "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};
constexpr std::array<const char*, 10> Dziesiatki = {"",
                                                    "",
                                                    "dwadzieścia",
                                                    "trzydzieści",
                                                    "czterdzieści",
                                                    "pięćdziesiąt",
                                                    "sześćdziesiąt",
                                                    "siedemdziesiąt",
                                                    "osiemdziesiąt",
                                                    "dziewięćdziesiąt"};
constexpr std::array<const char*, 10> Setki = {"",        "sto",      "dwieście",  "trzysta",  "czterysta",
                                               "pięćset", "sześćset", "siedemset", "osiemset", "dziewięćset"};

// The three forms of a counted noun: one, two to four (but not twelve to fourteen), the rest.
struct Odmiana {
    const char* jeden;
    const char* kilka;
    const char* wiele;
};

constexpr std::array<Odmiana, 5> Rzedy = {{{"", "", ""},
                                           {"tysiąc", "tysiące", "tysięcy"},
                                           {"milion", "miliony", "milionów"},
                                           {"miliard", "miliardy", "miliardów"},
                                           {"bilion", "biliony", "bilionów"}}};

// Only 1 itself takes the singular: 21 gives `wiele`. 22 ends in 2 and gives `kilka`, while 12 is
// caught by the second test and gives `wiele`, as does 0.
const char* forma(long long n, const Odmiana& o)
{
    if (n == 1)
        return o.jeden;
    const long long d = n % 10;
    const long long s = n % 100;
    return d >= 2 && d <= 4 && !(s >= 12 && s <= 14) ? o.kilka : o.wiele;
}

void dopisz(std::string& tekst, const char* slowo)
{
    // An empty word adds nothing, not even a space, so callers need not test for one.
    if (!*slowo)
        return;
    if (!tekst.empty())
        tekst += ' ';
    tekst += slowo;
}

// 1..999 in words.
void trojka(std::string& tekst, int n)
{
    dopisz(tekst, Setki[static_cast<std::size_t>(n / 100)]);
    const int reszta = n % 100;
    // Numbers below 20 are single words, so 115 takes entry 15 whole after the hundreds; 345 is
    // split into 3, 4 and 5.
    if (reszta < 20) {
        dopisz(tekst, Jednosci[static_cast<std::size_t>(reszta)]);
    } else {
        dopisz(tekst, Dziesiatki[static_cast<std::size_t>(reszta / 10)]);
        dopisz(tekst, Jednosci[static_cast<std::size_t>(reszta % 10)]);
    }
}

constexpr long long Granica = 1'000'000'000'000'000LL;   // a thousand billions

}   // namespace

std::string LiczbaSlownie(long long liczba)
{
    if (liczba < 0 || liczba >= Granica)
        throw BladLiczby("Liczby " + std::to_string(liczba) + " nie da się zapisać słownie.");
    // Needed apart: for 0 the loop below would skip every group and leave the text empty.
    if (liczba == 0)
        return "zero";
    std::string tekst;
    long long dzielnik = 1'000'000'000'000LL;
    for (int rzad = 4; rzad >= 0; --rzad, dzielnik /= 1000) {
        // For 1 002 000 the groups are 0, 0, 1, 2, 0, which reads "jeden milion dwa tysiące". The
        // limit checked above keeps the highest group within 999.
        const long long grupa = liczba / dzielnik % 1000;
        if (grupa == 0)
            continue;
        // Every group is said with its count, "jeden tysiąc" too, as money is written out.
        trojka(tekst, static_cast<int>(grupa));
        dopisz(tekst, forma(grupa, Rzedy[static_cast<std::size_t>(rzad)]));
    }
    return tekst;
}

std::string KwotaSlownie(const Liczba& kwota)
{
    // Rounded before the limit is tested, so an amount just under it that rounds up to it is
    // refused too. The test is made on Liczba, before the value is narrowed to long long.
    const Liczba grosze = kwota.zaokraglij(2).bezwzgledna() * Liczba(100);
    if (grosze >= Liczba(Granica) * Liczba(100))
        throw BladLiczby("Kwoty " + kwota.tekst(2) + " nie da się zapisać słownie.");
    const long long wszystkie = grosze.calkowita();
    const long long zlote = wszystkie / 100;
    const int gr = static_cast<int>(wszystkie % 100);
    // The sign is taken after rounding: -0.004 becomes zero and gets no "minus".
    std::string tekst = kwota.zaokraglij(2).znak() < 0 ? "minus " : "";
    tekst += LiczbaSlownie(zlote);
    tekst += ' ';
    tekst += forma(zlote, {"złoty", "złote", "złotych"});
    tekst += ' ';
    // Two figures even below ten: -12.05 is 1205 grosze, so 12 and 5, and reads "minus dwanaście
    // złotych 05/100".
    tekst += static_cast<char>('0' + gr / 10);
    tekst += static_cast<char>('0' + gr % 10);
    tekst += "/100";
    return tekst;
}
