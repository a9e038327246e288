/*
 * Reads one contractor's row by short name and lays its fields out in a read-only window. Both
 * refusals come before the window is made, so a caller that gets null has nothing to close.
 */
#include "host/registers/wizytowka_klienta.h"

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"
#include "host/windows/okno_podgladu.h"

std::shared_ptr<WizytowkaKlientaDuza> WizytowkaKlientaDuza::nowa(const std::string& nazwaSkr, Okno* rodzic)
{
    if (Przytnij(nazwaSkr).empty()) {
        Niepowodzenie("Nie wybrano kontrahenta.");
        return nullptr;
    }
    auto k = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {Przytnij(nazwaSkr)});
    if (!k) {
        Niepowodzenie("Nie ma w rejestrze kontrahenta \"" + Przytnij(nazwaSkr) + "\".");
        return nullptr;
    }
    // Trimming the joined pairs drops the space left over when the postcode or the country code is
    // empty.
    const std::vector<PozycjaPodgladu> wiersze = {
        {"Nazwa skrócona", k[NAZWA_SKR]},
        {"Nazwa pełna", k[NAZWA_PEL]},
        {"Adres", k[ADRES]},
        {"Kod i miejscowość", Przytnij(k[KOD] + " " + k[MIASTO])},
        {"NIP", Przytnij(k[NIP_KOD] + " " + k[NIP])},
        {"Telefon", k[TELEFON]},
        {"E-mail", k[EMAIL]},
        {"Bank", k[BANK]},
        {"Numer rachunku", k[KONTO]},
    };
    auto okno = std::make_shared<WizytowkaKlientaDuza>();
    // Nine lines give 45 + 9 * 25 = 270, with the first line at 240.
    const int wysokosc = 45 + static_cast<int>(wiersze.size()) * 25;
    okno->init({480, wysokosc}, "Wizytówka kontrahenta", rodzic);
    DodajPozycjePodgladu(okno->drawingArea(), wiersze, Pozycja{10, wysokosc - 30}, 130, Rozmiar{340, 20});
    // x = 190 centres a button 100 wide in the width of 480.
    DodajZamknij(*okno, Pozycja{190, 8});
    okno->show();
    return okno;
}
