#pragma once
// CzytajDsv: a delimited text file (a bank's export, a table dump) read into its header and its
// data rows, as text. No table, window or storage is involved; converting the cells into field
// values is the caller's business.
//
// It finds by itself what banks' exports differ in:
// - the encoding: a byte-order mark or valid UTF-8 is UTF-8, anything else Windows-1250;
// - the delimiter (";", "," or tab) and the header line: among the first lines, the line whose
//   cells the caller knows best as headers; lines before it are a preamble;
// - quoted cells, with doubled quotes and line breaks inside;
// - a footer: the first blank line after the header ends the data.
// A binary, truncated or oversized file is a BladDsv with a message that says why and where,
// never a crash or a wait: file size, record length and cells per row are limited.

#include <cstdint>
#include <functional>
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

class CzytnikDsv {
public:
    static constexpr std::size_t MaksRozmiarPliku = 64U << 20;   // far above any bank export
    static constexpr std::size_t MaksDlugoscRekordu = 1U << 20;
    static constexpr std::size_t MaksKomorek = 1000;
    static constexpr int LiniePrzedNaglowkiem = 30;

    // `znany` tells whether a cell's text is a header the caller takes. Throws BladDsv.
    static TabelaDsv czytaj(std::string_view bajty, const std::function<bool(std::string_view)>& znany);
    // The file's bytes, with BladDsv for a file that cannot be read or is too large.
    static std::string wczytajPlik(const std::string& sciezka);
};

// Without surrounding blanks, line breaks and no-break spaces.
std::string_view PrzytnijKomorke(std::string_view komorka);
// A header compared the way banks' exports need: without case, diacritics, a leading "#" or
// surrounding and doubled blanks ("#Data księgowania" is "DATA KSIEGOWANIA").
std::string NormalizujNaglowek(std::string_view naglowek);
