/*
 * Looks up further facts about the value chosen in a picker field. Each question reads the field's
 * current text and queries the register again, so an answer follows the field and nothing is
 * cached; a value without a row gives an empty or neutral answer.
 */
#include "host/registers/pola_rejestrow.h"

#include "host/registers/wizytowka_klienta.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/windows/przycisk.h"

namespace {
ObszarRoboczy klient(const std::string& nazwaSkr)
{
    return XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {Wartosc(nazwaSkr)});
}
}   // namespace

std::string PoleKlienta::cNip() const
{
    const auto k = klient(pobierzDana());
    return k ? k[NIP] : std::string();
}

std::string PoleKlienta::cNipKod() const
{
    const auto k = klient(pobierzDana());
    return k ? k[NIP_KOD] : std::string();
}

Przycisk& PoleKlienta::zWizytowka()
{
    // The button stands 5 to the right of the field: x = 100 and width 120 give 225.
    auto& karta =
        ObszarRysowania(obszar_).dodaj<PrzyciskPola>(Pozycja{pozycja().x + rozmiar().szerokosc + 5, pozycja().y}, 111);
    karta.helplink("Pokaż dane kontrahenta.");
    // The contractor is read when the button is pressed, not when it is made.
    karta.activate = [this] { WizytowkaKlientaDuza::nowa(pobierzDana()); };
    karta.skrotKlawiszowy(KlawiszKontrahenta);
    return karta;
}

namespace {
ObszarRoboczy forma(const std::string& nazwa)
{
    return XQL("FROM FZAPLATY WHERE NAZWA={1}", {Wartosc(nazwa)});
}
}   // namespace

DokumentFormyZaplaty PoleFormyZaplaty::dokument() const
{
    const auto f = forma(pobierzDana());
    return f ? static_cast<DokumentFormyZaplaty>(f[DOKUMENT].calkowita()) : DokumentFormyZaplaty::Brak;
}

bool PoleFormyZaplaty::rozliczCalosc() const
{
    const auto f = forma(pobierzDana());
    // The row is tested first, so a form not in the register gives false without reading a column.
    return f && f[ROZL_CAL];
}
