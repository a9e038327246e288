// XQLDOKUMENTKSIEGOWY, the posted-document cursor (declared in funkcje_rozliczenia.h).

#include <algorithm>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/values/tekst.h"

ObszarRoboczy XQLDOKUMENTKSIEGOWY(Rok rok, std::string_view nazwaSkr, std::string_view numerDok, const Data& dataDok)
{
    // A year without data has no documents; asking for it must not make its tables.
    const auto lata = Magazyn::biezacy().lata();
    if (std::find(lata.begin(), lata.end(), rok.numer()) == lata.end())
        return {};
    const std::string nazwa = PrzytnijPrawo(nazwaSkr);
    const std::string numer = PrzytnijPrawo(numerDok);
    auto dokument =
        dataDok.pusta()
            ? ObszarRoboczy::zapytanie("FROM DZIENNIK WHERE NAZWA_SKR={1} AND NUMER_DOK={2}", {nazwa, numer}, Rok(rok))
            : ObszarRoboczy::zapytanie("FROM DZIENNIK WHERE NAZWA_SKR={1} AND NUMER_DOK={2} AND DATA={3}",
                                       {nazwa, numer, dataDok}, Rok(rok));
    if (!dokument)
        return {};
    return dokument;
}
