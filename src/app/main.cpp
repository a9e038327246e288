// The host application. It reads the command line, then either imports a file and ends (no
// display needed) or loads the settlement module, opens the company data and shows the main
// window. Every error is one Polish message on standard error and a non-zero exit status:
// 2 for a command line that cannot be used, 1 for everything else.

#include <QApplication>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/dane_firmy.h"
#include "app/import_polecenia.h"
#include "app/modul_rozliczen.h"
#include "app/okno_glowne.h"
#include "app/opcje.h"
#include "host/registers/opcje.h"
#include "host/values/zegar.h"
#include "host/windows/aplikacja.h"

namespace {

int blad(const std::string& komunikat, int status = 1)
{
    std::fprintf(stderr, "%s\n", komunikat.c_str());
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> argumenty(argv + 1, argv + argc);
    Opcje opcje;
    try {
        opcje = Opcje::czytaj(argumenty);
    } catch (const BladOpcji& e) {
        // A message may quote any argument, a connection text among them.
        std::string komunikat = e.what();
        for (const auto& a : argumenty)
            komunikat = UkryjHaslo(std::move(komunikat), a);
        return blad(komunikat + "\nrozrachunki --help pokazuje opcje.", 2);
    }
    if (opcje.pomoc) {
        std::fputs(Opcje::opis().c_str(), stdout);
        return 0;
    }
    if (opcje.dzisiaj)
        UstawDzisiaj(*opcje.dzisiaj);
    if (opcje.import)
        return ImportujZWierszaPolecen(opcje);

    try {
        // The module first: a missing library is reported before any data is opened.
        const ModulRozliczen modul = ModulRozliczen::zaladuj();
        FunkcjaKlasy otwierana = nullptr;
        if (opcje.otworz) {
            otwierana = modul.funkcjaKlasy(*opcje.otworz);
            if (!otwierana)
                return blad("Moduł nie ma funkcji klasy \u201e" + *opcje.otworz + "\u201d.");
            // A window made for another's contractor, document or list says where it opens.
            if (const OpisKlasy* opis = otwierana(); !opis->otwieranaZ.empty())
                return blad(opis->otwieranaZ);
        }
        Magazyn& dane = OtworzDaneFirmy(opcje);
        // The module's settings as they were last saved.
        PrzywrocZmienne();

        // Without a display this is one clear message, not an abort.
        Aplikacja::zapewnij();
        QApplication::setQuitOnLastWindowClosed(true);
        OknoGlowne okno(modul, NazwaFirmy(), dane.rokKsiegowy());
        okno.show();
        // The keys reach the menu at once, with or without a window manager to give the focus.
        okno.activateWindow();
        // As its menu item would.
        if (otwierana)
            okno.otworz(*opcje.otworz);
        return Aplikacja::wykonaj();
    } catch (const std::exception& e) {
        return blad(JednaLinia(UkryjHaslo(e.what(), opcje.dane.value_or(""))));
    }
}
