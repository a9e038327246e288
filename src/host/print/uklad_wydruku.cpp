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

// Column widths in proportion to their characters, fitted to the page.
std::vector<int> szerokosciWProporcji(const std::vector<KolumnaWydruku>& kolumny, int znak, int szerokoscStrony)
{
    int suma = 0;
    for (const auto& k : kolumny)
        suma += std::max(1, k.szerokosc) + 1;
    std::vector<int> szerokosci;
    szerokosci.reserve(kolumny.size());
    for (const auto& k : kolumny)
        szerokosci.push_back(suma * znak > szerokoscStrony ? szerokoscStrony * (std::max(1, k.szerokosc) + 1) / suma
                                                           : (std::max(1, k.szerokosc) + 1) * znak);
    return szerokosci;
}

// The width of the widest cell of column i, group heads left out.
int najszerszaKomorka(const Wydruk& w, std::size_t i, const QFontMetrics& fm)
{
    int najszerszy = 0;
    for (const auto& wiersz : w.wiersze())
        if (!wiersz.naglowek && i < wiersz.komorki.size())
            najszerszy = std::max(najszerszy, fm.horizontalAdvance(Q(wiersz.komorki[i])));
    return najszerszy;
}

// The column widths. The room the page has beyond their share goes to the text columns whose
// cells would be cut, column by column, as far as their widest cell needs: a name is shortened
// only on a full page.
std::vector<int> szerokosciKolumn(const Wydruk& w, const QFontMetrics& fm, int znak, int szerokoscStrony)
{
    std::vector<int> szerokosci = szerokosciWProporcji(w.kolumny, znak, szerokoscStrony);
    int wolne = szerokoscStrony;
    for (const int s : szerokosci)
        wolne -= s;
    for (std::size_t i = 0; i < w.kolumny.size() && wolne > 0; ++i) {
        if (w.kolumny[i].doPrawej)
            continue;
        const int dodatek = std::min(wolne, najszerszaKomorka(w, i, fm) + znak - szerokosci[i]);
        if (dodatek > 0) {
            szerokosci[i] += dodatek;
            wolne -= dodatek;
        }
    }
    return szerokosci;
}

// The lines the tallest column head takes.
int liniiNaglowka(const std::vector<KolumnaWydruku>& kolumny)
{
    int linii = 1;
    for (const auto& k : kolumny)
        linii = std::max<int>(linii, 1 + static_cast<int>(std::count(k.naglowek.begin(), k.naglowek.end(), '\r')));
    return linii;
}

Qt::Alignment wyrownanieKolumny(const KolumnaWydruku& k)
{
    return k.doPrawej ? Qt::AlignRight : Qt::AlignLeft;
}

// A list printout laid out on pages: the heads of the first page, then the table with its
// column heads repeated on each page, then what follows the table. `y` is where the next line
// goes on the current page. Each step that may start a page ends the printout early, giving
// false, when `nowaStrona` declines the page.
class UkladListy {
public:
    UkladListy(const Wydruk& w, QPainter* p, QPagedPaintDevice* urzadzenie, const std::function<bool()>& nowaStrona)
        : w_(w), p_(p), urzadzenie_(urzadzenie), nowaStrona_(nowaStrona),
          strona_(0, 0, urzadzenie->width(), urzadzenie->height()), zwykla_(czcionka(8.5, false)),
          gruba_(czcionka(8.5, true)), tytulowa_(czcionka(13, true)), fm_(zwykla_, urzadzenie),
          linia_(fm_.height() + fm_.height() / 4), znak_(fm_.horizontalAdvance('0')),
          szerokosci_(szerokosciKolumn(w, fm_, znak_, strona_.width())), naglowekLinii_(liniiNaglowka(w.kolumny))
    {}

    // Draws the whole printout; returns the number of pages.
    int rysuj()
    {
        p_->setFont(zwykla_);
        glowa();
        if (tabela() && akapityPo() && podpisy() && zakonczeniePisma())
            stopka();
        return numer_;
    }

private:
    static QFont czcionka(double punkty, bool gruba)
    {
        QFont f("Liberation Sans");
        f.setPointSizeF(punkty);
        if (gruba)
            f.setBold(true);
        return f;
    }

    // The bottom a line of the table or a paragraph after it may reach: the footer stands below.
    int dol() const { return strona_.height() - 2 * linia_; }

    void stopka()
    {
        p_->setFont(zwykla_);
        p_->drawText(QRect(0, strona_.height() - linia_, strona_.width(), linia_), Qt::AlignRight,
                     QString("Strona %1").arg(numer_));
        p_->drawText(QRect(0, strona_.height() - linia_, strona_.width(), linia_), Qt::AlignLeft,
                     Q("Wydrukowano " + Dzisiaj().tekst()));
    }

    // Ends the page and starts the next one with its head; false when there is to be none.
    bool nastepnaStrona()
    {
        stopka();
        if (!nowaStrona_())
            return false;
        glowa();
        return true;
    }

