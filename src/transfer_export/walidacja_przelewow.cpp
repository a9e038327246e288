/*
 * Checks a transfer order and normalises account numbers. SprawdzPrzelewy tests the date, then the
 * firm's account, then runs each row through the RegulyWiersza table, and stops at the first
 * fault. The account length tests and PoprawnyNumerRachunku both go through CyfryRachunku, which
 * builds on BezOdstepow, so a change to the clearing of blanks reaches all of them.
 */
#include "transfer_export/walidacja_przelewow.h"

#include "host/values/tekst.h"

namespace {

constexpr std::size_t DlugoscRachunku = 26;

bool zawiera(std::string_view tekst, char znak)
{
    return tekst.find(znak) != std::string_view::npos;
}

bool numerRachunku(std::string_view konto)
{
    // Length is counted after blanks and a leading "PL" are gone, so a number typed in groups
    // measures the same as one typed whole.
    return DlugoscZnakow(CyfryRachunku(konto)) == DlugoscRachunku;
}

using Element = BladPrzelewow::Element;

struct RegulaWiersza {
    // Returns true when the row breaks the rule, not when it passes.
    bool (*blad)(const WierszPrzelewu& w);
    const char* komunikat;
    Element element;
};

// Order decides which message is shown: the empty account comes before the length rule, which
// would also catch it but with a less exact text.
const RegulaWiersza RegulyWiersza[] = {
    {[](const WierszPrzelewu& w) { return Przytnij(w.kontoOdbiorcy).empty(); },
     "Numer rachunku odbiorcy nie został wypełniony", Element::KontoOdbiorcy},
    {[](const WierszPrzelewu& w) { return zawiera(w.kontoOdbiorcy, '|'); },
     "Nieprawidłowy znak \"|\" w numerze rachunku odbiorcy", Element::KontoOdbiorcy},
    {[](const WierszPrzelewu& w) { return zawiera(w.tytul, '|'); }, "Nieprawidłowy znak \"|\" w tytule przelewu",
     Element::Tytul},
    {[](const WierszPrzelewu& w) { return zawiera(w.kontoOdbiorcy, '"'); },
     "Nieprawidłowy znak \" w numerze rachunku odbiorcy", Element::KontoOdbiorcy},
    {[](const WierszPrzelewu& w) { return zawiera(w.tytul, '"'); }, "Nieprawidłowy znak \" w tytule przelewu",
     Element::Tytul},
    {[](const WierszPrzelewu& w) { return !numerRachunku(w.kontoOdbiorcy); },
     "Nieprawidłowy numer rachunku kontrahenta", Element::KontoOdbiorcy},
    {[](const WierszPrzelewu& w) { return w.kwota.znak() < 0; }, "Kwota przelewu nie może być ujemna", Element::Kwota},
};

}   // namespace

std::optional<BladPrzelewow> SprawdzPrzelewy(const Data& dataZlecenia, std::string_view konto,
                                             const std::vector<WierszPrzelewu>& wiersze, const Data& dzis)
{
    using Miejsce = BladPrzelewow::Miejsce;
    // Today itself is accepted; only an earlier date fails.
    if (dataZlecenia < dzis)
        return BladPrzelewow{"Data zlecenia nie może być w przeszłości", Miejsce::DataZlecenia};
    if (Przytnij(konto).empty())
        return BladPrzelewow{"Proszę podać konto", Miejsce::Konto};
    if (!numerRachunku(konto))
        return BladPrzelewow{"Nieprawidłowy numer konta", Miejsce::Konto};
    // Rows are the outer loop, so the last rule on row 0 is reported before the first rule on row
    // 1. An empty list passes.
    for (std::size_t i = 0; i < wiersze.size(); ++i)
        for (const auto& r : RegulyWiersza)
            if (r.blad(wiersze[i]))
                return BladPrzelewow{r.komunikat, Miejsce::Wiersz, i, r.element};
    return std::nullopt;
}

std::string CyfryRachunku(std::string_view konto)
{
    std::string w = BezOdstepow(konto);
    // The prefix goes only when a digit follows: "PL61 1090" becomes "611090", while "PLN1" stays
    // whole. The size test guards the read of w[2].
    if (w.size() > 2 && (w[0] == 'P' || w[0] == 'p') && (w[1] == 'L' || w[1] == 'l') && w[2] >= '0' && w[2] <= '9')
        w.erase(0, 2);
    return w;
}

bool PoprawnyNumerRachunku(std::string_view konto)
{
    const std::string cyfry = CyfryRachunku(konto);
    if (cyfry.size() != DlugoscRachunku || cyfry.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // The IBAN order: the number past its check digits, "PL" as 25 21, then the check digits.
    const std::string iban = cyfry.substr(2) + "2521" + cyfry.substr(0, 2);
    // The number has 30 digits, too many for a built-in integer, so the remainder is carried digit
    // by digit. It stays below 97, so no step exceeds 96 * 10 + 9 = 969.
    int reszta = 0;
    for (const char c : iban)
        reszta = (reszta * 10 + (c - '0')) % 97;
    return reszta == 1;
}

std::string BezOdstepow(std::string_view tekst)
{
    std::string w;
    w.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c == ' ' || c == '\t')
            continue;
        // U+00A0, the no-break space.
        if (static_cast<unsigned char>(c) == 0xC2 && i + 1 < tekst.size()
            && static_cast<unsigned char>(tekst[i + 1]) == 0xA0) {
            // Skips the second byte of the pair; a 0xC2 that begins another character is kept, so
            // other UTF-8 text stays intact.
            ++i;
            continue;
        }
        w.push_back(c);
    }
    return w;
}
