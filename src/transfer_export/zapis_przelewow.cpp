/*
 * Turns the rows into a file, one formatted and encoded line each in their given order, with one
 * set of registers shared by all lines and the file confirmed only after the last.
 */
#include "transfer_export/zapis_przelewow.h"

#include "host/pliki/zapis_pliku.h"
#include "host/values/tekst.h"

void ZapiszPlikPrzelewow(const std::string& sciezka, const EksportPoleceniaPrzelewu& format,
                         const std::vector<WierszPrzelewu>& wiersze, StronaKodowa strona)
{
    ZapisPliku plik(sciezka);
    RejestryPrzelewu rejestry;
    std::vector<std::string> odbiorcy;
    // Only rows without a recipient name of their own need the register, so only their contractors
    // are read ahead.
    for (const auto& w : wiersze)
        if (Przytnij(w.nazwaOdbiorcy).empty())
            odbiorcy.push_back(w.nazwaSkrOdbiorcy);
    rejestry.wczytajOdbiorcow(odbiorcy);
    for (const auto& w : wiersze)
        plik.dopisz(ZakodujTekst(format.wiersz(w, rejestry), strona));
    plik.zatwierdz();
}
