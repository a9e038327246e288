/*
 * Gives tests a server that hangs, and a way out of the wait it causes. The socket is never
 * accepted from, so a client connects and then hears nothing. Separately, a chain of single-shot
 * timers looks for the wait dialog, collects its labels and presses Esc; it advances only while a
 * Qt event loop runs.
 */
#include "support/cichy_serwer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <memory>

CichySerwer::CichySerwer()
{
    // Listening is enough: the system takes the connection, and nobody reads or writes it.
    gniazdo_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname then reads back which.
    a.sin_port = 0;
    ::bind(gniazdo_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(gniazdo_, 8);
    socklen_t d = sizeof a;
    ::getsockname(gniazdo_, reinterpret_cast<sockaddr*>(&a), &d);
    port_ = ntohs(a.sin_port);
}

CichySerwer::~CichySerwer()
{
    if (gniazdo_ >= 0)
        ::close(gniazdo_);
}

namespace {

// Looks again every 20 ms, so 500 tries last about ten seconds, after which it stops silently.
// `tekst` must outlive the chain.
void szukaj(std::string* tekst, int zostalo)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == "Proszę czekać") {
            for (auto* l : d->findChildren<QLabel*>())
                *tekst += l->text().toStdString() + "\n";
            // With the dialog as context object, the key press is dropped if the dialog is
            // destroyed first.
            QTimer::singleShot(300, d, [d] { QTest::keyClick(d, Qt::Key_Escape); });
            return;
        }
    if (zostalo > 0)
        QTimer::singleShot(20, [tekst, zostalo] { szukaj(tekst, zostalo - 1); });
}

}   // namespace

void PrzerwijOczekiwanie(std::string* tekst)
{
    QTimer::singleShot(0, [tekst] { szukaj(tekst, 500); });
}
