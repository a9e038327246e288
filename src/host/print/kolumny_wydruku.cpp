#include "host/print/kolumny_wydruku.h"

#include <QBuffer>
#include <QPdfWriter>

#include <algorithm>
#include <numeric>

namespace {

// Texts are measured on a PDF of this resolution, as the printout's own PDF and printer draw them.
constexpr int Rozdzielczosc = 1200;

// A wrapping column is never narrower than this many digits, unless its values are.
constexpr double NajwezszaZawijana = 8;
// A word wider than this many digits is broken rather than kept whole; a document number of
// forty characters is narrower.
constexpr double NajdluzszeSlowo = 45;

const QPaintDevice& wzorzec()
{
    // Made once, never destroyed: the metrics only read its resolution.
    static QPdfWriter* pdf = [] {
        auto* bufor = new QBuffer;   // NOLINT(cppcoreguidelines-owning-memory): lives as long as the program
        bufor->open(QIODevice::WriteOnly);
        auto* w = new QPdfWriter(bufor);   // NOLINT(cppcoreguidelines-owning-memory)
        w->setResolution(Rozdzielczosc);
        return w;
    }();
    return *pdf;
}

QFont czcionkaListy(double punkty, bool gruba)
{
    QFont f("Liberation Sans");
    f.setPointSizeF(punkty);
    f.setBold(gruba);
    return f;
}

bool przerwa(QChar c)
{
    return c == '/' || c == '-' || c == '.' || c == ',' || c == ')' || c == '\\' || c == '_';
}

// The longest start of a word that fits, ending after a break character when one lets it.
qsizetype poczatekSlowa(const QString& slowo, double szerokosc, const SzerokoscTekstu& miara)
{
    qsizetype mieszczacy = 1;
    while (mieszczacy < slowo.size() && miara(slowo.left(mieszczacy + 1)) <= szerokosc)
        ++mieszczacy;
    for (qsizetype k = mieszczacy; k > mieszczacy / 2; --k)
        if (przerwa(slowo[k - 1]))
            return k;
    return mieszczacy;
}

// The widest run of a text without a blank.
double najdluzszeSlowo(const QString& tekst, const SzerokoscTekstu& miara)
{
    double najdluzsze = 0;
    for (const auto& s : tekst.split(' ', Qt::SkipEmptyParts))
        najdluzsze = std::max(najdluzsze, miara(s));
    return najdluzsze;
}

}   // namespace

CzcionkiWydruku::CzcionkiWydruku(double punkty)
    : punkty_(punkty), zwykla_(miara(czcionkaListy(punkty, false))), gruba_(miara(czcionkaListy(punkty, true))),
      linia_(naMilimetry(zwykla_.height() * 1.25)), liniaTekstu_(naMilimetry(zwykla_.lineSpacing())),
      znak_(naMilimetry(zwykla_.horizontalAdvance('0')))
{}

double CzcionkiWydruku::szerokosc(const QString& tekst, bool gruba) const
{
    return naMilimetry((gruba ? gruba_ : zwykla_).horizontalAdvance(tekst));
}

QFontMetricsF CzcionkiWydruku::miara(const QFont& czcionka)
{
    return {czcionka, &wzorzec()};
}

double CzcionkiWydruku::naMilimetry(double piksele)
{
    return piksele * 25.4 / Rozdzielczosc;
}

std::vector<std::string> LinieUtf8(const std::vector<QString>& linie)
{
    std::vector<std::string> s;
    s.reserve(linie.size());
    for (const auto& l : linie)
        s.push_back(l.toStdString());
    return s;
}

std::vector<QString> ZawinTekst(const QString& tekst, double szerokoscPola, const SzerokoscTekstu& miara)
{
    // A column made exactly as wide as its widest value holds it, whatever the last digit of
    // the sum that made the width.
    const double szerokosc = szerokoscPola + 1e-6;
    if (miara(tekst) <= szerokosc)
        return {tekst};
    std::vector<QString> linie;
    QString biezaca;
    for (QString slowo : tekst.split(' ', Qt::SkipEmptyParts)) {
        const QString z = biezaca.isEmpty() ? slowo : biezaca + ' ' + slowo;
        if (miara(z) <= szerokosc) {
            biezaca = z;
            continue;
        }
        if (!biezaca.isEmpty())
            linie.push_back(biezaca);
        while (slowo.size() > 1 && miara(slowo) > szerokosc) {
            const qsizetype k = poczatekSlowa(slowo, szerokosc, miara);
            linie.push_back(slowo.left(k));
            slowo = slowo.mid(k);
        }
        biezaca = slowo;
    }
    if (!biezaca.isEmpty() || linie.empty())
        linie.push_back(biezaca);
    return linie;
}

std::size_t KoniecEtykiety(const Wydruk& w, const Wydruk::Wiersz& wiersz, std::size_t kolumna)
{
    std::size_t koniec = kolumna + 1;
    if (!wiersz.suma || kolumna >= w.kolumny.size() || w.kolumny[kolumna].doPrawej)
        return koniec;
    while (koniec < w.kolumny.size() && (koniec >= wiersz.komorki.size() || wiersz.komorki[koniec].empty()))
        ++koniec;
    return koniec;
}

