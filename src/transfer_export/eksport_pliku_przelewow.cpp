/*
 * Collects transfer rows and writes them to a file in the format and code page that the user
 * picks. Rows gather in aDane through dodajWiersz and the subclass's dodaj; eksport then leads
 * them through the subclass's other hooks, the file dialog and zapisz. The names in formaty and
 * kodowania serve both as the texts of the drop-downs and as the keys by which zapisz finds the
 * class and the code page, so the two uses cannot drift apart.
 */
#include "transfer_export/eksport_pliku_przelewow.h"

#include <exception>
#include <filesystem>

#include "host/tables/obszar.h"
#include "host/windows/dialogi.h"
#include "host/windows/dialogi_plikow.h"
#include "host/windows/okno_oczekiwania.h"
#include "host/windows/pola.h"
#include "transfer_export/eksport_elixir.h"
#include "transfer_export/eksport_elixir_o.h"
#include "transfer_export/zapis_przelewow.h"

namespace {

// A drop-down of the given names, the first one chosen.
PoleZwijane& poleWyboru(ObszarRysowania& obszar, Pozycja pozycja, Rozmiar rozmiar,
                        const std::vector<std::string>& nazwy, const std::string& etykieta, const std::string& pomoc)
{
    auto& pole = obszar.dodaj<PoleZwijane>(pozycja, rozmiar);
    for (const auto& n : nazwy)
        pole.addItem(n);
    pole.ustawIndeks(0);
    pole.ustawEtykiete(etykieta);
    pole.helplink(pomoc);
    return pole;
}

}   // namespace

EksportPlikuPrzelewow::EksportPlikuPrzelewow(const std::string& tekstOczekiwania)
    : oOkno(std::make_unique<OknoOczekiwania>(tekstOczekiwania))
{}

// Defined here because the unique_ptr must see the whole OknoOczekiwania to delete it, and the
// header only declares that class.
EksportPlikuPrzelewow::~EksportPlikuPrzelewow() = default;

const std::vector<EksportPlikuPrzelewow::Format>& EksportPlikuPrzelewow::formaty()
{
    // The order matters: poleWyboru chooses index 0, so the first entry is the default. The table
    // holds description functions, not objects.
    static const std::vector<Format> f = {{"ELIXIR-O", &EKSPORTELIXIRO}, {"ELIXIR", &EKSPORTELIXIR}};
    return f;
}

const std::vector<std::pair<std::string, StronaKodowa>>& EksportPlikuPrzelewow::kodowania()
{
    static const std::vector<std::pair<std::string, StronaKodowa>> k = {
        {"Windows 1250", StronaKodowa::Windows1250}, {"CP 852", StronaKodowa::Cp852}, {"UTF-8", StronaKodowa::Utf8}};
    return k;
}

PoleZwijane& EksportPlikuPrzelewow::poleFormatu(ObszarRysowania& obszar, Pozycja pozycja, Rozmiar rozmiar)
{
    std::vector<std::string> nazwy;
    for (const auto& f : formaty())
        nazwy.push_back(f.nazwa);
    return poleWyboru(obszar, pozycja, rozmiar, nazwy, "Format", "Format pliku, który przyjmuje bank.");
}

PoleZwijane& EksportPlikuPrzelewow::poleKodowania(ObszarRysowania& obszar, Pozycja pozycja, Rozmiar rozmiar)
{
    std::vector<std::string> nazwy;
    for (const auto& k : kodowania())
        nazwy.push_back(k.first);
    return poleWyboru(obszar, pozycja, rozmiar, nazwy, "Kodowanie",
                      "Strona kodowa, w której bank czyta polskie litery.");
}

void EksportPlikuPrzelewow::dodajWiersz(const ObszarRoboczy& rekord)
{
    // Counted before dodaj, so a record that gives no row still counts. Three offered records of
    // which none qualifies leave nWiersz at 3 and aDane empty: eksport then reports the failure
    // instead of falling back to the whole list.
    ++nWiersz;
    dodaj(rekord);
}

void EksportPlikuPrzelewow::eksport(ObszarRoboczy& obszar)
{
    if (nWiersz == 0) {
        // The rows the list shows, in its order; the list's current record stays where it is.
        obszar.przejdzWiersze([this](const ObszarRoboczy& wiersz) { dodajWiersz(wiersz); });
    }
    // The wait window is destroyed before the failure message or the dialog below can appear.
    oOkno.reset();
    if (aDane.empty()) {
        Niepowodzenie("Nie odnaleziono dokumentów, które można by wyeksportować");
        return;
    }
    uzupelnij();
    const auto wybor = dialog();
    if (!wybor)
        return;
    // zapisz looks the format up again, but testing it here ends the run before przedZapisem and
    // the file dialog ask the user anything.
    bool znany = false;
    for (const auto& f : formaty())
        znany = znany || f.nazwa == wybor->format;
    if (!znany) {
        Niepowodzenie("Nieobsługiwany typ pliku");
        return;
    }
    if (!przedZapisem())
        return;
    const std::string plik =
        WybierzPlikDoZapisu("Eksportuj do pliku...",
                            {{"Plik w formacie " + wybor->format + " (kodowanie " + wybor->kodowanie + ")", "*.txt"},
                             {"Wszystkie pliki", "*.*"}},
                            "", "txt", false);
    if (plik.empty())
        return;
    // This overload reports a failed look-up as false instead of throwing, so the run goes on to
    // zapisz, whose try block turns an exception from the writer into a message.
    std::error_code blad;
    if (std::filesystem::exists(plik, blad) && !Pytanie("Czy chcesz zastąpić istniejący plik?"))
        return;
    if (zapisz(*wybor, plik))
        Powiadomienie("Plik został wyeksportowany");
}

bool EksportPlikuPrzelewow::zapisz(const WyborPliku& wybor, const std::string& plik)
{
    std::shared_ptr<EksportPoleceniaPrzelewu> format;
    for (const auto& f : formaty())
        if (f.nazwa == wybor.format) {
            // The cast gives null for an object that is not an EksportPoleceniaPrzelewu, and the
            // test below turns that into the failure message.
            format = std::dynamic_pointer_cast<EksportPoleceniaPrzelewu>(f.klasa()->utworz());
            break;
        }
    // Stays empty when no entry has the chosen name, so there is no silent fallback to some other
    // code page.
    std::optional<StronaKodowa> strona;
    for (const auto& [nazwa, s] : kodowania())
        if (nazwa == wybor.kodowanie)
            strona = s;
    if (!format || !strona) {
        Niepowodzenie("Nieobsługiwany typ pliku");
        return false;
    }
    try {
        ZapiszPlikPrzelewow(plik, *format, aDane, *strona);
    } catch (const std::exception& e) {
        // The writer removed what it had begun; an existing file is as it was.
        Niepowodzenie(std::string("Plik nie został wyeksportowany. ") + e.what());
        return false;
    }
    return true;
}
