#include "host/print/uklad_wydruku.h"

#include <cmath>

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>

#include <algorithm>

#include "host/values/zegar.h"

namespace {

QString Q(const std::string& t)
{
    return QString::fromStdString(t);
}

// The first page's head of a letter: the sender's block top left, the place and date top
// right, and the addressee's block at its place on the sheet (the page starts at its margin).
// Returns the height it takes.
int naglowekPisma(const Pismo& pismo, QPainter* p, QPagedPaintDevice* urzadzenie, const QFont& zwykla)
{
    const double mm = urzadzenie->logicalDpiY() / 25.4;
    const QRect strona(0, 0, urzadzenie->width(), urzadzenie->height());
    const QFontMetrics fm(zwykla, urzadzenie);
    const int linia = fm.height() + fm.height() / 4;
    QFont gruba = zwykla;
    gruba.setBold(true);
    int y = 0;
    for (std::size_t i = 0; i < pismo.nadawca.size(); ++i) {
        p->setFont(i == 0 ? gruba : zwykla);
        p->drawText(QRect(0, y, strona.width() / 2, linia), Qt::AlignLeft | Qt::AlignVCenter, Q(pismo.nadawca[i]));
        y += linia;
    }
    p->setFont(zwykla);
    p->drawText(QRect(strona.width() / 2, 0, strona.width() / 2, linia), Qt::AlignRight | Qt::AlignVCenter,
                Q(pismo.miejsceIData));

    // The box from the sheet's corner, moved onto the page and kept within it.
    const double margines = 15;
    const int szerokosc =
        std::clamp(static_cast<int>(pismo.adresSzerokosc * mm), static_cast<int>(30 * mm), strona.width());
    const int wysokosc =
        std::max(static_cast<int>(pismo.adresWysokosc * mm), linia * static_cast<int>(pismo.adresat.size()));
    const int x = std::clamp(static_cast<int>((pismo.adresX - margines) * mm), 0, strona.width() - szerokosc);
    const int gora = std::clamp(static_cast<int>((pismo.adresY - margines) * mm), y + linia,
                                std::max(y + linia, strona.height() / 2));
    p->save();
    p->setClipRect(QRect(x, gora, szerokosc, wysokosc));
    int ya = gora;
    for (std::size_t i = 0; i < pismo.adresat.size(); ++i) {
        p->setFont(i == 0 ? gruba : zwykla);
        const QString tekst =
            QFontMetrics(p->font(), urzadzenie).elidedText(Q(pismo.adresat[i]), Qt::ElideRight, szerokosc);
        p->drawText(QRect(x, ya, szerokosc, linia), Qt::AlignLeft | Qt::AlignVCenter, tekst);
        ya += linia;
    }
    p->restore();
    p->setFont(zwykla);
    return std::max(y, gora + wysokosc) + 2 * linia;
}

// Lays the printout out on pages of the painter's device and draws page `tylko` (0: all).
// Returns the number of pages.
int rysuj(const Wydruk& w, QPainter* p, QPagedPaintDevice* urzadzenie, const std::function<bool()>& nowaStrona)
{
    const QRect strona(0, 0, urzadzenie->width(), urzadzenie->height());
    QFont zwykla("Liberation Sans");
    zwykla.setPointSizeF(8.5);
    QFont gruba = zwykla;
    gruba.setBold(true);
    QFont tytulowa = zwykla;
    tytulowa.setPointSizeF(13);
    tytulowa.setBold(true);
    p->setFont(zwykla);
    const QFontMetrics fm(zwykla, urzadzenie);
    const int linia = fm.height() + fm.height() / 4;
    const int znak = fm.horizontalAdvance('0');

    // Column widths in proportion to their characters, fitted to the page.
    int suma = 0;
    for (const auto& k : w.kolumny)
        suma += std::max(1, k.szerokosc) + 1;
    std::vector<int> szerokosci;
    for (const auto& k : w.kolumny)
        szerokosci.push_back(suma * znak > strona.width() ? strona.width() * (std::max(1, k.szerokosc) + 1) / suma
                                                          : (std::max(1, k.szerokosc) + 1) * znak);
    // The room the page has beyond them goes to the text columns whose cells would be cut, column
    // by column, as far as their widest cell needs: a name is shortened only on a full page.
    int wolne = strona.width();
    for (const int s : szerokosci)
        wolne -= s;
    for (std::size_t i = 0; i < w.kolumny.size() && wolne > 0; ++i) {
        if (w.kolumny[i].doPrawej)
            continue;
        int najszerszy = 0;
        for (const auto& wiersz : w.wiersze())
            if (!wiersz.naglowek && i < wiersz.komorki.size())
                najszerszy = std::max(najszerszy, fm.horizontalAdvance(Q(wiersz.komorki[i])));
        const int dodatek = std::min(wolne, najszerszy + znak - szerokosci[i]);
        if (dodatek > 0) {
            szerokosci[i] += dodatek;
            wolne -= dodatek;
        }
    }
    int naglowekLinii = 1;
    for (const auto& k : w.kolumny)
        naglowekLinii =
            std::max<int>(naglowekLinii, 1 + static_cast<int>(std::count(k.naglowek.begin(), k.naglowek.end(), '\r')));

    int numer = 0;
    int y = 0;
    auto stopka = [&] {
        p->setFont(zwykla);
        p->drawText(QRect(0, strona.height() - linia, strona.width(), linia), Qt::AlignRight,
                    QString("Strona %1").arg(numer));
        p->drawText(QRect(0, strona.height() - linia, strona.width(), linia), Qt::AlignLeft,
                    Q("Wydrukowano " + Dzisiaj().tekst()));
    };
    auto glowa = [&] {
        ++numer;
        y = 0;
        if (numer == 1 && w.pismo) {
            y = naglowekPisma(*w.pismo, p, urzadzenie, zwykla);
            p->setFont(tytulowa);
            const QFontMetrics ft(tytulowa, urzadzenie);
            p->drawText(QRect(0, y, strona.width(), ft.height()), Qt::AlignHCenter, Q(w.tytul()));
            y += ft.height() + linia;
            p->setFont(zwykla);
            for (const auto& a : w.akapity) {
                const QRect r = p->boundingRect(QRect(0, y, strona.width(), strona.height()), Qt::TextWordWrap, Q(a));
                p->drawText(QRect(0, y, strona.width(), r.height()), Qt::TextWordWrap, Q(a));
                y += r.height() + linia / 2;
            }
        } else if (numer == 1) {
            p->setFont(zwykla);
            if (!w.firma.empty()) {
                p->drawText(QRect(0, y, strona.width(), linia), Qt::AlignLeft, Q(w.firma));
                y += linia;
            }
            p->setFont(tytulowa);
            const QFontMetrics ft(tytulowa, urzadzenie);
            p->drawText(QRect(0, y, strona.width(), ft.height()), Qt::AlignHCenter, Q(w.tytul()));
            y += ft.height() + linia / 2;
            p->setFont(zwykla);
            if (!w.filtr.empty()) {
                p->drawText(QRect(0, y, strona.width(), linia), Qt::AlignLeft, Q("Filtr: " + w.filtr));
                y += linia;
            }
            // The parties side by side, each in an equal share of the width.
            if (!w.strony.empty()) {
                const int szer = strona.width() / static_cast<int>(w.strony.size());
                int wysokosc = 0;
                for (std::size_t i = 0; i < w.strony.size(); ++i) {
                    const int x = static_cast<int>(i) * szer;
                    int yy = y;
                    p->setFont(gruba);
                    p->drawText(QRect(x, yy, szer - znak, linia), Qt::AlignLeft, Q(w.strony[i].naglowek));
                    yy += linia;
                    p->setFont(zwykla);
                    for (const auto& l : w.strony[i].linie) {
                        p->drawText(QRect(x, yy, szer - znak, linia), Qt::AlignLeft,
                                    fm.elidedText(Q(l), Qt::ElideRight, szer - znak));
                        yy += linia;
                    }
                    wysokosc = std::max(wysokosc, yy - y);
                }
                y += wysokosc + linia / 2;
            }
            for (const auto& a : w.akapity) {
                const QRect r = p->boundingRect(QRect(0, y, strona.width(), strona.height()), Qt::TextWordWrap, Q(a));
                p->drawText(QRect(0, y, strona.width(), r.height()), Qt::TextWordWrap, Q(a));
                y += r.height() + linia / 2;
            }
        } else {
            p->drawText(QRect(0, y, strona.width(), linia), Qt::AlignLeft, Q(w.tytul()));
            y += linia;
        }
        // Column heads on every page.
        p->setFont(gruba);
        int x = 0;
        for (std::size_t i = 0; i < w.kolumny.size(); ++i) {
            QString n = Q(w.kolumny[i].naglowek);
            n.replace('\r', '\n');
            p->drawText(QRect(x, y, szerokosci[i] - znak, linia * naglowekLinii),
                        static_cast<int>((w.kolumny[i].doPrawej ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom),
                        n);
            x += szerokosci[i];
        }
        y += linia * naglowekLinii;
        p->drawLine(0, y, x, y);
        y += linia / 4;
        p->setFont(zwykla);
    };

    glowa();
    for (const auto& wiersz : w.wiersze()) {
        if (y + linia > strona.height() - 2 * linia) {
            stopka();
            if (!nowaStrona())
                return numer;
            glowa();
        }
        if (wiersz.naglowek) {
            p->setFont(gruba);
            p->drawText(QRect(0, y, strona.width(), linia), Qt::AlignLeft | Qt::AlignVCenter,
                        Q(wiersz.komorki.empty() ? std::string() : wiersz.komorki.front()));
            p->setFont(zwykla);
            y += linia;
            continue;
        }
        if (wiersz.suma) {
            p->drawLine(0, y, strona.width(), y);
            p->setFont(gruba);
        }
        int x = 0;
        for (std::size_t i = 0; i < w.kolumny.size() && i < wiersz.komorki.size(); ++i) {
            const QString tekst = fm.elidedText(Q(wiersz.komorki[i]), Qt::ElideRight, szerokosci[i] - znak);
            p->drawText(QRect(x, y, szerokosci[i] - znak, linia),
                        static_cast<int>((w.kolumny[i].doPrawej ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
                        tekst);
            x += szerokosci[i];
        }
        if (wiersz.suma)
            p->setFont(zwykla);
        y += linia;
    }

    // What follows the table goes on a new page, under the title alone, when it does not fit.
    auto miejsce = [&](int wysokosc) {
        if (y + wysokosc <= strona.height() - 2 * linia)
            return true;
        stopka();
        if (!nowaStrona())
            return false;
        ++numer;
        p->setFont(zwykla);
        p->drawText(QRect(0, 0, strona.width(), linia), Qt::AlignLeft, Q(w.tytul()));
        y = 2 * linia;
        return true;
    };
    if (!w.akapityPo.empty())
        y += linia / 2;
    for (const auto& a : w.akapityPo) {
        const QRect r = p->boundingRect(QRect(0, 0, strona.width(), strona.height()), Qt::TextWordWrap, Q(a));
        if (!miejsce(r.height()))
            return numer;
        p->drawText(QRect(0, y, strona.width(), r.height()), Qt::TextWordWrap, Q(a));
        y += r.height() + linia / 2;
    }
    if (!w.podpisy.empty()) {
        // Room to sign above each line.
        if (!miejsce(6 * linia))
            return numer;
        y += 4 * linia;
        const int szer = strona.width() / static_cast<int>(w.podpisy.size());
        for (std::size_t i = 0; i < w.podpisy.size(); ++i) {
            const int x = static_cast<int>(i) * szer;
            p->drawLine(x + szer / 8, y, x + szer * 7 / 8, y);
            p->drawText(QRect(x, y + linia / 4, szer, linia), Qt::AlignHCenter, Q(w.podpisy[i]));
        }
        y += 2 * linia;
    }
    if (w.pismo) {
        // The closing paragraphs and the signature, each whole on a page.
        y += linia;
        auto akapit = [&](const std::string& tekst, int wyrownanie, const QFont& czcionka) {
            p->setFont(czcionka);
            const QRect r =
                p->boundingRect(QRect(0, 0, strona.width(), strona.height()), Qt::TextWordWrap | wyrownanie, Q(tekst));
            if (y + r.height() > strona.height() - 2 * linia) {
                stopka();
                if (!nowaStrona())
                    return false;
                glowa();
            }
            p->setFont(czcionka);
            p->drawText(QRect(0, y, strona.width(), r.height()), Qt::TextWordWrap | wyrownanie, Q(tekst));
            y += r.height() + linia / 2;
            return true;
        };
        for (const auto& a : w.pismo->zakonczenie)
            if (!akapit(a, Qt::AlignLeft, zwykla))
                return numer;
        y += linia * 2;
        for (const auto& a : w.pismo->podpis)
            if (!akapit(a, Qt::AlignRight, zwykla))
                return numer;
    }
    stopka();
    return numer;
}

// Draws the forms one under another, as many to a page as fit. Returns the number of pages.
int rysujFormularze(const Wydruk& w, QPainter* p, QPagedPaintDevice* urzadzenie,
                    const std::function<bool()>& nowaStrona)
{
    const double mm = urzadzenie->logicalDpiY() / 25.4;
    const double wysokoscStrony = urzadzenie->height();
    const double odstep = 8 * mm;
    auto px = [mm](double milimetry) { return static_cast<int>(std::lround(milimetry * mm)); };
    QFont etykieta("Liberation Sans");
    etykieta.setPointSizeF(6.5);
    int strona = 1;
    double y = 0;
    for (std::size_t i = 0; i < w.formularze.size(); ++i) {
        const Formularz& f = w.formularze[i];
        if (y > 0 && y + f.wysokosc * mm > wysokoscStrony) {
            if (!nowaStrona())
                return strona;
            ++strona;
            y = 0;
        }
        for (const auto& pole : f.pola) {
            const QRect r(px(pole.x), static_cast<int>(y) + px(pole.y), px(pole.szerokosc), px(pole.wysokosc));
            if (pole.ramka)
                p->drawRect(r);
            const QRect wnetrze = r.adjusted(px(1.2), px(0.8), -px(1.2), -px(0.8));
            int gora = wnetrze.top();
            if (!pole.etykieta.empty()) {
                p->setFont(etykieta);
                const QFontMetrics fe(etykieta, urzadzenie);
                p->drawText(QRect(wnetrze.left(), gora, wnetrze.width(), fe.height()), Qt::AlignLeft, Q(pole.etykieta));
                gora += fe.height();
            }
            QFont czcionka("Liberation Sans");
            czcionka.setPointSizeF(pole.punkty);
            czcionka.setBold(pole.gruby);
            p->setFont(czcionka);
            const int poziom = pole.doPrawej ? Qt::AlignRight : pole.wysrodkuj ? Qt::AlignHCenter : Qt::AlignLeft;
            p->drawText(QRect(wnetrze.left(), gora, wnetrze.width(), wnetrze.bottom() - gora),
                        poziom | Qt::AlignVCenter | Qt::TextWordWrap, Q(pole.tresc));
        }
        y += f.wysokosc * mm;
        // A cut line under each form but the last of a page.
        if (i + 1 < w.formularze.size() && y + odstep + w.formularze[i + 1].wysokosc * mm <= wysokoscStrony) {
            const QPen pioro = p->pen();
            QPen kreska = pioro;
            kreska.setStyle(Qt::DashLine);
            p->setPen(kreska);
            p->drawLine(0, static_cast<int>(y + odstep / 2), urzadzenie->width(), static_cast<int>(y + odstep / 2));
            p->setPen(pioro);
        }
        y += odstep;
    }
    return strona;
}

}   // namespace

int RysujWydruk(const Wydruk& w, QPainter* p, QPagedPaintDevice* urzadzenie, const std::function<bool()>& nowaStrona)
{
    return w.formularze.empty() ? rysuj(w, p, urzadzenie, nowaStrona) : rysujFormularze(w, p, urzadzenie, nowaStrona);
}

void UstawStrone(QPagedPaintDevice& u, bool poziomo)
{
    u.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), poziomo ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}
