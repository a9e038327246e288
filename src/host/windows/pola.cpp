/*
 * Implements the entry fields of the windows over Qt widgets: text, memo, date, time, numbers,
 * amounts, rates, check box and drop-down. Each field makes its widget, hands it over through
 * osadz() and turns its text to a value and back. The widget's text is the only copy of what was
 * entered, so pobierzDana() reads it anew at each call. Only the user's edits are reported as
 * changes, not values set by the program. Unreadable text gives a default value, and poprawna(),
 * where a field has its own, says what is wrong.
 */
#include "host/windows/pola.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "host/ledger/kursy.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"
#include "host/windows/pole_wyboru.h"
#include "host/windows/qt_impl.h"

namespace {

// The length is passed on, so the view need not end with a zero byte.
QString Q(std::string_view t)
{
    return QString::fromUtf8(t.data(), static_cast<int>(t.size()));
}
std::string S(const QString& t)
{
    return t.toStdString();
}

// The widget of a one-line field: a user's edit marks it changed, and leaving it reports the
// change once.
QLineEdit* liniaEdycji(PoleEdycji& pole, QWidget* rodzic)
{
    auto* e = new QLineEdit(rodzic);
    // Shared by the two handlers below, which outlive this function. textEdited comes from typing
    // and not from setText(), so a value set by the program does not raise the flag.
    auto zmieniony = std::make_shared<bool>(false);
    QObject::connect(e, &QLineEdit::textEdited, e, [zmieniony] { *zmieniony = true; });
    QObject::connect(e, &QLineEdit::editingFinished, e, [&pole, zmieniony] {
        // Leaving is reported each time, changed or not, and before the change.
        pole.zgloszWyjscie();
        if (*zmieniony) {
            *zmieniony = false;
            // The flag is already down here, so an editingFinished raised while the handler runs
            // does not report the same edit twice.
            pole.zgloszZmiane();
        }
    });
    return e;
}

// Gives null when the control's widget is not a line edit, so it serves only the one-line fields.
QLineEdit* linia(Kontrolka& k)
{
    return qobject_cast<QLineEdit*>(k.impl().widget.data());
}

// The Down arrow in a one-line field runs the field's block first and then goes on to the field.
class StrzalkaWDol : public QObject {
public:
    // The line edit is the parent and deletes the filter along with itself.
    StrzalkaWDol(QObject* rodzic, PoleTekstowe& pole) : QObject(rodzic), pole_(pole) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down && pole_.naStrzalceWDol)
            WykonajBezpiecznie(pole_.naStrzalceWDol);
        // The base filter returns false, which lets the key reach the field after the block has
        // run.
        return QObject::eventFilter(o, e);
    }

private:
    PoleTekstowe& pole_;
};

// The layout units that hold `piksele` in the font in use: never fewer pixels once scaled back.
int jednostkiNaPiksele(int piksele)
{
    // The conversion may round down, and the loop makes up for it. If a unit were 1.5 pixels, 100
    // pixels could come back as 66 units, worth 99, and would be raised to 67.
    int j = ZPikseli(piksele);
    while (NaPiksele(j) < piksele)
        ++j;
    return j;
}

// The pixels a one-line field takes around its text: its frame, its margins, and the two pixels
// each side that a line edit keeps free.
int ramkaPola(const QLineEdit& e)
{
    const int ramka = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &e) : 0;
    const QMargins m = e.textMargins();
    // With a frame of 2 pixels and no margins this gives 8.
    return 2 * ramka + m.left() + m.right() + 4;
}

// The unit of an amount field stands inside its right end and follows it when the field is
// resized.
class JednostkaPola : public QObject {
public:
    // The label is the parent, so deleting the label also ends the watching of the field.
    JednostkaPola(QLineEdit* pole, QLabel* jednostka) : QObject(jednostka), jednostka_(jednostka)
    {
        pole->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize) {
            // The size comes from the event, and the label keeps its width and a gap of 2 pixels
            // at the right end.
            const QSize s = static_cast<QResizeEvent*>(e)->size();
            jednostka_->setGeometry(s.width() - jednostka_->width() - 2, 0, jednostka_->width(), s.height());
        }
        return QObject::eventFilter(o, e);
    }