std::vector<double> OdstepyKolumn(const Wydruk& w, const CzcionkiWydruku& c)
{
    std::vector<double> odstep(w.kolumny.size(), c.znak());
    for (std::size_t i = 0; i + 1 < w.kolumny.size(); ++i)
        if (w.kolumny[i].doPrawej && !w.kolumny[i + 1].doPrawej)
            odstep[i] = 2 * c.znak();
    return odstep;
}

SzerokosciKolumn SzerokosciKolumnWydruku(const Wydruk& w, const CzcionkiWydruku& c, double szerokosc)
{
    const std::size_t n = w.kolumny.size();
    const double znak = c.znak();
    const std::vector<double> odstep = OdstepyKolumn(w, c);
    std::vector<double> wlasna(n);
    std::vector<double> najmniejsza(n);
    std::vector<double> pelna(n);
    std::vector<double> slowo(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& k = w.kolumny[i];
        wlasna[i] = std::max(1, k.szerokosc) * znak + odstep[i];
        double glowa = 0;
        for (const auto& linia : QString::fromStdString(k.naglowek).split('\r'))
            glowa = std::max(glowa, c.szerokosc(linia, true));
        pelna[i] = glowa + odstep[i];
        slowo[i] = pelna[i];
    }
    // A total row's label that spans empty cells needs its widest word across them.
    struct Etykieta {
        std::size_t od, doKolumny;
        double slowo;
    };
    std::vector<Etykieta> etykiety;
    for (const auto& wiersz : w.wiersze()) {
        if (wiersz.naglowek)
            continue;
        for (std::size_t i = 0; i < n && i < wiersz.komorki.size(); ++i) {
            if (wiersz.komorki[i].empty())
                continue;
            const QString t = QString::fromStdString(wiersz.komorki[i]);
            auto miara = [&](const QString& s) { return c.szerokosc(s, wiersz.suma); };
            const std::size_t koniec = KoniecEtykiety(w, wiersz, i);
            if (koniec > i + 1) {
                etykiety.push_back(
                    {i, koniec, std::min(najdluzszeSlowo(t, miara), NajdluzszeSlowo * znak) + odstep[koniec - 1]});
                continue;
            }
            pelna[i] = std::max(pelna[i], miara(t) + odstep[i]);
            if (w.kolumny[i].zawijanie == Zawijanie::Tak)
                slowo[i] = std::max(slowo[i], std::min(najdluzszeSlowo(t, miara), NajdluzszeSlowo * znak) + odstep[i]);
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        switch (w.kolumny[i].zawijanie) {
        case Zawijanie::Nie:
            najmniejsza[i] = pelna[i];
            break;
        case Zawijanie::NaDwieLinie:
            // Half the widest value, and a character or two for where it breaks.
            najmniejsza[i] = std::max(slowo[i], std::min(pelna[i], (pelna[i] - odstep[i]) / 2 + 2 * znak + odstep[i]));
            break;
        case Zawijanie::Tak:
            najmniejsza[i] = std::min(pelna[i], std::max(slowo[i], NajwezszaZawijana * znak + odstep[i]));
            break;
        }
    for (const auto& e : etykiety) {
        const double ma = std::accumulate(najmniejsza.begin() + static_cast<std::ptrdiff_t>(e.od),
                                          najmniejsza.begin() + static_cast<std::ptrdiff_t>(e.doKolumny), 0.0);
        if (ma < e.slowo)
            najmniejsza[e.od] += e.slowo - ma;
    }

    SzerokosciKolumn wynik{najmniejsza, true};
    double wolne = szerokosc - std::accumulate(najmniejsza.begin(), najmniejsza.end(), 0.0);
    if (wolne < -1e-6) {
        wynik.mieszcza = false;
        return wynik;
    }
    // Each column grows towards its target, all in proportion when the room is short.
    auto rosnij = [&](const std::vector<double>& cel) {
        double brak = 0;
        for (std::size_t i = 0; i < n; ++i)
            brak += std::max(0.0, cel[i] - wynik.kolumny[i]);
        if (brak <= 0 || wolne <= 0)
            return;
        const double czesc = brak > wolne ? wolne / brak : 1.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double dodatek = std::max(0.0, cel[i] - wynik.kolumny[i]) * czesc;
            wynik.kolumny[i] += dodatek;
            wolne -= dodatek;
        }
    };
    // First the wrapping columns as wide as their characters, so far as their values need: a
    // value shorter than its column is never wrapped; then as wide as their widest value, so
    // that no name wraps while the page has room; then every column as wide as its characters.
    std::vector<double> cel(n);
    for (std::size_t i = 0; i < n; ++i)
        cel[i] = w.kolumny[i].zawijanie != Zawijanie::Nie ? std::min(wlasna[i], pelna[i]) : 0;
    rosnij(cel);
    for (std::size_t i = 0; i < n; ++i)
        cel[i] = w.kolumny[i].zawijanie != Zawijanie::Nie ? pelna[i] : 0;
    rosnij(cel);
    rosnij(wlasna);
    return wynik;
}
