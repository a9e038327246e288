#include "host/windows/przycisk.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <unordered_map>

#include "host/windows/dialogi.h"
#include "host/windows/klawisze_okna.h"
#include "host/windows/plan.h"
#include "host/windows/qt_impl.h"

namespace {

// The host's icon numbers, drawn with the style's own icons.
QIcon ikonaStylu(QStyle* s, int numer)
{
    switch (numer) {
    case 1:   // set, recalculate, history
        return s->standardIcon(QStyle::SP_BrowserReload);
    case 2:   // search
    case 5:
        return s->standardIcon(QStyle::SP_FileDialogContentsView);
    case 3:   // refresh
    case 82:
        return s->standardIcon(QStyle::SP_BrowserReload);
    case 4:   // print
        return s->standardIcon(QStyle::SP_FileDialogDetailedView);
    case 6:   // new
        return s->standardIcon(QStyle::SP_FileIcon);
    case 7:   // send
        return s->standardIcon(QStyle::SP_ArrowForward);
    case 8:   // edit
        return s->standardIcon(QStyle::SP_FileDialogContentsView);
    case 9:   // accept, mark
        return s->standardIcon(QStyle::SP_DialogApplyButton);
    case 10:   // open
    case 48:   // read a file in
        return s->standardIcon(QStyle::SP_DialogOpenButton);
    case 11:   // help
        return s->standardIcon(QStyle::SP_DialogHelpButton);
    case 12:   // delete
        return s->standardIcon(QStyle::SP_TrashIcon);
    case 13:   // pay
        return s->standardIcon(QStyle::SP_DialogYesButton);
    case 15:   // preview
        return s->standardIcon(QStyle::SP_FileDialogInfoView);
    case 16:   // filter
        return s->standardIcon(QStyle::SP_FileDialogListView);
    case 21:   // look up
        return s->standardIcon(QStyle::SP_FileDialogInfoView);
    case 24:   // cancel
        return s->standardIcon(QStyle::SP_DialogCancelButton);
    case 40:   // transfer
    case 49:
        return s->standardIcon(QStyle::SP_ArrowRight);
    case 111:   // contractor card
        return s->standardIcon(QStyle::SP_DirHomeIcon);
    case 114:   // reminder
        return s->standardIcon(QStyle::SP_MessageBoxWarning);
    case 115:   // interest, exchange differences
        return s->standardIcon(QStyle::SP_MessageBoxInformation);
    case 117:   // more actions
        return s->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    case 123:   // compensation
        return s->standardIcon(QStyle::SP_BrowserStop);
    case 131:   // document
        return s->standardIcon(QStyle::SP_FileLinkIcon);
    case 169:   // audit file
        return s->standardIcon(QStyle::SP_DriveFDIcon);
    default:
        return s->standardIcon(QStyle::SP_CommandLink);
    }
}

// The style reads an icon's images from their files each time it is asked, which costs a window
// of four buttons as much as reading its rows; so each number is asked once of the style in use.
// The icons are kept to the end of the process, never destroyed after the application.
const QIcon& ikonaHosta(int numer)
{
    static QStyle* styl = nullptr;
    static auto* ikony = new std::unordered_map<int, QIcon>;
    QStyle* s = QApplication::style();
    if (s != styl) {
        ikony->clear();
        styl = s;
    }
    auto i = ikony->find(numer);
    if (i == ikony->end())
        i = ikony->emplace(numer, ikonaStylu(s, numer)).first;
    return i->second;
}

// Enter on a button that has the focus presses it, as the space bar does. Only a window's default
// button answers Enter pressed in one of its fields; the others stay out of Qt's scheme, in which
// Enter in any field would press whichever button had the focus last.
class PrzyciskQt : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            e->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
};

QString podpisZKlawiszem(const std::string& podpis, Klawisz k)
{
    QString q = QString::fromStdString(podpis);
    if (k != Klawisz::Brak)
        q += QString(" [") + NazwaKlawisza(k) + "]";
    return q;
}

}   // namespace

Przycisk::Przycisk(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar, std::string podpis, int numerIkony)
    : Kontrolka(obszar, pozycja, rozmiar), podpis_(std::move(podpis)), ikona_(numerIkony)
{
    auto* b = new PrzyciskQt(QString::fromStdString(podpis_), obszar.widget);
    b->setIcon(ikonaHosta(numerIkony));
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, b, [this] { nacisnij(); });
    osadz(std::make_unique<KontrolkaImpl>(b));
}

void Przycisk::nacisnij()
{
    if (!aktywna() || !activate)
        return;
    // A copy: the action may close the window that owns this button.
    auto akcja = activate;
    WykonajBezpiecznie(akcja);
}

Przycisk& Przycisk::skrotKlawiszowy(Klawisz klawisz)
{
    klawisz_ = klawisz;
    if (auto* b = qobject_cast<QPushButton*>(impl().widget.data())) {
        // A button of an icon alone has no caption to show its key in.
        if (podpis_.empty())
            b->setProperty(WlasnoscKlawiszaPrzycisku, QString(NazwaKlawisza(klawisz)));
        else
            b->setText(podpisZKlawiszem(podpis_, klawisz));
    }
    if (obszar_.okno)
        obszar_.okno->skrot(klawisz, [this] { nacisnij(); });
    return *this;
}

