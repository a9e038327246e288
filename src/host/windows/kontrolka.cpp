/*
 * Places controls on drawing areas whose layout units count from the bottom left, and turns those
 * units into Qt pixel geometry. A derived constructor builds its Qt widget as a child of the
 * area's widget and hands it to osadz(), which places and shows it; later moves go through
 * przesun(). Tabs and panels carry an inner ObszarImpl of their own, and their controls are placed
 * against that inner widget. Because positions hang on the bottom edge, a change of the
 * container's height calls for placing its controls again.
 */
#include "host/windows/kontrolka.h"
#include <algorithm>

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "host/windows/qt_impl.h"

void ObszarImpl::umiesc(QWidget* w, Pozycja p, Rozmiar r) const
{
    // Layouts count from the bottom left; Qt counts from the top left.
    const int wysokosc = widget->height() > 0 ? widget->height() : NaPiksele(rozmiar.wysokosc);
    // The layout's y is the control's bottom edge, Qt's is its top, so the height comes off as
    // well. With a 13 px font, y 70 becomes 88 px and height 18 becomes 23 px; in a widget 200 px
    // high the top is 200 - 88 - 23 = 89.
    const int h = NaPiksele(r.wysokosc);
    w->setGeometry(NaPiksele(p.x), wysokosc - NaPiksele(p.y) - h, NaPiksele(r.szerokosc), h);
}

Kontrolka::Kontrolka(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar)
    : obszar_(obszar), pozycja_(pozycja), rozmiar_(rozmiar)
{}

Kontrolka::~Kontrolka()
{
    // The widget may outlive its control until Qt deletes it later, and still send signals as it
    // loses the focus: nothing it sends may reach a control that is gone.
    if (impl_ && impl_->widget) {
        QObject::disconnect(impl_->widget, nullptr, nullptr, nullptr);
        // findChildren() searches at every depth, so the inner parts of a compound widget are
        // silenced too.
        for (QObject* dziecko : impl_->widget->findChildren<QObject*>())
            QObject::disconnect(dziecko, nullptr, nullptr, nullptr);
    }
}

void Kontrolka::osadz(std::unique_ptr<KontrolkaImpl> impl)
{
    impl_ = std::move(impl);
    if (impl_->widget) {
        obszar_.umiesc(impl_->widget, pozycja_, rozmiar_);
        // Qt keeps a child hidden when it is added to a parent already on screen, hence the
        // explicit show().
        impl_->widget->show();
    }
}

void Kontrolka::disable()
{
    if (impl_ && impl_->widget)
        impl_->widget->setEnabled(false);
}

void Kontrolka::enable()
{
    if (impl_ && impl_->widget)
        impl_->widget->setEnabled(true);
}

bool Kontrolka::aktywna() const
{
    // False also when a parent widget is disabled, since Qt's isEnabled() takes the parents into
    // account.
    return impl_ && impl_->widget && impl_->widget->isEnabled();
}

void Kontrolka::ukryj()
{
    if (impl_ && impl_->widget)
        impl_->widget->hide();
}

void Kontrolka::pokaz()
{
    if (impl_ && impl_->widget)
        impl_->widget->show();
}

bool Kontrolka::widoczna() const
{
    // isHidden() rather than isVisible(): a control in a window not shown yet, or on a tab page
    // behind another, still counts as visible here.
    return impl_ && impl_->widget && !impl_->widget->isHidden();
}

void Kontrolka::setInputFocus()
{
    if (impl_ && impl_->widget)
        impl_->widget->setFocus(Qt::OtherFocusReason);
}

void Kontrolka::helplink(const std::string& tekst)
{
    if (impl_ && impl_->widget)
        impl_->widget->setToolTip(QString::fromStdString(tekst));
}

// Uses the area's height at the time of the call, so passing the present position and size again
// moves the control to the new bottom edge.
void Kontrolka::przesun(Pozycja pozycja, Rozmiar rozmiar)
{
    pozycja_ = pozycja;
    rozmiar_ = rozmiar;
    if (impl_ && impl_->widget)
        obszar_.umiesc(impl_->widget, pozycja_, rozmiar_);
}

Rozmiar ObszarRysowania::rozmiar() const
{
    return impl_.rozmiar;
}

void ObszarRysowania::przyjmij(std::unique_ptr<Kontrolka> kontrolka)
{
    impl_.kontrolki.push_back(std::move(kontrolka));
}

namespace {
// A label is as wide as its text in the font in use, and as high as its lines (one at least
// as high as a field).
Rozmiar rozmiarNapisu(const std::string& tekst)
{
    // A throwaway label measures the text, so a QApplication must exist by now. With a 13 px font
    // a hint of 100 x 16 px is 80 x 13 units; the margin makes it 82 x 15, and the minimum raises
    // the height to 18.
    QLabel probny(QString::fromStdString(tekst));
    const QSize s = probny.sizeHint();
    return {ZPikseli(s.width()) + 2, std::max(18, ZPikseli(s.height()) + 2)};
}
}   // namespace

