#pragma once
// Pole61: the statement line of an MT940 statement, the text after ":61:", read into the day and
// signed amount of one operation:
//
//   YYMMDD [MMDD] mark [funds letter] amount type reference [//bank reference]
//
// - The value date comes first. The entry date, when there is one, is the operation's date; it
//   takes the year nearest the value date, so a statement of 31 December booked on 2 January
//   gets the new year. Four blanks in its place mean there is none. Without it the value date
//   is the operation's date. An impossible value date beside a valid entry date does no harm.
// - The mark is C (credit), D (debit), RC (reversal of a credit: money out) or RD (reversal of a
//   debit: money in). A letter after it is the third letter of the currency and is skipped; a
//   digit is where the amount begins.
// - The amount has a decimal comma (a point is taken too) and at most two decimals: "1,234" and
//   "1.000,00" cannot be told apart from thousands and are refused.
// Nothing is guessed: what cannot be read is an error for the caller to name with its line.

#include <string>
#include <string_view>

#include "host/values/data.h"
#include "host/values/liczba.h"

struct Pole61 {
    enum class Stan {
        Gotowe,      // read in full
        Urwane,      // the text ends before the amount: the line goes on in the next one
        MozeDalej,   // read, but the text ends inside the amount, which may go on
        Blad,        // `blad` says why
    };

    Stan stan = Stan::Blad;
    Data data;
    Liczba kwota;
    std::string blad;   // Polish, without the line

    static Pole61 czytaj(std::string_view tekst);
};
