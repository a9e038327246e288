#include "host/print/uklad_wydruku.h"

#include <QPageLayout>

#include <algorithm>
#include <numeric>

#include "host/print/kolumny_wydruku.h"
#include "host/values/zegar.h"

namespace {

constexpr double PunktyListy = 8.5;
// Below this size a printout is no longer read comfortably; its columns then stand as they can.
constexpr double NajmniejszePunkty = 6.5;
constexpr double PunktyTytulu = 13;

QString Q(const std::string& t)
{
    return QString::fromStdString(t);
}

using Rodzaj = TekstWydruku::Rodzaj;

// A list printout laid out on pages: the heads of the first page, then the table with its
// column heads repeated on each page, then what follows the table; the footers last, when the
// number of pages is known. `y_` is where the next line goes on the current page.
class UkladListy {
public:
    UkladListy(const Wydruk& w, bool poziomo, double punkty)
        : w_(w), c_(punkty), szerokosc_(poziomo ? DluzszyBokStrony : KrotszyBokStrony),
          wysokosc_(poziomo ? KrotszyBokStrony : DluzszyBokStrony), linia_(c_.linia()), znak_(c_.znak()),
          szerokosci_(SzerokosciKolumnWydruku(w, c_, szerokosc_).kolumny), odstepy_(OdstepyKolumn(w, c_)),
          tabela_(std::accumulate(szerokosci_.begin(), szerokosci_.end(), 0.0))
    {
        u_.poziomo = poziomo;
        u_.szerokosc = szerokosc_;
        u_.wysokosc = wysokosc_;
        QFont t("Liberation Sans");
        t.setPointSizeF(PunktyTytulu);
        t.setBold(true);
        tytulowa_ = CzcionkiWydruku::miara(t);
        for (const auto& k : w.kolumny)
            naglowekLinii_ = std::max<int>(naglowekLinii_, static_cast<int>(Q(k.naglowek).split('\r').size()));
    }

    UkladWydruku zbuduj()
    {
        if (w_.pismo)
            glowaPisma();
        else
            glowaListy();
        naglowkiKolumn();
        for (std::size_t r = 0; r < w_.wiersze().size(); ++r)
            wiersz(r);
        akapityPo();
        podpisy();
        zakonczeniePisma();
        stopki();
        return std::move(u_);
    }

private:
    double dol() const { return wysokosc_ - 2 * linia_; }

    std::vector<QString> zawin(const std::string& tekst, double szerokosc, bool gruba) const
    {
        return ZawinTekst(Q(tekst), szerokosc, [&](const QString& s) { return c_.szerokosc(s, gruba); });
    }

    TekstWydruku& dodaj(Rodzaj rodzaj, double x, double y, double szerokosc, const std::vector<QString>& linie,
                        bool gruba = false, char poziomo = 'L')
    {
        TekstWydruku t;
        t.rodzaj = rodzaj;
        t.strona = strona_;
        t.x = x;
        t.y = y;
        t.szerokosc = szerokosc;
        t.wysokosc = static_cast<double>(linie.size()) * linia_;
        t.linie = LinieUtf8(linie);
        t.punkty = c_.punkty();
        t.gruby = gruba;
        t.poziomo = poziomo;
        t.linia = linia_;
        u_.teksty.push_back(std::move(t));
        return u_.teksty.back();
    }

    void kreska(double x1, double y, double x2) { u_.kreski.push_back({strona_, x1, y, x2, y}); }

    // A line of the heads, wrapped to its width at the current line, in lines as high as the
    // table's; returns its height.
    double akapit(const std::string& tekst, double x, double szerokosc, bool gruba = false, char poziomo = 'L')
    {
        const auto linie = zawin(tekst, szerokosc, gruba);
        if (!tekst.empty())
            dodaj(Rodzaj::Tekst, x, y_, szerokosc, linie, gruba, poziomo);
        return static_cast<double>(linie.size()) * linia_;
    }

    // A paragraph of running text across the page, its lines as close as the font sets them,
    // whole on the page it starts on; returns its height.
    double akapitCiagly(const std::string& tekst, char poziomo = 'L')
    {
        const auto linie = zawin(tekst, szerokosc_, false);
        const double wysokosc = static_cast<double>(linie.size()) * c_.liniaTekstu();
        miejsce(wysokosc);
        if (!tekst.empty()) {
            auto& t = dodaj(Rodzaj::Tekst, 0, y_, szerokosc_, linie, false, poziomo);
            t.linia = c_.liniaTekstu();
            t.wysokosc = wysokosc;
        }
        return wysokosc;
    }

