#include "host/tables/czytnik_dsv.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "host/values/tekst.h"

namespace {

constexpr char Separatory[] = {';', ',', '\t'};

std::string linia(int numer)
{
    return "Linia " + std::to_string(numer);
}

// Splits records off the text, one at a time, from the start of a line.
class Rozbior {
public:
    Rozbior(std::string_view tekst, char separator) : t_(tekst), sep_(separator) {}

    std::size_t pozycja() const { return p_; }
    int numerLinii() const { return linia_; }
    bool koniec() const { return p_ >= t_.size(); }
    void ustaw(std::size_t pozycja, int numerLinii)
    {
        p_ = pozycja;
        linia_ = numerLinii;
    }

    // A line of nothing but blanks and delimiters, skipped over.
    bool pustaLinia()
    {
        std::size_t i = p_;
        while (i < t_.size() && t_[i] != '\n') {
            const char c = t_[i];
            if (c != ' ' && c != '\t' && c != '\r' && c != sep_)
                return false;
            ++i;
        }
        p_ = i < t_.size() ? i + 1 : i;
        ++linia_;
        return true;
    }

    // One record into `cel`, each cell through `dodaj`. With `jednaLinia` a quote never spans
    // lines: the header search reads lines that may belong to a preamble of any shape.
    template <class Dodaj>
    void rekord(bool jednaLinia, std::string& bufor, Dodaj&& dodaj)
    {
        const PoczatekRekordu poczatek{p_, linia_};
        for (std::size_t komorek = 1;; ++komorek) {
            bufor.clear();
            std::size_t i = p_;
            if (const std::size_t cudzyslow = otwierajacyCudzyslow(i); cudzyslow != std::string_view::npos)
                i = cytowana(cudzyslow + 1, jednaLinia, bufor, poczatek);
            i = niecytowana(i, bufor, poczatek);
            const bool koniecRekordu = i >= t_.size() || t_[i] == '\n';
            if (koniecRekordu && !bufor.empty() && bufor.back() == '\r')
                bufor.pop_back();
            if (komorek > CzytnikDsv::MaksKomorek)
                throw BladDsv(linia(poczatek.linia) + " ma ponad " + std::to_string(CzytnikDsv::MaksKomorek)
                              + " kolumn; to nie jest plik z danymi do importu.");
            dodaj(std::string_view(bufor));
            if (koniecRekordu) {
                p_ = i < t_.size() ? i + 1 : i;
                ++linia_;
                return;
            }
            p_ = i + 1;
        }
    }

private:
    // Where the record being read begins, which its length and its messages count from.
    struct PoczatekRekordu {
        std::size_t pozycja;
        int linia;
    };

    // Where the cell at `i` opens its quote, or npos. Blanks before an opening quote belong to
    // the layout, not to the cell.
    std::size_t otwierajacyCudzyslow(std::size_t i) const
    {
        while (i < t_.size() && (t_[i] == ' ' || (t_[i] == '\t' && sep_ != '\t')))
            ++i;
        return i < t_.size() && t_[i] == '"' ? i : std::string_view::npos;
    }

    // The quoted text from `i`, just past the opening quote, with a doubled quote read as one;
    // gives where the closing quote ends. A line break inside is the cell's, without its CR.
    std::size_t cytowana(std::size_t i, bool jednaLinia, std::string& bufor, const PoczatekRekordu& rekord)
    {
        while (i < t_.size() && !(jednaLinia && t_[i] == '\n')) {
            const char c = t_[i];
            if (c == '"') {
                if (i + 1 < t_.size() && t_[i + 1] == '"') {
                    bufor.push_back('"');
                    i += 2;
                    continue;
                }
                return i + 1;
            }
            if (c == '\n') {
                ++linia_;
                if (!bufor.empty() && bufor.back() == '\r')
                    bufor.pop_back();
            }
            bufor.push_back(c);
            ++i;
            if (i - rekord.pozycja > CzytnikDsv::MaksDlugoscRekordu)
                zaDlugi(rekord.linia);
        }
        // In the header search the line's end closes the quote; in the data the file is cut.
        if (jednaLinia)
            return i;
        throw BladDsv(linia(rekord.linia)
                      + ": cudzysłów otwarty w tym wierszu nie jest zamknięty; "
                        "plik jest ucięty albo uszkodzony.");
    }

