/*
 * Opens the contractor card under the trimmed name; a blank name gives a message and a null
 * pointer, which callers must expect.
 */
#include "common/wizytowka_wiersza.h"

#include "host/values/tekst.h"
#include "host/windows/dialogi.h"

std::shared_ptr<WizytowkaKlientaDuza> WizytowkaWiersza(const std::string& nazwaSkr, Okno* rodzic)
{
    if (Przytnij(nazwaSkr).empty()) {
        Niepowodzenie("Wybrany wiersz nie ma kontrahenta.");
        return nullptr;
    }
    return WizytowkaKlientaDuza::nowa(Przytnij(nazwaSkr), rodzic);
}
