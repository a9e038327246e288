/*
 * Checks a finished print layout and returns the faults as Polish sentences. One pass over the
 * placed texts measures each on a PDF device and files its ink by page, its cells by row and
 * column, and its heads and footers by page. The later passes depend on those maps: they look for
 * texts that collide, then compare the cells with the source rows, then check column heads and
 * page numbers. An observer registered during static initialisation runs this on each printout it
 * is given, turns faults into test failures and keeps a copy for OstatniWydruk.
 */
#include "support/wydruki.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <stdexcept>

#include "host/print/wydruk.h"
#include "host/windows/aplikacja.h"

namespace {

// Measured as a PDF of this resolution sets the text, apart from the layout's own measure.
constexpr int Rozdzielczosc = 1200;
// What a measure in millimetres may be off by.
constexpr double Tolerancja = 0.05;
// Faults reported of one printout at most; the rest are counted.
constexpr std::size_t NajwiecejBledow = 25;

// Device units to millimetres: at 1200 units per inch, 600 units give 12.7 mm.
double milimetry(double piksele)
{
    return piksele * 25.4 / Rozdzielczosc;
}

class Miara {
public:
    // The resolution is set before any metrics are made, because metrics take it from the device
    // when constructed and are then cached.
    Miara()
    {
        bufor_.open(QIODevice::WriteOnly);
        pdf_.setResolution(Rozdzielczosc);
    }
    // Width of one line in millimetres. Metrics are cached by point size and weight, which
    // suffices because the family is fixed.
    double szerokosc(const TekstWydruku& t, const std::string& linia)
    {
        auto klucz = std::make_pair(t.punkty, t.gruby);
        auto it = miary_.find(klucz);
        if (it == miary_.end()) {
            QFont f("Liberation Sans");
            f.setPointSizeF(t.punkty);
            f.setBold(t.gruby);
            it = miary_.emplace(klucz, QFontMetricsF(f, &pdf_)).first;
        }
        return milimetry(it->second.horizontalAdvance(QString::fromStdString(linia)));
    }

private:
    // Declared before pdf_, which writes to it: it is constructed first and destroyed last.
    QBuffer bufor_;
    QPdfWriter pdf_{&bufor_};
    std::map<std::pair<double, bool>, QFontMetricsF> miary_;
};

// Where the ink of a text lies on its page.
struct Slad {
    // Points into the layout held by BledyWydruku, so a Slad must not outlive that layout.
    const TekstWydruku* t;
    double lewa, gora, prawa, dol;
};

std::string opis(const TekstWydruku& t)
{
    std::string tekst;
    for (const auto& l : t.linie)
        tekst += (tekst.empty() ? "" : " / ") + l;
    return "strona " + std::to_string(t.strona) + ": \"" + tekst + "\"";
}

std::string bezOdstepow(const std::string& s)
{
    std::string w;
    for (char c : s)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t')
            w += c;
    return w;
}

// Lines are joined with nothing between them, so a space lost where the text wrapped stays lost;
// cell comparison therefore strips whitespace from both sides.
std::string polaczone(const TekstWydruku& t)
{
    std::string w;
    for (const auto& l : t.linie)
        w += l;
    return w;
}

// Texts of the filter expressions, which a reader is never shown.
const std::regex& wyrazenie()
{
    static const std::regex r(R"(\.AND\.|\.OR\.|\.NOT\.|\.T\.|\.F\.|FIELD->|AllTrim\(|CToD\(|==)");
    return r;
}

}   // namespace

