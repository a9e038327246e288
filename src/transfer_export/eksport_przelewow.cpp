/*
 * Exports stored transfer orders: dodaj turns each record into one row, dialog asks for the format
 * and code page, and przedZapisem checks the accounts before a file is chosen. The base class
 * calls them in that order from dodajWiersz and eksport.
 */
#include "transfer_export/eksport_przelewow.h"

#include "host/ledger/waluta.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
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
                     .kontoOdbiorcy = CyfryRachunku(rekord[KONTO]),
                     .nazwaZleceniodawcy = rekord[NAZWAZL],
                     .kontoZleceniodawcy = CyfryRachunku(rekord[NRRACH])});
    // The flag is tested first, so after one message the currency is not examined again. The row
    // has already been added and stays in the export.
    if (!lWalutaObca && Waluta::obca(rekord[WALUTA])) {
        Powiadomienie("Wybrano eksport przelewów z walutą obcą. Eksport może nie być prawidłowy.");
        lWalutaObca = true;
    }
}

bool EksportPrzelewow::przedZapisem()
{
    std::string pierwszy;
    // Counts account numbers, not transfers: a row with both numbers wrong adds two. The text is
    // built only for the first, while the count is still 0.
    std::size_t zle = 0;
    for (const WierszPrzelewu& w : aDane)
        for (const std::string* konto : {&w.kontoOdbiorcy, &w.kontoZleceniodawcy})
            if (!PoprawnyNumerRachunku(*konto) && zle++ == 0)
                pierwszy = "Nieprawidłowy numer konta \u201e" + *konto + "\u201d w przelewie \u201e" + Przytnij(w.tytul)
                           + "\u201d z dnia " + w.data.tekst();
    if (zle == 0)
        return true;
    // With three wrong numbers the first is named and the other two are counted; with one this
    // stays empty.
    const std::string reszta =
        zle > 1 ? " (i jeszcze " + Liczebnik(static_cast<long long>(zle - 1), "numer", "numery", "numerów") + ")"
                : std::string();
    // The answer goes back to eksport, where false ends the run before the file dialog.
    return PytanieDomyslnieNie(pierwszy + reszta
                               + ". Bank odrzuci taki przelew albo wyśle pieniądze nie tam, gdzie trzeba.\r\n\r\nCzy "
                                 "mimo to chcesz zapisać plik?");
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
