/*
 * Packs a currency code into one integer and passes both operands of a sum, difference or
 * comparison through wspolny, which gives the shared code or throws. Results are built from that
 * code without reading text again, and waluta() unpacks it for symbols and messages.
 */
#include "host/ledger/kwota.h"

namespace {

char wielka(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}   // namespace

// Each character takes 8 bits, so "eur" becomes 0x455552; a fourth non-blank one throws, since
// waluta() unpacks 24 bits.
std::uint32_t Kwota::kod(std::string_view waluta)
{
    std::uint32_t k = 0;
    int litery = 0;
    for (const char c : waluta) {
        if (c == ' ')
            continue;
        if (++litery > 3)
            throw BladWaluty("Kod waluty \"" + std::string(waluta) + "\" jest dłuższy niż trzy znaki.");
        k = (k << 8) | static_cast<unsigned char>(wielka(c));
    }
    return litery == 0 ? KodKrajowy : k;
}

Kwota::Kwota(const Liczba& wartosc, std::string_view waluta) : wartosc_(wartosc), kod_(kod(waluta)) {}

std::string Kwota::waluta() const
{
    std::string t;
    // Reads the highest byte first and skips zero bytes, so a two-character code comes back
    // unpadded and code 0 as an empty text.
    for (int przesuniecie = 16; przesuniecie >= 0; przesuniecie -= 8)
        if (const char c = static_cast<char>((kod_ >> przesuniecie) & 0xFF))
            t += c;
    return t;
}

std::string Kwota::symbol() const
{
    return krajowa() ? std::string("zł") : waluta();
}

std::string Kwota::tekst() const
{
    return wartosc_.polski(2) + " " + symbol();
}

std::uint32_t Kwota::wspolny(const Kwota& a, const Kwota& b)
{
    if (a.kod_ == b.kod_ || b.kod_ == 0)
        return a.kod_;
    if (a.kod_ == 0)
        return b.kod_;
    throw BladWaluty("Nie można zestawić kwot w różnych walutach: " + a.tekst() + " i " + b.tekst() + ".");
}

Kwota Kwota::operator+(const Kwota& b) const
{
    return {wartosc_ + b.wartosc_, wspolny(*this, b)};
}

Kwota Kwota::operator-(const Kwota& b) const
{
    return {wartosc_ - b.wartosc_, wspolny(*this, b)};
}

bool operator==(const Kwota& a, const Kwota& b)
{
    // Called for its throw alone: 5 EUR and 5 PLN must fail here, not compare equal by number.
    Kwota::wspolny(a, b);
    return a.wartosc_ == b.wartosc_;
}

std::strong_ordering operator<=>(const Kwota& a, const Kwota& b)
{
    Kwota::wspolny(a, b);
    return a.wartosc_ <=> b.wartosc_;
}

Kwota Kwota::wZlotych(const Liczba& kurs) const
{
    if (krajowa())
        return {wartosc_, KodKrajowy};
    if (kurs.zero())
        return {wartosc_, KodKrajowy};
    return {Zaokraglij(wartosc_ * kurs, 2), KodKrajowy};
}
