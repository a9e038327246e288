/*
 * Fills an editable combo box from one column of a table and checks what is typed against those
 * values. The values are read once, on the first focus, click or key press, or when wartosci is
 * first called, and are kept until odswiez reads them again. A user's pick runs zgloszZmiane and
 * then itemSelected; a value set through ustawDana runs itemSelected alone.
 */
#include "host/windows/pole_wyboru.h"

#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>

#include "host/tables/obszar.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"
#include "host/windows/qt_impl.h"

namespace {
QComboBox* lista(const Kontrolka& k)
{
    return qobject_cast<QComboBox*>(const_cast<Kontrolka&>(k).impl().widget.data());
}

// The list is read when the user first reaches the field, not when the window is built: a
// window with a disabled picker over thousands of contractors never reads them.
class PrzedUzyciem : public QObject {
public:
    PrzedUzyciem(QObject* rodzic, std::function<void()> wczytaj) : QObject(rodzic), wczytaj_(std::move(wczytaj)) {}
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        const auto t = zdarzenie->type();
        // The read happens before the widget handles the event, so the list is already filled when
        // the event opens or searches it.
        if (t == QEvent::FocusIn || t == QEvent::MouseButtonPress || t == QEvent::KeyPress)
            wczytaj_();
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    std::function<void()> wczytaj_;
};
}   // namespace

PoleWyboru::PoleWyboru(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar, std::string tabela, std::string pole,
                       int porzadek)
    : PoleEdycji(obszar, pozycja,
                 {rozmiar.szerokosc ? rozmiar.szerokosc : 190, rozmiar.wysokosc ? rozmiar.wysokosc : 20}),
      tabela_(std::move(tabela)), pole_(std::move(pole)), porzadek_(porzadek)
{
    auto* c = new QComboBox(obszar.widget);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // Type-ahead: what is typed narrows the list, wherever it stands in a value.
    c->completer()->setCompletionMode(QCompleter::PopupCompletion);
    c->completer()->setFilterMode(Qt::MatchContains);
    c->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    QObject::connect(c, &QComboBox::activated, c, [this] {
        zgloszZmiane();
        if (itemSelected)
            WykonajBezpiecznie(itemSelected);
    });
    QObject::connect(c->lineEdit(), &QLineEdit::editingFinished, c, [this] { zgloszWyjscie(); });
    // Both widgets need the filter: typing goes to the line edit, a click on the arrow to the
    // combo box.
    auto* filtr = new PrzedUzyciem(c, [this] { zapewnijWartosci(); });
    c->installEventFilter(filtr);
    c->lineEdit()->installEventFilter(filtr);
    osadz(std::make_unique<KontrolkaImpl>(c));
}

// The reference is to the field's own vector, which odswiez clears and refills, so don't hold it
// across a refresh.
const std::vector<std::string>& PoleWyboru::wartosci() const
{
    zapewnijWartosci();
    return wartosci_;
}

void PoleWyboru::zapewnijWartosci() const
{
    if (!wczytane_)
        const_cast<PoleWyboru*>(this)->odswiez();
}

void PoleWyboru::odswiez()
{
    wczytane_ = true;
    wartosci_.clear();
    auto t = OtworzZbior(tabela_);
    t.ustawPorzadek(porzadek_);
    const int k = t.opis().indeksPola(pole_);
    for (bool jest = t.idzNaPoczatek(); jest; jest = t.pomin())
        wartosci_.push_back(PrzytnijPrawo(t.wartoscKolumny(k).tekst()));
    auto* c = lista(*this);
    // Clearing the box empties its text and the first item added becomes current, so the typed
    // text is saved, put back at the end, and no signal tells of the steps between.
    const QSignalBlocker cisza(c);
    const QString byla = c->currentText();
    c->clear();
    for (const auto& w : wartosci_)
        c->addItem(QString::fromStdString(w));
    c->setEditText(byla);
}

std::string PoleWyboru::pobierzDana() const
{
    return Przytnij(lista(*this)->currentText().toStdString());
}

void PoleWyboru::ustawDana(std::string_view wartosc)
{
    setData(wartosc);
    // A picker reports a value set by the program too, so that what depends on it follows.
    if (itemSelected)
        WykonajBezpiecznie(itemSelected);
}

void PoleWyboru::setData(std::string_view wartosc)
{
    auto* c = lista(*this);
    const QSignalBlocker cisza(c);
    const QString q = QString::fromUtf8(wartosc.data(), static_cast<int>(wartosc.size()));
    // Before the first read there is no list to search: the text is shown alone and the table
    // stays unread.
    if (wczytane_)
        if (const int i = c->findText(q); i >= 0)
            c->setCurrentIndex(i);
    // Set last, so that a value the list lacks is shown too.
    c->setEditText(q);
}

bool PoleWyboru::pusta() const
{
    return pobierzDana().empty();
}

bool PoleWyboru::poprawna(std::string& powod) const
{
    const std::string w = pobierzDana();
    if (w.empty() || dowolnaWartosc)
        return true;
    // This may be what first reads the table. The match is exact, though type-ahead ignores case:
    // with "ABC" in the list, a typed "abc" is refused.
    for (const auto& x : wartosci())
        if (x == w)
            return true;
    powod = "\"" + w + "\" nie występuje w rejestrze; wybierz wartość z listy.";
    return false;
}
