#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <cmath>

#include "host/windows/przegladarka_impl.h"

namespace {

// The margin the style keeps on either side of a cell's text, inside the cell.
int marginesTekstu(const QStyle* s, const QWidget* w)
{
    return s->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
}

// The width of the text on one line as a cell lays it out.
qreal szerokoscLinii(const QString& tekst, const QFont& czcionka)
{
    QTextLayout uklad(tekst, czcionka);
    QTextOption opcja;
    opcja.setWrapMode(QTextOption::ManualWrap);
    uklad.setTextOption(opcja);
    uklad.beginLayout();
    QTextLine linia = uklad.createLine();
    qreal szerokosc = 0;
    if (linia.isValid()) {
        // The whole text on the line, however wide.
        linia.setNumColumns(static_cast<int>(tekst.size()));
        szerokosc = linia.naturalTextWidth();
    }
    uklad.endLayout();
    return szerokosc;
}

// A list's cell of one line of text, painted as the style paints it, to the pixel, but with the
// text laid out once. The style lays a cell's text out about five times (for its size, its place,
// its elision and its drawing), which made painting a window's list cost more than reading its
// rows. The background and the focus frame are still the style's, and the text goes where the
// style puts it. The style keeps the cells that are more than text, the one being edited, the
// selected ones (over whose text it draws) and those whose text does not fit on their line.
class RysowanieKomorek : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override
    {
        QStyleOptionViewItem o = opcje;
        initStyleOption(&o, indeks);
        constexpr auto nieTylkoTekst = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
        if ((o.features & nieTylkoTekst) || (o.state & (QStyle::State_Editing | QStyle::State_Selected))) {
            QStyledItemDelegate::paint(p, opcje, indeks);
            return;
        }
        const QWidget* w = o.widget;
        const QStyle* s = w ? w->style() : QApplication::style();
        if (o.text.isEmpty()) {
            s->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
            return;
        }
        const int margines = marginesTekstu(s, w);

        QTextOption opcjaTekstu;
        opcjaTekstu.setWrapMode(o.features & QStyleOptionViewItem::WrapText ? QTextOption::WordWrap
                                                                            : QTextOption::ManualWrap);
        opcjaTekstu.setTextDirection(o.direction);
        opcjaTekstu.setAlignment(QStyle::visualAlignment(o.direction, o.displayAlignment));
        QTextLayout uklad(o.text, o.font);
        uklad.setTextOption(opcjaTekstu);
        // The glyphs shaped for measuring are the ones drawn, not shaped again.
        uklad.setCacheEnabled(true);
        uklad.beginLayout();
        QTextLine linia = uklad.createLine();
        const int dostepne = o.rect.width() - 2 * margines;
        linia.setLineWidth(dostepne);
        const QSize rozmiar(static_cast<int>(std::ceil(linia.naturalTextWidth())) + 2 * margines,
                            static_cast<int>(std::ceil(linia.height())));
        if (linia.textLength() != o.text.size() || linia.naturalTextWidth() > dostepne
            || rozmiar.height() > o.rect.height()) {
            uklad.endLayout();
            QStyledItemDelegate::paint(p, opcje, indeks);
            return;
        }
        // The style gives the text the whole cell when the selection covers the cell, else its own
        // box aligned in it; the margins are inside either.
        const QRect pole = (o.showDecorationSelected ? o.rect
                                                     : QStyle::alignedRect(o.direction, o.displayAlignment,
                                                                           rozmiar.boundedTo(o.rect.size()), o.rect))
                               .adjusted(margines, 0, -margines, 0);
        if (pole.width() != dostepne)
            linia.setLineWidth(pole.width());
        linia.setPosition(QPointF(0, 0));
        uklad.endLayout();

        o.text.clear();
        s->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        QPalette::ColorGroup grupa = o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (grupa == QPalette::Normal && !(o.state & QStyle::State_Active))
            grupa = QPalette::Inactive;
        p->save();
        p->setPen(o.palette.color(grupa, QPalette::Text));
        const QRect wiersz = QStyle::alignedRect(Qt::LayoutDirectionAuto, o.displayAlignment,
                                                 uklad.boundingRect().size().toSize(), pole);
        uklad.draw(p, QPointF(pole.x(), wiersz.top()));
        p->restore();
    }
};

}   // namespace

QStyledItemDelegate* NowyRysownikKomorek(QObject* rodzic)
{
    return new RysowanieKomorek(rodzic);
}

// A cell gives its text its rectangle less the margins; the view takes the grid line off the
// column's width for the rectangle.
MiaraKomorek::MiaraKomorek(const QTableView& widok, const QFont& czcionka)
    : czcionka_(czcionka), obok_(2 * marginesTekstu(widok.style(), &widok) + (widok.showGrid() ? 1 : 0))
{}

int MiaraKomorek::szerokosc(const QString& tekst) const
{
    return static_cast<int>(std::ceil(szerokoscLinii(tekst, czcionka_))) + obok_;
}
