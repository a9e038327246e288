/*
 * Shows a wait window, plain or with a progress bar, and keeps it painted while the caller's work
 * holds the thread. Both public classes hold one shared implementation, which makes the Qt dialog
 * and runs the event loop in short turns. Nothing here runs by itself: the window draws and takes
 * keys only when the working code calls czekaj() or zrob(). Destroying the object, or calling
 * destroy(), takes the window away.
 */
#include "host/windows/okno_oczekiwania.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <chrono>

#include "host/windows/aplikacja.h"
#include "host/windows/qt_impl.h"

namespace {

// The wait window: Esc and the close box mark the wait as given up, and it goes on standing
// until its owner ends it.
class OknoCzekania : public QDialog {
public:
    using QDialog::QDialog;
    bool przerwane = false;
    bool przerywalne = false;

protected:
    // The base reject() is not called, as it would hide the dialog; Esc only sets the flag, and
    // only in a wait that may be given up.
    void reject() override
    {
        if (przerywalne)
            przerwane = true;
    }
};

}   // namespace

struct OknoOczekiwaniaImpl {
    std::unique_ptr<OknoCzekania> okno;
    QProgressBar* pasek = nullptr;
    std::chrono::steady_clock::time_point ostatnieRysowanie;

    OknoOczekiwaniaImpl(const std::string& tekst, long kroki, bool przerywalne = false)
    {
        // Without an application there is no window to make: okno and pasek stay null, and the
        // public methods test them, so the same work runs without a screen.
        if (!Aplikacja::istnieje())
            return;
        okno = std::make_unique<OknoCzekania>(WidzetRodzica(nullptr));
        okno->przerywalne = przerywalne;
        okno->setWindowTitle("Proszę czekać");
        okno->setWindowModality(Qt::ApplicationModal);
        auto* uklad = new QVBoxLayout(okno.get());
        auto* napis = new QLabel(QString::fromStdString(tekst.empty() ? "Proszę czekać..." : tekst));
        napis->setTextFormat(Qt::PlainText);
        uklad->addWidget(napis);
        if (przerywalne) {
            auto* esc = new QLabel("Esc – przerwij");
            uklad->addWidget(esc);
        }
        if (kroki > 0) {
            pasek = new QProgressBar;
            // The bar counts in int while the steps are long, so the range is capped before the
            // cast.
            pasek->setRange(0, static_cast<int>(std::min<long>(kroki, 1 << 30)));
            uklad->addWidget(pasek);
        }
        okno->setMinimumWidth(NaPiksele(260));
        okno->show();
        // The first drawing skips the time limit, so the window is seen before the work begins.
        rysuj(true);
    }

    // Lets the window draw, at most every 50 ms, so that the work does not wait on painting.
    void rysuj(bool teraz = false)
    {
        const auto t = std::chrono::steady_clock::now();
        if (!teraz && t - ostatnieRysowanie < std::chrono::milliseconds(50))
            return;
        ostatnieRysowanie = t;
        // The user's input is held back here, so no click can start other code in the middle of a
        // step.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
};

OknoOczekiwania::OknoOczekiwania(const std::string& tekst) : impl_(std::make_unique<OknoOczekiwaniaImpl>(tekst, 0)) {}

OknoOczekiwania::OknoOczekiwania(const std::string& tekst, Przerywalne /*przerywalne*/)
    : impl_(std::make_unique<OknoOczekiwaniaImpl>(tekst, 0, true))
{}

// Handles pending events for at most 20 ms, then gives the thread back to the work.
void OknoOczekiwania::czekaj()
{
    // The user's keys too: Esc reaches the wait window, which is modal to all the others.
    if (impl_ && impl_->okno)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The mark lives in the dialog, so after destroy() this returns false; read it before.
bool OknoOczekiwania::przerwane() const
{
    return impl_ && impl_->okno && impl_->okno->przerwane;
}

OknoOczekiwania::~OknoOczekiwania()
{
    destroy();
}

void OknoOczekiwania::destroy()
{
    if (impl_)
        impl_->okno.reset();
}

OknoPostepu::OknoPostepu(long kroki, const std::string& tekst)
    : impl_(std::make_unique<OknoOczekiwaniaImpl>(tekst, kroki)), kroki_(kroki)
{}

OknoPostepu::~OknoPostepu()
{
    destroy();
}

void OknoPostepu::zrob()
{
    ++zrobione_;
    if (impl_ && impl_->pasek) {
        impl_->pasek->setValue(static_cast<int>(std::min(zrobione_, kroki_)));
        impl_->rysuj();
    }
}

void OknoPostepu::destroy()
{
    if (impl_)
        impl_->okno.reset();
}
