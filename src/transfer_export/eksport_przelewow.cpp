#include "transfer_export/eksport_przelewow.h"

#include "host/ledger/waluta.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/windows/dialogi.h"
#include "transfer_export/okno_eksportu_przelewow.h"
#include "transfer_export/walidacja_przelewow.h"

EksportPrzelewow::EksportPrzelewow() : EksportPlikuPrzelewow("Trwa zbieranie informacji o przelewach") {}

void EksportPrzelewow::dodaj(const ObszarRoboczy& rekord)
{
    aDane.push_back({.data = rekord[DATA],
                     .kwota = rekord[KWOTA],
                     .tytul = rekord[TYTULEM],
                     .nazwaOdbiorcy = rekord[NAZWA],
                     .kontoOdbiorcy = BezOdstepow(rekord[KONTO]),
                     .nazwaZleceniodawcy = rekord[NAZWAZL],
                     .kontoZleceniodawcy = BezOdstepow(rekord[NRRACH])});
    if (!lWalutaObca && Waluta::obca(rekord[WALUTA])) {
        Powiadomienie("Wybrano eksport przelewów z walutą obcą. Eksport może nie być prawidłowy.");
        lWalutaObca = true;
    }
}

std::optional<WyborPliku> EksportPrzelewow::dialog()
{
    return OknoEksportuPrzelewow::pokaz();
}

const OpisKlasy* EKSPORTPRZELEWOW()
{
    static const OpisKlasy opis{
        "EksportPrzelewow",
        nullptr,
        [] { return std::static_pointer_cast<Obiekt>(std::make_shared<EksportPrzelewow>()); },
        {},
        "Eksport zapisanych poleceń przelewu otwiera się z okna Bank → Polecenia przelewu (Eksport)."};
    return &opis;
}
