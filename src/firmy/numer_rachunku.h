#pragma once
// NumerRachunku: Polish bank account numbers. An NRB is two check digits, the eight-digit
// settlement number of the bank's branch (seven digits and their own check digit) and sixteen
// digits of the account; its IBAN form puts "PL" before it. The check digits make the whole
// number, read as IBAN, leave 1 when divided by 97, so a mistyped digit or two swapped
// neighbours are caught.

#include <string>
#include <string_view>

class NumerRachunku {
public:
    // The settlement number of a branch: seven digits and their check digit.
    static std::string numerRozliczeniowy(std::string_view siedemCyfr);
    // An NRB from an eight-digit settlement number and a sixteen-digit account, written in
    // groups as it is printed: "61 1090 1014 0000 0712 1981 2874".
    static std::string nrb(std::string_view numerRozliczeniowy, std::string_view numerKlienta);
    // The same account in IBAN form: "PL61 1090 1014 0000 0712 1981 2874".
    static std::string iban(std::string_view nrb);
    // An IBAN of another country from its two letters and its domestic number (digits).
    static std::string iban(std::string_view kraj, std::string_view bban);
    // An NRB (26 digits, read as Polish) or an IBAN (country letters first); blanks and dashes
    // are ignored. True when the check digits agree.
    static bool poprawny(std::string_view numer);
};
