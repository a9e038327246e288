/*
 * Reads cells out of the table's one text buffer and appends new ones, each cell being an offset
 * and a length.
 */
#include "host/tables/tabela_dsv.h"

#include "host/tables/czytnik_dsv.h"

std::string_view TabelaDsv::komorka(const Wiersz& wiersz, std::size_t kolumna) const
{
    if (kolumna >= wiersz.ile)
        return {};
    const Zakres& z = komorki_[wiersz.pierwsza + kolumna];
    return std::string_view(tresc_).substr(z.od, z.dlugosc);
}

std::size_t TabelaDsv::kolumnyNaglowka() const
{
    std::size_t n = naglowki.size();
    // Headers "A", "", "B", "" give 3: only blanks at the end are dropped.
    while (n > 0 && PrzytnijKomorke(naglowki[n - 1]).empty())
        --n;
    return n;
}

void TabelaDsv::dodajKomorke(std::string_view tekst)
{
    // The offset is the buffer's size before the append.
    komorki_.push_back({static_cast<std::uint32_t>(tresc_.size()), static_cast<std::uint32_t>(tekst.size())});
    tresc_.append(tekst);
}
