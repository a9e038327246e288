#include "support/sterownik.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "host/windows/aplikacja.h"
#include "host/windows/klawisze_okna.h"
#include "host/windows/pola.h"
#include "host/windows/przegladarka.h"
#include "host/windows/przycisk.h"
#include "host/windows/qt_impl.h"

namespace {

QWidget* widzet(Okno& okno)
{
    if (okno.zamkniete() || !okno.impl().dialog)
        throw std::runtime_error("Okno \"" + okno.title() + "\" jest już zamknięte");
    return okno.impl().dialog;
}

// The field right of the label (or the check box) that reads so, on its line; `ktore` counts
// the fields further right.
QWidget* poleObok(Okno& okno, const std::string& etykieta, std::size_t ktore = 0)
{
    QWidget* d = widzet(okno);
    const QString szukana = QString::fromStdString(etykieta);
    std::vector<QWidget*> napisy;
    for (auto* l : d->findChildren<QLabel*>())
        if (l->text().trimmed() == szukana)
            napisy.push_back(l);
    for (auto* c : d->findChildren<QCheckBox*>())
        if (BezLitery(c->text()).trimmed() == szukana)
            napisy.push_back(c);
    for (auto* l : napisy) {
        // A label on a page behind another is not read; the test turns to its page first.
        if (l->isHidden() || (d->isVisible() && !l->isVisibleTo(d)))
            continue;
        const QRect r = l->geometry();
        std::vector<std::pair<int, QWidget*>> wLinii;
        for (auto* w : l->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->isHidden() || w == l)
                continue;
            if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QCheckBox*>(w)
                && !qobject_cast<QPlainTextEdit*>(w))
                continue;
            const QRect g = w->geometry();
            if (g.top() < r.bottom() + 4 && g.bottom() > r.top() - 4 && g.left() >= r.left())
                wLinii.emplace_back(g.left() - r.right(), w);
        }
        std::sort(wLinii.begin(), wLinii.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        if (ktore < wLinii.size())
            return wLinii[ktore].second;
    }
    return nullptr;
}

// A surface that draws nothing and keeps the texts painted on it, each with its place and width:
// what a list's cell shows of its text, read from the cell's own painting rather than from a
// measure of the text, so that whatever the painting cuts (an ellipsis, a second line out of
// sight, the style's margins) is seen as the user sees it.
class ZapisNapisow : public QPaintEngine {
public:
    struct Napis {
        QString tekst;
        QPointF gdzie;
        qreal szerokosc;
    };
    ZapisNapisow() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice* /*urzadzenie*/) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& /*stan*/) override {}
    void drawPixmap(const QRectF& /*r*/, const QPixmap& /*p*/, const QRectF& /*zrodlo*/) override {}
    void drawImage(const QRectF& /*r*/, const QImage& /*o*/, const QRectF& /*zrodlo*/,
                   Qt::ImageConversionFlags /*flagi*/) override
    {}
    void drawTiledPixmap(const QRectF& /*r*/, const QPixmap& /*p*/, const QPointF& /*od*/) override {}
    void drawPath(const QPainterPath& /*sciezka*/) override {}
    void drawPolygon(const QPointF* /*p*/, int /*n*/, PolygonDrawMode /*tryb*/) override {}
    void drawPolygon(const QPoint* /*p*/, int /*n*/, PolygonDrawMode /*tryb*/) override {}
    void drawRects(const QRectF* /*r*/, int /*n*/) override {}
    void drawRects(const QRect* /*r*/, int /*n*/) override {}
    void drawLines(const QLineF* /*l*/, int /*n*/) override {}
    void drawLines(const QLine* /*l*/, int /*n*/) override {}
    void drawEllipse(const QRectF& /*r*/) override {}
    void drawPoints(const QPointF* /*p*/, int /*n*/) override {}
    void drawTextItem(const QPointF& p, const QTextItem& t) override { napisy.push_back({t.text(), p, t.width()}); }
    Type type() const override { return QPaintEngine::User; }

    std::vector<Napis> napisy;
};

