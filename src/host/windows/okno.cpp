#include "host/windows/okno.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "host/windows/aplikacja.h"
#include "host/windows/dialogi.h"
#include "host/windows/klawisze_okna.h"
#include "host/windows/qt_impl.h"

namespace {

// The Qt key of a key as the module names it; a function key past F10 by its number, and Enter
// for a character, which no window takes as a shortcut.
QKeyCombination kombinacjaKlawisza(Klawisz klawisz)
{
    const int k = static_cast<int>(klawisz);
    if (k >= static_cast<int>(Klawisz::F1) && k < static_cast<int>(Klawisz::F1) + 24)
        return static_cast<Qt::Key>(Qt::Key_F1 + (k - static_cast<int>(Klawisz::F1)));
    switch (klawisz) {
    case Klawisz::Esc:
        return Qt::Key_Escape;
    case Klawisz::Tab:
        return Qt::Key_Tab;
    case Klawisz::ShiftTab:
        return QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab);
    case Klawisz::PageUp:
        return Qt::Key_PageUp;
    case Klawisz::PageDown:
        return Qt::Key_PageDown;
    case Klawisz::End:
        return Qt::Key_End;
    case Klawisz::Home:
        return Qt::Key_Home;
    case Klawisz::Lewo:
        return Qt::Key_Left;
    case Klawisz::Gora:
        return Qt::Key_Up;
    case Klawisz::Prawo:
        return Qt::Key_Right;
    case Klawisz::Dol:
        return Qt::Key_Down;
    case Klawisz::Insert:
        return Qt::Key_Insert;
    case Klawisz::Delete:
        return Qt::Key_Delete;
    default:
        return Qt::Key_Return;
    }
}
std::vector<std::shared_ptr<Okno>>& otwarteOkna()
{
    static std::vector<std::shared_ptr<Okno>> okna;
    return okna;
}

Odpowiadacz& odpowiadacz()
{
    static Odpowiadacz o;
    return o;
}

QString Q(const std::string& tekst)
{
    return QString::fromStdString(tekst);
}

// CR LF and CR alone break lines.
QString linie(const std::string& tekst)
{
    QString q = Q(tekst);
    q.replace("\r\n", "\n");
    q.replace('\r', '\n');
    return q;
}

// A message never breaks its line inside an amount: the blank between groups of digits, and the
// one before "zł" or a currency code after a grosz, does not part the line.
QString bezPodzialuKwot(QString q)
{
    static const QRegularExpression grupy(QStringLiteral("(?<=\\d) (?=\\d{3}(?!\\d))"));
    static const QRegularExpression waluta(QStringLiteral("(?<=\\d,\\d\\d) (?=zł|[A-Z]{3}\\b)"));
    q.replace(grupy, QStringLiteral("\u00A0"));
    q.replace(waluta, QStringLiteral("\u00A0"));
    return q;
}

int rozmiarCzcionki()
{
    static const int piksele = [] {
        if (!QApplication::instance())
            return 11;
        const int p = QFontInfo(QApplication::font()).pixelSize();
        return p > 0 ? p : 13;
    }();
    return piksele;
}

// Gives the focus to the window left on top when the active one has closed: the modal window
// that is waiting, else the window the closed one was opened from. A window manager may do so
// itself; without one the focus went nowhere, and neither the keys of the window left on top
// nor its redraw on getting the focus back worked.
void oddajFokus(QWidget* rodzic)
{
    if (QWidget* aktywne = QApplication::activeWindow(); aktywne && aktywne->isVisible())
        return;
    QWidget* cel = QApplication::activeModalWidget();
    if (!cel || !cel->isVisible())
        cel = rodzic;
    if (cel && cel->isVisible())
        cel->activateWindow();
}

class ZwrotFokusu : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() != QEvent::Hide || !obiekt->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(obiekt);
        const Qt::WindowType typ = w->windowType();
        if (!w->isWindow() || typ == Qt::Popup || typ == Qt::ToolTip || typ == Qt::SplashScreen)
            return false;
        if (QApplication::activeWindow() && QApplication::activeWindow() != w)
            return false;
        // Once the events of the closing have settled: a window opened in its place keeps the focus.
        QPointer<QWidget> rodzic = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        QTimer::singleShot(0, this, [rodzic] { oddajFokus(rodzic); });
        return false;
    }
};

