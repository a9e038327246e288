#pragma once
// Wydruk: a printout of a list on A4: the firm, the title, the filter in force, column heads
// repeated on every page, page numbers and totals. Or a printout of forms (a cash document in
// its copies): boxes with a small caption and their text, laid one form under another, as many
// to a page as fit. Or a letter: a list printout on paper a firm would post, with the sender,
// the addressee where an envelope's window shows it, the place and date, and closing paragraphs
// after the table. Data is printed as text, never as markup. It is shown in a preview that
// prints and saves as PDF, or written straight to a PDF file.
// A statement that two parties sign adds their names and addresses side by side under the
// title, paragraphs after the table and a place for each signature at the foot.

#include <optional>
#include <string>
#include <vector>

struct KolumnaWydruku {
    std::string naglowek;    // CR between header lines
    int szerokosc = 10;      // characters
    bool doPrawej = false;   // numbers are right-aligned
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
// corner; the addressee's block is clipped to its box and kept on the sheet.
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

class Wydruk {
public:
    explicit Wydruk(std::string tytul);

    std::string firma;
    std::string filtr;
    std::vector<std::string> akapity;   // printed before the table
    std::vector<KolumnaWydruku> kolumny;
    bool poziomo = false;   // landscape when the columns need it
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

// Previews go to PDF files in this directory instead of a window (tests; empty: windows).
void UstawPodgladDoKatalogu(const std::string& katalog);
// The file the last preview went to, when previews go to files.
std::string OstatniPodglad();
