#pragma once
// EksportElixirO: the Elixir-O line of a transfer file. Its parts are joined by bars: a block
// built from a register is name (characters 1-35 and 36-70), address and postal code with town
// (1-35 each), every part trimmed and kept when empty, so it always holds three bars; the title
// is four trimmed parts of 35 characters with the bars at its end removed, so nothing past the
// 140th character is written. The sender's and the recipient's bank numbers are characters 3 to
// 10 of their accounts.
//
// A bar that a register's text holds would start a part of its own, so it is written as a blank.
// A filled name element is written in the same four parts, its lines of 35 characters joined by
// bars, or as it stands when it holds bars already; the title is written as the row holds it.

#include "transfer_export/eksport_polecenia_przelewu.h"

class EksportElixirO : public EksportPoleceniaPrzelewu {
public:
    using EksportPoleceniaPrzelewu::wiersz;
    std::string wiersz(const WierszPrzelewu& w, RejestryPrzelewu& rejestry) const override;

private:
    static std::string blok(const AdresRejestru& a);
    static std::string nazwa(const std::string& nazwa);
    static std::string tytul(const std::string& tytul);
};

ROZ_EKSPORT const OpisKlasy* EKSPORTELIXIRO();