private:
    QLabel* jednostka_;
};

// A zero stands for the default, each dimension by itself: {0, 0} with 150 gives 150 by 20, and
// {90, 0} gives 90 by 20.
Rozmiar domyslny(Rozmiar r, int szerokosc)
{
    return {r.szerokosc ? r.szerokosc : szerokosc, r.wysokosc ? r.wysokosc : 20};
}

}   // namespace

// A field without rules of its own accepts everything and leaves the reason untouched.
bool PoleEdycji::poprawna(std::string& /*unused*/) const
{
    return true;
}

void PoleEdycji::zgloszZmiane()
{
    if (bZmiana)
        bZmiana();
}

void PoleEdycji::zgloszWyjscie() const
{
    if (bWyjscie)
        bWyjscie();
}

// Measures on a line edit that is never shown, so it needs a running QApplication and counts in
// the default font. The extra pixel keeps the text from filling the field exactly.
int SzerokoscPola(std::string_view tekst)
{
    const QLineEdit probne;
    return jednostkiNaPiksele(probne.fontMetrics().horizontalAdvance(Q(tekst)) + ramkaPola(probne) + 1);
}

// ---- text ----

PoleTekstowe::PoleTekstowe(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar, int dlugosc)
    : PoleEdycji(obszar, pozycja, domyslny(rozmiar, 150))
{
    auto* e = liniaEdycji(*this, obszar.widget);
    // With 0 or less, Qt's own limit stays in force.
    if (dlugosc > 0)
        e->setMaxLength(dlugosc);
    e->installEventFilter(new StrzalkaWDol(e, *this));
    // Runs at each keystroke, whereas the change itself is reported once, on leaving the field.
    QObject::connect(e, &QLineEdit::textEdited, e, [this] {
        if (naPisaniu)
            WykonajBezpiecznie(naPisaniu);
    });
    osadz(std::make_unique<KontrolkaImpl>(e));
}

std::string PoleTekstowe::pobierzDana() const
{
    return S(qobject_cast<QLineEdit*>(impl_->widget.data())->text());
}

void PoleTekstowe::ustawDana(std::string_view tekst)
{
    auto* e = linia(*this);
    // A value set by the program is never cut to the typing limit.
    const int limit = e->maxLength();
    // setText() cuts to the limit in force, so the limit is lifted first. setMaxLength() would cut
    // a text already in the field, so the old limit returns only when the text fits it: with a
    // limit of 10, a text of 8 characters brings it back and one of 14 does not.
    e->setMaxLength(32767);
    e->setText(Q(tekst));
    if (static_cast<int>(DlugoscZnakow(tekst)) <= limit)
        e->setMaxLength(limit);
    // A text longer than the field then shows its beginning, not its end.
    e->setCursorPosition(0);
}

// Spaces alone count as empty.
bool PoleTekstowe::pusta() const
{
    return Przytnij(pobierzDana()).empty();
}

void PoleTekstowe::tylkoDoOdczytu(bool tak)
{
    linia(*this)->setReadOnly(tak);
}

PoleMemo::PoleMemo(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar) : PoleEdycji(obszar, pozycja, rozmiar)
{
    auto* e = new QPlainTextEdit(obszar.widget);
    // Tab goes on to the next control instead of entering a tab character.
    e->setTabChangesFocus(true);
    // Reported at each change of the text, not on leaving as in the one-line fields.
    QObject::connect(e, &QPlainTextEdit::textChanged, e, [this] { zgloszZmiane(); });
    osadz(std::make_unique<KontrolkaImpl>(e));
}

std::string PoleMemo::pobierzDana() const
{
    return S(qobject_cast<QPlainTextEdit*>(impl_->widget.data())->toPlainText());
}

void PoleMemo::ustawDana(std::string_view tekst)
{
    auto* e = qobject_cast<QPlainTextEdit*>(impl_->widget.data());
    // textChanged also comes from setPlainText(), so without the blocker a value set by the
    // program would be reported as the user's edit.
    const QSignalBlocker cisza(e);
    e->setPlainText(Q(tekst));
}

bool PoleMemo::pusta() const
{
    return Przytnij(pobierzDana()).empty();
}