// The surface of a list's cells, with the list's own resolution, so that its fonts are laid out
// as on the screen.
class PlotnoNapisow : public QPaintDevice {
public:
    explicit PlotnoNapisow(const QWidget& wzor) : wzor_(wzor) {}
    QPaintEngine* paintEngine() const override { return &zapis; }
    mutable ZapisNapisow zapis;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return wzor_.width();
        case PdmHeight:
            return wzor_.height();
        case PdmWidthMM:
            return wzor_.widthMM();
        case PdmHeightMM:
            return wzor_.heightMM();
        case PdmNumColors:
            return wzor_.colorCount();
        case PdmDepth:
            return wzor_.depth();
        case PdmDpiX:
            return wzor_.logicalDpiX();
        case PdmDpiY:
            return wzor_.logicalDpiY();
        case PdmPhysicalDpiX:
            return wzor_.physicalDpiX();
        case PdmPhysicalDpiY:
            return wzor_.physicalDpiY();
        case PdmDevicePixelRatio:
            return static_cast<int>(wzor_.devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(wzor_.devicePixelRatio() * QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QWidget& wzor_;
};

// The options a list paints its cells with; the view's own way of making them is not public.
struct OpcjeWidoku : QTableView {
    using QTableView::initViewItemOption;
};

// Whether the cell, painted as the list paints it in a row that is `wyrozniony` (the current,
// selected row of a list that has the focus) or not, shows its whole text on one line in its
// column. The text may go without its trailing blanks.
bool komorkaCala(QTableView* v, const QModelIndex& i, const QString& tekst, bool wyrozniony)
{
    QStyleOptionViewItem o;
    (v->*(&OpcjeWidoku::initViewItemOption))(&o);
    o.rect = v->visualRect(i);
    o.state |= QStyle::State_Active;
    if (wyrozniony)
        o.state |= QStyle::State_Selected | QStyle::State_HasFocus;
    else
        o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    PlotnoNapisow plotno(*v->viewport());
    {
        QPainter p(&plotno);
        v->itemDelegateForIndex(i)->paint(&p, o, i);
    }
    QString pokazany;
    for (const auto& n : plotno.zapis.napisy) {
        if (n.gdzie.y() != plotno.zapis.napisy.front().gdzie.y() || n.gdzie.x() < o.rect.left()
            || n.gdzie.x() + n.szerokosc > o.rect.right() + 1)
            return false;
        pokazany += n.tekst;
    }
    const auto bezKoncowych = [](QString t) {
        while (!t.isEmpty() && t.back().isSpace())
            t.chop(1);
        return t;
    };
    return bezKoncowych(pokazany) == bezKoncowych(tekst);
}

}   // namespace

SterownikTestowy::SterownikTestowy()
{
    Aplikacja::zapewnij();
    UstawOdpowiadacza([this](RodzajDialogu rodzaj, const std::string& tekst) {
        pokazane_.push_back(tekst);
        if (oczekiwane_.empty()) {
            ADD_FAILURE() << "Nieoczekiwane okno dialogowe (" << static_cast<char>(rodzaj) << "): " << tekst;
            return false;
        }
        const auto o = oczekiwane_.front();
        oczekiwane_.pop_front();
        EXPECT_EQ(o.rodzaj, rodzaj) << tekst;
        const bool tenSam = tekst.find(o.fragment) != std::string::npos;
        EXPECT_TRUE(tenSam) << "oczekiwano \"" << o.fragment << "\", jest: " << tekst;
        // Another question than the one expected is declined, as an unexpected one is: the
        // answer meant for the expected one could start what the test never meant (a printout).
        if (!tenSam)
            return false;
        if (o.gdyPokazane)
            o.gdyPokazane();
        return o.odpowiedz;
    });
}

SterownikTestowy::~SterownikTestowy()
{
    UstawOdpowiadacza(nullptr);
    for (auto& o : Okno::otwarte())
        o->destroy();
    QApplication::processEvents();
}

void SterownikTestowy::oczekuj(RodzajDialogu rodzaj, std::string fragment, bool odpowiedz,
                               std::function<void()> gdyPokazane)
{
    oczekiwane_.push_back({rodzaj, std::move(fragment), odpowiedz, std::move(gdyPokazane)});
}

void SterownikTestowy::sprawdzOczekiwane()
{
    for (const auto& o : oczekiwane_)
        ADD_FAILURE() << "Nie pojawiło się oczekiwane okno dialogowe: " << o.fragment;
    oczekiwane_.clear();
}

// The user's actions keep no state of the driver's: they act in the window they are given. They
// are the driver's all the same, called on it as `u.wpisz(...)`, because a dialog that one
// brings up is answered by the driver, which must be alive.
// NOLINTBEGIN(readability-convert-member-functions-to-static)
bool SterownikTestowy::otwarte(const std::string& tytul) const
{
    QApplication::processEvents();
    return std::ranges::any_of(Okno::otwarte(),
                               [&tytul](const auto& o) { return o->title() == tytul && !o->zamkniete(); });
}

Okno& SterownikTestowy::okno(const std::string& tytul)
{
    QApplication::processEvents();
    for (auto& o : Okno::otwarte())
        if (o->title() == tytul && !o->zamkniete()) {
            // Held, so that a test's reference outlives the window's closing.
            trzymane_.push_back(o);
            // ROZ_ZRZUTY names a directory for a picture of every window a test looks at.
            if (const char* katalog = std::getenv("ROZ_ZRZUTY"))
                zrzut(*o, std::string(katalog) + "/" + tytul + ".png");
            for (const auto& b : bledyUkladu(*o))
                ADD_FAILURE() << tytul << ": " << b;
            return *o;
        }
    throw std::runtime_error("Nie ma otwartego okna \"" + tytul + "\"");
}

void SterownikTestowy::wpisz(Okno& okno, const std::string& etykieta, const std::string& tekst, std::size_t ktore)
{
    wpiszTekst(okno, etykieta, tekst, ktore, true);
}

void SterownikTestowy::wpiszNieOpuszczajac(Okno& okno, const std::string& etykieta, const std::string& tekst,
                                           std::size_t ktore)
{
    wpiszTekst(okno, etykieta, tekst, ktore, false);
}

void SterownikTestowy::wpiszTekst(Okno& okno, const std::string& etykieta, const std::string& tekst, std::size_t ktore,
                                  bool opusc)
{
    QWidget* w = poleObok(okno, etykieta, ktore);
    if (!w)
        throw std::runtime_error("Nie ma pola obok napisu \"" + etykieta + "\"");
    // A picker that is typed in: its line.
    QCompleter* podpowiedzi = nullptr;
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable()) {
        podpowiedzi = c->completer();
        w = c->lineEdit();
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setFocus();
        e->selectAll();
        // Typed as the keyboard would give it, Polish letters and quotes included.
        e->insert(QString::fromStdString(tekst));
        if (tekst.empty())
            e->del();
        emit e->textEdited(e->text());
        // Leaving the field reports the change, and closes the list of suggestions that typing
        // opened, as the click or key that leaves it would.
        if (podpowiedzi && podpowiedzi->popup())
            podpowiedzi->popup()->hide();
        if (opusc)
            emit e->editingFinished();
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setFocus();
        m->setPlainText(QString::fromStdString(tekst));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        const int i = c->findText(QString::fromStdString(tekst));
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    QApplication::processEvents();
}

std::string SterownikTestowy::odczytaj(Okno& okno, const std::string& etykieta, std::size_t ktore)
{
    QWidget* w = poleObok(okno, etykieta, ktore);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text().toStdString();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText().toStdString();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->toPlainText().toStdString();
    throw std::runtime_error("Nie ma pola obok napisu \"" + etykieta + "\"");
}

bool SterownikTestowy::maFokus(Okno& okno, const std::string& etykieta, std::size_t ktore)
{
    QWidget* w = poleObok(okno, etykieta, ktore);
    if (!w)
        throw std::runtime_error("Nie ma pola obok napisu \"" + etykieta + "\"");
    QApplication::processEvents();
    const QWidget* f = w->window()->focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

namespace {

struct Proba {
    SterownikTestowy* sterownik;
    std::string tytul;
    std::function<void(Okno&)> akcja;
    int zostalo = 1000;
};

// Polled from the event loop that the window waits in; given up after ten seconds.
void sprobuj(const std::shared_ptr<Proba>& p)
{
    for (auto& o : Okno::otwarte())
        if (o->title() == p->tytul && !o->zamkniete()) {
            p->akcja(p->sterownik->okno(p->tytul));
            return;
        }
    if (--p->zostalo == 0) {
        ADD_FAILURE() << "Nie otworzyło się okno \"" << p->tytul << "\"";
        return;
    }
    QTimer::singleShot(10, [p] { sprobuj(p); });
}

}   // namespace

void SterownikTestowy::gdyOtworzy(const std::string& tytul, std::function<void(Okno&)> akcja)
{
    auto p = std::make_shared<Proba>(Proba{this, tytul, std::move(akcja)});
    QTimer::singleShot(0, [p] { sprobuj(p); });
}

void SterownikTestowy::nacisnij(Okno& okno, const std::string& podpis)
{
    const QString szukany = QString::fromStdString(podpis);
    for (auto* b : widzet(okno)->findChildren<QPushButton*>()) {
        QString t = BezLitery(b->text());
        if (const auto k = t.indexOf(" ["); k >= 0)
            t = t.left(k);
        if (t == szukany && b->isVisible()) {
            b->click();
            QApplication::processEvents();
            return;
        }
    }
    // A page's tab, turned to as a click on it would.
    for (auto* z : widzet(okno)->findChildren<QTabBar*>())
        for (int i = 0; i < z->count(); ++i)
            if (BezLitery(z->tabText(i)) == szukany && z->isVisible()) {
                z->setCurrentIndex(i);
                QApplication::processEvents();
                return;
            }
    throw std::runtime_error("Nie ma przycisku \"" + podpis + "\" w oknie \"" + okno.title() + "\"");
}

namespace {

QCheckBox* poleZaznaczenia(Okno& okno, const std::string& podpis)
{
    for (auto* c : widzet(okno)->findChildren<QCheckBox*>())
        if (BezLitery(c->text()) == QString::fromStdString(podpis) && !c->isHidden())
            return c;
    throw std::runtime_error("Nie ma pola \"" + podpis + "\" w oknie \"" + okno.title() + "\"");
}

}   // namespace

void SterownikTestowy::zaznacz(Okno& okno, const std::string& podpis, bool tak)
{
    auto* c = poleZaznaczenia(okno, podpis);
    if (c->isChecked() != tak)
        c->click();
    QApplication::processEvents();
}

bool SterownikTestowy::zaznaczone(Okno& okno, const std::string& podpis)
{
    return poleZaznaczenia(okno, podpis)->isChecked();
}

void SterownikTestowy::klawisz(Okno& okno, Klawisz k)
{
    QWidget* d = widzet(okno);
    // Keys go to the window the user looks at: make it the active one first.
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    QWidget* cel =
        QApplication::focusWidget() && d->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : d;
    const int kod = static_cast<int>(k);
    const Qt::Key klucz = kod >= 65648 ? static_cast<Qt::Key>(Qt::Key_F1 + (kod - 65648))
                          : kod == 27  ? Qt::Key_Escape
                                       : Qt::Key_Return;
    QTest::keyClick(cel, klucz);
    QApplication::processEvents();
}

PrzegladarkaBazowa& SterownikTestowy::lista(Okno& okno, std::size_t ktora)
{
    std::size_t n = 0;
    for (auto& k : okno.impl().obszar->kontrolki)
        if (auto* p = dynamic_cast<PrzegladarkaBazowa*>(k.get()); p && n++ == ktora)
            return *p;
    throw std::runtime_error("Okno \"" + okno.title() + "\" nie ma listy");
}

void SterownikTestowy::wybierzWiersz(Okno& okno, std::size_t wiersz)
{
    lista(okno).ustawWiersz(wiersz);
    QApplication::processEvents();
}

std::string SterownikTestowy::komorka(Okno& okno, std::size_t wiersz, std::size_t kolumna)
{
    return lista(okno).tekstKomorki(wiersz, kolumna);
}

namespace {

std::string opisWidzetu(QWidget* w)
{
    QString t;
    if (auto* l = qobject_cast<QLabel*>(w))
        t = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        t = b->text();
    return std::string(w->metaObject()->className()) + " \"" + t.toStdString() + "\"";
}

// The room a one-line field gives its text, as the line edit draws it: inside its frame, its text
// margins and the two pixels it keeps on each side.
int miejsceNaTekst(QLineEdit* e)
{
    const int ramka = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
    const QMargins m = e->textMargins();
    return e->width() - 2 * ramka - m.left() - m.right() - 4;
}

// The label beside a field, for saying which field it is.
std::string nazwaPola(QWidget* d, QWidget* pole)
{
    const QRect g = pole->geometry();
    QLabel* najblizszy = nullptr;
    int odleglosc = 0;
    for (auto* l : d->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect r = l->geometry();
        if (l->isHidden() || r.right() > g.left() || r.bottom() < g.top() - 4 || r.top() > g.bottom() + 4)
            continue;
        if (!najblizszy || g.left() - r.right() < odleglosc) {
            najblizszy = l;
            odleglosc = g.left() - r.right();
        }
    }
    return najblizszy ? "\"" + najblizszy->text().toStdString() + "\"" : std::string("bez etykiety");
}

}   // namespace

// A value that does not fit: the text of a field that is only shown, or of an amount, wider than
// the room its field gives it, or the text of a cell of a list that its painting cuts, in the rows
// the list shows, each painted as an ordinary row and as the current one. Either is cut where the
// user reads it.
void SterownikTestowy::bledyWartosci(QWidget* d, std::vector<std::string>& bledy)
{
    for (auto* e : d->findChildren<QLineEdit*>()) {
        if (e->window() != d || !e->isVisibleTo(d) || e->text().isEmpty())
            continue;
        // A cell's editor is the list's, open for typing.
        bool wLiscie = false;
        for (QWidget* r = e->parentWidget(); r && r != d && !wLiscie; r = r->parentWidget())
            wLiscie = qobject_cast<QAbstractItemView*>(r) != nullptr;
        // A text the user can walk through with the cursor may be longer than its field; what
        // cannot be walked (a field shown only) or is a figure (right-aligned) must be read whole.
        const bool przewijany = e->isEnabled() && !e->isReadOnly() && !(e->alignment() & Qt::AlignRight);
        if (wLiscie || przewijany)
            continue;
        const int potrzeba = e->fontMetrics().horizontalAdvance(e->text());
        const int jest = miejsceNaTekst(e);
        QWidget* pole = qobject_cast<QComboBox*>(e->parentWidget()) ? e->parentWidget() : e;
        if (potrzeba > jest)
            bledy.push_back("wartość \"" + e->text().toStdString() + "\" nie mieści się w polu "
                            + nazwaPola(pole->parentWidget(), pole) + " (" + std::to_string(potrzeba) + " px, jest "
                            + std::to_string(jest) + ")");
    }
    for (auto* c : d->findChildren<QComboBox*>()) {
        if (c->window() != d || !c->isVisibleTo(d) || c->isEditable() || c->currentText().isEmpty())
            continue;
        QStyleOptionComboBox o;
        o.initFrom(c);
        const int jest = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width();
        const int potrzeba = c->fontMetrics().horizontalAdvance(c->currentText()) + 4;
        if (potrzeba > jest)
            bledy.push_back("wartość \"" + c->currentText().toStdString() + "\" nie mieści się w polu "
                            + nazwaPola(c->parentWidget(), c));
    }
    for (auto* v : d->findChildren<QTableView*>()) {
        if (v->window() != d || !v->isVisibleTo(d) || !v->model() || v->viewport()->height() <= 0)
            continue;
        auto* m = v->model();
        const int pierwszy = std::max(0, v->rowAt(0));
        int ostatni = v->rowAt(v->viewport()->height() - 1);
        if (ostatni < 0)
            ostatni = m->rowCount({}) - 1;
        for (int k = 0; k < m->columnCount({}); ++k) {
            if (v->isColumnHidden(k) || v->columnWidth(k) <= 0)
                continue;
            const QString naglowek = m->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString().split('\n').front();
            for (int r = pierwszy; r <= ostatni; ++r) {
                const QModelIndex i = m->index(r, k);
                const QString tekst = i.data(Qt::DisplayRole).toString();
                if (tekst.isEmpty())
                    continue;
                // Any row the list shows may become the current one, which is painted otherwise.
                const bool zwykly = komorkaCala(v, i, tekst, false);
                if (!zwykly || !komorkaCala(v, i, tekst, true)) {
                    const QVariant czcionka = i.data(Qt::FontRole);
                    const QFontMetrics fm(czcionka.isValid() ? czcionka.value<QFont>() : v->font());
                    bledy.push_back("wartość \"" + tekst.toStdString() + "\" nie mieści się w kolumnie \""
                                    + naglowek.toStdString() + "\"" + (zwykly ? " w wierszu bieżącym" : "") + " ("
                                    + std::to_string(fm.horizontalAdvance(tekst)) + " px tekstu, kolumna "
                                    + std::to_string(v->columnWidth(k)) + ")");
                    break;
                }
            }
        }
    }
}

// A button that no key reaches: no key of its own, no letter, no key of its field.
void SterownikTestowy::bledyKlawiszy(QWidget* d, std::vector<std::string>& bledy)
{
    for (auto* b : d->findChildren<QPushButton*>())
        if (b->window() == d && b->isVisibleTo(d) && b->isEnabled() && KlawiszPrzycisku(b).isEmpty())
            bledy.push_back(opisWidzetu(b) + " (" + b->toolTip().toStdString() + ") nie ma klawisza");
}

namespace {

// Whether a widget is a drawing area of its own inside the window, whose controls are placed in
// it: a panel, or a page behind a tab.
bool obszarWewnatrz(QWidget* w)
{
    if (w->metaObject() == &QFrame::staticMetaObject)
        return true;
    auto* stos = qobject_cast<QStackedWidget*>(w->parentWidget());
    return stos && qobject_cast<QTabWidget*>(stos->parentWidget());
}

// The controls of one drawing area: none leaves it, none overlaps another, no caption is cut;
// then the same inside each panel and page it holds.
void bledyObszaru(QWidget* obszar, std::vector<std::string>& bledy)
{
    std::vector<QWidget*> dzieci;
    for (auto* w : obszar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        // A window opened from this one is a child of its widget, but no control of it.
        if (!w->isHidden() && !w->isWindow() && !qobject_cast<QGroupBox*>(w) && w->geometry().width() > 0)
            dzieci.push_back(w);
    const QRect cale(0, 0, obszar->width(), obszar->height());
    for (std::size_t i = 0; i < dzieci.size(); ++i) {
        const QRect g = dzieci[i]->geometry();
        if (!cale.contains(g))
            bledy.push_back(opisWidzetu(dzieci[i]) + " wychodzi poza okno");
        for (std::size_t j = i + 1; j < dzieci.size(); ++j)
            if (g.intersects(dzieci[j]->geometry()))
                bledy.push_back(opisWidzetu(dzieci[i]) + " nachodzi na " + opisWidzetu(dzieci[j]));
        // A caption is clipped when it needs more room than it has.
        if (auto* l = qobject_cast<QLabel*>(dzieci[i]); l && l->sizeHint().width() > g.width() + 1)
            bledy.push_back(opisWidzetu(l) + " jest obcięty");
        // A button without a caption shows its icon at whatever size it has.
        if (auto* b = qobject_cast<QPushButton*>(dzieci[i]);
            b && !b->text().isEmpty() && b->sizeHint().width() > g.width() + 1)
            bledy.push_back(opisWidzetu(b) + " jest obcięty");
    }
    for (auto* w : obszar->findChildren<QWidget*>())
        if (w->window() == obszar->window() && w != obszar && obszarWewnatrz(w) && w->isVisibleTo(obszar->window())) {
            // Only the areas directly inside this one; deeper ones are theirs.
            QWidget* wyzej = w->parentWidget();
            while (wyzej && wyzej != obszar && !obszarWewnatrz(wyzej))
                wyzej = wyzej->parentWidget();
            if (wyzej == obszar)
                bledyObszaru(w, bledy);
        }
}

}   // namespace

std::vector<std::string> SterownikTestowy::bledyUkladu(Okno& okno)
{
    std::vector<std::string> bledy;
    QWidget* d = okno.impl().dialog;
    if (!d)
        return bledy;
    QApplication::processEvents();
    bledyObszaru(d, bledy);
    bledyWartosci(d, bledy);
    bledyKlawiszy(d, bledy);
    return bledy;
}

void SterownikTestowy::zrzut(Okno& okno, const std::string& plik)
{
    std::string sciezka = plik;
    // A bare name goes where ROZ_ZRZUTY says, never into the directory the tests run in.
    if (std::filesystem::path(plik).is_relative()) {
        const char* katalog = std::getenv("ROZ_ZRZUTY");
        if (!katalog)
            return;
        sciezka = (std::filesystem::path(katalog) / plik).string();
    }
    QApplication::processEvents();
    widzet(okno)->grab().save(QString::fromStdString(sciezka));
}
// NOLINTEND(readability-convert-member-functions-to-static)
