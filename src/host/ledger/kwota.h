#pragma once
// Kwota: an amount of money with its currency. Which currency a figure is in used to live in a
// function's name or a comment beside it; here it travels with the figure, so that adding złoty
// to euro, or settling a euro invoice with a złoty figure, is an error at the first step rather
// than a wrong sum shown in silence.
//
// - The currency is the normalised code: blanks dropped, upper case, the empty code (how the
//   tables store the home currency) read as "PLN". Storage keeps its own form (Waluta::krajowa
//   still reads both); only the figures in memory carry the code.
// - Adding, subtracting or comparing two amounts of different currencies throws BladWaluty.
//   The one exception is the zero of no currency, Kwota(): the start of a sum, it takes the
//   currency of what is added to it, and compares with any amount by its number.
// - Converting to złoty takes the rate and rounds once, to 2 places, the way every złoty figure
//   of a foreign document is reached. A home amount converts to itself; at rate 0 the figure is
//   kept as it is (the ledger's rule: a document without a rate is never worth nothing).

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/ledger/kursy.h"
#include "host/values/liczba.h"

class BladWaluty : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Kwota {
public:
    // The zero of no currency yet.
    constexpr Kwota() = default;
    // `waluta` as a table stores it: "" or "PLN" (any case, blanks ignored) for złoty.
    Kwota(const Liczba& wartosc, std::string_view waluta);
    static Kwota zl(const Liczba& wartosc) { return Kwota(wartosc, KodKrajowy); }

    const Liczba& liczba() const { return wartosc_; }
    // "PLN", "EUR"; empty only for the zero of no currency.
    std::string waluta() const;
    bool krajowa() const { return kod_ == KodKrajowy || kod_ == 0; }
    bool bezWaluty() const { return kod_ == 0; }
    // "zł" for the home currency, else the code.
    std::string symbol() const;
    // "1 234,56 zł", "-2 000,00 EUR": as fields and messages show an amount.
    std::string tekst() const;

    bool zero() const { return wartosc_.zero(); }
    int znak() const { return wartosc_.znak(); }
    Kwota bezwzgledna() const { return {wartosc_.bezwzgledna(), kod_}; }
    Kwota zaokraglij(int miejsca = 2) const { return {wartosc_.zaokraglij(miejsca), kod_}; }

    Kwota operator-() const { return {-wartosc_, kod_}; }
    Kwota operator+(const Kwota& b) const;
    Kwota operator-(const Kwota& b) const;
    Kwota& operator+=(const Kwota& b) { return *this = *this + b; }
    Kwota& operator-=(const Kwota& b) { return *this = *this - b; }
    // Another figure of the same currency, without reading the code again: for a walk that
    // builds two amounts of every row.
    Kwota wTejWalucie(const Liczba& wartosc) const { return {wartosc, kod_}; }
    // A share or a sign: the same currency.
    Kwota operator*(const Liczba& mnoznik) const { return {wartosc_ * mnoznik, kod_}; }

    friend bool operator==(const Kwota& a, const Kwota& b);
    friend std::strong_ordering operator<=>(const Kwota& a, const Kwota& b);

    // In złoty at `kurs` (złoty per unit): times the rate, rounded once to 2 places.
    Kwota wZlotych(const Liczba& kurs) const;
    Kwota wZlotych(const KursWaluty& kurs) const { return wZlotych(kurs.kurs); }

private:
    // Three letters packed into an int, so that a walk over many rows copies and compares no text.
    static constexpr std::uint32_t KodKrajowy = ('P' << 16) | ('L' << 8) | 'N';
    Kwota(const Liczba& wartosc, std::uint32_t kod) : wartosc_(wartosc), kod_(kod) {}
    static std::uint32_t kod(std::string_view waluta);
    // The currency both share; throws when they differ.
    static std::uint32_t wspolny(const Kwota& a, const Kwota& b);

    Liczba wartosc_;
    std::uint32_t kod_ = 0;
};
