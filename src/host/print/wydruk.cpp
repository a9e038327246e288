#include "host/print/wydruk.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "host/print/uklad_wydruku.h"
#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/windows/aplikacja.h"
#include "host/windows/qt_impl.h"

namespace {

void klawiszDrukowania(QPrintPreviewDialog& podglad)
{
    // The preview's tool buttons take no focus; its print action, whose dialog also saves a PDF
    // file, gets Ctrl+P, and its tool tip says so.
    const QString drukuj = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* a : podglad.findChildren<QAction*>()) {
        if (a->text() != drukuj)
            continue;
        a->setShortcut(QKeySequence::Print);
        a->setToolTip(a->text() + " (" + a->shortcut().toString(QKeySequence::NativeText) + ")");
        return;
    }
}

// The preview opens nearly as tall as the screen, as wide as a page of that height needs, so
// that the page is read at once; Qt's own size shows it at a third of its size.
void rozmiarPodgladu(QPrintPreviewDialog& podglad, bool poziomo)
{
    const QScreen* ekran = podglad.screen() ? podglad.screen() : QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    const QRect dostepne = ekran->availableGeometry();
    const int wysokosc = dostepne.height() * 9 / 10;
    const int szerokosc = std::min(dostepne.width() * 9 / 10, wysokosc * (poziomo ? 3 : 2) / (poziomo ? 2 : 3) + 120);
    podglad.resize(szerokosc, wysokosc);
    podglad.move(dostepne.left() + (dostepne.width() - szerokosc) / 2,
                 dostepne.top() + (dostepne.height() - wysokosc) / 2);
}

std::string& katalogPodgladu()
{
    static std::string k;
    return k;
}

std::string& ostatniPodglad()
{
    static std::string p;
    return p;
}

QString Q(const std::string& t)
{
    return QString::fromStdString(t);
}

std::function<void(const Wydruk&)>& obserwator()
{
    static std::function<void(const Wydruk&)> o;
    return o;
}

// Draws the printout into a PDF writer, whatever the writer writes to; false when it fails.
bool napiszPdf(const Wydruk& w, QPdfWriter& pdf)
{
    const UkladWydruku u = w.uklad();
    pdf.setResolution(300);
    pdf.setTitle(Q(w.tytul()));
    pdf.setCreator("Rozrachunki");
    UstawStrone(pdf, u.poziomo);
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    RysujUklad(u, &p, &pdf, [&] { return pdf.newPage(); });
    if (!p.end())
        return false;
    if (obserwator())
        obserwator()(w);
    return true;
}

}   // namespace

Wydruk::Wydruk(std::string tytul) : tytul_(std::move(tytul))
{
    // The firm from its own record; its data's place when the record has no name yet.
    if (!Magazyn::otwarty())
        return;
    try {
        auto f = OtworzZbior("FIRMA");
        if (f)
            firma = Przytnij(f[NAZWAPELNA]);
    } catch (const std::exception&) {
    }
    if (firma.empty())
        firma = std::filesystem::path(KatalogKorzenia()).filename().string();
}

void Wydruk::dodajWiersz(std::vector<std::string> komorki)
{
    wiersze_.push_back({std::move(komorki), false});
}

void Wydruk::dodajSume(std::vector<std::string> komorki)
{
    wiersze_.push_back({std::move(komorki), true});
}

void Wydruk::dodajNaglowek(std::string tekst)
{
    wiersze_.push_back({{std::move(tekst)}, false, true});
}

bool Wydruk::zapiszPdf(const std::string& sciezka) const
{
    Aplikacja::zapewnij();
    QPdfWriter pdf(Q(sciezka));
    return napiszPdf(*this, pdf);
}

std::string Wydruk::pdf() const
{
    Aplikacja::zapewnij();
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    {
        // The writer finishes the file when it is gone.
        QPdfWriter pdf(&bufor);
        if (!napiszPdf(*this, pdf))
            return {};
    }
    return bufor.data().toStdString();
}

int Wydruk::liczbaStron() const
{
    return uklad().stron;
}

UkladWydruku Wydruk::uklad() const
{
    Aplikacja::zapewnij();
    return UlozWydruk(*this);
}

void Wydruk::podglad() const
{
    if (!katalogPodgladu().empty()) {
        static std::atomic<int> licznik{0};
        ostatniPodglad() = katalogPodgladu() + "/wydruk-" + std::to_string(++licznik) + ".pdf";
        zapiszPdf(ostatniPodglad());
        return;
    }
    const UkladWydruku u = uklad();
    QPrinter drukarka(QPrinter::HighResolution);
    UstawStrone(drukarka, u.poziomo);
    QPrintPreviewDialog okno(&drukarka, WidzetRodzica(nullptr));
    okno.setWindowTitle(Q("Podgląd wydruku: " + tytul_));
    QObject::connect(&okno, &QPrintPreviewDialog::paintRequested, &okno, [&u](QPrinter* d) {
        QPainter p(d);
        RysujUklad(u, &p, d, [&] { return d->newPage(); });
    });
    klawiszDrukowania(okno);
    rozmiarPodgladu(okno, u.poziomo);
    okno.exec();
}

void UstawObserwatoraWydrukow(std::function<void(const Wydruk&)> o)
{
    obserwator() = std::move(o);
}

void UstawPodgladDoKatalogu(const std::string& katalog)
{
    katalogPodgladu() = katalog;
}

std::string OstatniPodglad()
{
    return ostatniPodglad();
}
