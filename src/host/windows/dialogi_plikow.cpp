/*
 * Asks for a file to open or save through Qt's dialogs, unless a test has named the answer
 * beforehand. Both functions take that answer first; without one they make sure the application
 * exists, show the dialog and put the current directory back. A cancel comes out as an empty
 * string.
 */
#include "host/windows/dialogi_plikow.h"

#include <QDir>
#include <QFileDialog>

#include <optional>

#include "host/windows/aplikacja.h"
#include "host/windows/qt_impl.h"

namespace {
// Holds nullopt when no answer is waiting, which differs from "", a scripted cancel.
std::optional<std::string>& wyborTestu()
{
    static std::optional<std::string> w;
    return w;
}

// Qt wants blanks between patterns and ";;" between filters: the caption "Plik MT940
// (*.txt;*.mt940)" with "*.txt;*.mt940" becomes "Plik MT940 (*.txt *.mt940)".
QString filtry(const std::vector<FiltrPlikow>& f)
{
    QStringList l;
    for (const auto& x : f) {
        QString wzorce = QString::fromStdString(x.wzorce);
        wzorce.replace(';', ' ');
        QString podpis = QString::fromStdString(x.podpis);
        // The dialog reads the patterns from the brackets of a caption; give them plainly.
        if (const auto k = podpis.indexOf(" ("); k >= 0)
            podpis = podpis.left(k);
        l << podpis + " (" + wzorce + ")";
    }
    return l.join(";;");
}

std::optional<std::string> zTestu()
{
    if (!wyborTestu())
        return std::nullopt;
    // Copied before the reset, so one answer serves one dialog and the next call shows a real one.
    auto w = wyborTestu();
    wyborTestu().reset();
    return w;
}

// The dialog's own, in Polish whatever the system's language, and the same everywhere.
QFileDialog::Options opcje()
{
    return QFileDialog::DontUseNativeDialog;
}
}   // namespace

void WybierzPlikWNastepnymOknie(std::string sciezka)
{
    wyborTestu() = std::move(sciezka);
}

std::string WybierzPlikDoOtwarcia(const std::string& tytul, const std::vector<FiltrPlikow>& f)
{
    // Comes before zapewnij, which throws without a display, so a scripted answer needs none.
    if (auto t = zTestu())
        return *t;
    Aplikacja::zapewnij();
    const QString katalog = QDir::currentPath();
    const QString p = QFileDialog::getOpenFileName(WidzetRodzica(nullptr), QString::fromStdString(tytul), katalog,
                                                   filtry(f), nullptr, opcje());
    // Relative paths used later keep their meaning even if the dialog changed the directory.
    QDir::setCurrent(katalog);
    return p.toStdString();
}

std::string WybierzPlikDoZapisu(const std::string& tytul, const std::vector<FiltrPlikow>& f,
                                const std::string& proponowany, const std::string& rozszerzenie, bool pytajOZastapienie)
{
    if (auto t = zTestu())
        return *t;
    Aplikacja::zapewnij();
    const QString katalog = QDir::currentPath();
    QFileDialog dialog(WidzetRodzica(nullptr), QString::fromStdString(tytul), QString::fromStdString(proponowany),
                       filtry(f));
    dialog.setOptions(opcje() | (pytajOZastapienie ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Lets the user type the name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!rozszerzenie.empty())
        dialog.setDefaultSuffix(QString::fromStdString(rozszerzenie));
    const bool wybrany = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    QDir::setCurrent(katalog);
    return wybrany ? dialog.selectedFiles().constFirst().toStdString() : std::string();
}