// A window that can change its size opens wide enough for the columns of its lists, as far as
// the screen has room: the columns a list asks for are read whole without scrolling sideways.
void poszerzDoKolumn(QDialog* d)
{
    struct Lista {
        QRect miejsce;
        int brakuje;
    };
    std::vector<Lista> listy;
    for (auto* lista : d->findChildren<QTableView*>()) {
        if (lista->isHidden() || lista->focusPolicy() == Qt::NoFocus || !lista->model())
            continue;
        int kolumny = 0;
        for (int k = 0; k < lista->model()->columnCount({}); ++k)
            if (!lista->isColumnHidden(k))
                kolumny += lista->columnWidth(k);
        const int miejsce = lista->width() - 2 * lista->frameWidth()
                            - lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lista) - 2;
        listy.push_back({QRect(lista->mapTo(d, QPoint(0, 0)), lista->size()), std::max(0, kolumny - miejsce)});
    }
    // Lists side by side share what the window gains; lists one above another each get it all.
    int brakuje = 0;
    for (const auto& l : listy) {
        int obok = 0;
        for (const auto& m : listy)
            if (m.miejsce.top() < l.miejsce.bottom() && l.miejsce.top() < m.miejsce.bottom())
                obok += m.brakuje;
        brakuje = std::max(brakuje, obok);
    }
    const QScreen* ekran = d->screen() ? d->screen() : QGuiApplication::primaryScreen();
    if (brakuje <= 0 || !ekran)
        return;
    const QRect dostepne = ekran->availableGeometry();
    const int szerokosc = std::min(d->width() + brakuje, dostepne.width() - 20);
    if (szerokosc > d->width())
        d->resize(szerokosc, d->height());
}

}   // namespace

// A 13 px font takes about 1.25 times the room of the 11 px font the layouts were made for.
int NaPiksele(int jednostki)
{
    return (jednostki * rozmiarCzcionki() * 10 + 52) / 104;
}

int ZPikseli(int piksele)
{
    // To the nearest unit, so that a size given in units comes back unchanged.
    const int dzielnik = rozmiarCzcionki() * 10;
    return (piksele * 104 + dzielnik / 2) / dzielnik;
}