// The base is initialised before tekst_, so the text is measured before it is moved away.
Napis::Napis(ObszarImpl& obszar, Pozycja pozycja, std::string tekst)
    : Kontrolka(obszar, pozycja, rozmiarNapisu(tekst)), tekst_(std::move(tekst))
{
    auto* l = new QLabel(QString::fromStdString(tekst_), obszar.widget);
    l->setTextFormat(Qt::PlainText);
    osadz(std::make_unique<KontrolkaImpl>(l));
}

void Napis::ustawTekst(const std::string& tekst)
{
    tekst_ = tekst;
    if (auto* l = qobject_cast<QLabel*>(impl().widget.data())) {
        l->setText(QString::fromStdString(tekst));
        rozmiar_ = rozmiarNapisu(tekst);
        // The position is the bottom-left corner, so a longer text grows to the right and more
        // lines grow upwards.
        obszar_.umiesc(l, pozycja_, rozmiar_);
    }
}

Ramka::Ramka(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar, const std::string& podpis)
    : Kontrolka(obszar, pozycja, rozmiar)
{
    auto* g = new QGroupBox(QString::fromStdString(podpis), obszar.widget);
    osadz(std::make_unique<KontrolkaImpl>(g));
    // Goes beneath its siblings, so that it does not cover controls made before it.
    g->lower();
}

namespace {

// A page that changes its size places its controls again: they count from its bottom edge.
class ZmianaStrony : public QObject {
public:
    ZmianaStrony(QObject* rodzic, ObszarImpl& strona) : QObject(rodzic), strona_(strona) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Qt has already set the new height when it sends Resize, so umiesc() reads the right one.
        if (e->type() == QEvent::Resize)
            for (auto& k : strona_.kontrolki)
                k->przesun(k->pozycja(), k->rozmiar());
        return QObject::eventFilter(o, e);
    }

private:
    // The ObszarImpl sits behind a unique_ptr, so its address holds while Zakladki adds more
    // pages.
    ObszarImpl& strona_;
};

// The height a tab bar takes, in layout units.
constexpr int WysokoscZakladek = 30;

}   // namespace

Zakladki::Zakladki(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar) : Kontrolka(obszar, pozycja, rozmiar)
{
    auto* t = new QTabWidget(obszar.widget);
    osadz(std::make_unique<KontrolkaImpl>(t));
}

Zakladki::~Zakladki()
{
    // The pages' controls go before the pages' widgets.
    for (auto& s : strony_)
        s->kontrolki.clear();
}

Rozmiar Zakladki::rozmiarStrony() const
{
    // A control of 400 x 300 units gives pages of 396 x 270.
    return {rozmiar_.szerokosc - 4, rozmiar_.wysokosc - WysokoscZakladek};
}

ObszarRysowania& Zakladki::dodajStrone(const std::string& tytul)
{
    auto* t = qobject_cast<QTabWidget*>(impl().widget.data());
    auto* strona = new QWidget;
    // Sized before any control is added: umiesc() would otherwise count from Qt's default widget
    // height.
    strona->resize(NaPiksele(rozmiarStrony().szerokosc), NaPiksele(rozmiarStrony().wysokosc));
    auto wnetrze = std::make_unique<ObszarImpl>();
    wnetrze->widget = strona;
    wnetrze->okno = obszar_.okno;
    wnetrze->rozmiar = rozmiarStrony();
    strona->installEventFilter(new ZmianaStrony(strona, *wnetrze));
    t->addTab(strona, QString::fromStdString(tytul));
    strony_.push_back(std::move(wnetrze));
    rysowanie_.push_back(std::make_unique<ObszarRysowania>(*strony_.back()));
    // The reference stays valid as pages are added, because the vector holds pointers.
    return *rysowanie_.back();
}

void Zakladki::pokazStrone(std::size_t numer)
{
    if (auto* t = qobject_cast<QTabWidget*>(impl().widget.data()))
        t->setCurrentIndex(static_cast<int>(numer));
}

PanelSkalowany::PanelSkalowany(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar)
    : Kontrolka(obszar, pozycja, rozmiar)
{
    auto* f = new QFrame(obszar.widget);
    f->setFrameShape(QFrame::StyledPanel);
    osadz(std::make_unique<KontrolkaImpl>(f));
    wnetrze_ = std::make_unique<ObszarImpl>();
    wnetrze_->widget = f;
    wnetrze_->okno = obszar.okno;
    wnetrze_->rozmiar = rozmiar;
    rysowanie_ = std::make_unique<ObszarRysowania>(*wnetrze_);
}

PanelSkalowany::~PanelSkalowany()
{
    // Its controls go before the panel's widget.
    if (wnetrze_)
        wnetrze_->kontrolki.clear();
}

void PanelSkalowany::przesunPanel(Pozycja pozycja, Rozmiar rozmiar)
{
    // The frame must have its new height before its controls are placed again. przesun() alone
    // leaves them where they were inside the frame.
    przesun(pozycja, rozmiar);
    wnetrze_->rozmiar = rozmiar;
    for (auto& k : wnetrze_->kontrolki)
        k->przesun(k->pozycja(), k->rozmiar());
}
