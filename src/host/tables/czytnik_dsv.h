#pragma once
// CzytnikDsv: a delimited text file (a bank's export, a table dump) read into its header and its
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

#include <functional>
#include <string>
#include <string_view>

#include "host/tables/tabela_dsv.h"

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
std::string_view PrzytnijKomorke(std::string_view t);
// A header compared the way banks' exports need: without case, diacritics, a leading "#" or
// surrounding and doubled blanks ("#Data księgowania" is "DATA KSIEGOWANIA").
std::string NormalizujNaglowek(std::string_view naglowek);