void Aplikacja::zapewnij()
{
    if (!QApplication::instance()) {
        static int argc = 1;
        static char nazwa[] = "rozrachunki";
        static char* argv[] = {nazwa, nullptr};
        auto brak = [](const char* zmienna) {
            const char* w = std::getenv(zmienna);
            return !w || !*w;
        };
        if (brak("QT_QPA_PLATFORM") && brak("DISPLAY") && brak("WAYLAND_DISPLAY"))
            throw std::runtime_error("Brak ekranu: ustaw zmienną DISPLAY albo uruchom program pod serwerem X.");
        new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    static bool przetlumaczona = false;
    if (przetlumaczona)
        return;
    przetlumaczona = true;
    QApplication::instance()->installEventFilter(new ZwrotFokusu(QApplication::instance()));
    // Qt's own dialogs and buttons speak Polish.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    auto* tlumaczenie = new QTranslator(QApplication::instance());
    if (tlumaczenie->load(QLocale(QLocale::Polish), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(tlumaczenie);
}

bool Aplikacja::istnieje()
{
    return QApplication::instance() != nullptr;
}

int Aplikacja::wykonaj()
{
    return QApplication::exec();
}

void UstawOdpowiadacza(Odpowiadacz o)
{
    odpowiadacz() = std::move(o);
}

QWidget* WidzetRodzica(Okno* rodzic)
{
    if (rodzic && rodzic->impl().dialog)
        return rodzic->impl().dialog;
    if (QWidget* aktywne = QApplication::activeModalWidget())
        return aktywne;
    // The most recently opened window that is still open.
    const auto& okna = otwarteOkna();
    const auto it =
        std::find_if(okna.rbegin(), okna.rend(), [](const auto& o) { return o->impl().dialog && !o->zamkniete(); });
    if (it != okna.rend())
        return (*it)->impl().dialog;
    return QApplication::activeWindow();
}

namespace {

bool dialog(RodzajDialogu rodzaj, const std::string& tekst)
{
    if (odpowiadacz())
        return odpowiadacz()(rodzaj, tekst);
    Aplikacja::zapewnij();
    const bool pytanie = rodzaj == RodzajDialogu::Pytanie || rodzaj == RodzajDialogu::PytanieDomyslnieNie;
    QMessageBox okno(pytanie                                  ? QMessageBox::Question
                     : rodzaj == RodzajDialogu::Niepowodzenie ? QMessageBox::Warning
                                                              : QMessageBox::Information,
                     pytanie                                  ? "Pytanie"
                     : rodzaj == RodzajDialogu::Niepowodzenie ? "Niepowodzenie"
                                                              : "Informacja",
                     bezPodzialuKwot(linie(tekst)), QMessageBox::NoButton, WidzetRodzica(nullptr));
    // Plain text: a message shows what it holds, never markup.
    okno.setTextFormat(Qt::PlainText);
    if (pytanie) {
        QPushButton* tak = okno.addButton("Tak", QMessageBox::YesRole);
        QPushButton* nie = okno.addButton("Nie", QMessageBox::NoRole);
        okno.setDefaultButton(rodzaj == RodzajDialogu::PytanieDomyslnieNie ? nie : tak);
        okno.exec();
        return okno.clickedButton() == tak;
    }
    okno.addButton("OK", QMessageBox::AcceptRole);
    okno.exec();
    return true;
}

}   // namespace

bool Pytanie(const std::string& tekst)
{
    return dialog(RodzajDialogu::Pytanie, tekst);
}

bool PytanieDomyslnieNie(const std::string& tekst)
{
    return dialog(RodzajDialogu::PytanieDomyslnieNie, tekst);
}

void Niepowodzenie(const std::string& tekst)
{
    dialog(RodzajDialogu::Niepowodzenie, tekst);
}

void Powiadomienie(const std::string& tekst)
{
    dialog(RodzajDialogu::Powiadomienie, tekst);
}

bool WykonajBezpiecznie(const std::function<void()>& akcja)
{
    try {
        akcja();
        return true;
    } catch (const std::exception& blad) {
        Niepowodzenie(std::string("Operacja nie powiodła się: ") + blad.what());
    } catch (...) {
        Niepowodzenie("Operacja nie powiodła się z nieznanego powodu.");
    }
    return false;
}

OknoDialog::OknoDialog(Okno& okno, QWidget* rodzic) : QDialog(rodzic), okno_(&okno) {}

void OknoDialog::reject()
{
    if (okno_)
        okno_->anuluj();
    else
        QDialog::reject();
}

void OknoDialog::closeEvent(QCloseEvent* zdarzenie)
{
    if (okno_ && !okno_->zamkniete()) {
        zdarzenie->ignore();
        okno_->anuluj();
        return;
    }
    QDialog::closeEvent(zdarzenie);
}

void OknoDialog::resizeEvent(QResizeEvent* zdarzenie)
{
    QDialog::resizeEvent(zdarzenie);
    if (!okno_ || !okno_->impl().obszar)
        return;
    auto& obszar = *okno_->impl().obszar;
    const Rozmiar stary = obszar.rozmiar;
    const Rozmiar nowy{ZPikseli(width()), ZPikseli(height())};
    if (stary.szerokosc == nowy.szerokosc && stary.wysokosc == nowy.wysokosc)
        return;
    obszar.rozmiar = nowy;
    okno_->drawingAreaResize(stary, nowy);
}

void OknoDialog::changeEvent(QEvent* zdarzenie)
{
    QDialog::changeEvent(zdarzenie);
    if (zdarzenie->type() != QEvent::ActivationChange || !okno_)
        return;
    if (isActiveWindow())
        okno_->setInputFocus();
    else
        okno_->utrataFokusu();
}

Okno::Okno() : impl_(std::make_unique<OknoImpl>()) {}

Okno::~Okno()
{
    if (impl_->dialog) {
        impl_->dialog->odlacz();
        delete impl_->dialog;
    }
}

void Okno::utworz(Okno* rodzic, Rozmiar rozmiar, std::string tytul, bool zmiennyRozmiar)
{
    Aplikacja::zapewnij();
    impl_->rodzic = rodzic;
    impl_->tytul = std::move(tytul);
    impl_->rozmiar = rozmiar;
    impl_->zmiennyRozmiar = zmiennyRozmiar;
    auto* d = new OknoDialog(*this, WidzetRodzica(rodzic));
    d->setWindowTitle(Q(impl_->tytul));
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    const QSize piksele(NaPiksele(rozmiar.szerokosc), NaPiksele(rozmiar.wysokosc));
    if (zmiennyRozmiar) {
        d->resize(piksele);
        // Never smaller than its layout was made for: its captions and fields would be cut.
        d->setMinimumSize(piksele);
        d->setSizeGripEnabled(true);
    } else {
        d->setFixedSize(piksele);
    }
    impl_->dialog = d;
    impl_->obszar = std::make_unique<ObszarImpl>();
    impl_->obszar->widget = d;
    impl_->obszar->okno = this;
    impl_->obszar->rozmiar = rozmiar;
    impl_->rysowanie = std::make_unique<ObszarRysowania>(*impl_->obszar);
    // F1 anywhere in the window: the help of the control with the focus, or the window's keys.
    auto* pomoc = new QShortcut(QKeySequence(Qt::Key_F1), d);
    pomoc->setContext(Qt::WindowShortcut);
    QObject::connect(pomoc, &QShortcut::activated, d, [d] { PokazPomoc(d); });
    impl_->utworzone = true;
}

bool Okno::utworzone() const
{
    return impl_->utworzone;
}

ObszarRysowania& Okno::drawingArea()
{
    if (!impl_->rysowanie)
        throw std::logic_error("Okno nie zostało utworzone.");
    return *impl_->rysowanie;
}

Rozmiar Okno::drawingAreaCurrentSize() const
{
    return impl_->obszar ? impl_->obszar->rozmiar : impl_->rozmiar;
}

const std::string& Okno::title() const
{
    return impl_->tytul;
}

void Okno::SetTitle(std::string tytul)
{
    impl_->tytul = std::move(tytul);
    if (impl_->dialog)
        impl_->dialog->setWindowTitle(Q(impl_->tytul));
}

void Okno::show()
{
    if (!impl_->dialog || impl_->zamkniete)
        return;
    auto& okna = otwarteOkna();
    if (std::find_if(okna.begin(), okna.end(), [&](const auto& o) { return o.get() == this; }) == okna.end())
        okna.push_back(shared_from_this());
    // A window opened from another is modal to it.
    impl_->dialog->setWindowModality(impl_->dialog->parentWidget() ? Qt::WindowModal : Qt::NonModal);
    // Every button gets its key before the window is seen; a window that can grow, its width.
    NadajLitery(impl_->dialog);
    if (impl_->zmiennyRozmiar && !impl_->dialog->isVisible() && !impl_->poszerzone) {
        impl_->poszerzone = true;
        poszerzDoKolumn(impl_->dialog);
    }
    impl_->dialog->show();
    // Off screen there is no stacking of windows to change.
    if (QGuiApplication::platformName() != "offscreen")
        impl_->dialog->raise();
    impl_->dialog->activateWindow();
}

void Okno::showModal()
{
    show();
    EventLoop(*this);
}

void Okno::destroy()
{
    if (impl_->zamkniete)
        return;
    impl_->zamkniete = true;
    // Keep the object alive while its hand-back blocks run.
    std::shared_ptr<Okno> trzymaj;
    auto& okna = otwarteOkna();
    auto it = std::find_if(okna.begin(), okna.end(), [&](const auto& o) { return o.get() == this; });
    if (it != okna.end()) {
        trzymaj = *it;
        okna.erase(it);
    }
    if (impl_->dialog) {
        impl_->dialog->odlacz();
        impl_->dialog->hide();
        impl_->dialog->deleteLater();
    }
    poZamknieciu();
    for (auto& blok : std::exchange(impl_->naZamkniecie, {}))
        WykonajBezpiecznie(blok);
}

void Okno::naZamkniecie(std::function<void()> blok)
{
    if (!impl_->zamkniete && blok)
        impl_->naZamkniecie.push_back(std::move(blok));
}

bool Okno::zamkniete() const
{
    return impl_->zamkniete;
}

void Okno::anuluj()
{
    destroy();
}

void Okno::drawingAreaResize(Rozmiar /*unused*/, Rozmiar /*unused*/) {}

void Okno::setInputFocus() {}

void Okno::utrataFokusu() {}

void Okno::skrot(Klawisz klawisz, std::function<void()> akcja, const std::string& opis)
{
    if (!impl_->dialog || klawisz == Klawisz::Brak)
        return;
    auto* s = new QShortcut(QKeySequence(kombinacjaKlawisza(klawisz)), impl_->dialog);
    s->setContext(Qt::WindowShortcut);
    if (!opis.empty())
        s->setProperty(WlasnoscOpisuKlawisza, QString::fromStdString(opis));
    QObject::connect(s, &QShortcut::activated, impl_->dialog, [this, akcja = std::move(akcja)] {
        if (!zamkniete())
            WykonajBezpiecznie(akcja);
    });
}

void Okno::wyslijKlawisz(Klawisz klawisz)
{
    if (!impl_->dialog || klawisz == Klawisz::Brak)
        return;
    const QKeyCombination kombinacja = kombinacjaKlawisza(klawisz);
    QWidget* cel = QApplication::focusWidget();
    if (!cel || !impl_->dialog->isAncestorOf(cel))
        cel = impl_->dialog;
    // Not spontaneous, so the application tries the window's shortcuts before the widget.
    QCoreApplication::postEvent(cel, new QKeyEvent(QEvent::KeyPress, kombinacja.key(), kombinacja.keyboardModifiers()));
}

Okno* Okno::rodzic() const
{
    return impl_->rodzic;
}

OknoImpl& Okno::impl()
{
    return *impl_;
}

std::vector<std::shared_ptr<Okno>> Okno::otwarte()
{
    return otwarteOkna();
}

void EventLoop(Okno& okno)
{
    if (okno.zamkniete() || !okno.impl().dialog)
        return;
    QEventLoop petla;
    QObject::connect(okno.impl().dialog, &QObject::destroyed, &petla, &QEventLoop::quit);
    // destroy() hides the dialog before it is deleted; end the wait at once then.
    auto* straz = okno.impl().dialog.data();
    QObject::connect(straz, &QDialog::finished, &petla, &QEventLoop::quit);
    while (!okno.zamkniete())
        petla.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::EventLoopExec);
}

void StableEvents()
{
    if (!QApplication::instance())
        return;
    // One pass handles what was posted before it; what those events post in turn (a layout that
    // asks for a paint, a paint that asks for the flush) waits for the next. Passes repeat until
    // one finds nothing to do, a bounded number of times so that a timer that always fires cannot
    // hold the caller.
    auto* dyspozytor = QAbstractEventDispatcher::instance();
    for (int i = 0; i < 16; ++i) {
        QCoreApplication::sendPostedEvents();
        if (!dyspozytor || !dyspozytor->processEvents(QEventLoop::AllEvents))
            break;
    }
}

const char* NazwaKlawisza(Klawisz klawisz)
{
    switch (klawisz) {
    case Klawisz::Brak:
        return "";
    case Klawisz::Enter:
        return "Enter";
    case Klawisz::Esc:
        return "Esc";
    case Klawisz::F1:
        return "F1";
    case Klawisz::F2:
        return "F2";
    case Klawisz::F3:
        return "F3";
    case Klawisz::F4:
        return "F4";
    case Klawisz::F5:
        return "F5";
    case Klawisz::F6:
        return "F6";
    case Klawisz::F7:
        return "F7";
    case Klawisz::F8:
        return "F8";
    case Klawisz::F9:
        return "F9";
    case Klawisz::F10:
        return "F10";
    case Klawisz::Tab:
        return "Tab";
    case Klawisz::ShiftTab:
        return "Shift+Tab";
    case Klawisz::PageUp:
        return "PgUp";
    case Klawisz::PageDown:
        return "PgDn";
    case Klawisz::End:
        return "End";
    case Klawisz::Home:
        return "Home";
    case Klawisz::Lewo:
        return "←";
    case Klawisz::Gora:
        return "↑";
    case Klawisz::Prawo:
        return "→";
    case Klawisz::Dol:
        return "↓";
    case Klawisz::Insert:
        return "Ins";
    case Klawisz::Delete:
        return "Del";
    }
    return "";
}
