#pragma once
// BladPliku: a file that cannot be read or written, with a Polish message that names the file
// and says why.

#include <stdexcept>
#include <string>

class BladPliku : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Nie można zapisać pliku /a/b.txt: brak uprawnień": the action, the file and the system's
// reason for `errno` in Polish.
std::string OpisBleduPliku(const std::string& czynnosc, const std::string& sciezka, int numerBledu);
