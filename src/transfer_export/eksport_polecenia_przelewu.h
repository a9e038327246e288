#pragma once
// EksportPoleceniaPrzelewu: a line format of bank transfer files. `wiersz` turns one transfer
// row into one complete line, ending with CR LF: sixteen comma-separated fields, the last one
// always empty. The line is UTF-8 text; the writer recodes it to the file's code page, and
// every length and position the format counts is a character of the composed text, which the
// 8-bit code pages write as one byte each, so fixed-width parts keep their width in every page.
//
// A format writes what the row holds and validates nothing, with two exceptions: an empty
// recipient (or sender) name and address is built from the contractor register (or the firm
// record). A line made on its own reads them afresh; the lines of one file share one
// RejestryPrzelewu. A format never changes the row and keeps no state.
//
// A quoted value must not end its field or its line in the bank's reader: inside it a double
// quote is written as an apostrophe and a control character (a line break, a tab) as a blank.

#include <string>
#include <string_view>

#include "host/klasa.h"
#include "transfer_export/rejestry_przelewu.h"
#include "transfer_export/wiersz_przelewu.h"

class EksportPoleceniaPrzelewu : public Obiekt {
public:
    std::string wiersz(const WierszPrzelewu& w) const;
    virtual std::string wiersz(const WierszPrzelewu& w, RejestryPrzelewu& rejestry) const = 0;

    // The text composed, with double quotes as apostrophes and control characters as blanks.
    static std::string bezpieczny(std::string_view tekst);

protected:
    using BudowaBloku = std::string (*)(const AdresRejestru&);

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

    // The recipient block: element 4, or built from the register by `budowa`, or empty when the
    // contractor is not found. The sender block likewise from the firm record.
    static std::string blokOdbiorcy(const WierszPrzelewu& w, RejestryPrzelewu& rejestry, BudowaBloku budowa);
    static std::string blokZleceniodawcy(const WierszPrzelewu& w, RejestryPrzelewu& rejestry, BudowaBloku budowa);

    // The whole line: the common fields from the row, the others from `pola`.
    static std::string linia(const WierszPrzelewu& w, const PolaFormatu& pola);
};

// Abstract: the description makes no object.
ROZ_EKSPORT const OpisKlasy* EKSPORTPOLECENIAPRZELEWU();
