/*
 * Supplies the two-field form for a row that ties a purpose to a contractor. TworzPola makes the
 * controls and sets the key rules that the base editor reads, and the other methods carry values
 * between those controls and the current row of WorkSpace(). A Rekord of 0 means a new row, for
 * which no stored values are read.
 */
#include "host/registers/edycja_klienta_specjalnego.h"

#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/windows/kontrolka.h"

void EdycjaKlientaSpecjalnego::TworzPola()
{
    Rozmiar_ = {440, 100};
    Poruszanie = false;
    auto& obszar = drawingArea();
    obszar.dodaj<Napis>(Pozycja{10, 70}, "Cel");
    cel_ = &obszar.dodaj<PoleTekstowe>(Pozycja{100, 70}, Rozmiar{330, 20}, XDLLENGTH("KLIENCI_SPECJALNI", "CEL"));
    cel_->ustawEtykiete("Cel");
    cel_->wymagane();
    cel_->helplink("Do czego służy kontrahent, np. Księgowanie różnic kursowych.");
    obszar.dodaj<Napis>(Pozycja{10, 40}, "Kontrahent");
    klient_ = &obszar.dodaj<PoleKlienta>(Pozycja{100, 40}, Rozmiar{250, 20});
    klient_->ustawEtykiete("Kontrahent");
    klient_->wymagane();
    klient_->helplink("Kontrahent z rejestru, na którego program księguje dokumenty w tym celu.");
    Pole = {cel_, klient_};
    // One contractor per purpose.
    NumerIndeksu = 1;
    PozycjaKlucza = 0;
    KluczPowtarzalny = false;
    KomunikatKluczaPowtorzonego = "Dla tego celu jest już wybrany kontrahent.";
}

void EdycjaKlientaSpecjalnego::WypelnijPola()
{
    if (Rekord == 0)
        return;
    cel_->ustawDana(WorkSpace()[CEL]);
    klient_->ustawDana(WorkSpace()[NAZWA_SKR]);
}

// A new row counts as changed once either field holds something. For a stored row trailing blanks
// are ignored on both sides, because table text may be padded: "Kasa   " equals "Kasa".
bool EdycjaKlientaSpecjalnego::SaZmiany()
{
    if (Rekord == 0)
        return !cel_->pusta() || !klient_->pusta();
    return PrzytnijPrawo(WorkSpace()[CEL]) != PrzytnijPrawo(cel_->pobierzDana())
           || PrzytnijPrawo(WorkSpace()[NAZWA_SKR]) != PrzytnijPrawo(klient_->pobierzDana());
}

// Blanks on both sides are cut, so " Kasa " is stored as "Kasa".
void EdycjaKlientaSpecjalnego::ZapiszZmiany()
{
    WorkSpace().ustaw(CEL, Przytnij(cel_->pobierzDana()));
    WorkSpace().ustaw(NAZWA_SKR, Przytnij(klient_->pobierzDana()));
}
