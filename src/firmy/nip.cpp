/*
 * Checks and completes tax numbers through one shared helper, kontrolna, which yields the tenth
 * digit or nullopt for a non-digit or a remainder of 10; its callers make sure that it gets nine
 * characters.
 */
#include "firmy/nip.h"

namespace {

std::optional<int> kontrolna(std::string_view dziewiec)
{
    static constexpr int wagi[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    int suma = 0;
    for (std::size_t i = 0; i < 9; ++i) {
        if (dziewiec[i] < '0' || dziewiec[i] > '9')
            return std::nullopt;
        suma += (dziewiec[i] - '0') * wagi[i];
    }
    // 123456789 sums to 230, which leaves 10, so no number begins with it; 100000000 leaves 6.
    const int r = suma % 11;
    if (r == 10)
        return std::nullopt;
    return r;
}

}   // namespace

std::optional<std::string> Nip::zDziewieciuCyfr(std::string_view cyfry)
{
    if (cyfry.size() != 9)
        return std::nullopt;
    const auto k = kontrolna(cyfry);
    if (!k)
        return std::nullopt;
    return std::string(cyfry) + static_cast<char>('0' + *k);
}

bool Nip::poprawny(std::string_view nip)
{
    std::string cyfry;
    for (char z : nip)
        if (z != ' ' && z != '-')
            cyfry += z;
    if (cyfry.size() != 10)
        return false;
    const auto k = kontrolna(std::string_view(cyfry).substr(0, 9));
    return k && cyfry[9] == static_cast<char>('0' + *k);
}
