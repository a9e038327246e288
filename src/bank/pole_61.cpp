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

// The end of the run of digits that starts at `od`.
std::size_t koniecCyfr(std::string_view t, std::size_t od)
{
    while (od < t.size() && cyfra(t[od]))
        ++od;
    return od;
}

// Reads the line from left to right. Each step either moves on, or ends the reading with what
// it gives: a line cut short, or the reason it cannot be read.
class Czytnik {
public:
    // Blanks that pad a line are no part of it; a line cut short may go on in the next one.
    explicit Czytnik(std::string_view t) : t_(t)
    {
        while (!t_.empty() && t_.back() == ' ')
            t_.remove_suffix(1);
    }

    std::optional<Pole61> dataWaluty()
    {
        if (t_.size() < 6)
            return cyfry(t_) ? urwane() : nieczytelne("niepoprawna data waluty " + pokaz(t_) + " (RRMMDD)");
        const std::string_view waluty = t_.substr(0, 6);
        if (!cyfry(waluty))
            return nieczytelne("niepoprawna data waluty " + pokaz(waluty) + " (RRMMDD)");
        rok_ = 2000 + liczba(waluty);
        miesiac_ = liczba(waluty.substr(2));
        dzien_ = liczba(waluty.substr(4));
        dataWaluty_ = Data::sprobuj(rok_, miesiac_, dzien_);
        p_ = 6;
        return dalej();
    }

    // The entry date, unless the mark follows at once or four blanks stand for it.
    std::optional<Pole61> dataKsiegowania()
    {
        std::optional<Data> data = dataWaluty_;
        std::string_view opisDaty = t_.substr(0, 6);
        if (cyfra(t_[p_]) || t_[p_] == ' ') {
            const std::string_view ksiegowania = t_.substr(p_, 4);
            if (ksiegowania == "    ") {
                p_ += 4;
            } else if (cyfry(ksiegowania)) {
                if (ksiegowania.size() < 4)
                    return urwane();
                data = najblizszy(liczba(ksiegowania), liczba(ksiegowania.substr(2)), wedlug(), rok_);
                opisDaty = ksiegowania;
                p_ += 4;
            } else {
                return nieczytelne("niepoprawna data księgowania " + pokaz(ksiegowania) + " (MMDD)");
            }
        }
        if (!data)
            return nieczytelne("niepoprawna data " + pokaz(opisDaty));
        data_ = *data;
        return dalej();
    }

    // The mark, and the currency's letter that may follow it.
    std::optional<Pole61> znakOperacji()
    {
        if (t_[p_] == 'R') {
            if (p_ + 1 == t_.size())
                return urwane();
            if (t_[p_ + 1] != 'C' && t_[p_ + 1] != 'D')
                return nieznanyZnak(2);
            wydatek_ = t_[p_ + 1] == 'C';
            p_ += 2;
        } else if (t_[p_] == 'C' || t_[p_] == 'D') {
            wydatek_ = t_[p_] == 'D';
            ++p_;
        } else {
            return nieznanyZnak(1);
        }
        if (p_ < t_.size() && litera(t_[p_]))
            ++p_;
        return dalej();
    }

    // The amount: digits, then a comma or point and at most two decimals.
    Pole61 kwota() const
    {
        const std::size_t od = p_;
        std::size_t p = koniecCyfr(t_, od);
        const std::size_t calkowite = p - od;
        std::size_t miejsca = 0;
        if (p < t_.size() && (t_[p] == ',' || t_[p] == '.')) {
            const std::size_t ulamek = koniecCyfr(t_, p + 1);
            miejsca = ulamek - (p + 1);
            p = ulamek;
        }
        std::size_t koniec = p;
        while (koniec < t_.size() && (cyfra(t_[koniec]) || t_[koniec] == ',' || t_[koniec] == '.'))
            ++koniec;
        const std::string_view kwota = t_.substr(od, koniec > od ? koniec - od : 12);
        if (calkowite == 0 || miejsca > 2 || koniec != p)
            return nieczytelne("niepoprawna kwota " + pokaz(kwota));
        std::string tekst(t_.substr(od, calkowite));
        if (miejsca > 0)
            tekst += "." + std::string(t_.substr(od + calkowite + 1, miejsca));
        const auto n = calkowite <= 30 ? Liczba::sprobuj(tekst) : std::nullopt;
        if (!n || *n > NajwiekszaKwota())
            return nieczytelne("kwota " + pokaz(kwota) + " jest za duża");

        Pole61 w;
        w.stan = p == t_.size() ? Pole61::Stan::MozeDalej : Pole61::Stan::Gotowe;
        w.data = data_;
        w.kwota = wydatek_ ? -*n : *n;
        return w;
    }

private:
    // Where a step has read to the end, the line goes on in the next one.
    std::optional<Pole61> dalej() const
    {
        if (p_ == t_.size())
            return urwane();
        return std::nullopt;
    }

    // A nonsense value date still tells the year; a valid one also tells which is nearest.
    std::optional<Data> wedlug() const
    {
        if (!dataWaluty_ && miesiac_ >= 1 && miesiac_ <= 12)
            return Data::sprobuj(rok_, miesiac_, 1).value() + (std::min(dzien_, 31) - 1);
        return dataWaluty_;
    }

    Pole61 nieznanyZnak(std::size_t dlugosc) const
    {
        return nieczytelne("nieznany znak operacji " + pokaz(t_.substr(p_, dlugosc))
                           + " (oczekiwano C, D, RC albo RD)");
    }

    std::string_view t_;
    std::size_t p_ = 0;
    int rok_ = 0;
    int miesiac_ = 0;
    int dzien_ = 0;
    std::optional<Data> dataWaluty_;
    Data data_;
    bool wydatek_ = false;
};

}   // namespace

Pole61 Pole61::czytaj(std::string_view tekst)
{
    Czytnik c(tekst);
    if (auto koniec = c.dataWaluty())
        return *koniec;
    if (auto koniec = c.dataKsiegowania())
        return *koniec;
    if (auto koniec = c.znakOperacji())
        return *koniec;
    return c.kwota();
}
