#include "host/windows/przegladarka_impl.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

#include "host/windows/dialogi.h"

namespace {

// A Qt key as the module names keys; Brak for a key it has no name or character for.
Klawisz kodKlawisza(const QKeyEvent& e)
{
    const int k = e.key();
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return static_cast<Klawisz>(static_cast<int>(Klawisz::F1) + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Tab:
        return e.modifiers() & Qt::ShiftModifier ? Klawisz::ShiftTab : Klawisz::Tab;
    case Qt::Key_Backtab:
        return Klawisz::ShiftTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Klawisz::Enter;
    case Qt::Key_Escape:
        return Klawisz::Esc;
    case Qt::Key_PageUp:
        return Klawisz::PageUp;
    case Qt::Key_PageDown:
        return Klawisz::PageDown;
    case Qt::Key_End:
        return Klawisz::End;
    case Qt::Key_Home:
        return Klawisz::Home;
    case Qt::Key_Left:
        return Klawisz::Lewo;
    case Qt::Key_Up:
        return Klawisz::Gora;
    case Qt::Key_Right:
        return Klawisz::Prawo;
    case Qt::Key_Down:
        return Klawisz::Dol;
    case Qt::Key_Insert:
        return Klawisz::Insert;
    case Qt::Key_Delete:
        return Klawisz::Delete;
    default:
        return e.text().isEmpty() ? Klawisz::Brak : static_cast<Klawisz>(e.text().at(0).unicode());
    }
}

class Widok : public QTableView {
public:
    explicit Widok(PrzegladarkaBazowa& p, QWidget* rodzic) : QTableView(rodzic), p_(p) {}

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // The popup menu's keys come before the list's own F10.
        if (p_.menuPodreczne && state() != EditingState
            && (e->key() == Qt::Key_Menu || (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier))) {
            e->accept();
            WykonajBezpiecznie([this] { p_.pokazMenuPodreczne(); });
            return;
        }
        if (p_.keyboard) {
            const Klawisz kod = kodKlawisza(*e);
            auto akcja = p_.keyboard;
            bool wziety = false;
            if (kod != Klawisz::Brak && WykonajBezpiecznie([&] { wziety = akcja(kod); }) && wziety) {
                e->accept();
                return;
            }
        }
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && state() != EditingState && p_.itemSelected) {
            auto akcja = p_.itemSelected;
            akcja();
            return;
        }
        QTableView::keyPressEvent(e);
    }

    void contextMenuEvent(QContextMenuEvent* e) override
    {
        if (!p_.menuPodreczne) {
            QTableView::contextMenuEvent(e);
            return;
        }
        e->accept();
        // A right click picks the row under the mouse first, as a left click would. The event
        // comes from the viewport or from the frozen first column over it, so the place is
        // taken from the screen.
        if (e->reason() == QContextMenuEvent::Mouse)
            if (const QModelIndex i = indexAt(viewport()->mapFromGlobal(e->globalPos())); i.isValid())
                setCurrentIndex(i);
        WykonajBezpiecznie([this] { p_.pokazMenuPodreczne(); });
    }

    // The cell after (or before) the current one across row ends; none past either end.
    QModelIndex sasiednia(bool nastepna) const
    {
        const QModelIndex c = currentIndex();
        const int kolumny = model()->columnCount({});
        const int wiersze = model()->rowCount({});
        if (!c.isValid())
            return wiersze > 0 && kolumny > 0 ? model()->index(0, 0) : QModelIndex();
        const int w = c.row();
        const int k = c.column();
        if (nastepna) {
            if (k + 1 < kolumny)
                return model()->index(w, k + 1);
            return w + 1 < wiersze ? model()->index(w + 1, 0) : QModelIndex();
        }
        if (k > 0)
            return model()->index(w, k - 1);
        return w > 0 ? model()->index(w - 1, kolumny - 1) : QModelIndex();
    }

    QModelIndex moveCursor(CursorAction ruch, Qt::KeyboardModifiers modyfikatory) override
    {
        if (p_.komorkowy() && (ruch == MoveNext || ruch == MovePrevious))
            return sasiednia(ruch == MoveNext);
        // In a list of rows Home and End go to the first and the last row, as Ctrl+Home and
        // Ctrl+End do; the view stays on the columns it shows rather than jumping to an end.
        if (!p_.komorkowy() && (ruch == MoveHome || ruch == MoveEnd)) {
            const int wiersze = model()->rowCount({});
            if (wiersze == 0)
                return currentIndex();
            const int kolumna = currentIndex().isValid() ? currentIndex().column() : 0;
            return model()->index(ruch == MoveHome ? 0 : wiersze - 1, kolumna);
        }
        return QTableView::moveCursor(ruch, modyfikatory);
    }

    // Tab pressed on the list itself.
    bool focusNextPrevChild(bool nastepny) override
    {
        if (!p_.komorkowy())
            return QTableView::focusNextPrevChild(nastepny);
        const QModelIndex cel = sasiednia(nastepny);
        // Past either end the focus leaves as it leaves any widget: the item view's own Tab
        // handling would keep it inside the list.
        if (!cel.isValid())
            return QWidget::focusNextPrevChild(nastepny);   // NOLINT(bugprone-parent-virtual-call)
        setCurrentIndex(cel);
        return true;
    }

    // Tab pressed inside a cell editor: the value is already handed over; the cursor walks on,
    // or past the ends the focus leaves the list.
    void closeEditor(QWidget* edytor, QAbstractItemDelegate::EndEditHint wskazowka) override
    {
        const bool dalej = wskazowka == QAbstractItemDelegate::EditNextItem;
        if (!p_.komorkowy() || (!dalej && wskazowka != QAbstractItemDelegate::EditPreviousItem)) {
            QTableView::closeEditor(edytor, wskazowka);
            return;
        }
        const QModelIndex cel = sasiednia(dalej);
        QTableView::closeEditor(edytor, QAbstractItemDelegate::NoHint);
        if (cel.isValid())
            setCurrentIndex(cel);
        else
            QWidget::focusNextPrevChild(dalej);   // NOLINT(bugprone-parent-virtual-call): as above
    }

    void focusInEvent(QFocusEvent* e) override
    {
        QTableView::focusInEvent(e);
        otworzEdytor();
    }

    void currentChanged(const QModelIndex& biezacy, const QModelIndex& poprzedni) override
    {
        QTableView::currentChanged(biezacy, poprzedni);
        if (hasFocus())
            otworzEdytor();
    }

private:
    void otworzEdytor()
    {
        const QModelIndex c = currentIndex();
        if (p_.komorkowy() && c.isValid() && state() != EditingState && (model()->flags(c) & Qt::ItemIsEditable))
            edit(c);
    }

    PrzegladarkaBazowa& p_;
};
}   // namespace

QTableView* NowyWidokPrzegladarki(PrzegladarkaBazowa& p, QWidget* rodzic)
{
    return new Widok(p, rodzic);
}