std::vector<std::string> BledyWydruku(const Wydruk& w)
{
    // Qt needs its application object before fonts can be measured.
    Aplikacja::zapewnij();
    const UkladWydruku u = w.uklad();
    std::vector<std::string> bledy;
    Miara miara;
    // Names the place for a message. An index outside the columns, such as a negative one, gives
    // the general word for a field; line breaks in a head become spaces to keep the message on one
    // line.
    auto kolumna = [&](int k) {
        if (k < 0 || static_cast<std::size_t>(k) >= w.kolumny.size())
            return std::string("polu");
        std::string n = w.kolumny[static_cast<std::size_t>(k)].naglowek;
        std::replace(n.begin(), n.end(), '\r', ' ');
        return "kolumnie \"" + n + "\"";
    };

    std::map<int, std::vector<Slad>> slady;
    std::map<std::pair<int, int>, std::vector<const TekstWydruku*>> komorki;
    std::map<int, std::set<int>> naglowkiStron;
    std::set<int> stronyTabeli;
    std::map<int, std::vector<std::string>> stopki;
    for (const auto& t : u.teksty) {
        // Comparisons with NaN are false, so such a text would pass the checks below and upset the
        // sort. It is left out of the maps, so a cell skipped here is also reported later as not
        // printed.
        if (!std::isfinite(t.x) || !std::isfinite(t.y) || !std::isfinite(t.szerokosc) || !std::isfinite(t.wysokosc)) {
            bledy.push_back(opis(t) + " nie ma miejsca na stronie");
            continue;
        }
        double najszersza = 0;
        for (const auto& l : t.linie) {
            const double s = miara.szerokosc(t, l);
            najszersza = std::max(najszersza, s);
            if (s > t.szerokosc + Tolerancja)
                bledy.push_back(opis(t) + " nie mieści się w " + kolumna(t.kolumna) + " (" + std::to_string(s)
                                + " mm na " + std::to_string(t.szerokosc) + " mm)");
            if (l.find("\u2026") != std::string::npos)
                bledy.push_back(opis(t) + " jest obcięty");
            if (std::regex_search(l, wyrazenie()))
                bledy.push_back(opis(t) + " drukuje wyrażenie filtru zamiast słów");
        }
        const double wysokosc = static_cast<double>(t.linie.size()) * t.linia;
        if (wysokosc > t.wysokosc + Tolerancja)
            bledy.push_back(opis(t) + " nie mieści się w wysokości swojego pola");
        // The ink's left edge follows from the alignment and the widest line. With a box at 10 mm,
        // 40 mm wide, and 20 mm of text, 'P' starts at 30, 'S' at 20, and anything else at 10.
        double lewa = t.x;
        if (t.poziomo == 'P')
            lewa = t.x + t.szerokosc - najszersza;
        else if (t.poziomo == 'S')
            lewa = t.x + (t.szerokosc - najszersza) / 2;
        double gora = t.y;
        if (t.pionowo == 'S')
            gora += (t.wysokosc - wysokosc) / 2;
        else if (t.pionowo == 'D')
            gora += t.wysokosc - wysokosc;
        const Slad s{&t, lewa, gora, lewa + najszersza, gora + wysokosc};
        // A text with no width leaves no ink, so it can neither leave the page nor collide.
        if (najszersza > 0) {
            if (s.lewa < -Tolerancja || s.prawa > u.szerokosc + Tolerancja || s.gora < -Tolerancja
                || s.dol > u.wysokosc + Tolerancja)
                bledy.push_back(opis(t) + " wychodzi poza stronę");
            slady[t.strona].push_back(s);
        }
        switch (t.rodzaj) {
        case TekstWydruku::Rodzaj::Komorka:
            // Texts are gathered under one key so that a cell printed twice shows up as a count of
            // two.
            komorki[{t.wiersz, t.kolumna}].push_back(&t);
            stronyTabeli.insert(t.strona);
            break;
        case TekstWydruku::Rodzaj::NaglowekKolumny: {
            naglowkiStron[t.strona].insert(t.kolumna);
            // at() throws when a head carries a column index outside the table.
            std::string n = w.kolumny.at(static_cast<std::size_t>(t.kolumna)).naglowek;
            n.erase(std::remove(n.begin(), n.end(), '\r'), n.end());
            if (polaczone(t) != n)
                bledy.push_back(opis(t) + " nie jest nagłówkiem \"" + n + "\"");
            break;
        }
        case TekstWydruku::Rodzaj::Stopka:
            for (const auto& l : t.linie)
                stopki[t.strona].push_back(l);
            break;
        default:
            break;
        }
    }

    // Text that runs into other text, or comes so near it on its line that the two read as one:
    // closer than a digit, or than two where a right-aligned text meets a left-aligned one, since
    // both lean on the line between them.
    for (auto& [strona, s] : slady) {
        // Sorted by top edge, so the inner loop can stop at the first text that starts below the
        // current one: with a bottom at 14 mm, a text starting at 12 is compared and one at 14
        // ends the search.
        std::sort(s.begin(), s.end(), [](const Slad& a, const Slad& b) { return a.gora < b.gora; });
        for (std::size_t i = 0; i < s.size(); ++i)
            for (std::size_t j = i + 1; j < s.size() && s[j].gora < s[i].dol - Tolerancja; ++j) {
                if (s[i].lewa < s[j].prawa - Tolerancja && s[j].lewa < s[i].prawa - Tolerancja) {
                    bledy.push_back(opis(*s[i].t) + " nachodzi na \"" + s[j].t->linie.front() + "\"");
                    continue;
                }
                const Slad& a = s[i].lewa < s[j].lewa ? s[i] : s[j];
                const Slad& b = s[i].lewa < s[j].lewa ? s[j] : s[i];
                // The narrower digit of the two fonts is the measure. If it is 2 mm, a gap under
                // 1.95 mm is a fault, or under 3.95 mm where right-aligned meets left-aligned.
                const double znak = std::min(miara.szerokosc(*a.t, "0"), miara.szerokosc(*b.t, "0"));
                const double trzeba = a.t->poziomo == 'P' && b.t->poziomo == 'L' ? 2 * znak : znak;
                if (b.lewa - a.prawa < trzeba - Tolerancja)
                    bledy.push_back(opis(*a.t) + " styka się z \"" + b.t->linie.front() + "\"");
            }
    }

    // Every cell of the table printed once and whole.
    const auto& wiersze = w.wiersze();
    for (std::size_t r = 0; r < wiersze.size(); ++r) {
        // A heading row is checked by its first cell alone, so it must have one. Other rows stop
        // at the shorter of cells and columns, which keeps both indexes in range.
        const std::size_t n = wiersze[r].naglowek ? 1 : std::min(wiersze[r].komorki.size(), w.kolumny.size());
        for (std::size_t k = 0; k < n; ++k) {
            const std::string& wartosc = wiersze[r].komorki[k];
            if (wartosc.empty())
                continue;
            const auto it = komorki.find({static_cast<int>(r), static_cast<int>(k)});
            if (it == komorki.end()) {
                bledy.push_back("wiersz " + std::to_string(r + 1) + ": \"" + wartosc + "\" w "
                                + kolumna(static_cast<int>(k)) + " nie jest wydrukowany");
                continue;
            }
            if (it->second.size() != 1)
                bledy.push_back("\"" + wartosc + "\" jest wydrukowany " + std::to_string(it->second.size()) + " razy");
            if (bezOdstepow(polaczone(*it->second.front())) != bezOdstepow(wartosc))
                bledy.push_back(opis(*it->second.front()) + " nie jest całym \"" + wartosc + "\"");
        }
    }
    // Heads are kept as a set, so a repeated one counts once; a page with cells but no heads gets
    // an empty set and fails.
    for (const int strona : stronyTabeli)
        if (naglowkiStron[strona].size() != w.kolumny.size())
            bledy.push_back("strona " + std::to_string(strona) + " tabeli nie ma wszystkich nagłówków kolumn");

    // Page numbers with their count.
    static const std::regex numer(R"(Strona (\d+)(.*))");
    // The rest of the line must be exactly the count: of 3 pages, "Strona 2 z 3" passes, while
    // "Strona 2" leaves an empty remainder and fails.
    for (const auto& t : u.teksty)
        for (const auto& l : t.linie) {
            std::smatch m;
            if (std::regex_search(l, m, numer) && m[2].str() != " z " + std::to_string(u.stron))
                bledy.push_back(opis(t) + ": numer strony bez liczby stron");
        }
    // Printouts with forms are exempt. Elsewhere a whole footer line must equal the expected text,
    // which also ties the number to its own page.
    if (w.formularze.empty())
        for (int s = 1; s <= u.stron; ++s) {
            const std::string oczekiwana = "Strona " + std::to_string(s) + " z " + std::to_string(u.stron);
            if (std::find(stopki[s].begin(), stopki[s].end(), oczekiwana) == stopki[s].end())
                bledy.push_back("strona " + std::to_string(s) + " nie ma numeru \"" + oczekiwana + "\"");
        }

    if (bledy.size() > NajwiecejBledow) {
        // Counted before the cut: 40 faults become 25 and a line for the other 15.
        const std::size_t wszystkich = bledy.size();
        bledy.resize(NajwiecejBledow);
        bledy.push_back("i " + std::to_string(wszystkich - NajwiecejBledow) + " innych");
    }
    return bledy;
}

namespace {

// A function-local static is built on first use, so it does not depend on initialisation order
// across files.
std::optional<Wydruk>& ostatni()
{
    static std::optional<Wydruk> w;
    return w;
}

// Every printout of the test run is read, and the last one kept.
const bool Czytane = [] {
    UstawObserwatoraWydrukow([](const Wydruk& w) {
        for (const auto& b : BledyWydruku(w))
            ADD_FAILURE() << "Wydruk \"" << w.tytul() << "\": " << b;
        // Stored even when faults were found, and as a copy, so it can be read after the caller's
        // printout is gone.
        ostatni() = w;
    });
    return true;
}();

}   // namespace

// The reference is to the stored copy, which the next printout overwrites; copy it to compare two.
const Wydruk& OstatniWydruk()
{
    if (!ostatni())
        throw std::runtime_error("Nie było jeszcze żadnego wydruku");
    return *ostatni();
}
