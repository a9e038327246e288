#include "host/windows/okno_oczekiwania.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <chrono>

#include "host/windows/aplikacja.h"
#include "host/windows/qt_impl.h"

struct OknoOczekiwaniaImpl {
    std::unique_ptr<QDialog> okno;
    QProgressBar* pasek = nullptr;
    std::chrono::steady_clock::time_point ostatnieRysowanie;

    OknoOczekiwaniaImpl(const std::string& tekst, long kroki)
    {
        if (!Aplikacja::istnieje())
            return;
        okno = std::make_unique<QDialog>(WidzetRodzica(nullptr));
        okno->setWindowTitle("Proszę czekać");
        okno->setWindowModality(Qt::ApplicationModal);
        auto* uklad = new QVBoxLayout(okno.get());
        auto* napis = new QLabel(QString::fromStdString(tekst.empty() ? "Proszę czekać..." : tekst));
        napis->setTextFormat(Qt::PlainText);
        uklad->addWidget(napis);
        if (kroki > 0) {
            pasek = new QProgressBar;
            pasek->setRange(0, static_cast<int>(std::min<long>(kroki, 1 << 30)));
            uklad->addWidget(pasek);
        }
        okno->setMinimumWidth(NaPiksele(260));
        okno->show();
        rysuj(true);
    }

    // Lets the window draw, at most every 50 ms, so that the work does not wait on painting.
    void rysuj(bool teraz = false)
    {
        const auto t = std::chrono::steady_clock::now();
        if (!teraz && t - ostatnieRysowanie < std::chrono::milliseconds(50))
            return;
        ostatnieRysowanie = t;
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
};

OknoOczekiwania::OknoOczekiwania(const std::string& tekst) : impl_(std::make_unique<OknoOczekiwaniaImpl>(tekst, 0)) {}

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
