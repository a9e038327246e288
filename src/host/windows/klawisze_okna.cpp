#include "host/windows/klawisze_okna.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QToolTip>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// The letter a caption's "&" marks, lower case; none when it marks none ("&&" is a plain "&").
QChar literaPodpisu(const QString& tekst)
{
    for (qsizetype i = 0; i + 1 < tekst.size(); ++i) {
        if (tekst[i] != '&')
            continue;
        if (tekst[i + 1] == '&') {
            ++i;
            continue;
        }
        return tekst[i + 1].toLower();
    }
    return {};
}

// Whether the caption already names a key of its own: "Zapłata [F2]", "OK [Enter]".
bool maKlawisz(const QString& tekst)
{
    return tekst.contains(" [") && tekst.endsWith(']');
}

// Only the letters a to z: Alt with a Polish letter is AltGr on a Polish keyboard.
bool literaLacinska(QChar z)
{
    return z >= 'a' && z <= 'z';
}

// The buttons and check boxes of the window, top to bottom and left to right.
std::vector<QAbstractButton*> przyciskiOkna(QWidget* okno)
{
    std::vector<QAbstractButton*> przyciski;
    for (auto* b : okno->findChildren<QAbstractButton*>())
        if ((qobject_cast<QPushButton*>(b) || qobject_cast<QCheckBox*>(b)) && b->window() == okno)
            przyciski.push_back(b);
    std::stable_sort(przyciski.begin(), przyciski.end(), [okno](QAbstractButton* a, QAbstractButton* b) {
        const QPoint pa = a->mapTo(okno, QPoint(0, 0));
        const QPoint pb = b->mapTo(okno, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return przyciski;
}

}   // namespace

QString BezLitery(const QString& tekst)
{
    QString t;
    t.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == '&' && i + 1 < tekst.size())
            ++i;
        t += tekst[i];
    }
    return t;
}

QString KlawiszPrzycisku(QAbstractButton* przycisk)
{
    const QString tekst = przycisk->text();
    if (maKlawisz(tekst)) {
        const auto k = tekst.lastIndexOf(" [");
        return tekst.mid(k + 2, tekst.size() - k - 3);
    }
    if (const QChar litera = literaPodpisu(tekst); !litera.isNull())
        return QString("Alt+") + litera.toUpper();
    QString wlasny = przycisk->property(WlasnoscKlawiszaPrzycisku).toString();
    if (wlasny.isEmpty())
        return {};
    // A key pressed in a field reaches the button only while the field can have the focus.
    if (const QVariant pole = przycisk->property(WlasnoscPolaPrzycisku); pole.isValid()) {
        auto* w = qobject_cast<QWidget*>(pole.value<QObject*>());
        if (!w || !w->isEnabled() || !w->isVisibleTo(przycisk->window()) || w->focusPolicy() == Qt::NoFocus)
            return {};
    }
    return wlasny;
}

void NadajLitery(QWidget* okno)
{
    const auto przyciski = przyciskiOkna(okno);
    // A button without a caption says its key in its help text.
    for (auto* b : przyciski) {
        const QString klawisz = b->property(WlasnoscKlawiszaPrzycisku).toString();
        if (!klawisz.isEmpty() && !b->toolTip().endsWith(']'))
            b->setToolTip(b->toolTip() + (b->toolTip().isEmpty() ? "[" : " [") + klawisz + "]");
    }
    std::set<QChar> zajete;
    for (auto* b : przyciski)
        if (const QChar l = literaPodpisu(b->text()); !l.isNull())
            zajete.insert(l);
    // The letters of a window's tabs are its own too.
    for (auto* z : okno->findChildren<QTabBar*>())
        for (int i = 0; i < z->count(); ++i)
            if (const QChar l = literaPodpisu(z->tabText(i)); !l.isNull())
                zajete.insert(l);
    for (auto* b : przyciski) {
        const QString tekst = b->text();
        if (tekst.isEmpty() || maKlawisz(tekst) || !literaPodpisu(tekst).isNull() || tekst.contains('&'))
            continue;
        // The first letter of a word first, then any letter of the caption.
        qsizetype wybrana = -1;
        for (int przebieg = 0; przebieg < 2 && wybrana < 0; ++przebieg)
            for (qsizetype i = 0; i < tekst.size() && wybrana < 0; ++i) {
                const QChar z = tekst[i].toLower();
                const bool poczatekSlowa = i == 0 || !tekst[i - 1].isLetterOrNumber();
                if (literaLacinska(z) && !zajete.contains(z) && (przebieg == 1 || poczatekSlowa))
                    wybrana = i;
            }
        if (wybrana < 0)
            continue;
        zajete.insert(tekst[wybrana].toLower());
        b->setText(tekst.left(wybrana) + '&' + tekst.mid(wybrana));
    }
}

