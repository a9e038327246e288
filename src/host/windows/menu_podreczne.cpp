/*
 * Shows a popup menu at a control and runs the chosen action through WykonajBezpiecznie(), which
 * reports exceptions. When a test has stored a choice, the menu is answered from it and never
 * shown.
 */
#include "host/windows/menu_podreczne.h"

#include <QMenu>

#include <utility>

#include "host/windows/dialogi.h"
#include "host/windows/kontrolka.h"
#include "host/windows/qt_impl.h"

namespace {
using WyborTestu = std::function<std::string(const std::vector<std::string>&)>;
WyborTestu& wyborTestu()
{
    // One slot shared by the whole program; an empty function means that no choice is waiting.
    static WyborTestu w;
    return w;
}

std::string bezTyldy(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), '~'), s.end());
    return s;
}
}   // namespace

void WybierzZNastepnegoMenu(std::string podpis)
{
    wyborTestu() = [podpis = std::move(podpis)](const std::vector<std::string>& /*podpisy*/) { return podpis; };
}

void WybierzZNastepnegoMenu(std::function<std::string(const std::vector<std::string>& podpisy)> wybor)
{
    wyborTestu() = std::move(wybor);
}

void MenuPodreczne(Kontrolka& przy, const std::vector<PozycjaMenu>& pozycje)
{
    if (wyborTestu()) {
        // Emptied before use: the choice serves one menu, and an action may store the next.
        const WyborTestu wybor = std::exchange(wyborTestu(), nullptr);
        std::vector<std::string> podpisy;
        for (const auto& p : pozycje)
            if (!p.wylaczona && p.akcja)
                podpisy.push_back(bezTyldy(p.podpis));
        const std::string w = wybor(podpisy);
        // Each item that can be chosen and bears this caption runs, so duplicates all run.
        for (const auto& p : pozycje)
            if (bezTyldy(p.podpis) == w && !p.wylaczona && p.akcja)
                WykonajBezpiecznie(p.akcja);
        return;
    }
    QMenu menu(przy.impl().widget);
    for (const auto& p : pozycje) {
        QString podpis = QString::fromStdString(p.podpis);
        podpis.replace('~', '&');
        // Qt shows the text after a tab as the shortcut column; this binds no key.
        if (p.klawisz != Klawisz::Brak)
            podpis += QString('\t') + NazwaKlawisza(p.klawisz);
        QAction* a = menu.addAction(podpis);
        a->setEnabled(!p.wylaczona);
        QObject::connect(a, &QAction::triggered, &menu, [akcja = p.akcja] {
            if (akcja)
                WykonajBezpiecznie(akcja);
        });
    }
    // Blocks until the menu closes, so the local menu outlives its actions.
    menu.exec(przy.impl().widget->mapToGlobal(QPoint(0, 0)));
}