    // The first page's head of a letter: the sender's block top left, the place and date top
    // right, and the addressee's block at its place on the sheet, as high as its lines need.
    void glowaPisma()
    {
        const Pismo& p = *w_.pismo;
        const double pol = szerokosc_ / 2;
        for (std::size_t i = 0; i < p.nadawca.size(); ++i)
            y_ += akapit(p.nadawca[i], 0, pol - znak_, i == 0);
        const double nadawca = y_;
        y_ = 0;
        akapit(p.miejsceIData, pol, pol, false, 'P');

        const double szerokosc = std::clamp(p.adresSzerokosc, 30.0, szerokosc_);
        const double x = std::clamp(p.adresX - MarginesStrony, 0.0, szerokosc_ - szerokosc);
        const double gora =
            std::clamp(p.adresY - MarginesStrony, nadawca + linia_, std::max(nadawca + linia_, wysokosc_ / 2));
        y_ = gora;
        for (std::size_t i = 0; i < p.adresat.size(); ++i)
            y_ += akapit(p.adresat[i], x, szerokosc, i == 0);
        y_ = std::max(nadawca, std::max(y_, gora + p.adresWysokosc)) + 2 * linia_;
        tytul(linia_);
        akapity(w_.akapity);
    }

    void glowaListy()
    {
        if (!w_.firma.empty())
            y_ += akapit(w_.firma, 0, szerokosc_);
        tytul(linia_ / 2);
        if (!w_.filtr.empty())
            y_ += akapit("Filtr: " + w_.filtr, 0, szerokosc_);
        if (!w_.strony.empty())
            stronyObokSiebie();
        akapity(w_.akapity);
    }

    // The title, large and centred, and `odstep` under it.
    void tytul(double odstep)
    {
        const double linia = CzcionkiWydruku::naMilimetry(tytulowa_.height());
        const auto linie = ZawinTekst(Q(w_.tytul()), szerokosc_, [this](const QString& s) {
            return CzcionkiWydruku::naMilimetry(tytulowa_.horizontalAdvance(s));
        });
        auto& t = dodaj(Rodzaj::Tytul, 0, y_, szerokosc_, linie, true, 'S');
        t.punkty = PunktyTytulu;
        t.linia = linia;
        t.wysokosc = static_cast<double>(linie.size()) * linia;
        y_ += t.wysokosc + odstep;
    }

    // The parties side by side, each in an equal share of the width.
    void stronyObokSiebie()
    {
        const double szer = szerokosc_ / static_cast<double>(w_.strony.size());
        const double gora = y_;
        double dolStron = y_;
        for (std::size_t i = 0; i < w_.strony.size(); ++i) {
            const double x = static_cast<double>(i) * szer;
            y_ = gora;
            y_ += akapit(w_.strony[i].naglowek, x, szer - znak_, true);
            for (const auto& l : w_.strony[i].linie)
                y_ += akapit(l, x, szer - znak_);
            dolStron = std::max(dolStron, y_);
        }
        y_ = dolStron + linia_ / 2;
    }

    void akapity(const std::vector<std::string>& akapity)
    {
        for (const auto& a : akapity)
            y_ += akapitCiagly(a) + linia_ / 2;
    }

    // Column heads on every page, a line under them.
    void naglowkiKolumn()
    {
        if (w_.kolumny.empty())
            return;
        double x = 0;
        for (std::size_t i = 0; i < w_.kolumny.size(); ++i) {
            std::vector<QString> linie;
            for (const auto& l : Q(w_.kolumny[i].naglowek).split('\r'))
                linie.push_back(l);
            auto& t = dodaj(Rodzaj::NaglowekKolumny, x, y_, szerokosci_[i] - odstepy_[i], linie, true,
                            w_.kolumny[i].doPrawej ? 'P' : 'L');
            t.wysokosc = naglowekLinii_ * linia_;
            t.pionowo = 'D';
            t.kolumna = static_cast<int>(i);
            x += szerokosci_[i];
        }
        y_ += naglowekLinii_ * linia_;
        kreska(0, y_, tabela_);
        y_ += linia_ / 4;
    }

    // The next page of the table: the title, then the column heads.
    void nastepnaStrona()
    {
        ++strona_;
        y_ = 0;
        y_ += akapit(w_.tytul(), 0, szerokosc_);
        naglowkiKolumn();
    }

