// The operators of filter and column texts: comparisons, arithmetic, negation and the .AND. and
// .OR. chains, each checking the types of its operands when the text is compiled.

#include "host/tables/wezly_wyrazenia.h"

#include <compare>

#include "host/values/tekst.h"

namespace {

// Builds the tree nodes for operators out of operand nodes that already exist. The operator and
// the operand types are examined once, while the node is built, and each choice ends in a small
// function that reads the operands for a given row. `Dwuargumentowy` is the entry for two
// operands: it sends arithmetic to `arytmetyka`, texts to `porownanieTekstow` and the other
// comparisons to `porzadek`. `Koniunkcja` and `Alternatywa` share `lancuch`, which simplifies
// constants before it makes a node. Operands are moved into the new node, and a wrong type throws
// `BladWezla` with a byte position in the text.
std::string_view bezSpacjiNaKoncu(std::string_view s)
{
    // Only the view shrinks, so the result is valid as long as the text behind it; a text of
    // blanks alone becomes empty.
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// .AND. and .OR. over all their operands at once, so a long filter is one flat node.
template <bool Koniunkcja>
class Lancuch final : public Wezel {
public:
    Lancuch(std::size_t b, Argumenty a) : Wezel(Typ::Logiczna, b), a_(std::move(a)) {}
    // Lets `lancuch` reach the operands again after they have been moved into the node.
    const Argumenty& argumenty() const { return a_; }
    // Stops at the first operand that decides: a false one under .AND., a true one under .OR.
    // Later operands are not evaluated for that row, so their order matters when one of them may
    // throw.
    bool logiczna(const Wiersz& w) const override
    {
        for (const WezelPtr& x : a_)
            if (x->logiczna(w) != Koniunkcja)
                return !Koniunkcja;
        return Koniunkcja;
    }

private:
    Argumenty a_;
};

template <bool Koniunkcja>
WezelPtr lancuch(std::size_t bajt, Argumenty argumenty)
{
    const char* nazwa = Koniunkcja ? ".AND." : ".OR.";
    // All operands are checked before any is dropped, so a wrong type is reported even behind a
    // constant that decides the chain. The position is that of the operand, not of the operator.
    for (const WezelPtr& x : argumenty)
        if (x->typ != Typ::Logiczna)
            throw BladWezla{x->bajt, std::string("argument ") + nazwa + " musi być wartością logiczną, a jest "
                                         + NazwaTypu(x->typ)};
    Argumenty zostaja;
    for (WezelPtr& x : argumenty) {
        // A constant that does not decide the result is dropped, as (.T.) in front of every filter;
        // one that decides it ends the chain, since nothing after it is ever evaluated.
        if (x->staly) {
            // A constant needs no row, so an empty one is passed. Under .AND., the operands `.T.`,
            // `a`, `.F.`, `b` leave `a` and `.F.`: the first is neutral, the third is kept and
            // ends the loop, and `b` is discarded.
            if (x->logiczna({}) != Koniunkcja) {
                zostaja.push_back(std::move(x));
                break;
            }
            continue;
        }
        zostaja.push_back(std::move(x));
    }
    // Every operand was a neutral constant, or there was none: .AND. is then true and .OR. false.
    if (zostaja.empty())
        return StalaLogiczna(Koniunkcja, bajt);
    // A single survivor stands for the whole chain and keeps its own position.
    if (zostaja.size() == 1)
        return std::move(zostaja.front());
    auto wezel = std::make_unique<Lancuch<Koniunkcja>>(bajt, std::move(zostaja));
    // The reference is taken before `wezel` is moved from. It stays valid because the move hands
    // over the pointer while the node itself stays where it is on the heap.
    const Argumenty& dzieci = wezel->argumenty();
    return Zakoncz(std::move(wezel), dzieci);
}

std::string symbol(Operator op)
{
    switch (op) {
    case Operator::Plus:
        return "+";
    case Operator::Minus:
        return "-";
    case Operator::Razy:
        return "*";
    case Operator::Dzielone:
        return "/";
    case Operator::Rowne:
        return "=";
    case Operator::DokladnieRowne:
        return "==";
    case Operator::Rozne:
        return "!=";
    case Operator::Mniejsze:
        return "<";
    case Operator::MniejszeRowne:
        return "<=";
    case Operator::Wieksze:
        return ">";
    case Operator::WiekszeRowne:
        return ">=";
    case Operator::Zawiera:
        return "$";
    }
    return "?";
}

// One comparison of an order: `porownaj(a, w)` gives the ordering of the two operands.
template <class P>
WezelPtr porzadek(Operator op, std::size_t bajt, Argumenty a, P porownaj)
{
    // `=` and `==` mean the same for values with an order; only texts tell them apart, and those
    // are handled in `porownanieTekstow`.
    switch (op) {
    case Operator::Rowne:
    case Operator::DokladnieRowne:
        return Funkcja<Typ::Logiczna>(
            bajt, std::move(a), [porownaj](const Argumenty& x, const Wiersz& w) { return std::is_eq(porownaj(x, w)); });
    case Operator::Rozne:
        return Funkcja<Typ::Logiczna>(bajt, std::move(a), [porownaj](const Argumenty& x, const Wiersz& w) {
            return std::is_neq(porownaj(x, w));
        });
    case Operator::Mniejsze:
        return Funkcja<Typ::Logiczna>(
            bajt, std::move(a), [porownaj](const Argumenty& x, const Wiersz& w) { return std::is_lt(porownaj(x, w)); });
    case Operator::MniejszeRowne:
        return Funkcja<Typ::Logiczna>(bajt, std::move(a), [porownaj](const Argumenty& x, const Wiersz& w) {
            return std::is_lteq(porownaj(x, w));
        });
    case Operator::Wieksze:
        return Funkcja<Typ::Logiczna>(
            bajt, std::move(a), [porownaj](const Argumenty& x, const Wiersz& w) { return std::is_gt(porownaj(x, w)); });
    case Operator::WiekszeRowne:
        return Funkcja<Typ::Logiczna>(bajt, std::move(a), [porownaj](const Argumenty& x, const Wiersz& w) {
            return std::is_gteq(porownaj(x, w));
        });
    default:
        break;
    }
    // Reached by `$` or an arithmetic operator, which the callers turn away earlier; hence a
    // `logic_error` and not an error about the user's text.
    throw std::logic_error("operator " + symbol(op) + " nie jest porównaniem");
}

// Texts are compared without their trailing blanks, as stored text has none. `=` is the table
// engine's loose equality: the left text begins with the right one; `==` is exact; `!=` is the
// negation of `=`; the order is the Polish alphabet.
template <class P>
WezelPtr testTekstow(std::size_t bajt, Argumenty a, P test)
{
    // Each operand gets its own buffer, since a returned view may point into it and both views
    // must last until `test` has answered.
    return Funkcja<Typ::Logiczna>(bajt, std::move(a), [test](const Argumenty& x, const Wiersz& w) {
        std::string bl;
        std::string bp;
        return test(x[0]->tekst(w, bl), x[1]->tekst(w, bp));
    });
}

// "Kowalski" begins with "Kow", but not the other way round. A right text that is empty or all
// blanks matches every left text. The left one needs no stripping, as whatever follows the prefix
// is ignored.
bool zaczynaSie(std::string_view lewy, std::string_view prawy)
{
    prawy = bezSpacjiNaKoncu(prawy);
    return lewy.size() >= prawy.size() && lewy.compare(0, prawy.size(), prawy) == 0;
}

WezelPtr porownanieTekstow(Operator op, std::size_t bajt, Argumenty a)
{
    switch (op) {
    case Operator::Rowne:
        return testTekstow(bajt, std::move(a), [](std::string_view l, std::string_view p) { return zaczynaSie(l, p); });
    case Operator::Rozne:
        return testTekstow(bajt, std::move(a),
                           [](std::string_view l, std::string_view p) { return !zaczynaSie(l, p); });
    case Operator::DokladnieRowne:
        return testTekstow(bajt, std::move(a), [](std::string_view l, std::string_view p) {
            return bezSpacjiNaKoncu(l) == bezSpacjiNaKoncu(p);
        });
    case Operator::Zawiera:
        // The left text, as it stands, occurs in the right one; an empty text occurs nowhere.
        return testTekstow(bajt, std::move(a), [](std::string_view l, std::string_view p) {
            // `find` reports an empty text at position 0, so that case has to be excluded
            // separately.
            return !l.empty() && p.find(l) != std::string_view::npos;
        });
    default:
        // `<=> 0` turns the comparison's result into the ordering that `porzadek` tests. Equality
        // of texts does not come from this order, so `=` may hold for two texts that the order
        // tells apart.
        return porzadek(op, bajt, std::move(a), [](const Argumenty& x, const Wiersz& w) {
            std::string bl;
            std::string bp;
            return PorownajPolsku(bezSpacjiNaKoncu(x[0]->tekst(w, bl)), bezSpacjiNaKoncu(x[1]->tekst(w, bp))) <=> 0;
        });
    }
}

// The range is checked on the wide integer, before the cast, so the narrowing to `int` cannot
// change the value: 4,000,000 passes and 4,000,001 throws. This happens while a row is evaluated,
// not when the node is built.
int dni(const Liczba& n)
{
    const long long d = n.obetnij(0).calkowita();
    if (d > 4'000'000 || d < -4'000'000)
        throw BladLiczby("liczba dni " + n.tekst() + " jest zbyt duża");
    return static_cast<int>(d);
}

// Never returns, which lets `arytmetyka` end with a call to it. The nodes passed must still be
// owned by someone, so callers that have moved their operands pass them from the list.
[[noreturn]] void niezgodne(Operator op, std::size_t bajt, const Wezel& l, const Wezel& p)
{
    throw BladWezla{bajt, "operator „" + symbol(op) + "” nie działa na argumentach typu " + NazwaTypu(l.typ) + " i "
                              + NazwaTypu(p.typ)};
}

WezelPtr arytmetyka(Operator op, std::size_t bajt, WezelPtr l, WezelPtr p)
{
    // The types are read first, because `l` and `p` are empty once moved into the list.
    const Typ tl = l->typ;
    const Typ tp = p->typ;
    Argumenty a;
    a.push_back(std::move(l));
    a.push_back(std::move(p));
    using A = const Argumenty&;
    using W = const Wiersz&;
    if (tl == Typ::Liczba && tp == Typ::Liczba) {
        switch (op) {
        case Operator::Plus:
            return Funkcja<Typ::Liczba>(bajt, std::move(a), [](A x, W w) { return x[0]->liczba(w) + x[1]->liczba(w); });
        case Operator::Minus:
            return Funkcja<Typ::Liczba>(bajt, std::move(a), [](A x, W w) { return x[0]->liczba(w) - x[1]->liczba(w); });
        case Operator::Razy:
            return Funkcja<Typ::Liczba>(bajt, std::move(a), [](A x, W w) { return x[0]->liczba(w) * x[1]->liczba(w); });
        // Only the four arithmetic operators are sent here, so what remains is division.
        default:
            return Funkcja<Typ::Liczba>(bajt, std::move(a), [](A x, W w) { return x[0]->liczba(w) / x[1]->liczba(w); });
        }
    }
    if (op == Operator::Plus && tl == Typ::Tekst && tp == Typ::Tekst)
        return Funkcja<Typ::Tekst>(bajt, std::move(a), [](A x, W w, std::string& bufor) {
            std::string bl;
            std::string bp;
            const std::string_view lewy = x[0]->tekst(w, bl);
            const std::string_view prawy = x[1]->tekst(w, bp);
            // Checked before anything is joined, so nested additions cannot build up a text beyond
            // the limit; a result of exactly that length is allowed.
            if (lewy.size() + prawy.size() > Wyrazenie::MaksDlugoscTekstu)
                throw std::runtime_error("tekst dłuższy niż " + std::to_string(Wyrazenie::MaksDlugoscTekstu >> 20)
                                         + " MB");
            bufor.reserve(lewy.size() + prawy.size());
            bufor.assign(lewy);
            bufor.append(prawy);
            return std::string_view(bufor);
        });
    if (op == Operator::Plus && tl == Typ::Data && tp == Typ::Liczba)
        return Funkcja<Typ::Data>(bajt, std::move(a), [](A x, W w) { return x[0]->data(w) + dni(x[1]->liczba(w)); });
    // The number may stand on either side of a plus, so the operands' roles are swapped here.
    // Minus has no such twin: a number minus a date is refused below.
    if (op == Operator::Plus && tl == Typ::Liczba && tp == Typ::Data)
        return Funkcja<Typ::Data>(bajt, std::move(a), [](A x, W w) { return x[1]->data(w) + dni(x[0]->liczba(w)); });
    if (op == Operator::Minus && tl == Typ::Data && tp == Typ::Liczba)
        return Funkcja<Typ::Data>(bajt, std::move(a), [](A x, W w) { return x[0]->data(w) - dni(x[1]->liczba(w)); });
    if (op == Operator::Minus && tl == Typ::Data && tp == Typ::Data)
        // The empty date counts as day 0 here, as in the table engine's date arithmetic: today
        // minus an empty date is a very large number of days, and no error.
        return Funkcja<Typ::Liczba>(bajt, std::move(a),
                                    [](A x, W w) { return Liczba(x[0]->data(w).numer() - x[1]->data(w).numer()); });
    niezgodne(op, bajt, *a[0], *a[1]);
}

}   // namespace

WezelPtr Dwuargumentowy(Operator op, std::size_t bajt, WezelPtr lewy, WezelPtr prawy)
{
    // Arithmetic leaves before the test for equal types, since a date and a number may be added
    // while a comparison needs both sides alike.
    if (op == Operator::Plus || op == Operator::Minus || op == Operator::Razy || op == Operator::Dzielone)
        return arytmetyka(op, bajt, std::move(lewy), std::move(prawy));

    const Typ typ = lewy->typ;
    if (typ != prawy->typ)
        niezgodne(op, bajt, *lewy, *prawy);
    Argumenty a;
    a.push_back(std::move(lewy));
    a.push_back(std::move(prawy));
    using A = const Argumenty&;
    using W = const Wiersz&;
    if (typ == Typ::Tekst)
        return porownanieTekstow(op, bajt, std::move(a));
    // `$` works on texts alone; caught here, it gives an error with a position instead of the
    // `logic_error` of `porzadek`.
    if (op == Operator::Zawiera)
        niezgodne(op, bajt, *a[0], *a[1]);
    switch (typ) {
    case Typ::Liczba:
        return porzadek(op, bajt, std::move(a), [](A x, W w) { return x[0]->liczba(w) <=> x[1]->liczba(w); });
    case Typ::Data:
        return porzadek(op, bajt, std::move(a), [](A x, W w) { return x[0]->data(w) <=> x[1]->data(w); });
    default:
        // Logical values can be equal or different, but `<` and its kin are refused although `<=>`
        // would order them.
        if (op != Operator::Rowne && op != Operator::DokladnieRowne && op != Operator::Rozne)
            niezgodne(op, bajt, *a[0], *a[1]);
        return porzadek(op, bajt, std::move(a), [](A x, W w) { return x[0]->logiczna(w) <=> x[1]->logiczna(w); });
    }
}

WezelPtr Przeciwny(std::size_t bajt, WezelPtr argument)
{
    // The position given is that of the sign, unlike in a chain, where it is the operand's.
    if (argument->typ != Typ::Liczba)
        throw BladWezla{bajt, "znak „-” przed argumentem typu " + NazwaTypu(argument->typ)};
    Argumenty a;
    a.push_back(std::move(argument));
    return Funkcja<Typ::Liczba>(bajt, std::move(a),
                                [](const Argumenty& x, const Wiersz& w) { return -x[0]->liczba(w); });
}

WezelPtr Negacja(std::size_t bajt, WezelPtr argument)
{
    if (argument->typ != Typ::Logiczna)
        throw BladWezla{bajt, "zaprzeczenie argumentu typu " + NazwaTypu(argument->typ)};
    Argumenty a;
    a.push_back(std::move(argument));
    return Funkcja<Typ::Logiczna>(bajt, std::move(a),
                                  [](const Argumenty& x, const Wiersz& w) { return !x[0]->logiczna(w); });
}

// The template argument is also the neutral value: .T. drops out here, and a constant .F. ends the
// chain.
WezelPtr Koniunkcja(std::size_t bajt, Argumenty argumenty)
{
    return lancuch<true>(bajt, std::move(argumenty));
}
// The mirror case: .F. drops out, and a constant .T. ends the chain.
WezelPtr Alternatywa(std::size_t bajt, Argumenty argumenty)
{
    return lancuch<false>(bajt, std::move(argumenty));
}
