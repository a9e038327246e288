/*
 * Builds and checks account numbers on top of one remainder routine, reszta97. The building
 * methods validate their input with exceptions where they compute check digits, then print the
 * result in groups through wGrupach. The checking method instead answers false, after bringing the
 * text to one plain form with bezOdstepow.
 */
#include "firmy/numer_rachunku.h"

#include <stdexcept>

namespace {

bool cyfra(char z)
{
    return z >= '0' && z <= '9';
}

bool litera(char z)
{
    return z >= 'A' && z <= 'Z';
}

std::string bezOdstepow(std::string_view numer)
{
    std::string w;
    for (char z : numer)
        if (z != ' ' && z != '-')
            w += (z >= 'a' && z <= 'z') ? static_cast<char>(z - 'a' + 'A') : z;
    return w;
}

// The remainder of a long number by 97, letters counting as 10 (A) to 35 (Z).
int reszta97(std::string_view znaki)
{
    // Only the remainder is carried, at most 96 * 100 + 35 in a step, so a number of any length
    // fits an int. A letter stands for two digits, hence the shift by 100.
    int r = 0;
    for (char z : znaki) {
        if (cyfra(z))
            r = (r * 10 + (z - '0')) % 97;
        else
            r = (r * 100 + (z - 'A' + 10)) % 97;
    }
    return r;
}

std::string wGrupach(std::string_view cyfry, std::size_t pierwsza)
{
    std::string w(cyfry.substr(0, pierwsza));
    for (std::size_t i = pierwsza; i < cyfry.size(); i += 4)
        w += " " + std::string(cyfry.substr(i, 4));
    return w;
}

void wymagajCyfr(std::string_view tekst, std::size_t ile, const char* co)
{
    if (tekst.size() != ile)
        throw std::invalid_argument(std::string(co) + ": zła liczba cyfr");
    for (char z : tekst)
        if (!cyfra(z))
            throw std::invalid_argument(std::string(co) + ": dozwolone są tylko cyfry");
}

}   // namespace

std::string NumerRachunku::numerRozliczeniowy(std::string_view siedemCyfr)
{
    wymagajCyfr(siedemCyfr, 7, "numer rozliczeniowy");
    static constexpr int wagi[] = {3, 9, 7, 1, 3, 9, 7};
    int suma = 0;
    for (std::size_t i = 0; i < 7; ++i)
        suma += (siedemCyfr[i] - '0') * wagi[i];
    // 1940001 sums to 119, so its check digit is 1. The outer modulo turns 10 into 0 when the sum
    // ends in 0.
    return std::string(siedemCyfr) + static_cast<char>('0' + (10 - suma % 10) % 10);
}

std::string NumerRachunku::nrb(std::string_view numerRozliczeniowy, std::string_view numerKlienta)
{
    wymagajCyfr(numerRozliczeniowy, 8, "numer rozliczeniowy");
    wymagajCyfr(numerKlienta, 16, "numer rachunku");
    // The check digits are chosen so that BBAN + "PL" + check leaves 1; "PL00" leaves the complement.
    const std::string bban = std::string(numerRozliczeniowy) + std::string(numerKlienta);
    // The remainder is 0 to 96, so the result is 2 to 98 and always fits two digits. A remainder
    // of 37 gives 61.
    const int kontrolna = 98 - reszta97(bban + "PL00");
    std::string cyfry;
    cyfry += static_cast<char>('0' + kontrolna / 10);
    cyfry += static_cast<char>('0' + kontrolna % 10);
    return wGrupach(cyfry + bban, 2);
}

std::string NumerRachunku::iban(std::string_view nrb)
{
    const std::string cyfry = bezOdstepow(nrb);
    // The first group covers only the two check digits, so "PL" joins them as "PL61".
    return "PL" + wGrupach(cyfry, 2);
}

std::string NumerRachunku::iban(std::string_view kraj, std::string_view bban)
{
    // Thirty digits plus the four leading characters make 34, the longest number poprawny accepts.
    if (kraj.size() != 2 || !litera(kraj[0]) || !litera(kraj[1]) || bban.empty() || bban.size() > 30)
        throw std::invalid_argument("IBAN: zły kraj albo numer");
    for (char z : bban)
        if (!cyfra(z))
            throw std::invalid_argument("IBAN: dozwolone są tylko cyfry");
    const int kontrolna = 98 - reszta97(std::string(bban) + std::string(kraj) + "00");
    std::string w(kraj);
    w += static_cast<char>('0' + kontrolna / 10);
    w += static_cast<char>('0' + kontrolna % 10);
    return wGrupach(w + std::string(bban), 4);
}

bool NumerRachunku::poprawny(std::string_view numer)
{
    std::string w = bezOdstepow(numer);
    if (w.size() == 26 && cyfra(w[0]))
        w = "PL" + w;
    // The length test comes first because the tests after it read the first four characters.
    if (w.size() < 5 || w.size() > 34 || !litera(w[0]) || !litera(w[1]) || !cyfra(w[2]) || !cyfra(w[3]))
        return false;
    // reszta97 takes whatever is not a digit for a capital letter, so other characters must be
    // turned away before it runs.
    for (char z : w)
        if (!cyfra(z) && !litera(z))
            return false;
    if (w.starts_with("PL") && w.size() != 28)
        return false;
    return reszta97(w.substr(4) + w.substr(0, 4)) == 1;
}
