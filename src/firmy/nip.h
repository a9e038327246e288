#pragma once
// Nip: the Polish tax identification number, ten digits of which the last checks the others
// (weights 6 5 7 2 3 4 5 6 7, sum modulo 11; a remainder of 10 makes no valid number).

#include <optional>
#include <string>
#include <string_view>

class Nip {
public:
    // The ten-digit number that begins with these nine digits, or nullopt when none can.
    static std::optional<std::string> zDziewieciuCyfr(std::string_view cyfry);
    // Blanks and dashes are ignored.
    static bool poprawny(std::string_view nip);
};
