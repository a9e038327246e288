#pragma once
// Wydruk: a printout of a list on A4: the firm, the title, the filter in force, column heads
// repeated on every page, each page's number with the count of pages ("Strona 2 z 5"), the day
// it was printed, and totals. No value is ever cut (see KolumnaWydruku). Or a printout of forms
// (a cash document in its copies): boxes with a small caption and their text, laid one form
// under another, as many to a page as fit; a text too long for its box is set smaller. Or a
// letter: a list printout on paper a firm would post, with the sender, the addressee where an
// envelope's window shows it, the place and date, and closing paragraphs after the table; it is
// dated at its head, so its foot says no more than its page. Data is printed as text, never as
// markup. It is shown in a preview that prints and saves as PDF, or written straight to a PDF
// file.
// A statement that two parties sign adds their names and addresses side by side under the
// title, paragraphs after the table and a place for each signature at the foot.

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A column of a list printout. It is as wide as its characters when the page allows, and wider
// when a value or a head line needs it: no value is ever cut. A column that may wrap takes what
// room is left and wraps a longer value: a name or a description onto as many lines as it needs,
// a document number onto a second line at most; the others (dates, amounts, codes) keep every
// value whole on one line. When even so the columns cannot all stand on a portrait page, the
// printout turns to landscape, and past that its font gets smaller.
enum class Zawijanie { Nie, NaDwieLinie, Tak };

struct KolumnaWydruku {
    std::string naglowek;    // CR between header lines
    int szerokosc = 10;      // characters
    bool doPrawej = false;   // numbers are right-aligned
    Zawijanie zawijanie = Zawijanie::Nie;
};

// One box of a form, placed in millimetres from the form's top-left corner. Its caption stands
// small at its top, its text under it, wrapped to the box.
struct PoleFormularza {
    double x = 0;
    double y = 0;
    double szerokosc = 0;
    double wysokosc = 0;
    std::string etykieta{};
    std::string tresc{};
    bool ramka = true;
    bool doPrawej = false;
    bool wysrodkuj = false;
    double punkty = 9;   // font size of the text
    bool gruby = false;
};

// The parts of a letter around its table. Places are in millimetres from the sheet's top-left
// corner; the addressee's block is kept on the sheet, its lines wrapped to its width and as
// many as they need, whatever its height says.
struct Pismo {
    std::vector<std::string> nadawca{};   // lines of the sender's block, top left
    std::string miejsceIData{};           // "Warszawa, 15-05-2026", top right
    std::vector<std::string> adresat{};   // lines of the addressee's block
    double adresX = 110;
    double adresY = 50;
    double adresSzerokosc = 85;
    double adresWysokosc = 30;
    std::vector<std::string> zakonczenie{};   // paragraphs after the table
    std::vector<std::string> podpis{};        // lines under them, on the right
};

// A form of fixed height, such as one copy of a cash document.
struct Formularz {
    double wysokosc = 0;   // millimetres
    std::vector<PoleFormularza> pola{};
};

// One party of a statement: a caption ("Firma", "Kontrahent") over its lines.
struct StronaWydruku {
    std::string naglowek;
    std::vector<std::string> linie;
};

// The printout laid out on its pages: every text with the box the layout gave it, in millimetres
// from the top-left corner of a page's printable area, and the rules and frames. The preview and
// the PDF draw exactly this, so what reads it reads the paper.
struct TekstWydruku {
    enum class Rodzaj { Tekst, Tytul, NaglowekKolumny, Komorka, Stopka };
    Rodzaj rodzaj = Rodzaj::Tekst;
    int strona = 1;
    double x = 0;
    double y = 0;
    double szerokosc = 0;
    double wysokosc = 0;
    std::vector<std::string> linie{};   // as printed, one under another
    double punkty = 8.5;
    bool gruby = false;
    char poziomo = 'L';   // 'L' left, 'P' right, 'S' centred in the box
    char pionowo = 'G';   // 'G' top, 'S' centred, 'D' bottom
    double linia = 0;     // the height of one line
    int wiersz = -1;      // a cell's row in wiersze()
    int kolumna = -1;     // a cell's or a column head's column
};

struct KreskaWydruku {
    int strona = 1;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool przerywana = false;
};

struct RamkaWydruku {
    int strona = 1;
    double x = 0, y = 0, szerokosc = 0, wysokosc = 0;
};

struct UkladWydruku {
    bool poziomo = false;
    double szerokosc = 0;   // the printable area of a page
    double wysokosc = 0;
    int stron = 0;
    std::vector<TekstWydruku> teksty{};
    std::vector<KreskaWydruku> kreski{};
    std::vector<RamkaWydruku> ramki{};
};

class Wydruk {
public:
    explicit Wydruk(std::string tytul);

    std::string firma;
    std::string filtr;
    std::vector<std::string> akapity;   // printed before the table
    std::vector<KolumnaWydruku> kolumny;
    // Landscape; a printout whose columns do not fit a portrait page turns to it by itself.
    bool poziomo = false;
    // Forms instead of a list: each one under the other, a dashed line between them.
    std::vector<Formularz> formularze{};
    std::vector<StronaWydruku> strony;    // side by side, before the paragraphs
    std::vector<std::string> akapityPo;   // printed after the table
    std::vector<std::string> podpisy;     // captions under the signature lines, side by side
    // A letter around the list.
    std::optional<Pismo> pismo{};

    void dodajWiersz(std::vector<std::string> komorki);
    // A total row, printed in bold under a rule.
    void dodajSume(std::vector<std::string> komorki);
    // A bold line across the table that heads the rows after it.
    void dodajNaglowek(std::string tekst);

    // Writes the printout; false when the file cannot be written.
    bool zapiszPdf(const std::string& sciezka) const;
    // The printout as the bytes of a PDF file (empty when it cannot be made).
    std::string pdf() const;
    // The preview with print and save-as-PDF.
    void podglad() const;
    int liczbaStron() const;
    // The pages as they are printed.
    UkladWydruku uklad() const;

    const std::string& tytul() const { return tytul_; }

    struct Wiersz {
        std::vector<std::string> komorki;
        bool suma = false;
        bool naglowek = false;
    };
    const std::vector<Wiersz>& wiersze() const { return wiersze_; }

private:
    std::string tytul_;
    std::vector<Wiersz> wiersze_;
};

// Called with every printout written out as a PDF, a preview that goes to a file included (tests
// read each one; nothing: none is called).
void UstawObserwatoraWydrukow(std::function<void(const Wydruk&)> obserwator);

// Previews go to PDF files in this directory instead of a window (tests; empty: windows).
void UstawPodgladDoKatalogu(const std::string& katalog);
// The file the last preview went to, when previews go to files.
std::string OstatniPodglad();
