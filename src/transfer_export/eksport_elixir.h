#pragma once
// EksportElixir: the Elixir line of a transfer file. A block built from a register is four
// parts of exactly 35 characters side by side (name, address, postal code and town, an empty
// part), a longer text cut to 35, and the whole then trimmed; a filled name element is its
// lines of 35 characters as they stand, or, when it is parted by bars, those parts each made
// 35 wide; the title is written whole.

#include "transfer_export/eksport_polecenia_przelewu.h"

class EksportElixir : public EksportPoleceniaPrzelewu {
public:
    using EksportPoleceniaPrzelewu::wiersz;
    std::string wiersz(const WierszPrzelewu& w, RejestryPrzelewu& rejestry) const override;

private:
    static std::string blok(const AdresRejestru& a);
    static std::string nazwa(const std::string& nazwa);
};

ROZ_EKSPORT const OpisKlasy* EKSPORTELIXIR();
