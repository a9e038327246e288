#include "module/rozliczenie.h"

#include "host/zmienne.h"

Rozliczenie::Rozliczenie()
{
    init("Rozrachunki");
}

void Rozliczenie::inicjalizujZmienne()
{
    // Only the number of KP/KW copies is read here; the address block and the mail texts
    // serve the host's printouts and mail.
    ZdefiniujZmienna("IloscDrukowanychKPKW", Liczba(1));
    ZdefiniujZmienna("FormatAdresuKontrahenta", Liczba(0));
    ZdefiniujZmienna("FormatAdresuKontrahentaSz", Liczba(210));
    ZdefiniujZmienna("FormatAdresuKontrahentaWy", Liczba(0));
    ZdefiniujZmienna("FormatAdresuKontrahentaX", Liczba(0));
    ZdefiniujZmienna("FormatAdresuKontrahentaY", Liczba(0));
    ZdefiniujZmienna("cWezwanieDoZaplatyMailTemat", "");
    ZdefiniujZmienna("cWezwanieDoZaplatyMailTresc", "");
    ZdefiniujZmienna("cNotaOdsetkowaMailTemat", "");
    ZdefiniujZmienna("cNotaOdsetkowaMailTresc", "");
}

const OpisKlasy* ROZLICZENIE()
{
    static const OpisKlasy opis{
        "Rozliczenie", MODUL(), [] { return std::make_shared<Rozliczenie>(); }, &Rozliczenie::inicjalizujZmienne,
        "Rozliczenie to moduł rozrachunków, a nie okno: jego okna otwiera menu, np. Rozrachunki → Rozrachunki z "
        "kontrahentami."};
    return &opis;
}
