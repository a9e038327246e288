#pragma once
// EksportPoleceniaPrzelewu: a line format of bank transfer files. `wiersz` turns one transfer
// row into one complete line, ending with CR LF: sixteen comma-separated fields, the last one
// always empty. The line is UTF-8 text; the writer recodes it to the file's code page, and
// every length and position the format counts is a character of the composed text, which the
// 8-bit code pages write as one byte each, so fixed-width parts keep their width in every page.
//
// A format writes what the row holds and validates nothing, with two exceptions: an empty
// recipient (or sender) name and address is built from the contractor register (or the firm
// record), and a filled one is laid out in the format's lines. A filled name holds up to four
// lines: of 35 characters each, as the transfer-order editor stores them, or parted by bars.
// Account numbers are taken as their 26 digits (CyfryRachunku), for the account fields and the
// bank numbers alike. A line made on its own reads the registers afresh; the lines of one file
// share one RejestryPrzelewu. A format never changes the row and keeps no state.
//
// A quoted value must not end its field or its line in the bank's reader: inside it a double
// quote is written as an apostrophe and a control character (a line break, a tab) as a blank.

#include <string>
#include <string_view>
#include <vector>

#include "host/klasa.h"
#include "transfer_export/rejestry_przelewu.h"
#include "transfer_export/wiersz_przelewu.h"

class EksportPoleceniaPrzelewu : public Obiekt {
public:
    std::string wiersz(const WierszPrzelewu& w) const;
    virtual std::string wiersz(const WierszPrzelewu& w, RejestryPrzelewu& rejestry) const = 0;

    // The text composed, with double quotes as apostrophes and control characters as blanks.
    static std::string bezpieczny(std::string_view tekst);

    // The lines of a filled name: parted by bars when it has them, else by 35 characters, each
    // trimmed.
    static std::vector<std::string> linie(const std::string& nazwa);
    static constexpr std::size_t SzerokoscLinii = 35;

protected:
    using BudowaBloku = std::string (*)(const AdresRejestru&);
    using UkladNazwy = std::string (*)(const std::string&);

    // The fields in which the formats differ; each as written, quotes included.
    struct PolaFormatu {
        std::string pole4{};
        std::string blokZleceniodawcy{};
        std::string blokOdbiorcy{};
        std::string pole10{};
        std::string pole11{};
        std::string tytul{};
    };

    static std::string wCudzyslowie(std::string_view tekst);

    // The recipient block: element 4 laid out by `uklad`, or built from the register by
    // `budowa`, or empty when the contractor is not found. The sender block likewise from the
    // firm record.
    static std::string blokOdbiorcy(const WierszPrzelewu& w, RejestryPrzelewu& rejestry, BudowaBloku budowa,
                                    UkladNazwy uklad);
    static std::string blokZleceniodawcy(const WierszPrzelewu& w, RejestryPrzelewu& rejestry, BudowaBloku budowa,
                                         UkladNazwy uklad);

    // The whole line: the common fields from the row, the others from `pola`.
    static std::string linia(const WierszPrzelewu& w, const PolaFormatu& pola);
};

// Abstract: the description makes no object.
ROZ_EKSPORT const OpisKlasy* EKSPORTPOLECENIAPRZELEWU();
