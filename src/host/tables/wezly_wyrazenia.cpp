// The nodes of a compiled expression: the base that answers for a value of the wrong type,
// constants, fields of the row and the public variables of the host. A node whose children
// are all constant is folded into a constant as soon as it is made.

#include "host/tables/wezly_wyrazenia.h"

#include <algorithm>
#include <stdexcept>

#include "host/tables/opis_tabeli.h"
#include "host/values/tekst.h"
#include "host/zmienne.h"

namespace {

// Deeper trees are refused: evaluating and freeing them recurses once per level.
constexpr int MaksymalnaGlebokosc = 256;

// Throws a plain std::logic_error, which ZamienBlad lets through unchanged, so a node asked for
// the wrong type shows up as a program fault and not as an error in the user's text.
[[noreturn]] void zlyTyp(Typ chciany, Typ jest)
{
    throw std::logic_error("Węzeł wyrażenia typu " + NazwaTypu(jest) + " zapytany o " + NazwaTypu(chciany));
}

// The four constant nodes set `staly`, which is what lets Zakoncz fold a parent built on them, and
// they ignore the row.
class StalaL final : public Wezel {
public:
    StalaL(bool w, std::size_t b) : Wezel(Typ::Logiczna, b), w_(w) { staly = true; }
    bool logiczna(const Wiersz& /*wiersz*/) const override { return w_; }

private:
    bool w_;
};

class StalaN final : public Wezel {
public:
    StalaN(Liczba w, std::size_t b) : Wezel(Typ::Liczba, b), w_(w) { staly = true; }
    Liczba liczba(const Wiersz& /*wiersz*/) const override { return w_; }

private:
    Liczba w_;
};

class StalaD final : public Wezel {
public:
    StalaD(Data w, std::size_t b) : Wezel(Typ::Data, b), w_(w) { staly = true; }
    Data data(const Wiersz& /*wiersz*/) const override { return w_; }

private:
    Data w_;
};

class StalaC final : public Wezel {
public:
    StalaC(std::string w, std::size_t b) : Wezel(Typ::Tekst, b), w_(std::move(w)) { staly = true; }
    // The view points into the node's own string, so it holds as long as the node does; `bufor` is
    // not touched.
    std::string_view tekst(const Wiersz& /*wiersz*/, std::string& /*bufor*/) const override { return w_; }

private:
    std::string w_;
};

// Fields: the row holds the table's fields in order, so a field is one index, found at compile time.
class PoleL final : public Wezel {
public:
    PoleL(int i, std::size_t b) : Wezel(Typ::Logiczna, b), i_(i) {}
    // The index is used as it stands: Parser::pole has rejected unknown fields, and
    // Wyrazenie::sprawdzWiersz compares the row's length with the highest field named.
    bool logiczna(const Wiersz& w) const override { return w[i_].logiczna(); }

private:
    std::size_t i_;
};

class PoleN final : public Wezel {
public:
    PoleN(int i, std::size_t b) : Wezel(Typ::Liczba, b), i_(i) {}
    Liczba liczba(const Wiersz& w) const override { return w[i_].liczba(); }

private:
    std::size_t i_;
};

class PoleD final : public Wezel {
public:
    PoleD(int i, std::size_t b) : Wezel(Typ::Data, b), i_(i) {}
    Data data(const Wiersz& w) const override { return w[i_].data(); }

private:
    std::size_t i_;
};

class PoleC final : public Wezel {
public:
    PoleC(int i, std::size_t b) : Wezel(Typ::Tekst, b), i_(i) {}
    std::string_view tekst(const Wiersz& w, std::string& /*bufor*/) const override { return w[i_].tekst(); }

private:
    std::size_t i_;
};

// `staly` stays false, so the value is looked up by name at each evaluation and is never folded.
class ZmiennaN final : public Wezel {
public:
    ZmiennaN(std::string n, std::size_t b) : Wezel(Typ::Liczba, b), n_(std::move(n)) {}
    Liczba liczba(const Wiersz& /*wiersz*/) const override
    {
        try {
            return ZmiennaLiczbowa(n_);
        } catch (const std::logic_error& e) {
            throw BladWezla{bajt, e.what()};
        }
    }

private:
    std::string n_;
};

class ZmiennaC final : public Wezel {
public:
    ZmiennaC(std::string n, std::size_t b) : Wezel(Typ::Tekst, b), n_(std::move(n)) {}
    std::string_view tekst(const Wiersz& /*wiersz*/, std::string& bufor) const override
    {
        try {
            // The value is copied into the caller's buffer because the view returned must outlive
            // this call.
            bufor = ZmiennaTekstowa(n_);
        } catch (const std::logic_error& e) {
            throw BladWezla{bajt, e.what()};
        }
        return bufor;
    }

private:
    std::string n_;
};

}   // namespace

bool Wezel::logiczna(const Wiersz& /*unused*/) const
{
    zlyTyp(Typ::Logiczna, typ);
}
Liczba Wezel::liczba(const Wiersz& /*unused*/) const
{
    zlyTyp(Typ::Liczba, typ);
}
Data Wezel::data(const Wiersz& /*unused*/) const
{
    zlyTyp(Typ::Data, typ);
}
std::string_view Wezel::tekst(const Wiersz& /*unused*/, std::string& /*unused*/) const
{
    zlyTyp(Typ::Tekst, typ);
}