    // A page's head: on the first page a letter's or a list's own, on the others the title;
    // then the column heads.
    void glowa()
    {
        ++numer_;
        y_ = 0;
        if (numer_ == 1 && w_.pismo)
            glowaPisma();
        else if (numer_ == 1)
            glowaListy();
        else
            tytulKolejnejStrony();
        naglowkiKolumn();
    }

    void glowaPisma()
    {
        y_ = naglowekPisma(*w_.pismo, p_, urzadzenie_, zwykla_);
        tytul(linia_);
        p_->setFont(zwykla_);
        akapity(w_.akapity);
    }

    void glowaListy()
    {
        p_->setFont(zwykla_);
        if (!w_.firma.empty()) {
            p_->drawText(QRect(0, y_, strona_.width(), linia_), Qt::AlignLeft, Q(w_.firma));
            y_ += linia_;
        }
        tytul(linia_ / 2);
        p_->setFont(zwykla_);
        if (!w_.filtr.empty()) {
            p_->drawText(QRect(0, y_, strona_.width(), linia_), Qt::AlignLeft, Q("Filtr: " + w_.filtr));
            y_ += linia_;
        }
        if (!w_.strony.empty())
            stronyObokSiebie();
        akapity(w_.akapity);
    }

    // The title, large and centred, and `odstep` under it.
    void tytul(int odstep)
    {
        p_->setFont(tytulowa_);
        const QFontMetrics ft(tytulowa_, urzadzenie_);
        p_->drawText(QRect(0, y_, strona_.width(), ft.height()), Qt::AlignHCenter, Q(w_.tytul()));
        y_ += ft.height() + odstep;
    }

    void tytulKolejnejStrony()
    {
        p_->drawText(QRect(0, y_, strona_.width(), linia_), Qt::AlignLeft, Q(w_.tytul()));
        y_ += linia_;
    }

    // The parties side by side, each in an equal share of the width.
    void stronyObokSiebie()
    {
        const int szer = strona_.width() / static_cast<int>(w_.strony.size());
        int wysokosc = 0;
        for (std::size_t i = 0; i < w_.strony.size(); ++i) {
            const int x = static_cast<int>(i) * szer;
            int yy = y_;
            p_->setFont(gruba_);
            p_->drawText(QRect(x, yy, szer - znak_, linia_), Qt::AlignLeft, Q(w_.strony[i].naglowek));
            yy += linia_;
            p_->setFont(zwykla_);
            for (const auto& l : w_.strony[i].linie) {
                p_->drawText(QRect(x, yy, szer - znak_, linia_), Qt::AlignLeft,
                             fm_.elidedText(Q(l), Qt::ElideRight, szer - znak_));
                yy += linia_;
            }
            wysokosc = std::max(wysokosc, yy - y_);
        }
        y_ += wysokosc + linia_ / 2;
    }

    // Paragraphs before the table, wrapped to the width.
    void akapity(const std::vector<std::string>& akapity)
    {
        for (const auto& a : akapity) {
            const QRect r = p_->boundingRect(QRect(0, y_, strona_.width(), strona_.height()), Qt::TextWordWrap, Q(a));
            p_->drawText(QRect(0, y_, strona_.width(), r.height()), Qt::TextWordWrap, Q(a));
            y_ += r.height() + linia_ / 2;
        }
    }

    // Column heads on every page, a line under them.
    void naglowkiKolumn()
    {
        p_->setFont(gruba_);
        int x = 0;
        for (std::size_t i = 0; i < w_.kolumny.size(); ++i) {
            QString n = Q(w_.kolumny[i].naglowek);
            n.replace('\r', '\n');
            p_->drawText(QRect(x, y_, szerokosci_[i] - znak_, linia_ * naglowekLinii_),
                         static_cast<int>(wyrownanieKolumny(w_.kolumny[i]) | Qt::AlignBottom), n);
            x += szerokosci_[i];
        }
        y_ += linia_ * naglowekLinii_;
        p_->drawLine(0, y_, x, y_);
        y_ += linia_ / 4;
        p_->setFont(zwykla_);
    }

    bool tabela()
    {
        return std::ranges::all_of(w_.wiersze(), [this](const Wydruk::Wiersz& w) { return rysujWiersz(w); });
    }

    // One row of the table, on the next page when this one is full.
    bool rysujWiersz(const Wydruk::Wiersz& wiersz)
    {
        if (y_ + linia_ > dol() && !nastepnaStrona())
            return false;
        if (wiersz.naglowek)
            naglowekGrupy(wiersz);
        else
            wierszTabeli(wiersz);
        return true;
    }

    // A group's head: its first cell across the whole width.
    void naglowekGrupy(const Wydruk::Wiersz& wiersz)
    {
        p_->setFont(gruba_);
        p_->drawText(QRect(0, y_, strona_.width(), linia_), Qt::AlignLeft | Qt::AlignVCenter,
                     Q(wiersz.komorki.empty() ? std::string() : wiersz.komorki.front()));
        p_->setFont(zwykla_);
        y_ += linia_;
    }