// ---- date and time ----

namespace {

// What a date field holds: the forms Data reads, except that eight digits, as the field's
// "DD-MM-RRRR" asks, are a day, a month and a year typed without separators.
std::optional<Data> dataPola(const std::string& tekst)
{
    const std::string t = Przytnij(tekst);
    // "05032024" is read as year 2024, month 3, day 5. The digits are checked first, so std::stoi
    // cannot throw.
    if (t.size() == 8 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return Data::sprobuj(std::stoi(t.substr(4, 4)), std::stoi(t.substr(2, 2)), std::stoi(t.substr(0, 2)));
    return Data::zTekstu(t);
}

}   // namespace

PoleDaty::PoleDaty(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar)
    : PoleEdycji(obszar, pozycja, domyslny(rozmiar, 80))
{
    auto* e = liniaEdycji(*this, obszar.widget);
    e->setMaxLength(10);
    e->setPlaceholderText("DD-MM-RRRR");
    osadz(std::make_unique<KontrolkaImpl>(e));
    // Shown again as DD-MM-YYYY once read, however it was typed.
    QObject::connect(e, &QLineEdit::editingFinished, e, [this, e] {
        // This handler was connected after those of liniaEdycji, so the exit and change reports
        // run while the text is still as typed. Text that cannot be read stays for the user to
        // correct.
        if (const auto d = dataPola(S(e->text())); d && !d->pusta())
            ustawDana(*d);
    });
    ustawDana(Dzisiaj());
}

// dataZmieniona runs before bZmiana, so a rate field tied to this date by powiaz() holds the new
// rate when the window's own handler runs.
void PoleDaty::zgloszZmiane()
{
    if (dataZmieniona)
        dataZmieniona();
    PoleEdycji::zgloszZmiane();
}

// Unreadable text gives a default Data(), so a caller who has to tell a wrong date from a missing
// one asks poprawna() first.
Data PoleDaty::pobierzDana() const
{
    return dataPola(S(qobject_cast<QLineEdit*>(impl_->widget.data())->text())).value_or(Data());
}

void PoleDaty::ustawDana(const Data& data)
{
    linia(*this)->setText(Q(data.tekst()));
}

bool PoleDaty::pusta() const
{
    return pobierzDana().pusta();
}

bool PoleDaty::poprawna(std::string& powod) const
{
    const std::string t = S(qobject_cast<QLineEdit*>(impl_->widget.data())->text());
    if (!dataPola(t)) {
        // The message quotes the text as typed and shows today's date as the pattern.
        powod = "Niepoprawna data \"" + t + "\": podaj dzień, miesiąc i rok, np. " + Dzisiaj().tekst() + ".";
        return false;
    }
    return true;
}

namespace {

// What a time field holds: HH:MM, or the four digits HHMM typed without the colon.
std::optional<Godzina> czasPola(const std::string& tekst)
{
    std::string t = Przytnij(tekst);
    // "0930" becomes "09:30". "9:30" also has four characters, becomes "9::30" and is refused
    // below, because its second character is not a digit.
    if (t.size() == 4)
        t.insert(2, ":");
    const auto cyfra = [&t](std::size_t i) { return std::isdigit(static_cast<unsigned char>(t[i])) != 0; };
    // The length is tested first, so the later tests never index past the end.
    if (t.size() != 5 || t[2] != ':' || !cyfra(0) || !cyfra(1) || !cyfra(3) || !cyfra(4))
        return std::nullopt;
    Godzina g;
    g.godzina = std::atoi(t.substr(0, 2).c_str());
    g.minuta = std::atoi(t.substr(3, 2).c_str());
    // 23:59 is the latest time accepted; 24:00 is refused.
    if (g.godzina > 23 || g.minuta > 59)
        return std::nullopt;
    return g;
}

}   // namespace

PoleCzasu::PoleCzasu(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar)
    : PoleEdycji(obszar, pozycja, domyslny(rozmiar, 50))
{
    auto* e = liniaEdycji(*this, obszar.widget);
    e->setMaxLength(5);
    osadz(std::make_unique<KontrolkaImpl>(e));
    // Shown again as HH:MM once read.
    QObject::connect(e, &QLineEdit::editingFinished, e, [this, e] {
        if (const auto g = czasPola(S(e->text())))
            ustawDana(*g);
    });
    ustawDana(Teraz());
}

Godzina PoleCzasu::pobierzDana() const
{
    // Unreadable text gives Godzina{}, which looks like an entered value; poprawna() tells the two
    // apart.
    return czasPola(S(qobject_cast<QLineEdit*>(impl_->widget.data())->text())).value_or(Godzina{});
}

void PoleCzasu::ustawDana(const Godzina& czas)
{
    char tekst[8];
    // The remainders keep each part within two digits, so even two negative parts, as in
    // "-99:-99", fit the 8 bytes with the closing zero.
    std::snprintf(tekst, sizeof tekst, "%02d:%02d", czas.godzina % 100, czas.minuta % 100);
    linia(*this)->setText(tekst);
}

bool PoleCzasu::poprawna(std::string& powod) const
{
    const std::string t = S(qobject_cast<QLineEdit*>(impl_->widget.data())->text());
    if (!czasPola(t)) {
        powod = "Niepoprawna godzina \"" + t + "\": podaj godzinę i minutę, np. 09:30.";
        return false;
    }
    return true;
}

// ---- numbers ----

PoleLiczby::PoleLiczby(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar)
    : PoleEdycji(obszar, pozycja, domyslny(rozmiar, 80))
{
    auto* e = liniaEdycji(*this, obszar.widget);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    osadz(std::make_unique<KontrolkaImpl>(e));
    QObject::connect(e, &QLineEdit::editingFinished, e, [this, e] {
        // Shown again the Polish way once read.
        std::string powod;
        // Only correct text is rewritten; a wrong one stays as typed, and the reason is dropped
        // here, since poprawna() gives it again when asked.
        if (poprawna(powod))
            e->setText(Q(pobierzDana().polski(miejsca_)));
    });
    ustawDana(Liczba());
}

void PoleLiczby::Ustaw(int cyfry, int miejsca, bool minus)
{
    cyfry_ = cyfry;
    miejsca_ = miejsca;
    minus_ = minus;
    // The present value is written again, so that it shows the new number of decimal places.
    ustawDana(pobierzDana());
}

Liczba PoleLiczby::pobierzDana() const
{
    std::string t = S(qobject_cast<QLineEdit*>(impl_->widget.data())->text());
    if (Przytnij(t).empty())
        return {};
    // Both an empty field and unreadable text give a default number, so a caller who needs the
    // difference asks pusta() or poprawna().
    return Liczba::sprobuj(t).value_or(Liczba());
}

// The value is formatted to miejsca_ places but not checked against the digit limit or the sign
// rule.
void PoleLiczby::ustawDana(const Liczba& liczba)
{
    linia(*this)->setText(Q(liczba.polski(miejsca_)));
}

// Leaves no text at all, which pusta() reports as empty; a zero written by ustawDana() is a value.
void PoleLiczby::wyczysc()
{
    linia(*this)->setText(QString());
}

// Builds the longest number the settings allow and measures it in the form the field shows. With 6
// digits, 2 places and a minus allowed it measures -999999.99 as polski() writes it. At least one
// digit is counted even when cyfry_ is 0.
int PoleLiczby::szerokoscNajszerszej() const
{
    std::string najszersza = minus_ ? "-" : "";
    najszersza += std::string(static_cast<std::size_t>(std::max(1, cyfry_)), '9');
    if (miejsca_ > 0)
        najszersza += "." + std::string(static_cast<std::size_t>(miejsca_), '9');
    const auto* e = qobject_cast<QLineEdit*>(impl_->widget.data());
    const QString tekst = Q(Liczba::zTekstu(najszersza).polski(miejsca_));
    return jednostkiNaPiksele(e->fontMetrics().horizontalAdvance(tekst) + ramkaPola(*e) + 1);
}

bool PoleLiczby::pusta() const
{
    return Przytnij(S(qobject_cast<QLineEdit*>(impl_->widget.data())->text())).empty();
}

bool PoleLiczby::poprawna(std::string& powod) const
{
    const std::string t = Przytnij(S(qobject_cast<QLineEdit*>(impl_->widget.data())->text()));
    // An empty field is correct here; a window that requires a value has to ask pusta() as well.
    if (t.empty())
        return true;
    const auto n = Liczba::sprobuj(t);
    if (!n) {
        powod = "\"" + t + "\" nie jest liczbą: wpisz cyfry, a część ułamkową po przecinku.";
        return false;
    }
    if (n->znak() < 0 && !minus_) {
        powod = "To pole nie przyjmuje liczb ujemnych.";
        return false;
    }
    // Rounding must not change the number: with 2 places, 1.234 becomes 1.23 and is refused.
    if (n->zaokraglij(miejsca_) != *n) {
        powod = "Za dużo cyfr po przecinku: to pole przyjmuje " + std::to_string(miejsca_) + ".";
        return false;
    }
    // The sign is taken off first, or the minus would count as a digit. With a limit of 6,
    // 1234567.5 leaves "1234567", 7 characters, and is refused.
    const std::string calkowita = n->bezwzgledna().obetnij(0).tekst();
    if (static_cast<int>(calkowita.size()) > cyfry_) {
        powod =
            "Liczba jest za duża: to pole przyjmuje najwyżej " + std::to_string(cyfry_) + " cyfr przed przecinkiem.";
        return false;
    }
    return true;
}

PoleZlotowki::PoleZlotowki(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar, std::string symbol)
    : PoleLiczby(obszar, pozycja, rozmiar), symbol_(std::move(symbol))
{
    miejsca_ = 2;
    // The base constructor has already written a number with its own places, so it is written
    // again with two.
    ustawDana(Liczba());
    ustawSymbol(symbol_);
}

void PoleZlotowki::ustawSymbol(const std::string& symbol)
{
    symbol_ = symbol;
    auto* e = linia(*this);
    // The unit stands inside the field's right end, so it takes no room of its own.
    e->setTextMargins(0, 0, 0, 0);
    e->setToolTip(QString());
    // The old label goes before a new one is made, and its resize watcher with it. Deleting null
    // does nothing, so the first call needs no test.
    delete e->findChild<QLabel*>("symbol");
    if (Przytnij(symbol).empty())
        return;
    auto* l = new QLabel(Q(Przytnij(symbol)), e);
    l->setObjectName("symbol");
    // A click on the unit falls through to the field under it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // With a label 20 pixels wide, szer is 24: the text keeps 24 pixels free at its right, and in
    // a field of 100 the label stands from 74 to 98.
    const int szer = l->sizeHint().width() + 4;
    e->setTextMargins(0, 0, szer, 0);
    l->setGeometry(e->width() - szer - 2, 0, szer, e->height());
    // Not kept in a variable, because the label owns it.
    new JednostkaPola(e, l);
    // A child added to a parent already on the screen stays hidden until it is shown.
    l->show();
}

PoleKursu::PoleKursu(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar) : PoleLiczby(obszar, pozycja, rozmiar)
{
    // Up to 6 digits before the comma and 4 after it, with no negative rates.
    Ustaw(6, 4, false);
}

// An empty number clears the help text, so no table is named when there is no rate.
void PoleKursu::ustawTabele(std::string numer, Data data)
{
    tabela_ = std::move(numer);
    dataTabeli_ = data;
    // The table the rate comes from shows as the field's help.
    helplink(tabela_.empty() ? std::string() : "Tabela " + tabela_ + " z dnia " + dataTabeli_.tekst());
}

// Keeps the addresses of both fields and puts this field into their handlers, so the three have to
// live equally long. The handlers set earlier still run, after the rate is fetched, and so they
// see the new rate.
void PoleKursu::powiaz(PoleWyboru& waluta, PoleDaty& data)
{
    waluta_ = &waluta;
    data_ = &data;
    auto poWalucie = waluta.itemSelected;
    waluta.itemSelected = [this, poWalucie] {
        pobierzKurs();
        if (poWalucie)
            poWalucie();
    };
    auto poDacie = data.dataZmieniona;
    data.dataZmieniona = [this, poDacie] {
        pobierzKurs();
        if (poDacie)
            poDacie();
    };
    // Fetched at once too, since the currency and the date may already hold values.
    pobierzKurs();
}

void PoleKursu::pobierzKurs()
{
    if (!waluta_ || !data_)
        return;
    if (const auto k = Kursy::kursPrzed(waluta_->pobierzDana(), data_->pobierzDana())) {
        ustawDana(k->kurs);
        ustawTabele(k->tabela, k->data);
    } else {
        // With no rate found, the old one is wiped together with its table, or it would pass for
        // the rate of the newly chosen currency or date.
        ustawDana(Liczba());
        ustawTabele("", Data());
    }
}

// ---- check box and drop-down ----

PoleZaznaczenia::PoleZaznaczenia(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar, const std::string& podpis)
    : PoleEdycji(obszar, pozycja, domyslny(rozmiar, 150))
{
    auto* c = new QCheckBox(Q(podpis), obszar.widget);
    // clicked comes from the user and not from setChecked(), so ustawDana() needs no signal
    // blocker.
    QObject::connect(c, &QCheckBox::clicked, c, [this] { zgloszZmiane(); });
    osadz(std::make_unique<KontrolkaImpl>(c));
    ustawEtykiete(podpis);
}

bool PoleZaznaczenia::pobierzDana() const
{
    return qobject_cast<QCheckBox*>(impl_->widget.data())->isChecked();
}

void PoleZaznaczenia::ustawDana(bool tak)
{
    qobject_cast<QCheckBox*>(impl_->widget.data())->setChecked(tak);
}

// A height of 100 at y 75 puts the field at 75 + 100 - 20 = 155, while a height of 20 leaves it at
// 75.
PoleZwijane::PoleZwijane(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar)
    // The given size includes the open list; the field shows at the top of that box.
    : PoleEdycji(obszar, {pozycja.x, pozycja.y + rozmiar.wysokosc - 20}, {rozmiar.szerokosc, 20})
{
    auto* c = new QComboBox(obszar.widget);
    // activated is sent only for the user's choice, also when the same item is chosen again.
    QObject::connect(c, &QComboBox::activated, c, [this] { zgloszZmiane(); });
    osadz(std::make_unique<KontrolkaImpl>(c));
}

void PoleZwijane::addItem(const std::string& tekst)
{
    qobject_cast<QComboBox*>(impl_->widget.data())->addItem(Q(tekst));
}

void PoleZwijane::UstawZawartosc(const std::vector<std::string>& pozycje)
{
    auto* c = qobject_cast<QComboBox*>(impl_->widget.data());
    // Emptying and refilling the list changes the current item, and the blocker keeps that from
    // being signalled.
    const QSignalBlocker cisza(c);
    c->clear();
    for (const auto& p : pozycje)
        c->addItem(Q(p));
}

std::vector<std::string> PoleZwijane::pobierzZawartosc() const
{
    auto* c = qobject_cast<QComboBox*>(impl_->widget.data());
    std::vector<std::string> w;
    w.reserve(static_cast<std::size_t>(c->count()));
    for (int i = 0; i < c->count(); ++i)
        w.push_back(S(c->itemText(i)));
    return w;
}

std::string PoleZwijane::pobierzDana() const
{
    return S(qobject_cast<QComboBox*>(impl_->widget.data())->currentText());
}

void PoleZwijane::ustawDana(std::string_view tekst)
{
    auto* c = qobject_cast<QComboBox*>(impl_->widget.data());
    const QSignalBlocker cisza(c);
    // findText() gives -1 for a text not in the list, which leaves nothing chosen, and pusta()
    // then returns true.
    c->setCurrentIndex(c->findText(Q(tekst)));
}

int PoleZwijane::indeks() const
{
    return qobject_cast<QComboBox*>(impl_->widget.data())->currentIndex();
}

// -1 takes the choice away.
void PoleZwijane::ustawIndeks(int indeks)
{
    auto* c = qobject_cast<QComboBox*>(impl_->widget.data());
    const QSignalBlocker cisza(c);
    c->setCurrentIndex(indeks);
}

// Asks for a choice, not for text: a chosen item with an empty caption is not empty.
bool PoleZwijane::pusta() const
{
    return indeks() < 0;
}