    // Unquoted text, or what follows a closing quote, up to the delimiter or the line's end;
    // gives where it ends.
    std::size_t niecytowana(std::size_t i, std::string& bufor, const PoczatekRekordu& rekord) const
    {
        std::size_t k = i;
        while (k < t_.size() && t_[k] != sep_ && t_[k] != '\n')
            ++k;
        if (k - rekord.pozycja > CzytnikDsv::MaksDlugoscRekordu)
            zaDlugi(rekord.linia);
        bufor.append(t_.substr(i, k - i));
        return k;
    }

    [[noreturn]] static void zaDlugi(int numer)
    {
        throw BladDsv(linia(numer) + " ma ponad " + std::to_string(CzytnikDsv::MaksDlugoscRekordu >> 20)
                      + " MB; to nie jest plik z danymi do importu.");
    }

    std::string_view t_;
    char sep_;
    std::size_t p_ = 0;
    int linia_ = 1;
};

std::string odkoduj(std::string_view bajty, StronaKodowa& strona)
{
    if (bajty.size() >= 2 && ((bajty[0] == '\xFF' && bajty[1] == '\xFE') || (bajty[0] == '\xFE' && bajty[1] == '\xFF')))
        throw BladDsv("Plik jest zapisany w kodowaniu UTF-16; zapisz go w UTF-8 albo Windows-1250.");
    if (std::memchr(bajty.data(), '\0', bajty.size()))
        throw BladDsv("Plik nie jest plikiem tekstowym (zawiera bajty zerowe).");
    // Windows-1250 text with Polish letters is never valid UTF-8, so validity decides.
    const bool bom = bajty.starts_with("\xEF\xBB\xBF");
    strona = bom || PoprawnyUtf8(bajty) ? StronaKodowa::Utf8 : StronaKodowa::Windows1250;
    return OdkodujTekst(bajty, strona);
}

struct Naglowek {
    int punkty = 0;
    std::size_t komorek = 0;
    char separator = ';';
    int linia = 0;
    std::size_t pozycja = 0;   // where the line begins
};

// The line, among the first ones, whose cells the caller knows best, and its delimiter.
Naglowek znajdzNaglowek(std::string_view tekst, const std::function<bool(std::string_view)>& znany)
{
    Naglowek najlepszy;
    std::string bufor;
    std::size_t poczatek = 0;
    for (int numer = 1; numer <= CzytnikDsv::LiniePrzedNaglowkiem && poczatek < tekst.size(); ++numer) {
        std::size_t nastepna = poczatek;
        for (const char sep : Separatory) {
            Rozbior r(tekst, sep);
            r.ustaw(poczatek, numer);
            int punkty = 0;
            std::size_t komorek = 0;
            r.rekord(true, bufor, [&](std::string_view komorka) {
                ++komorek;
                if (znany(komorka))
                    ++punkty;
            });
            nastepna = r.pozycja();
            // More known cells win; with as many, the delimiter that splits the line.
            if (punkty > najlepszy.punkty
                || (punkty == najlepszy.punkty && punkty > 0 && numer == najlepszy.linia
                    && komorek > najlepszy.komorek))
                najlepszy = {punkty, komorek, sep, numer, poczatek};
        }
        poczatek = nastepna;
    }
    return najlepszy;
}

}   // namespace

