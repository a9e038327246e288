/*
 * Adds to a text field a button that opens the settlement picker, found by name in the class
 * registry when it is needed. The picker answers through a callback to wstaw, which fills the
 * contractor field and this one and then runs the owner's change block. The owner sets oKontrahent
 * and bZmiana, and wstaw does without either when it is not set.
 */
#include "bank/pole_numeru_rozrachunku.h"

#include <memory>

#include "host/registers/wybierz_pozycje.h"
#include "host/rejestr_klas.h"
#include "host/windows/dialogi.h"
#include "host/windows/pole_wyboru.h"
#include "host/windows/przycisk.h"

// The width includes the button: of 150, the text gets 128 and the button starts at 130, after a
// gap of 2. A height of 0 becomes 20.
PoleNumeruRozrachunku::PoleNumeruRozrachunku(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar, int dlugosc)
    : PoleTekstowe(obszar, pozycja, {rozmiar.szerokosc - 22, rozmiar.wysokosc ? rozmiar.wysokosc : 20}, dlugosc)
{
    oPrzycisk =
        &ObszarRysowania(obszar).dodaj<PrzyciskPola>(Pozycja{pozycja.x + rozmiar.szerokosc - 20, pozycja.y}, 117);
    oPrzycisk->helplink("Naciśnij jeśli chcesz wybrać numer dokumentu");
    oPrzycisk->activate = [this] { wybierz(); };
    oPrzycisk->zPola(*this);
}

void PoleNumeruRozrachunku::wybierz()
{
    if (!aktywna())
        return;
    const OpisKlasy* klasa = ZnajdzKlase("WybierzPozycje");
    const auto obiekt = klasa && klasa->utworz ? klasa->utworz() : nullptr;
    // The cast of a null pointer gives null, so an unregistered class, one without a factory and
    // an object of another type all end in the same message.
    auto* wybor = dynamic_cast<WyborRozrachunku*>(obiekt.get());
    if (!wybor) {
        Niepowodzenie("Wybór dokumentów rozrachunkowych nie jest zainstalowany.");
        return;
    }
    wybor->wybierzRozrachunek([this](const std::string& numer, const std::string& nazwaSkr) { wstaw(numer, nazwaSkr); },
                              oKontrahent);
}

// Setting the number here does not itself run the block; bZmiana is called once, after both fields
// are filled.
void PoleNumeruRozrachunku::wstaw(const std::string& numerDok, const std::string& nazwaSkr)
{
    // The contractor first, so that what the change block reckons from both is right at once.
    if (oKontrahent)
        oKontrahent->ustawDana(nazwaSkr);
    ustawDana(numerDok);
    if (bZmiana)
        WykonajBezpiecznie(bZmiana);
}

void PoleNumeruRozrachunku::disable()
{
    PoleTekstowe::disable();
    oPrzycisk->disable();
}

void PoleNumeruRozrachunku::enable()
{
    PoleTekstowe::enable();
    oPrzycisk->enable();
}

const OpisKlasy* POLENUMERUROZRACHUNKU()
{
    // A field lives on a window's drawing area; the description names the class for the host.
    static const OpisKlasy opis{
        "PoleNumeruRozrachunku",
        nullptr,
        [] { return std::shared_ptr<Obiekt>(); },
        {},
        "Pole numeru rozrachunku jest częścią okna operacji bankowej, otwieranego z okna Bank → Rejestr bankowy."};
    return &opis;
}