    // A row's cells, each cut to its column; a total row in bold under a line.
    void wierszTabeli(const Wydruk::Wiersz& wiersz)
    {
        if (wiersz.suma) {
            p_->drawLine(0, y_, strona_.width(), y_);
            p_->setFont(gruba_);
        }
        int x = 0;
        for (std::size_t i = 0; i < w_.kolumny.size() && i < wiersz.komorki.size(); ++i) {
            const QString tekst = fm_.elidedText(Q(wiersz.komorki[i]), Qt::ElideRight, szerokosci_[i] - znak_);
            p_->drawText(QRect(x, y_, szerokosci_[i] - znak_, linia_),
                         static_cast<int>(wyrownanieKolumny(w_.kolumny[i]) | Qt::AlignVCenter), tekst);
            x += szerokosci_[i];
        }
        if (wiersz.suma)
            p_->setFont(zwykla_);
        y_ += linia_;
    }

    // What follows the table goes on a new page, under the title alone, when it does not fit.
    bool miejsce(int wysokosc)
    {
        if (y_ + wysokosc <= dol())
            return true;
        stopka();
        if (!nowaStrona_())
            return false;
        ++numer_;
        p_->setFont(zwykla_);
        p_->drawText(QRect(0, 0, strona_.width(), linia_), Qt::AlignLeft, Q(w_.tytul()));
        y_ = 2 * linia_;
        return true;
    }

    bool akapityPo()
    {
        if (!w_.akapityPo.empty())
            y_ += linia_ / 2;
        return std::ranges::all_of(w_.akapityPo, [this](const std::string& a) { return akapitPo(a); });
    }

    bool akapitPo(const std::string& tekst)
    {
        const QRect r = p_->boundingRect(QRect(0, 0, strona_.width(), strona_.height()), Qt::TextWordWrap, Q(tekst));
        if (!miejsce(r.height()))
            return false;
        p_->drawText(QRect(0, y_, strona_.width(), r.height()), Qt::TextWordWrap, Q(tekst));
        y_ += r.height() + linia_ / 2;
        return true;
    }

    // A line to sign on for each caption, side by side, with room to sign above it.
    bool podpisy()
    {
        if (w_.podpisy.empty())
            return true;
        if (!miejsce(6 * linia_))
            return false;
        y_ += 4 * linia_;
        const int szer = strona_.width() / static_cast<int>(w_.podpisy.size());
        for (std::size_t i = 0; i < w_.podpisy.size(); ++i) {
            const int x = static_cast<int>(i) * szer;
            p_->drawLine(x + szer / 8, y_, x + szer * 7 / 8, y_);
            p_->drawText(QRect(x, y_ + linia_ / 4, szer, linia_), Qt::AlignHCenter, Q(w_.podpisy[i]));
        }
        y_ += 2 * linia_;
        return true;
    }

    // A letter's closing paragraphs and its signature, each whole on a page.
    bool zakonczeniePisma()
    {
        if (!w_.pismo)
            return true;
        y_ += linia_;
        if (!std::ranges::all_of(w_.pismo->zakonczenie,
                                 [this](const std::string& a) { return akapitPisma(a, Qt::AlignLeft); }))
            return false;
        y_ += linia_ * 2;
        return std::ranges::all_of(w_.pismo->podpis,
                                   [this](const std::string& a) { return akapitPisma(a, Qt::AlignRight); });
    }

    bool akapitPisma(const std::string& tekst, int wyrownanie)
    {
        p_->setFont(zwykla_);
        const QRect r =
            p_->boundingRect(QRect(0, 0, strona_.width(), strona_.height()), Qt::TextWordWrap | wyrownanie, Q(tekst));
        if (y_ + r.height() > dol() && !nastepnaStrona())
            return false;
        p_->setFont(zwykla_);
        p_->drawText(QRect(0, y_, strona_.width(), r.height()), Qt::TextWordWrap | wyrownanie, Q(tekst));
        y_ += r.height() + linia_ / 2;
        return true;
    }

    const Wydruk& w_;
    QPainter* p_;
    QPagedPaintDevice* urzadzenie_;
    const std::function<bool()>& nowaStrona_;
    const QRect strona_;
    const QFont zwykla_;
    const QFont gruba_;
    const QFont tytulowa_;
    const QFontMetrics fm_;
    const int linia_;
    const int znak_;
    const std::vector<int> szerokosci_;
    const int naglowekLinii_;
    int numer_ = 0;
    int y_ = 0;
};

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
    return w.formularze.empty() ? UkladListy(w, p, urzadzenie, nowaStrona).rysuj()
                                : rysujFormularze(w, p, urzadzenie, nowaStrona);
}

void UstawStrone(QPagedPaintDevice& u, bool poziomo)
{
    u.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), poziomo ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}
