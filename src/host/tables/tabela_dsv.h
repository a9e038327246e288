#pragma once
// TabelaDsv: what the delimited-file reader (czytnik_dsv.h) found in a file: its delimiter,
// encoding and header, and its data rows as text. Every cell lies in one buffer, so a file of
// many short cells costs little more memory than its text.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/values/strony_kodowe.h"

// A file that cannot be read as a delimited file; the message is for the user.
class BladDsv : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TabelaDsv {
public:
    struct Wiersz {
        int linia = 0;   // the file's line (1-based) where the row begins
        std::uint32_t pierwsza = 0;
        std::uint32_t ile = 0;   // cells in this row
    };

    char separator = ';';
    StronaKodowa strona = StronaKodowa::Utf8;   // as the file was read
    int liniaNaglowka = 0;                      // 1-based
    std::vector<std::string> naglowki;          // as the file gives them
    std::vector<Wiersz> wiersze;

    // The cell as text (UTF-8, quotes removed, line breaks as "\n"); "" past the row's end.
    std::string_view komorka(const Wiersz& wiersz, std::size_t kolumna) const;
    // The header's cells up to its last named one: a data row with fewer is cut short (a file
    // cut inside its last line reads as such a row, with the last cell it has cut too).
    std::size_t kolumnyNaglowka() const;

private:
    void dodajKomorke(std::string_view tekst);

    struct Zakres {
        std::uint32_t od = 0;
        std::uint32_t dlugosc = 0;
    };
    friend class CzytnikDsv;
    std::string tresc_;   // every cell's text, one after another
    std::vector<Zakres> komorki_;
};
