// The list windows of one contractor's and of the whole firm's figures, opened on the sample firm
// on a wide screen, in a process of its own that has that screen: each opens at least as wide as
// its columns need, as far as the screen has room, so that the value, paid and remaining columns
// are in sight; no cell is cut; and scrolled to its right end, a list keeps the label of its
// total row (or of its sums) in sight. A window never gets smaller than it was made.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include "bank/plan_banku.h"
#include "cash/plan_kasy.h"
#include "host/tables/magazyn.h"
#include "host/values/zegar.h"
#include "host/windows/aplikacja.h"
#include "host/windows/qt_impl.h"
#include "payment_lists/historia_rozliczenia.h"
#include "payment_lists/zestawienie_zaplat_klienta.h"
#include "settlements/potwierdzenie_salda.h"
#include "settlements/terminarz_naleznosci.h"
#include "support/magazyny.h"
#include "support/pomocnik.h"
#include "support/sterownik.h"
#include "system/firma_przykladowa_w_magazynie.h"

namespace fs = std::filesystem;

namespace {

const char* const Kontrahent = "SALON KREDENSIK";

TEST(SzerokoscOkien, OknoSzerokieJakKolumnyIEtykietaSumyWidocznaPoPrzewinieciu)
{
    const fs::path katalog = NowyKatalog();
    UstawDzisiaj(Data::zDnia(2026, 12, 29));
    Magazyn::otworz((katalog / "firma").string(), std::nullopt, 2026);
    ZapiszFirmePrzykladowa(Dzisiaj());
    Magazyn::zamknij();
    UstawDzisiaj(std::nullopt);
    // The second process has a screen as wide as a bookkeeper's: 1920 by 1080.
    std::ofstream(katalog / "ekran.json")
        << R"({"screens": [{"name": "E", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96,)"
        << R"( "logicalBaseDpi": 96, "dpr": 1}]})";
    const char* byla = std::getenv("QT_QPA_PLATFORM");
    const std::string poprzednia = byla ? byla : "";
    ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + (katalog / "ekran.json").string()).c_str(), 1);
    auto p = UruchomPomocnika("szerokoscOkien", (katalog / "firma").string());
    if (byla)
        ::setenv("QT_QPA_PLATFORM", poprzednia.c_str(), 1);
    else
        ::unsetenv("QT_QPA_PLATFORM");
    EXPECT_EQ(p.odpowiedz, 'T') << "the messages of the second process say what is wrong";
    p.czekajNaKoniec();
}

struct Sprawdzenie {
    std::vector<std::string> bledy;

    void zle(const std::string& okno, const std::string& co) { bledy.push_back(okno + ": " + co); }

    // The window's main list: the widest table view that takes the focus.
    static QTableView* lista(Okno& okno)
    {
        QTableView* wynik = nullptr;
        for (auto* v : okno.impl().dialog->findChildren<QTableView*>())
            if (v->isVisible() && v->focusPolicy() != Qt::NoFocus && (!wynik || v->width() > wynik->width()))
                wynik = v;
        return wynik;
    }

    // Whether a cell in the last row (or in the sums under it) that reads `etykieta` is in sight.
    static bool etykietaWidoczna(QTableView* v, const QString& etykieta)
    {
        for (auto* w : v->parentWidget()->findChildren<QTableView*>()) {
            if (!w->isVisible() || !w->model() || w->model()->rowCount({}) == 0)
                continue;
            const int r = w->model()->rowCount({}) - 1;
            for (int k = 0; k < w->model()->columnCount({}); ++k) {
                if (w->isColumnHidden(k) || w->model()->index(r, k).data().toString().trimmed() != etykieta)
                    continue;
                const QRect komorka = w->visualRect(w->model()->index(r, k));
                const QRect widok(w->viewport()->mapTo(v->parentWidget(), komorka.topLeft()), komorka.size());
                // In sight: within the list, and not under the columns kept in place over it.
                const QRect lista(v->viewport()->mapTo(v->parentWidget(), QPoint(0, 0)), v->viewport()->size());
                if (!lista.intersects(widok) && w == v)
                    continue;
                bool przykryta = false;
                for (auto* z : v->findChildren<QTableView*>())
                    if (z != w && z->isVisible() && w == v
                        && QRect(z->mapTo(v->parentWidget(), QPoint(0, 0)), z->size()).intersects(widok))
                        przykryta = true;
                if (!przykryta && widok.width() > 0)
                    return true;
            }
        }
        return false;
    }

    void okno(const std::string& tytul, const QString& etykieta)
    {
        QApplication::processEvents();
        Okno* o = nullptr;
        for (auto& x : Okno::otwarte())
            if (x->title() == tytul && !x->zamkniete())
                o = x.get();
        if (!o)
            return zle(tytul, "nie otworzyło się");
        for (const auto& b : SterownikTestowy::bledyUkladu(*o))
            zle(tytul, b);
        auto* d = o->impl().dialog.data();
        auto* v = lista(*o);
        if (!v)
            return zle(tytul, "nie ma listy");
        int kolumny = 0;
        for (int k = 0; k < v->model()->columnCount({}); ++k)
            if (!v->isColumnHidden(k))
                kolumny += v->columnWidth(k);
        const int brakuje = kolumny - v->viewport()->width();
        const int ekran = d->screen()->availableGeometry().width();
        // Every column in sight, or the window as wide as the screen lets it be.
        if (brakuje > 0 && d->width() < ekran - 20)
            zle(tytul, "okno ma " + std::to_string(d->width()) + " px, a kolumnom brakuje " + std::to_string(brakuje)
                           + " px na ekranie " + std::to_string(ekran) + " px");
        // No smaller than it was made.
        const Rozmiar zrobione = o->impl().rozmiar;
        if (d->minimumWidth() < NaPiksele(zrobione.szerokosc) || d->minimumHeight() < NaPiksele(zrobione.wysokosc))
            zle(tytul, "okno można zmniejszyć do " + std::to_string(d->minimumWidth()) + " na "
                           + std::to_string(d->minimumHeight()) + " px");
        if (!etykieta.isEmpty()) {
            v->horizontalScrollBar()->setValue(v->horizontalScrollBar()->maximum());
            QApplication::processEvents();
            if (!etykietaWidoczna(v, etykieta))
                zle(tytul, "po przewinięciu w prawo nie widać \"" + etykieta.toStdString() + "\"");
        }
        o->destroy();
        QApplication::processEvents();
    }
};

POMOCNIK(szerokoscOkien)
{
    Aplikacja::zapewnij();
    UstawDzisiaj(Data::zDnia(2026, 12, 29));
    Magazyn::otworz(miejsce, std::nullopt, 2026);
    Sprawdzenie s;
    auto kasa = PlanKasy::nowy(nullptr);
    s.okno("Kasa", "");
    auto bank = PlanBanku::nowy(nullptr);
    s.okno("Bank", "");
    auto zaplaty = ZestawienieZaplatKlienta::nowy(Kontrahent);
    s.okno("Zestawienie zapłat kontrahenta", "R A Z E M");
    auto historia = HistoriaRozliczenia::nowy(Kontrahent);
    s.okno("Historia rozrachunków", "R A Z E M");
    auto terminarz = TerminarzNaleznosci::nowy();
    s.okno("Terminarz należności", "Razem");
    auto saldo = PotwierdzenieSalda::nowy(nullptr);
    s.okno("Potwierdzenie salda", "");
    for (const auto& b : s.bledy)
        std::cerr << b << "\n";
    odpowiedz(s.bledy.empty() ? 'T' : 'N');
    Magazyn::zamknij();
    std::_Exit(0);
}

}   // namespace
