/*
 * Reads, shows and compares a value whose type tag, typ_, decides which member counts. Text and
 * memo share c_, so reading and comparing treat them alike; the other types don't mix, and a wrong
 * accessor throws instead of converting.
 */
#include "host/values/wartosc.h"

#include <stdexcept>

namespace {

[[noreturn]] void innyTyp(const char* oczekiwany)
{
    throw std::logic_error(std::string("Wartość nie jest ") + oczekiwany);
}

// The view points into t and lives no longer than its characters; "KW  " gives "KW", and nothing
// but spaces gives an empty view.
std::string_view bezKoncowychSpacji(std::string_view t)
{
    const auto koniec = t.find_last_not_of(' ');
    return koniec == std::string_view::npos ? std::string_view() : t.substr(0, koniec + 1);
}

}   // namespace

Wartosc Wartosc::pusta(Typ typ)
{
    switch (typ) {
    case Typ::Liczba:
        return {Liczba()};
    case Typ::Data:
        return {Data()};
    case Typ::Logiczna:
        return {false};
    // The text constructors tag their value Tekst, so a memo needs its tag set here.
    case Typ::Memo: {
        Wartosc w;
        w.typ_ = Typ::Memo;
        return w;
    }
    case Typ::Tekst:
        break;
    }
    return {};
}

const std::string& Wartosc::tekst() const
{
    if (!tekstowa())
        innyTyp("tekstem");
    return c_;
}

const Liczba& Wartosc::liczba() const
{
    if (typ_ != Typ::Liczba)
        innyTyp("liczbą");
    return n_;
}

const Data& Wartosc::data() const
{
    if (typ_ != Typ::Data)
        innyTyp("datą");
    return d_;
}

bool Wartosc::logiczna() const
{
    if (typ_ != Typ::Logiczna)
        innyTyp("wartością logiczną");
    return l_;
}

std::string Wartosc::pokaz() const
{
    switch (typ_) {
    case Typ::Liczba:
        return n_.tekst();
    case Typ::Data:
        return d_.tekst();
    case Typ::Logiczna:
        return l_ ? ".T." : ".F.";
    case Typ::Tekst:
    case Typ::Memo:
        break;
    }
    return c_;
}

bool operator==(const Wartosc& a, const Wartosc& b)
{
    // A text and a memo are both text: they compare by their characters.
    if (a.tekstowa() && b.tekstowa())
        return bezKoncowychSpacji(a.c_) == bezKoncowychSpacji(b.c_);
    if (a.typ_ != b.typ_)
        return false;
    // Compares just the member in use: the ustaw methods leave old contents in the others, which
    // must not tell equal values apart.
    switch (a.typ_) {
    case Typ::Liczba:
        return a.n_ == b.n_;
    case Typ::Data:
        return a.d_ == b.d_;
    case Typ::Logiczna:
        return a.l_ == b.l_;
    case Typ::Tekst:
    case Typ::Memo:
        break;
    }
    return false;
}