    // What follows the table goes on a new page, under the title alone, when it does not fit.
    void miejsce(double wysokosc)
    {
        if (y_ + wysokosc <= dol())
            return;
        ++strona_;
        y_ = 0;
        akapit(w_.tytul(), 0, szerokosc_);
        y_ = 2 * linia_;
    }

    struct Komorka {
        double x;
        double szerokosc;
        std::vector<QString> linie;
        std::size_t kolumna;
    };

    // One row of the table, on the next page when this one has no room for it. A group's head
    // runs across the table; a total row is bold under a line, its labels across the empty
    // cells after them.
    void wiersz(std::size_t r)
    {
        const Wydruk::Wiersz& wiersz = w_.wiersze()[r];
        const bool gruby = wiersz.suma || wiersz.naglowek;
        std::vector<Komorka> komorki;
        std::vector<double> x(szerokosci_.size() + 1, 0.0);
        for (std::size_t i = 0; i < szerokosci_.size(); ++i)
            x[i + 1] = x[i] + szerokosci_[i];
        if (wiersz.naglowek) {
            const double szer = std::max(tabela_, szerokosc_ / 2) - znak_;
            komorki.push_back(
                {0, szer, zawin(wiersz.komorki.empty() ? std::string() : wiersz.komorki.front(), szer, true), 0});
        } else {
            for (std::size_t i = 0; i < szerokosci_.size() && i < wiersz.komorki.size(); ++i) {
                if (wiersz.komorki[i].empty())
                    continue;
                const std::size_t koniec = KoniecEtykiety(w_, wiersz, i);
                const double szer = x[koniec] - x[i] - odstepy_[koniec - 1];
                const bool zawijana = koniec > i + 1 || w_.kolumny[i].zawijanie != Zawijanie::Nie;
                komorki.push_back(
                    {x[i], szer,
                     zawijana ? zawin(wiersz.komorki[i], szer, gruby) : std::vector<QString>{Q(wiersz.komorki[i])}, i});
            }
        }
        std::size_t linii = 1;
        for (const auto& k : komorki)
            linii = std::max(linii, k.linie.size());
        if (y_ + static_cast<double>(linii) * linia_ > dol())
            nastepnaStrona();
        if (wiersz.suma)
            kreska(0, y_, tabela_);
        for (auto& k : komorki) {
            auto& t = dodaj(Rodzaj::Komorka, k.x, y_, k.szerokosc, k.linie, gruby,
                            !wiersz.naglowek && w_.kolumny[k.kolumna].doPrawej ? 'P' : 'L');
            t.wiersz = static_cast<int>(r);
            t.kolumna = static_cast<int>(k.kolumna);
        }
        y_ += static_cast<double>(linii) * linia_;
    }

    void akapityPo()
    {
        if (!w_.akapityPo.empty())
            y_ += linia_ / 2;
        for (const auto& a : w_.akapityPo)
            y_ += akapitCiagly(a) + linia_ / 2;
    }

    // A line to sign on for each caption, side by side, with room to sign above it.
    void podpisy()
    {
        if (w_.podpisy.empty())
            return;
        miejsce(6 * linia_);
        y_ += 4 * linia_;
        const double szer = szerokosc_ / static_cast<double>(w_.podpisy.size());
        double wysokosc = linia_;
        for (std::size_t i = 0; i < w_.podpisy.size(); ++i) {
            const double x = static_cast<double>(i) * szer;
            kreska(x + szer / 8, y_, x + szer * 7 / 8);
            const double y = y_;
            y_ += linia_ / 4;
            wysokosc = std::max(wysokosc, akapit(w_.podpisy[i], x, szer, false, 'S'));
            y_ = y;
        }
        y_ += wysokosc + 2 * linia_;
    }

    // A letter's closing paragraphs and its signature, each whole on a page.
    void zakonczeniePisma()
    {
        if (!w_.pismo)
            return;
        y_ += linia_;
        for (const auto& a : w_.pismo->zakonczenie)
            akapitPisma(a, 'L');
        y_ += linia_ * 2;
        for (const auto& a : w_.pismo->podpis)
            akapitPisma(a, 'P');
    }

    void akapitPisma(const std::string& tekst, char poziomo) { y_ += akapitCiagly(tekst, poziomo) + linia_ / 2; }