namespace {

// The Down arrow in a field presses the button beside it; the key then goes on to the field.
class StrzalkaPola : public QObject {
public:
    StrzalkaPola(QObject* rodzic, Przycisk& przycisk) : QObject(rodzic), przycisk_(przycisk) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Down && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
                przycisk_.nacisnij();
        }
        return QObject::eventFilter(o, e);
    }

private:
    Przycisk& przycisk_;
};

}   // namespace

Przycisk& Przycisk::zPola(Kontrolka& pole)
{
    QWidget* w = pole.impl().widget.data();
    auto* b = impl().widget.data();
    if (!w || !b)
        return *this;
    w->installEventFilter(new StrzalkaPola(w, *this));
    b->setProperty(WlasnoscKlawiszaPrzycisku, QString("Strzałka w dół w polu obok"));
    b->setProperty(WlasnoscPolaPrzycisku, QVariant::fromValue(static_cast<QObject*>(w)));
    return *this;
}

Przycisk& Przycisk::jakKlawisz(Klawisz klawisz)
{
    activate = [this, klawisz] {
        if (obszar_.okno)
            obszar_.okno->wyslijKlawisz(klawisz);
    };
    if (auto* b = impl().widget.data())
        b->setProperty(WlasnoscKlawiszaPrzycisku, QString(NazwaKlawisza(klawisz)));
    return *this;
}

Przycisk& Przycisk::domyslny()
{
    if (auto* b = qobject_cast<QPushButton*>(impl().widget.data())) {
        b->setDefault(true);
        if (klawisz_ == Klawisz::Brak)
            b->setText(podpisZKlawiszem(podpis_, Klawisz::Enter));
    }
    return *this;
}

void Przycisk::bezTabulacji()
{
    if (impl().widget)
        impl().widget->setFocusPolicy(Qt::NoFocus);
}

void Przycisk::ikonaWPolu()
{
    if (auto* b = qobject_cast<QPushButton*>(impl().widget.data()))
        b->setIconSize(QSize(NaPiksele(rozmiar_.wysokosc) - 6, NaPiksele(rozmiar_.wysokosc) - 6));
}

RamkaPrzyciskow::RamkaPrzyciskow(ObszarRysowania& obszar) : obszar_(obszar) {}

Przycisk& RamkaPrzyciskow::dodaj(const std::string& podpis, int numerIkony, const std::string& pomoc,
                                 std::function<void()> akcja)
{
    auto& p = obszar_.dodaj<Przycisk>(Pozycja{0, 0}, Rozmiar{dlugoscPrzycisku, 25}, podpis, numerIkony);
    p.activate = std::move(akcja);
    if (!pomoc.empty())
        p.helplink(pomoc);
    przyciski_.push_back(&p);
    return p;
}

Przycisk& RamkaPrzyciskow::dodajDlaZaznaczonych(const std::string& podpis, int numerIkony, const std::string& pomoc,
                                                Plan& plan, std::function<void()> akcjaNaWierszu)
{
    return dodaj(podpis, numerIkony, pomoc, [&plan, akcja = std::move(akcjaNaWierszu)] {
        if (!plan.Przegladarka || plan.WorkSpace().eof())
            return;
        auto& obszar = plan.WorkSpace();
        const auto biezacy = obszar.rekord();
        const auto zaznaczone = plan.zaznaczone();
        if (zaznaczone.empty()) {
            akcja();
        } else {
            for (const auto rekord : zaznaczone)
                if (obszar.idzDo(rekord))
                    akcja();
        }
        // Back on the row that was current, when it is still there; the list then keeps it, or
        // the row in its place.
        obszar.idzDo(biezacy);
        plan.Przegladarka->refreshAll();
    });
}

void RamkaPrzyciskow::rozmiesc(int naWiersz)
{
    naWiersz_ = naWiersz;
    if (przyciski_.empty())
        return;
    const int wWierszu = naWiersz > 0 ? naWiersz : static_cast<int>(przyciski_.size());
    // A button is as wide as its caption with its key and icon need, at least the given width.
    int szerokosc = dlugoscPrzycisku;
    for (auto* p : przyciski_)
        if (auto* w = p->impl().widget.data())
            szerokosc = std::max(szerokosc, ZPikseli(w->sizeHint().width()) + 4);
    const int odstep = 5;
    const int wysokosc = 25;
    wierszy_ = (static_cast<int>(przyciski_.size()) + wWierszu - 1) / wWierszu;
    const int obszar = obszar_.rozmiar().szerokosc;
    for (int i = 0; i < static_cast<int>(przyciski_.size()); ++i) {
        const int wiersz = i / wWierszu;
        const int wTymWierszu = std::min(wWierszu, static_cast<int>(przyciski_.size()) - wiersz * wWierszu);
        const int calosc = wTymWierszu * szerokosc + (wTymWierszu - 1) * odstep;
        const int x0 = std::max(5, (obszar - calosc) / 2);
        const int kolumna = i % wWierszu;
        const int y = 5 + (wierszy_ - 1 - wiersz) * (wysokosc + odstep);
        przyciski_[static_cast<std::size_t>(i)]->przesun({x0 + kolumna * (szerokosc + odstep), y},
                                                         {szerokosc, wysokosc});
    }
}

int RamkaPrzyciskow::wysokosc() const
{
    return 5 + wierszy_ * 30;
}