Wartosc Wezel::wartosc(const Wiersz& wiersz) const
{
    switch (typ) {
    case Typ::Logiczna:
        return {logiczna(wiersz)};
    case Typ::Liczba:
        return {liczba(wiersz)};
    case Typ::Data:
        return {data(wiersz)};
    default: {
        // The text may lie in this local buffer, so it is copied into an owned string before the
        // buffer goes away.
        std::string bufor;
        return {std::string(tekst(wiersz, bufor))};
    }
    }
}

std::string NazwaTypu(Typ typ)
{
    switch (typ) {
    case Typ::Liczba:
        return "liczba";
    case Typ::Data:
        return "data";
    case Typ::Logiczna:
        return "wartość logiczna";
    default:
        return "tekst";
    }
}

WezelPtr Zakoncz(WezelPtr wezel, const Argumenty& dzieci, bool czysty)
{
    // With no children the result rests on `czysty` alone: a pure function without arguments is
    // folded, and one that reads a clock must pass false.
    bool staly = czysty;
    int glebokosc = 0;
    for (const WezelPtr& d : dzieci) {
        staly = staly && d->staly;
        glebokosc = std::max(glebokosc, d->glebokosc);
    }
    wezel->glebokosc = glebokosc + 1;
    // Checked before the fold, since evaluating recurses through the same levels. Depth 256 still
    // passes, 257 does not.
    if (wezel->glebokosc > MaksymalnaGlebokosc)
        throw BladWezla{wezel->bajt, "wyrażenie jest zbyt złożone"};
    if (!staly)
        return wezel;
    // A constant subtree reads no field, so an empty row will do.
    const Wiersz pusty;
    const std::size_t bajt = wezel->bajt;
    try {
        // The replacement keeps the node's byte but has depth 1 again, so a folded subtree counts
        // as a leaf to its parent.
        switch (wezel->typ) {
        case Typ::Logiczna:
            return StalaLogiczna(wezel->logiczna(pusty), bajt);
        case Typ::Liczba:
            return StalaLiczba(wezel->liczba(pusty), bajt);
        case Typ::Data:
            return StalaData(wezel->data(pusty), bajt);
        default: {
            std::string bufor;
            return StalyTekst(std::string(wezel->tekst(pusty, bufor)), bajt);
        }
        }
    } catch (...) {
        // A value error in a constant part surfaces here, while compiling, rather than on the
        // first row.
        ZamienBlad(bajt);
    }
}

// Must be called from inside a catch block: a bare `throw` with no exception being handled ends
// the program. What no clause matches leaves through that same `throw`, so the function never
// returns.
void ZamienBlad(std::size_t bajt)
{
    try {
        throw;
    } catch (const BladWezla&) {
        throw;
    } catch (const std::runtime_error& e) {
        throw BladWezla{bajt, e.what()};
    } catch (const std::invalid_argument& e) {
        // invalid_argument and out_of_range are caught by name because their base,
        // std::logic_error, is also what zlyTyp throws, and that must not be converted.
        throw BladWezla{bajt, e.what()};
    } catch (const std::out_of_range& e) {
        throw BladWezla{bajt, e.what()};
    }
}

WezelPtr StalaLogiczna(bool wartosc, std::size_t bajt)
{
    return std::make_unique<StalaL>(wartosc, bajt);
}
WezelPtr StalaLiczba(Liczba wartosc, std::size_t bajt)
{
    return std::make_unique<StalaN>(wartosc, bajt);
}
WezelPtr StalaData(Data wartosc, std::size_t bajt)
{
    return std::make_unique<StalaD>(wartosc, bajt);
}
WezelPtr StalyTekst(std::string wartosc, std::size_t bajt)
{
    return std::make_unique<StalaC>(std::move(wartosc), bajt);
}

WezelPtr PoleWiersza(const OpisPola& pole, int indeks, std::size_t bajt)
{
    switch (pole.typ) {
    case Typ::Logiczna:
        return std::make_unique<PoleL>(indeks, bajt);
    case Typ::Liczba:
        return std::make_unique<PoleN>(indeks, bajt);
    case Typ::Data:
        return std::make_unique<PoleD>(indeks, bajt);
    default:
        return std::make_unique<PoleC>(indeks, bajt);
    }
}

WezelPtr ZmiennaPubliczna(std::string nazwa, std::size_t bajt)
{
    if (!ZmiennaIstnieje(nazwa))
        throw BladWezla{bajt, "nieznana zmienna „" + nazwa + "”"};
    try {
        // A trial read settles the node's type: success means a number. A failed lookup throws
        // before the name is moved, so the handlers can still use it.
        ZmiennaLiczbowa(nazwa);
        return std::make_unique<ZmiennaN>(std::move(nazwa), bajt);
    } catch (const std::out_of_range&) {
        // This clause must precede the next one: std::out_of_range derives from std::logic_error,
        // and a missing variable would otherwise be taken for text.
        throw BladWezla{bajt, "nieznana zmienna „" + nazwa + "”"};
    } catch (const std::logic_error&) {
        return std::make_unique<ZmiennaC>(std::move(nazwa), bajt);
    }
}