TabelaDsv CzytnikDsv::czytaj(std::string_view bajty, const std::function<bool(std::string_view)>& znany)
{
    if (bajty.size() > MaksRozmiarPliku)
        throw BladDsv("Plik ma ponad " + std::to_string(MaksRozmiarPliku >> 20) + " MB; to nie jest plik do importu.");
    TabelaDsv wynik;
    const std::string tekst = odkoduj(bajty, wynik.strona);
    if (PrzytnijKomorke(tekst).empty())
        throw BladDsv("Plik jest pusty.");

    const Naglowek naglowek = znajdzNaglowek(tekst, znany);
    if (naglowek.punkty == 0)
        throw BladDsv("W pierwszych " + std::to_string(LiniePrzedNaglowkiem)
                      + " liniach pliku nie ma wiersza nagłówka ze znanymi nazwami kolumn.");
    wynik.separator = naglowek.separator;
    wynik.liniaNaglowka = naglowek.linia;

    Rozbior r(tekst, naglowek.separator);
    r.ustaw(naglowek.pozycja, naglowek.linia);
    std::string bufor;
    r.rekord(true, bufor, [&](std::string_view komorka) { wynik.naglowki.emplace_back(komorka); });

    wynik.tresc_.reserve(tekst.size() - r.pozycja());
    while (!r.koniec()) {
        // A blank line ends the data; a footer of totals or notes may follow it.
        if (r.pustaLinia())
            break;
        TabelaDsv::Wiersz w;
        w.linia = r.numerLinii();
        w.pierwsza = static_cast<std::uint32_t>(wynik.komorki_.size());
        r.rekord(false, bufor, [&](std::string_view komorka) { wynik.dodajKomorke(komorka); });
        w.ile = static_cast<std::uint32_t>(wynik.komorki_.size() - w.pierwsza);
        wynik.wiersze.push_back(w);
    }
    return wynik;
}

std::string CzytnikDsv::wczytajPlik(const std::string& sciezka)
{
    std::error_code blad;
    const auto rozmiar = std::filesystem::file_size(sciezka, blad);
    if (blad)
        throw BladDsv("Nie można odczytać pliku " + sciezka + ".");
    if (rozmiar > MaksRozmiarPliku)
        throw BladDsv("Plik " + sciezka + " ma ponad " + std::to_string(MaksRozmiarPliku >> 20)
                      + " MB; to nie jest plik do importu.");
    std::ifstream plik(sciezka, std::ios::binary);
    std::string bajty(static_cast<std::size_t>(rozmiar), '\0');
    if (!plik || !plik.read(bajty.data(), static_cast<std::streamsize>(bajty.size())))
        throw BladDsv("Nie można odczytać pliku " + sciezka + ".");
    return bajty;
}

std::string_view PrzytnijKomorke(std::string_view t)
{
    // Blanks, line breaks, and the no-break and narrow no-break spaces that number formats use.
    for (;;) {
        if (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\r' || t.front() == '\n'))
            t.remove_prefix(1);
        else if (t.starts_with("\u00A0"))
            t.remove_prefix(2);
        else if (t.starts_with("\u202F"))
            t.remove_prefix(3);
        else
            break;
    }
    for (;;) {
        if (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n'))
            t.remove_suffix(1);
        else if (t.ends_with("\u00A0"))
            t.remove_suffix(2);
        else if (t.ends_with("\u202F"))
            t.remove_suffix(3);
        else
            break;
    }
    return t;
}

std::string NormalizujNaglowek(std::string_view naglowek)
{
    std::string_view t = PrzytnijKomorke(naglowek);
    if (t.starts_with('#'))
        t = PrzytnijKomorke(t.substr(1));
    const std::string wielkie = Wielkie(BezDiakrytykow(t));
    std::string w;
    w.reserve(wielkie.size());
    bool odstep = false;
    for (const char c : wielkie) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            odstep = true;
            continue;
        }
        if (odstep)
            w.push_back(' ');
        odstep = false;
        w.push_back(c);
    }
    return w;
}
