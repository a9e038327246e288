#pragma once
// The widths of a list printout's columns and the lines a value takes in its column, reckoned
// in millimetres from the widths of the texts alone. No value is ever cut: a column that keeps
// its values on one line is as wide as its widest value or head line; one that wraps is at least
// as wide as its head and a word, and wraps what is longer. Not a public header.

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <functional>
#include <vector>

#include "host/print/wydruk.h"

// The fonts of a list printout at one size, measured as a PDF sets them, in millimetres.
class CzcionkiWydruku {
public:
    explicit CzcionkiWydruku(double punkty);

    double punkty() const { return punkty_; }
    double szerokosc(const QString& tekst, bool gruba) const;
    // The height of a line of the table, the space between lines included, and of a line of
    // running text, as close as the font sets its lines.
    double linia() const { return linia_; }
    double liniaTekstu() const { return liniaTekstu_; }
    // The width of a digit: a column's character, and the gap after each column.
    double znak() const { return znak_; }

    // Metrics of any font in millimetres.
    static QFontMetricsF miara(const QFont& czcionka);
    static double naMilimetry(double piksele);

private:
    double punkty_;
    QFontMetricsF zwykla_;
    QFontMetricsF gruba_;
    double linia_;
    double liniaTekstu_;
    double znak_;
};

// The width of a text in millimetres.
using SzerokoscTekstu = std::function<double(const QString& tekst)>;

// The lines of `tekst` within `szerokosc`: broken at blanks, and a word longer than the width
// after a '/', '-', '.', ',' or ')' that lets the part fit, or else after as many characters as
// fit (one at least). A text that fits is its one line.
std::vector<QString> ZawinTekst(const QString& tekst, double szerokosc, const SzerokoscTekstu& miara);
// The same lines as the layout keeps them, in UTF-8.
std::vector<std::string> LinieUtf8(const std::vector<QString>& linie);

// In a total row, a label left of empty cells spans them: the column after its last one.
std::size_t KoniecEtykiety(const Wydruk& w, const Wydruk::Wiersz& wiersz, std::size_t kolumna);

// The gap after each column: a digit, and two where a right-aligned column meets a left-aligned
// one, whose texts both lean on the line between them and would read as one.
std::vector<double> OdstepyKolumn(const Wydruk& w, const CzcionkiWydruku& c);

struct SzerokosciKolumn {
    std::vector<double> kolumny;   // each with the gap after it
    bool mieszcza = true;          // false: even at their narrowest they need more than the width
};

// Each column gets its least width first (its widest value, or for a wrapping column its head and
// a word); the room left brings the wrapping columns up to their own characters where their
// values need it, then up to their widest value, then every column up to its own characters.
SzerokosciKolumn SzerokosciKolumnWydruku(const Wydruk& w, const CzcionkiWydruku& c, double szerokosc);