    // Each page's number with their count at the foot; a list also says when it was printed,
    // which a letter, dated at its head, does not.
    void stopki()
    {
        u_.stron = strona_;
        const double y = wysokosc_ - linia_;
        for (int s = 1; s <= u_.stron; ++s) {
            strona_ = s;
            dodaj(Rodzaj::Stopka, 0, y, szerokosc_, {QString("Strona %1 z %2").arg(s).arg(u_.stron)}, false, 'P');
            if (!w_.pismo)
                dodaj(Rodzaj::Stopka, 0, y, szerokosc_ / 2, {Q("Wydrukowano " + Dzisiaj().tekst())});
        }
        strona_ = u_.stron;
    }

    const Wydruk& w_;
    const CzcionkiWydruku c_;
    QFontMetricsF tytulowa_{QFont()};
    const double szerokosc_;
    const double wysokosc_;
    const double linia_;
    const double znak_;
    const std::vector<double> szerokosci_;
    const std::vector<double> odstepy_;
    const double tabela_;
    int naglowekLinii_ = 1;
    int strona_ = 1;
    double y_ = 0;
    UkladWydruku u_;
};

}   // namespace

UkladWydruku UlozWydruk(const Wydruk& w)
{
    if (!w.formularze.empty())
        return UlozFormularze(w);
    // Portrait while the columns fit it, then landscape, then a smaller font.
    bool poziomo = w.poziomo;
    double punkty = PunktyListy;
    while (
        !SzerokosciKolumnWydruku(w, CzcionkiWydruku(punkty), poziomo ? DluzszyBokStrony : KrotszyBokStrony).mieszcza) {
        if (!poziomo)
            poziomo = true;
        else if (punkty > NajmniejszePunkty)
            punkty -= 0.5;
        else
            break;
    }
    return UkladListy(w, poziomo, punkty).zbuduj();
}

bool RysujUklad(const UkladWydruku& u, QPainter* p, QPagedPaintDevice* urzadzenie,
                const std::function<bool()>& nowaStrona)
{
    const double px = urzadzenie->logicalDpiX() / 25.4;
    const double py = urzadzenie->logicalDpiY() / 25.4;
    auto punkt = [&](double x, double y) { return QPointF(x * px, y * py); };
    std::vector<std::vector<const TekstWydruku*>> teksty(static_cast<std::size_t>(std::max(1, u.stron)) + 1);
    for (const auto& t : u.teksty)
        if (t.strona >= 1 && t.strona <= u.stron)
            teksty[static_cast<std::size_t>(t.strona)].push_back(&t);
    const QPen pioro = p->pen();
    QPen kreska = pioro;
    kreska.setStyle(Qt::DashLine);
    for (int s = 1; s <= u.stron; ++s) {
        if (s > 1 && !nowaStrona())
            return false;
        p->setPen(pioro);
        for (const auto& r : u.ramki)
            if (r.strona == s)
                p->drawRect(QRectF(punkt(r.x, r.y), punkt(r.x + r.szerokosc, r.y + r.wysokosc)));
        for (const auto& k : u.kreski)
            if (k.strona == s) {
                p->setPen(k.przerywana ? kreska : pioro);
                p->drawLine(punkt(k.x1, k.y1), punkt(k.x2, k.y2));
            }
        p->setPen(pioro);
        for (const TekstWydruku* t : teksty[static_cast<std::size_t>(s)]) {
            QFont f("Liberation Sans");
            f.setPointSizeF(t->punkty);
            f.setBold(t->gruby);
            p->setFont(f);
            const double wysokosc = static_cast<double>(t->linie.size()) * t->linia;
            double y = t->y;
            if (t->pionowo == 'S')
                y += (t->wysokosc - wysokosc) / 2;
            else if (t->pionowo == 'D')
                y += t->wysokosc - wysokosc;
            const int poziom = t->poziomo == 'P'   ? Qt::AlignRight
                               : t->poziomo == 'S' ? Qt::AlignHCenter
                                                   : Qt::AlignLeft;
            for (const auto& linia : t->linie) {
                p->drawText(QRectF(punkt(t->x, y), punkt(t->x + t->szerokosc, y + t->linia)),
                            poziom | Qt::AlignVCenter | Qt::TextDontClip, Q(linia));
                y += t->linia;
            }
        }
    }
    return true;
}

void UstawStrone(QPagedPaintDevice& u, bool poziomo)
{
    u.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), poziomo ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(MarginesStrony, MarginesStrony, MarginesStrony, MarginesStrony),
                                QPageLayout::Millimeter));
}
