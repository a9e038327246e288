/*
 * Fills in the fields in which the Elixir line has its own form and leaves the common ones, with
 * the quoting, to linia. Both blocks come from the base class, which calls back blok for an
 * address read from a register, or nazwa for a name that the row itself holds.
 */
#include "transfer_export/eksport_elixir.h"

#include <memory>

#include "host/values/tekst.h"

namespace {

constexpr std::size_t SzerokoscCzesci = 35;

}   // namespace

std::string EksportElixir::wiersz(const WierszPrzelewu& w, RejestryPrzelewu& rejestry) const
{
    // linia writes pole4, pole10 and pole11 as they stand, without quotes, but trims and quotes
    // the two blocks and the title.
    return linia(w, {.pole4 = "0",
                     .blokZleceniodawcy = blokZleceniodawcy(w, rejestry, blok, nazwa),
                     .blokOdbiorcy = blokOdbiorcy(w, rejestry, blok, nazwa),
                     .pole10 = "",
                     .pole11 = "",
                     .tytul = bezpieczny(w.tytul)});
}

std::string EksportElixir::blok(const AdresRejestru& a)
{
    // The bank reads the parts by position, so each takes exactly its width.
    return Fill(a.nazwa, SzerokoscCzesci) + Fill(a.ulica, SzerokoscCzesci) + Fill(a.miejscowosc, SzerokoscCzesci)
           + Fill("", SzerokoscCzesci);
}

std::string EksportElixir::nazwa(const std::string& nazwa)
{
    // Lines of 35 characters already, or parted by bars: each line takes its width.
    if (nazwa.find('|') == std::string::npos)
        return nazwa;
    // "Jan|Lipowa 1" gives 70 characters with "Lipowa 1" starting at the 36th; the blanks after
    // the last part go when linia trims the block.
    std::string w;
    for (const std::string& l : linie(nazwa))
        w += Fill(l, SzerokoscCzesci);
    return w;
}

const OpisKlasy* EKSPORTELIXIR()
{
    static const OpisKlasy opis{"EksportElixir",
                                EKSPORTPOLECENIAPRZELEWU(),
                                [] { return std::static_pointer_cast<Obiekt>(std::make_shared<EksportElixir>()); },
                                {},
                                "Plik Elixir zapisuje się w eksporcie z okna Zapłaty → Zestawienie zapłat dla "
                                "dokumentów albo Bank → Polecenia przelewu."};
    return &opis;
}
