#pragma once
// The Qt side of a browser, shared by the files that make one: the model that shows its rows
// (values as text the Polish way, alignment by type, row colours, header lines, typed cell
// edits), the widgets it is made of, and the view that takes its keys. Not a public header.

#include <QAbstractTableModel>
#include <QFont>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>

#include <string>
#include <vector>

#include "host/windows/przegladarka.h"

// What a cell of column `k` shows for the value `w`.
std::string TekstWartosci(const Wartosc& w, const KolumnaPrzegladarki& k);

class ModelPrzegladarki : public QAbstractTableModel {
public:
    explicit ModelPrzegladarki(PrzegladarkaBazowa& p) : p_(p) {}
    int rowCount(const QModelIndex& rodzic) const override { return rodzic.isValid() ? 0 : static_cast<int>(wiersze_); }
    int columnCount(const QModelIndex& rodzic) const override
    {
        return rodzic.isValid() ? 0 : static_cast<int>(p_.kolumny().size());
    }
    QVariant data(const QModelIndex& i, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation o, int rola) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        auto f = QAbstractTableModel::flags(i);
        if (i.isValid() && p_.kolumny()[static_cast<std::size_t>(i.column())].zapisz)
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& i, const QVariant& v, int rola) override;
    void przelicz()
    {
        bladZgloszony_ = false;
        beginResetModel();
        wiersze_ = p_.policzWiersze();
        endResetModel();
    }
    std::size_t wiersze_ = 0;

private:
    PrzegladarkaBazowa& p_;
    mutable bool bladZgloszony_ = false;
};

struct PrzegladarkaImpl {
    QTableView* widok = nullptr;
    QTableWidget* sumy = nullptr;
    QTableView* zamrozona = nullptr;         // the first columns, kept in place over the list
    int zamrozonych = 0;                     // how many
    QTableWidget* sumyZamrozone = nullptr;   // their sums, kept in place over the sums
    ModelPrzegladarki* model = nullptr;
    bool utworzona = false;
    bool szerokosciUstalone = false;   // the columns have the widths they were built with
    std::vector<int> bazowe;           // those widths
    std::vector<int> naSumy;           // the room each column's total needs, 0 for none
    bool dopasowana = false;           // fitted to the list by its first rows
    int niedopasowanaPrzy = -1;        // the room in which fitting last failed
    std::uint64_t odczytow = 0;        // refreshAll calls so far

    QTableWidget* utworzSumy();
};

// The list itself: a key pressed in it goes to the browser's keyboard block first, in the
// module's codes; with a cell cursor Tab and Shift+Tab walk the cells across row ends, and an
// editable cell opens its editor as soon as the cursor comes to it.
QTableView* NowyWidokPrzegladarki(PrzegladarkaBazowa& p, QWidget* rodzic);

// The painter of a list's cells: the style's own, with a cell of one line of text laid out once.
QStyledItemDelegate* NowyRysownikKomorek(QObject* rodzic);

// The room a list's cells take beside their text, as every row paints them, the current and
// selected ones included: the style's margin on either side of the text, and the grid line each
// cell gives up. Lists measure their columns by this alone.
class MiaraKomorek {
public:
    MiaraKomorek(const QTableView& widok, const QFont& czcionka);
    // The width of a column that shows the text whole on one line: the text laid out as a cell lays
    // it out, which may reach past the font's advance where its last letter overhangs, rounded up.
    int szerokosc(const QString& tekst) const;
    // What a column takes beside its text.
    int obok() const { return obok_; }

private:
    QFont czcionka_;
    int obok_;
};
