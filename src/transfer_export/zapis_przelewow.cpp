#include "transfer_export/zapis_przelewow.h"

#include "host/pliki/zapis_pliku.h"

void ZapiszPlikPrzelewow(const std::string& sciezka, const EksportPoleceniaPrzelewu& format,
                         const std::vector<WierszPrzelewu>& wiersze, StronaKodowa strona)
{
    ZapisPliku plik(sciezka);
    for (const auto& w : wiersze)
        plik.dopisz(ZakodujTekst(format.wiersz(w), strona));
    plik.zatwierdz();
}
