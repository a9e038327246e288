#include "transfer_export/eksport_elixir_o.h"

#include <algorithm>
#include <memory>

#include "host/values/tekst.h"
#include "transfer_export/walidacja_przelewow.h"

namespace {

constexpr std::size_t SzerokoscCzesci = 35;

// Characters `od` (0-based) to `od` + 35 of the text, trimmed.
std::string czesc(const std::string& tekst, std::size_t od)
{
    return Przytnij(Podciag(tekst, od, SzerokoscCzesci));
}

std::string bezKresek(std::string tekst)
{
    std::replace(tekst.begin(), tekst.end(), '|', ' ');
    return tekst;
}

// The eight digits of the bank's sort number in a 26-digit account.
std::string numerBanku(const std::string& konto)
{
    return Podciag(CyfryRachunku(konto), 2, 8);
}

}   // namespace

std::string EksportElixirO::wiersz(const WierszPrzelewu& w, RejestryPrzelewu& rejestry) const
{
    return linia(w, {.pole4 = wCudzyslowie(numerBanku(bezpieczny(w.kontoZleceniodawcy))),
                     .blokZleceniodawcy = blokZleceniodawcy(w, rejestry, blok, nazwa),
                     .blokOdbiorcy = blokOdbiorcy(w, rejestry, blok, nazwa),
                     .pole10 = "0",
                     .pole11 = wCudzyslowie(numerBanku(bezpieczny(w.kontoOdbiorcy))),
                     .tytul = tytul(bezpieczny(w.tytul))});
}

std::string EksportElixirO::blok(const AdresRejestru& a)
{
    const std::string nazwa = bezKresek(a.nazwa);
    return czesc(nazwa, 0) + "|" + czesc(nazwa, SzerokoscCzesci) + "|" + czesc(bezKresek(a.ulica), 0) + "|"
           + czesc(bezKresek(a.miejscowosc), 0);
}

std::string EksportElixirO::nazwa(const std::string& nazwa)
{
    // Parted by bars already: as it stands.
    if (nazwa.find('|') != std::string::npos)
        return nazwa;
    const auto l = linie(nazwa);
    return l[0] + "|" + l[1] + "|" + l[2] + "|" + l[3];
}

std::string EksportElixirO::tytul(const std::string& tytul)
{
    // The parts are cut from the title as it stands, not trimmed first; only bars at the end go,
    // so an empty part between two filled ones stays.
    std::string w = czesc(tytul, 0) + "|" + czesc(tytul, SzerokoscCzesci) + "|" + czesc(tytul, 2 * SzerokoscCzesci)
                    + "|" + czesc(tytul, 3 * SzerokoscCzesci);
    while (!w.empty() && w.back() == '|')
        w.pop_back();
    return w;
}

const OpisKlasy* EKSPORTELIXIRO()
{
    static const OpisKlasy opis{"EksportElixirO",
                                EKSPORTPOLECENIAPRZELEWU(),
                                [] { return std::static_pointer_cast<Obiekt>(std::make_shared<EksportElixirO>()); },
                                {},
                                "Plik Elixir-O zapisuje się w eksporcie z okna Zapłaty → Zestawienie zapłat dla "
                                "dokumentów albo Bank → Polecenia przelewu."};
    return &opis;
}