QString KlawiszeOkna(QWidget* okno)
{
    QStringList linie;
    for (auto* b : przyciskiOkna(okno)) {
        if (b->isHidden())
            continue;
        QString tekst = b->text();
        const QChar litera = literaPodpisu(tekst);
        tekst = BezLitery(tekst);
        if (maKlawisz(tekst)) {
            const auto k = tekst.lastIndexOf(" [");
            linie.push_back(tekst.mid(k + 2, tekst.size() - k - 3) + QString(" – ") + tekst.left(k));
        } else if (!litera.isNull()) {
            linie.push_back(QString("Alt+") + litera.toUpper() + QString(" – ") + tekst);
        } else if (const QString klawisz = KlawiszPrzycisku(b); !klawisz.isEmpty()) {
            // A button without a caption, by its help text.
            QString pomoc = b->toolTip();
            if (const auto k = pomoc.lastIndexOf(" ["); k >= 0 && pomoc.endsWith(']'))
                pomoc = pomoc.left(k);
            linie.push_back(klawisz + QString(" – ") + pomoc);
        }
    }
    for (auto* z : okno->findChildren<QTabBar*>())
        for (int i = 0; i < z->count(); ++i)
            if (const QChar l = literaPodpisu(z->tabText(i)); !l.isNull())
                linie.push_back(QString("Alt+") + l.toUpper() + QString(" – strona ") + BezLitery(z->tabText(i)));
    for (auto* s : okno->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) {
        const QString opis = s->property(WlasnoscOpisuKlawisza).toString();
        if (!opis.isEmpty() && s->isEnabled())
            linie.push_back(s->key().toString(QKeySequence::NativeText) + QString(" – ") + opis);
    }
    linie.push_back(QString("Tab – następne pole, Esc – zamknięcie okna"));
    return linie.join('\n');
}

namespace {

// Esc while the help that F1 showed is in sight closes the help alone: the window under it, whose
// Esc is its cancel, stays. Installed with the help; it goes when the help has gone.
class ZamknieciePomocy : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* /*obiekt*/, QEvent* zdarzenie) override
    {
        const auto typ = zdarzenie->type();
        if (typ != QEvent::ShortcutOverride && typ != QEvent::KeyPress)
            return false;
        if (!QToolTip::isVisible()) {
            odejdz();
            return false;
        }
        if (static_cast<QKeyEvent*>(zdarzenie)->key() != Qt::Key_Escape)
            return false;
        // The window's own Esc key is not to take it: the key goes on as a plain key press.
        if (typ == QEvent::ShortcutOverride) {
            zdarzenie->accept();
            return true;
        }
        // At once: hideText() lets the help fade for a moment, in which it would take the next Esc.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel"))
                w->hide();
        QToolTip::hideText();
        odejdz();
        return true;
    }

private:
    void odejdz()
    {
        QApplication::instance()->removeEventFilter(this);
        deleteLater();
    }
};

}   // namespace

void PokazPomoc(QWidget* okno)
{
    QWidget* w = QApplication::focusWidget();
    if (!w || w->window() != okno)
        w = okno;
    // The help of the field or button with the focus, or of the control it is part of.
    QString tekst;
    for (QWidget* x = w; x && tekst.isEmpty(); x = x == okno ? nullptr : x->parentWidget())
        tekst = x == okno ? QString() : x->toolTip();
    if (tekst.isEmpty())
        tekst = KlawiszeOkna(okno);
    QToolTip::showText(w->mapToGlobal(QPoint(0, w->height())), tekst, w);
    if (QToolTip::isVisible())
        QApplication::instance()->installEventFilter(new ZamknieciePomocy(QApplication::instance()));
}
