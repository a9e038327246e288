/*
 * Turns a transfer row into one line of a bank file, as far as the formats have it in common. A
 * format's wiersz asks blokZleceniodawcy and blokOdbiorcy for the two blocks, giving them its own
 * layout functions, and passes the results with its other fields to linia, which adds the common
 * fields, quotes and commas. Row text goes through bezpieczny first, because wCudzyslowie adds
 * quotes without escaping anything inside.
 */
#include "transfer_export/eksport_polecenia_przelewu.h"

#include "host/values/strony_kodowe.h"
#include "host/values/tekst.h"
#include "transfer_export/walidacja_przelewow.h"

namespace {

// The amount as a whole number of grosze, rounded half away from zero: 1234.50 is "123450".
std::string grosze(const Liczba& kwota)
{
    // 12.345 is scaled to 1234.5 and then rounded to 1235.
    return Zaokraglij(kwota * 100, 0).tekst();
}

// YYYYMMDD; an empty date leaves the field empty, which the bank refuses by itself.
std::string data(const Data& d)
{
    return d.pusta() ? std::string() : d.dtos();
}

}   // namespace

std::string EksportPoleceniaPrzelewu::bezpieczny(std::string_view tekst)
{
    const std::string z = TekstZlozony(tekst);
    std::string w;
    w.reserve(z.size());
    for (std::size_t i = 0; i < z.size(); ++i) {
        const auto b = static_cast<unsigned char>(z[i]);
        // Past the end this gives 0, which matches none of the bytes tested below, so a sequence
        // cut short is copied as it stands.
        const auto nastepny = [&](std::size_t k) {
            return i + k < z.size() ? static_cast<unsigned char>(z[i + k]) : 0U;
        };
        // In UTF-8 a byte below 0x80 is always a whole character, so these can be replaced without
        // harming a longer sequence. CR LF gives two blanks.
        if (b < 0x20 || b == 0x7F) {
            w.push_back(' ');
        } else if (b == '"') {
            w.push_back('\'');
        } else if (b == 0xC2 && nastepny(1) >= 0x80 && nastepny(1) <= 0x9F) {
            // U+0080..U+009F, the second set of control characters (NEL among them).
            w.push_back(' ');
            // Skips the second byte, so that U+0085, stored as C2 85, becomes one blank and leaves
            // no stray byte behind.
            i += 1;
        } else if (b == 0xE2 && nastepny(1) == 0x80 && (nastepny(2) == 0xA8 || nastepny(2) == 0xA9)) {
            // The line and paragraph separators, which some readers take as line breaks.
            w.push_back(' ');
            i += 2;
        } else {
            w.push_back(z[i]);
        }
    }
    return w;
}

std::string EksportPoleceniaPrzelewu::wiersz(const WierszPrzelewu& w) const
{
    RejestryPrzelewu rejestry;
    return wiersz(w, rejestry);
}

std::string EksportPoleceniaPrzelewu::wCudzyslowie(std::string_view tekst)
{
    std::string w;
    w.reserve(tekst.size() + 2);
    w.push_back('"');
    w.append(tekst);
    w.push_back('"');
    return w;
}

std::vector<std::string> EksportPoleceniaPrzelewu::linie(const std::string& nazwa)
{
    std::vector<std::string> l;
    if (nazwa.find('|') != std::string::npos) {
        // Here the bars decide the number of entries, which may be other than four.
        for (const std::string& c : ASplit(nazwa, "|"))
            l.push_back(Przytnij(c));
    } else {
        // Always four entries, however short the text, because EksportElixirO::nazwa reads l[0] to
        // l[3]. The pieces start at offsets 0, 35, 70 and 105; text from offset 140 on is left
        // out.
        for (std::size_t od = 0; od < 4 * SzerokoscLinii; od += SzerokoscLinii)
            l.push_back(Przytnij(Podciag(nazwa, od, SzerokoscLinii)));
    }
    return l;
}

std::string EksportPoleceniaPrzelewu::blokOdbiorcy(const WierszPrzelewu& w, RejestryPrzelewu& rejestry,
                                                   BudowaBloku budowa, UkladNazwy uklad)
{
    std::string blok = bezpieczny(w.nazwaOdbiorcy);
    // The trimmed copy only decides whether the name is blank. The layout function gets the
    // untrimmed text, since a leading blank counts towards the 35-character positions.
    if (!Przytnij(blok).empty())
        return uklad(blok);
    // The register is asked only when the row's own name is blank. With no address found the block
    // is empty, and linia writes it as a bare pair of quotes.
    const auto& adres = rejestry.odbiorca(w.nazwaSkrOdbiorcy);
    return adres ? budowa(*adres) : std::string();
}

std::string EksportPoleceniaPrzelewu::blokZleceniodawcy(const WierszPrzelewu& w, RejestryPrzelewu& rejestry,
                                                        BudowaBloku budowa, UkladNazwy uklad)
{
    std::string blok = bezpieczny(w.nazwaZleceniodawcy);
    if (!Przytnij(blok).empty())
        return uklad(blok);
    const auto& adres = rejestry.firma();
    return adres ? budowa(*adres) : std::string();
}

std::string EksportPoleceniaPrzelewu::linia(const WierszPrzelewu& w, const PolaFormatu& pola)
{
    // Fields 1 to 16; field 16 is always empty, so every line holds 15 commas.
    std::string l;
    l.reserve(384);
    l += "110,";
    l += data(w.data) + ",";
    l += grosze(w.kwota) + ",";
    l += pola.pole4 + ",";
    l += "0,";
    l += wCudzyslowie(CyfryRachunku(bezpieczny(w.kontoZleceniodawcy))) + ",";
    l += wCudzyslowie(CyfryRachunku(bezpieczny(w.kontoOdbiorcy))) + ",";
    // Only the outer blanks go; the padding between the parts of a fixed-width block must stay, as
    // it holds their positions.
    l += wCudzyslowie(Przytnij(pola.blokZleceniodawcy)) + ",";
    l += wCudzyslowie(Przytnij(pola.blokOdbiorcy)) + ",";
    l += pola.pole10 + ",";
    l += pola.pole11 + ",";
    l += wCudzyslowie(Przytnij(pola.tytul)) + ",";
    // The title's own comma has closed field 12, so this writes 13 and 14 empty, 51 as field 15,
    // and the empty field 16.
    l += ",,51,\r\n";
    return l;
}

const OpisKlasy* EKSPORTPOLECENIAPRZELEWU()
{
    static const OpisKlasy opis{"EksportPoleceniaPrzelewu",
                                nullptr,
                                [] { return std::shared_ptr<Obiekt>(); },
                                {},
                                "Format pliku przelewów wybiera się w eksporcie z okna Zapłaty → Zestawienie zapłat "
                                "dla dokumentów albo Bank → Polecenia przelewu."};
    return &opis;
}
