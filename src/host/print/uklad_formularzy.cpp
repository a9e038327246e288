// Forms one under another: each box framed, its small caption at its top and its text under it,
// wrapped to the box and centred in the room left. A text too long for its box at its size is
// set smaller until it fits, so that nothing of it is lost.

#include <algorithm>

#include "host/print/kolumny_wydruku.h"
#include "host/print/uklad_wydruku.h"

namespace {

constexpr double PunktyEtykiety = 6.5;
constexpr double NajmniejszePunkty = 5.5;
constexpr double Odstep = 8;   // between two forms, with the cut line in its middle

QFont czcionka(double punkty, bool gruba)
{
    QFont f("Liberation Sans");
    f.setPointSizeF(punkty);
    f.setBold(gruba);
    return f;
}

// The lines of a text in the width: its own lines, each wrapped.
std::vector<QString> linieTekstu(const std::string& tekst, double szerokosc, const QFontMetricsF& fm)
{
    std::vector<QString> linie;
    for (const auto& akapit : QString::fromStdString(tekst).split('\n'))
        for (auto& l : ZawinTekst(akapit, szerokosc, [&](const QString& s) {
                 return CzcionkiWydruku::naMilimetry(fm.horizontalAdvance(s));
             }))
            linie.push_back(std::move(l));
    return linie;
}

void dodajPole(UkladWydruku& u, const PoleFormularza& pole, int strona, double gora)
{
    const double x = pole.x;
    const double y = gora + pole.y;
    if (pole.ramka)
        u.ramki.push_back({strona, x, y, pole.szerokosc, pole.wysokosc});
    const double lewa = x + 1.2;
    const double szerokosc = pole.szerokosc - 2.4;
    double wnetrze = y + 0.8;
    const double dol = y + pole.wysokosc - 0.8;
    if (!pole.etykieta.empty()) {
        const QFontMetricsF fe = CzcionkiWydruku::miara(czcionka(PunktyEtykiety, false));
        const double linia = CzcionkiWydruku::naMilimetry(fe.height());
        u.teksty.push_back({.strona = strona,
                            .x = lewa,
                            .y = wnetrze,
                            .szerokosc = szerokosc,
                            .wysokosc = linia,
                            .linie = {pole.etykieta},
                            .punkty = PunktyEtykiety,
                            .linia = linia});
        wnetrze += linia;
    }
    if (pole.tresc.empty())
        return;
    double punkty = pole.punkty;
    std::vector<QString> linie;
    double linia = 0;
    for (;; punkty -= 0.5) {
        const QFontMetricsF fm = CzcionkiWydruku::miara(czcionka(punkty, pole.gruby));
        linia = CzcionkiWydruku::naMilimetry(fm.lineSpacing());
        linie = linieTekstu(pole.tresc, szerokosc, fm);
        if (static_cast<double>(linie.size()) * linia <= dol - wnetrze || punkty - 0.5 < NajmniejszePunkty)
            break;
    }
    u.teksty.push_back({.strona = strona,
                        .x = lewa,
                        .y = wnetrze,
                        .szerokosc = szerokosc,
                        .wysokosc = dol - wnetrze,
                        .linie = LinieUtf8(linie),
                        .punkty = punkty,
                        .gruby = pole.gruby,
                        .poziomo = pole.doPrawej    ? 'P'
                                   : pole.wysrodkuj ? 'S'
                                                    : 'L',
                        .pionowo = 'S',
                        .linia = linia});
}

}   // namespace

UkladWydruku UlozFormularze(const Wydruk& w)
{
    UkladWydruku u;
    u.szerokosc = KrotszyBokStrony;
    u.wysokosc = DluzszyBokStrony;
    int strona = 1;
    double y = 0;
    for (std::size_t i = 0; i < w.formularze.size(); ++i) {
        const Formularz& f = w.formularze[i];
        if (y > 0 && y + f.wysokosc > u.wysokosc) {
            ++strona;
            y = 0;
        }
        for (const auto& pole : f.pola)
            dodajPole(u, pole, strona, y);
        y += f.wysokosc;
        // A cut line under each form but the last of a page.
        if (i + 1 < w.formularze.size() && y + Odstep + w.formularze[i + 1].wysokosc <= u.wysokosc)
            u.kreski.push_back({strona, 0, y + Odstep / 2, u.szerokosc, y + Odstep / 2, true});
        y += Odstep;
    }
    u.stron = strona;
    return u;
}
