/*
 * Feeds a Qt table view from a browser's columns and rows, and writes edited cells back. Reading
 * goes from the browser's value through TekstWartosci() to text, with alignment taken from the
 * column and colours from the row. Writing parses the text by the column's type and hands the
 * value to the column's zapisz, which may refuse it.
 */
#include "host/windows/przegladarka_impl.h"

#include <QTimer>

#include "host/tables/pole.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"

namespace {

QString Q(const std::string& t)
{
    return QString::fromStdString(t);
}

QColor kolor(std::uint32_t rgb)
{
    // 0xFF8000 gives red 255, green 128, blue 0.
    return {static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF)};
}

}   // namespace

std::string TekstWartosci(const Wartosc& w, const KolumnaPrzegladarki& k)
{
    // The value's own type decides, not the column's; the column gives only the number of decimal
    // places.
    switch (w.typ()) {
    case Typ::Liczba:
        return w.liczba().polski(k.miejsca);
    case Typ::Data:
        return w.data().tekst();
    case Typ::Logiczna:
        return w.logiczna() ? "✓" : "";
    default:
        return PrzytnijPrawo(w.tekst());
    }
}

QVariant ModelPrzegladarki::data(const QModelIndex& i, int rola) const
{
    if (!i.isValid())
        return {};
    const auto w = static_cast<std::size_t>(i.row());
    const auto& k = p_.kolumny()[static_cast<std::size_t>(i.column())];
    // Editing starts from the same text that is shown, so setData() has to be able to parse that
    // form.
    if (rola == Qt::DisplayRole || rola == Qt::EditRole) {
        try {
            return Q(TekstWartosci(p_.wartosc(w, static_cast<std::size_t>(i.column())), k));
        } catch (const std::exception& e) {
            // One message for a column that cannot be shown, after the painting.
            if (!bladZgloszony_) {
                // Set before the timer fires, so further failing cells show "!" without queueing
                // more messages.
                bladZgloszony_ = true;
                const std::string tekst = e.what();
                // The text is captured by copy, as the exception is gone when the timer fires.
                QTimer::singleShot(0, [tekst] { Niepowodzenie("Nie można pokazać kolumny listy: " + tekst); });
            }
            return QString("!");
        }
    }
    if (rola == Qt::TextAlignmentRole)
        return QVariant::fromValue(k.typ == Typ::Liczba     ? Qt::AlignRight | Qt::AlignVCenter
                                   : k.typ == Typ::Logiczna ? Qt::AlignCenter
                                                            : Qt::AlignLeft | Qt::AlignVCenter);
    if (rola == Qt::BackgroundRole || rola == Qt::ForegroundRole) {
        // The row's own colours win; the grey for cells without input applies only to a row that
        // has none.
        const auto kol = p_.kolory(w);
        // With a cell cursor, a cell that takes no input says so by its colour.
        if (!kol && rola == Qt::ForegroundRole && p_.komorkowy() && !k.zapisz)
            return QVariant(QColor(0x80, 0x80, 0x80));
        if (!kol)
            return {};
        return rola == Qt::BackgroundRole ? QVariant(kolor(kol->tlo)) : QVariant(kolor(kol->tekst));
    }
    return {};
}

QVariant ModelPrzegladarki::headerData(int sekcja, Qt::Orientation o, int rola) const
{
    if (o != Qt::Horizontal || rola != Qt::DisplayRole || sekcja < 0 || sekcja >= static_cast<int>(p_.kolumny().size()))
        return {};
    // A header of several lines: CR between its lines.
    QString n = Q(p_.kolumny()[static_cast<std::size_t>(sekcja)].naglowek);
    n.replace('\r', '\n');
    return n;
}

bool ModelPrzegladarki::setData(const QModelIndex& i, const QVariant& v, int rola)
{
    if (rola != Qt::EditRole || !i.isValid())
        return false;
    const auto& k = p_.kolumny()[static_cast<std::size_t>(i.column())];
    // A column without a zapisz function is read-only.
    if (!k.zapisz)
        return false;
    const std::string tekst = v.toString().toStdString();
    // Stays as text unless the column holds numbers or dates; text that does not parse is reported
    // and nothing is written.
    Wartosc w(tekst);
    if (k.typ == Typ::Liczba) {
        auto n = Liczba::sprobuj(tekst);
        if (!n) {
            Niepowodzenie("\"" + tekst + "\" nie jest liczbą.");
            return false;
        }
        w = Wartosc(*n);
    } else if (k.typ == Typ::Data) {
        auto d = Data::zTekstu(tekst);
        if (!d) {
            Niepowodzenie("Niepoprawna data \"" + tekst + "\".");
            return false;
        }
        w = Wartosc(*d);
    }
    // A refused write returns false without dataChanged, so the view is not told of a change.
    if (!k.zapisz(static_cast<std::size_t>(i.row()), w))
        return false;
    // Announces the whole row, not just the edited cell, so that whatever else in the row follows
    // from it is read again; with 5 columns that is 0 to 4.
    emit dataChanged(index(i.row(), 0), index(i.row(), columnCount({}) - 1));
    return true;
}
