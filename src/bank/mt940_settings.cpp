/*
 * Asks for the encoding of a statement and remembers the answer between runs. The constructor
 * loads the remembered value into encoding, select() shows it in a drop-down and waits, and the OK
 * button runs ok(), which writes the new choice back. Both buttons end the wait through destroy(),
 * so result alone tells select() which one was pressed.
 */
#include "bank/mt940_settings.h"

#include <algorithm>
#include <array>
#include <memory>

#include "host/registers/opcje.h"
#include "host/windows/kontrolka.h"
#include "host/windows/pola.h"
#include "host/windows/przycisk.h"

namespace {

// The first entry is also the default and the fallback in zapamietane(), so reordering the list
// changes both.
constexpr std::array<const char*, 3> Kodowania = {"Windows-1250", "OEM 852", "UTF-8"};

}   // namespace

MT940Settings::MT940Settings() : encoding(zapamietane()) {}

std::string MT940Settings::zapamietane()
{
    const std::string z = OdczytajOpcje("MT940Encoding", Kodowania[0]);
    // The match is exact: a stored "utf-8" is not "UTF-8" and gives "Windows-1250".
    return std::find(Kodowania.begin(), Kodowania.end(), z) != Kodowania.end() ? z : std::string(Kodowania[0]);
}

bool MT940Settings::select()
{
    // Cleared on each call, so Anuluj after an earlier OK still returns false.
    result = false;
    init({280, 75}, "Wybierz ustawienia");
    auto& o = drawingArea();
    o.dodaj<Napis>(Pozycja{10, 45}, "Kodowanie");
    aPole = &o.dodaj<PoleZwijane>(Pozycja{100, -125}, Rozmiar{170, 190});
    for (const char* k : Kodowania)
        aPole->addItem(k);
    aPole->ustawDana(encoding);
    aPole->helplink("Kodowanie znaków w pliku wyciągu.");
    aPole->ustawEtykiete("Kodowanie");
    auto& ok = o.dodaj<Przycisk>(Pozycja{35, 10}, Rozmiar{100, 25}, "OK", 9);
    ok.helplink("Wczytaj plik w wybranym kodowaniu.");
    ok.activate = [this] { this->ok(); };
    ok.domyslny();
    auto& anuluj = o.dodaj<Przycisk>(Pozycja{145, 10}, Rozmiar{100, 25}, "Anuluj", 24);
    anuluj.helplink("Nie wczytuj pliku.");
    anuluj.activate = [this] { destroy(); };
    aPole->setInputFocus();
    showModal();
    return result;
}

void MT940Settings::ok()
{
    encoding = aPole->pobierzDana();
    ZapiszOpcje("MT940Encoding", encoding);
    result = true;
    destroy();
}

const OpisKlasy* MT940SETTINGS()
{
    static const OpisKlasy opis{
        "MT940Settings",
        nullptr,
        [] { return std::static_pointer_cast<Obiekt>(std::make_shared<MT940Settings>()); },
        {},
        "Kodowanie wyciągu MT940 wybiera się przy wczytywaniu wyciągu w oknie Bank → Rejestr bankowy (Wczytaj)."};
    return &opis;
}
