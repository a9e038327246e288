#include "bank/pole_61.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "bank/wyciag.h"

namespace {

bool cyfra(char c)
{
    return c >= '0' && c <= '9';
}

bool litera(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool cyfry(std::string_view t)
{
    return std::ranges::all_of(t, cyfra);
}

int liczba(std::string_view dwieCyfry)
{
    return (dwieCyfry[0] - '0') * 10 + (dwieCyfry[1] - '0');
}

// Printable for a message: a file's bytes may be anything.
std::string pokaz(std::string_view t)
{
    std::string w;
    for (const char c : t.substr(0, 20))
        w.push_back(static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F ? '?' : c);
    return "\u201e" + w + (t.size() > 20 ? "…" : "") + "\u201d";
}

Pole61 nieczytelne(std::string powod)
{
    Pole61 w;
    w.blad = std::move(powod);
    return w;
}

Pole61 urwane()
{
    Pole61 w;
    w.stan = Pole61::Stan::Urwane;
    return w;
}

// The day MMDD in the year that puts it nearest `wedlug`; `rok` alone when that is unknown.
std::optional<Data> najblizszy(int miesiac, int dzien, std::optional<Data> wedlug, int rok)
{
    std::optional<Data> najlepszy;
    for (int r = rok - 1; r <= rok + 1; ++r) {
        if (!wedlug && r != rok)
            continue;
        const auto d = Data::sprobuj(r, miesiac, dzien);
        if (d && (!najlepszy || std::abs(*d - *wedlug) < std::abs(*najlepszy - *wedlug)))
            najlepszy = d;
    }
    return najlepszy;
}

}   // namespace

Pole61 Pole61::czytaj(std::string_view t)
{
    // Blanks that pad a line are no part of it; a line cut short may go on in the next one.
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    std::size_t p = 0;
    if (t.size() < 6)
        return cyfry(t) ? urwane() : nieczytelne("niepoprawna data waluty " + pokaz(t) + " (RRMMDD)");
    const std::string_view waluty = t.substr(0, 6);
    if (!cyfry(waluty))
        return nieczytelne("niepoprawna data waluty " + pokaz(waluty) + " (RRMMDD)");
    const int rok = 2000 + liczba(waluty);
    const int miesiac = liczba(waluty.substr(2));
    const int dzien = liczba(waluty.substr(4));
    std::optional<Data> dataWaluty = Data::sprobuj(rok, miesiac, dzien);
    p = 6;
    if (p == t.size())
        return urwane();

    // The entry date, unless the mark follows at once or four blanks stand for it.
    std::optional<Data> data = dataWaluty;
    std::string_view opisDaty = waluty;
    if (cyfra(t[p]) || t[p] == ' ') {
        const std::string_view ksiegowania = t.substr(p, 4);
        if (ksiegowania == "    ") {
            p += 4;
        } else if (cyfry(ksiegowania)) {
            if (ksiegowania.size() < 4)
                return urwane();
            // A nonsense value date still tells the year; a valid one also tells which is nearest.
            if (!dataWaluty && miesiac >= 1 && miesiac <= 12)
                dataWaluty = Data::sprobuj(rok, miesiac, 1).value() + (std::min(dzien, 31) - 1);
            data = najblizszy(liczba(ksiegowania), liczba(ksiegowania.substr(2)), dataWaluty, rok);
            opisDaty = ksiegowania;
            p += 4;
        } else {
            return nieczytelne("niepoprawna data księgowania " + pokaz(ksiegowania) + " (MMDD)");
        }
    }
    if (!data)
        return nieczytelne("niepoprawna data " + pokaz(opisDaty));
    if (p == t.size())
        return urwane();

    bool wydatek = false;
    if (t[p] == 'R') {
        if (p + 1 == t.size())
            return urwane();
        if (t[p + 1] != 'C' && t[p + 1] != 'D')
            return nieczytelne("nieznany znak operacji " + pokaz(t.substr(p, 2)) + " (oczekiwano C, D, RC albo RD)");
        wydatek = t[p + 1] == 'C';
        p += 2;
    } else if (t[p] == 'C' || t[p] == 'D') {
        wydatek = t[p] == 'D';
        ++p;
    } else {
        return nieczytelne("nieznany znak operacji " + pokaz(t.substr(p, 1)) + " (oczekiwano C, D, RC albo RD)");
    }
    if (p < t.size() && litera(t[p]))
        ++p;
    if (p == t.size())
        return urwane();

    // The amount: digits, then a comma or point and at most two decimals.
    const std::size_t od = p;
    while (p < t.size() && cyfra(t[p]))
        ++p;
    const std::size_t calkowite = p - od;
    std::size_t miejsca = 0;
    const bool separator = p < t.size() && (t[p] == ',' || t[p] == '.');
    if (separator) {
        ++p;
        while (p < t.size() && cyfra(t[p]))
            ++p, ++miejsca;
    }
    std::size_t koniec = p;
    while (koniec < t.size() && (cyfra(t[koniec]) || t[koniec] == ',' || t[koniec] == '.'))
        ++koniec;
    const std::string_view kwota = t.substr(od, koniec > od ? koniec - od : 12);
    if (calkowite == 0 || miejsca > 2 || koniec != p)
        return nieczytelne("niepoprawna kwota " + pokaz(kwota));
    std::string tekst(t.substr(od, calkowite));
    if (miejsca > 0)
        tekst += "." + std::string(t.substr(od + calkowite + 1, miejsca));
    const auto n = calkowite <= 30 ? Liczba::sprobuj(tekst) : std::nullopt;
    if (!n || *n > NajwiekszaKwota())
        return nieczytelne("kwota " + pokaz(kwota) + " jest za duża");

    Pole61 w;
    w.stan = p == t.size() ? Stan::MozeDalej : Stan::Gotowe;
    w.data = *data;
    w.kwota = wydatek ? -*n : *n;
    return w;
}
