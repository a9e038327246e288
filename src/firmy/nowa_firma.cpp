/*
 * Copies the payment forms of SlownikNazw into FZAPLATY within one Transakcja, returning early if
 * the table already has a row; the table is closed before the transaction is confirmed.
 */
#include "firmy/nowa_firma.h"

#include "firmy/slownik_nazw.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"

void ZapiszFormyPlatnosciNowejFirmy()
{
    Transakcja t;
    auto f = OtworzZbior("FZAPLATY");
    if (f)
        return;
    for (const auto& w : SlownikNazw::formyPlatnosci()) {
        f.RecAppend();
        f.ustaw(NAZWA, w.nazwa);
        f.ustaw(FZAPLATY_TERMIN, w.termin);
        f.ustaw(DOKUMENT, NumerDokumentuFormy(w.dokument));
        f.ustaw(ROZL_CAL, w.rozliczaCalosc);
        f.RecUnlock();
    }
    f.ZamknijZbior();
    t.zatwierdz();
}
