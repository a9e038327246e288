// The main window's menu, reached by the keyboard: Alt with a menu's letter opens it, and an
// item's letter opens its window, so every letter must be the only one of its kind.

#include "app/okno_glowne.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <iostream>
#include <set>

#include "app/modul_rozliczen.h"
#include "host/windows/aplikacja.h"
#include "support/pomocnik.h"

namespace {

// The letter after "&", lower case; none when the text has no mnemonic.
QString litera(const QString& tekst)
{
    const auto i = tekst.indexOf('&');
    return i < 0 || i + 1 >= tekst.size() ? QString() : tekst.mid(i + 1, 1).toLower();
}

// What is wrong with the letters of these actions, one line each.
std::vector<std::string> bledyLiter(const QList<QAction*>& akcje, const std::string& gdzie)
{
    std::vector<std::string> bledy;
    std::set<QString> uzyte;
    for (QAction* a : akcje) {
        if (a->isSeparator())
            continue;
        const QString l = litera(a->text());
        if (l.isEmpty())
            bledy.push_back(gdzie + ": \"" + a->text().toStdString() + "\" nie ma litery");
        else if (!uzyte.insert(l).second)
            bledy.push_back(gdzie + ": litera \"" + l.toStdString() + "\" powtórzona w \"" + a->text().toStdString()
                            + "\"");
    }
    return bledy;
}

TEST(OknoGlowne, KazdeMenuIKazdaPozycjaMaWlasnaLitere)
{
    // A process of its own, as the module is loaded for the window and meets no other copy.
    auto pomocnik = UruchomPomocnika("literyMenu", "");
    EXPECT_EQ(pomocnik.odpowiedz, 'T');
    pomocnik.czekajNaKoniec();
}

POMOCNIK(literyMenu)
{
    Aplikacja::zapewnij();
    const ModulRozliczen modul = ModulRozliczen::zaladuj();
    OknoGlowne okno(modul, "Meble", 2026);
    const auto menu = okno.menuBar()->actions();
    std::vector<std::string> bledy = bledyLiter(menu, "pasek menu");
    for (QAction* m : menu)
        if (m->menu())
            for (auto& b : bledyLiter(m->menu()->actions(), m->text().toStdString()))
                bledy.push_back(std::move(b));
    for (const auto& b : bledy)
        std::cerr << b << "\n";
    odpowiedz(bledy.empty() && menu.size() > 1 ? 'T' : 'N');
    _exit(0);
}

}   // namespace
