#pragma once
// The compiled tree of an expression: typed nodes with field positions resolved at compile time.
// A node is asked for the value of its own type only; the parser has checked every type, so
// evaluating a row does no name lookup and, for the usual filters, allocates nothing.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/tables/opis_tabeli.h"
#include "host/tables/wyrazenie.h"

// An error found while building or evaluating a node, at a byte of the text; the caller turns
// it into a BladWyrazenia that names the text and the character position.
struct BladWezla {
    std::size_t bajt;
    std::string opis;
};

struct Wyrazenie::Wezel {
    Wezel(Typ typ_, std::size_t bajt_) : typ(typ_), bajt(bajt_) {}
    Wezel(const Wezel&) = delete;
    Wezel& operator=(const Wezel&) = delete;
    virtual ~Wezel() = default;

    Typ typ;              // Tekst, Liczba, Data or Logiczna; a memo field reads as Tekst
    std::size_t bajt;     // where the node's text starts
    bool staly = false;   // depends on no row, clock or variable, so it is folded at compile time
    int glebokosc = 1;

    virtual bool logiczna(const Wiersz& wiersz) const;
    virtual Liczba liczba(const Wiersz& wiersz) const;
    virtual Data data(const Wiersz& wiersz) const;
    // A view into the row, into the node itself, or into `bufor`, which the caller owns and
    // keeps alive and unchanged while it uses the view.
    virtual std::string_view tekst(const Wiersz& wiersz, std::string& bufor) const;

    Wartosc wartosc(const Wiersz& wiersz) const;
};

using Wezel = Wyrazenie::Wezel;
using WezelPtr = std::unique_ptr<Wezel>;
using Argumenty = std::vector<WezelPtr>;

// Rethrows the exception being handled: an error of a value (a number too large, a division by
// zero, a day that does not exist) becomes a BladWezla at `bajt`; anything else goes on as it is.
[[noreturn]] void ZamienBlad(std::size_t bajt);

// "tekst", "liczba", "data", "wartość logiczna": for messages.
std::string NazwaTypu(Typ typ);

// Fills in `staly` and `glebokosc` from the children and, when the node is pure and all its
// children are constant, replaces it by its value. Throws BladWezla for a tree too deep.
WezelPtr Zakoncz(WezelPtr wezel, const Argumenty& dzieci, bool czysty = true);

// A node computed by `f` from its arguments. For a text node `f` is called as
// f(argumenty, wiersz, bufor) and returns a view; otherwise as f(argumenty, wiersz).
template <Typ T, class F>
class WezelFunkcji final : public Wezel {
public:
    WezelFunkcji(std::size_t bajt_, Argumenty argumenty, F f)
        : Wezel(T, bajt_), a_(std::move(argumenty)), f_(std::move(f))
    {}
    const Argumenty& argumenty() const { return a_; }

    bool logiczna(const Wiersz& w) const override
    {
        if constexpr (T == Typ::Logiczna) {
            try {
                return f_(a_, w);
            } catch (...) {
                ZamienBlad(bajt);
            }
        } else
            return Wezel::logiczna(w);
    }
    Liczba liczba(const Wiersz& w) const override
    {
        if constexpr (T == Typ::Liczba) {
            try {
                return f_(a_, w);
            } catch (...) {
                ZamienBlad(bajt);
            }
        } else
            return Wezel::liczba(w);
    }
    Data data(const Wiersz& w) const override
    {
        if constexpr (T == Typ::Data) {
            try {
                return f_(a_, w);
            } catch (...) {
                ZamienBlad(bajt);
            }
        } else
            return Wezel::data(w);
    }
    std::string_view tekst(const Wiersz& w, std::string& bufor) const override
    {
        if constexpr (T == Typ::Tekst) {
            try {
                return f_(a_, w, bufor);
            } catch (...) {
                ZamienBlad(bajt);
            }
        } else
            return Wezel::tekst(w, bufor);
    }

private:
    Argumenty a_;
    F f_;
};

template <Typ T, class F>
WezelPtr Funkcja(std::size_t bajt, Argumenty argumenty, F f, bool czysta = true)
{
    auto wezel = std::make_unique<WezelFunkcji<T, F>>(bajt, std::move(argumenty), f);
    const Argumenty& dzieci = wezel->argumenty();
    return Zakoncz(std::move(wezel), dzieci, czysta);
}

WezelPtr StalaLogiczna(bool wartosc, std::size_t bajt);
WezelPtr StalaLiczba(Liczba wartosc, std::size_t bajt);
WezelPtr StalaData(Data wartosc, std::size_t bajt);
WezelPtr StalyTekst(std::string wartosc, std::size_t bajt);

WezelPtr PoleWiersza(const OpisPola& pole, int indeks, std::size_t bajt);
// A public variable of the host (MEMVAR->name), read at every evaluation. Throws BladWezla when
// it is not defined.
WezelPtr ZmiennaPubliczna(std::string nazwa, std::size_t bajt);

enum class Operator {
    Plus,
    Minus,
    Razy,
    Dzielone,
    Rowne,
    DokladnieRowne,
    Rozne,
    Mniejsze,
    MniejszeRowne,
    Wieksze,
    WiekszeRowne,
    Zawiera,
};
// Type-checks the operands; throws BladWezla naming the operator at `bajt`.
WezelPtr Dwuargumentowy(Operator op, std::size_t bajt, WezelPtr lewy, WezelPtr prawy);
WezelPtr Przeciwny(std::size_t bajt, WezelPtr argument);   // unary minus
WezelPtr Negacja(std::size_t bajt, WezelPtr argument);     // .NOT.
// .AND. or .OR. over two or more operands, evaluated left to right until the result is known.
WezelPtr Koniunkcja(std::size_t bajt, Argumenty argumenty);
WezelPtr Alternatywa(std::size_t bajt, Argumenty argumenty);

// Whether the name is one of the expression language's own functions (not one lent by the host).
bool FunkcjaWbudowana(std::string_view nazwa);
// A built-in or registered function by its name (without case), or a registered method such as
// FunkcjeRozliczenia():nierozliczony. Throws BladWezla for an unknown name, a wrong count or a
// wrong type of arguments.
WezelPtr WywolanieFunkcji(std::string_view nazwa, std::size_t bajt, Argumenty argumenty, const OpisTabeli& tabela);
// The key a function is found by: its name in upper case, without blanks.
std::string KluczFunkcji(std::string_view nazwa);
// A function registered by another part of the host; it takes no arguments.
WezelPtr WywolanieZarejestrowanej(std::string_view nazwa, std::size_t bajt, Argumenty argumenty,
                                  const OpisTabeli& tabela);
