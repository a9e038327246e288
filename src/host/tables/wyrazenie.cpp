/*
 * Compiles the text of an expression into a tree of nodes and evaluates that tree against rows.
 * The parser walks the tokens once, building nodes from the bottom up and noting which fields the
 * text names. The compiled expression keeps the root, its type, a copy of the text and those field
 * notes. Evaluation first checks that the row is long enough, then asks the root for its value. A
 * BladWezla raised while parsing or evaluating is caught in kompiluj, oblicz or prawda, where the
 * text is at hand to report it with.
 */
#include "host/tables/wyrazenie.h"

#include "host/tables/leksyka.h"
#include "host/tables/opis_tabeli.h"
#include "host/tables/wezly_wyrazenia.h"

namespace {

// Nesting deeper than this is refused, so that no text can exhaust the stack.
constexpr int MaksymalneZagniezdzenie = 200;

// Folds only ASCII letters ('f' is 102, less 32 gives 'F', 70); the bytes of letters such as "ą"
// must match exactly.
bool rowneBezWielkosci(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'a' && a[i] <= 'z') ? static_cast<char>(a[i] - 32) : a[i];
        const char y = (b[i] >= 'a' && b[i] <= 'z') ? static_cast<char>(b[i] - 32) : b[i];
        if (x != y)
            return false;
    }
    return true;
}

// Recursive descent over the tokens, one method per level of precedence, loosest first.
class Parser {
public:
    Parser(std::string_view tekst, const OpisTabeli& tabela) : tabela_(tabela), tokeny_(Leksyka(tekst)) {}

    // The whole text must be used up: in "1 2" the expression ends after 1, and without this check
    // the rest would be dropped silently.
    WezelPtr calosc()
    {
        WezelPtr w = wyrazenie();
        if (biezacy().rodzaj != RodzajTokenu::Koniec)
            throw BladWezla{biezacy().bajt, "zbędny tekst po końcu wyrażenia: " + OpisTokenu(biezacy())};
        return w;
    }

    // The shortest row the named fields allow: with indexes 2 and 5 it is 6, with no field 0.
    std::size_t polaWiersza() const { return polaWiersza_; }
    const std::vector<int>& czytane() const { return czytane_; }
    bool wszystkie() const { return wszystkie_; }

private:
    const OpisTabeli& tabela_;
    std::vector<Token> tokeny_;
    std::size_t i_ = 0;
    int zagniezdzenie_ = 0;
    std::size_t polaWiersza_ = 0;
    std::vector<int> czytane_;   // the fields the text names
    bool wszystkie_ = false;     // a lent function may read any field

    // Counts one level for as long as the calling method runs. The outermost expression is level
    // 1, so 199 nested parentheses pass and the 200th is refused. When the constructor throws, the
    // destructor does not run and the count stays raised, which does not matter because the parse
    // ends there.
    struct Zagniezdzenie {
        explicit Zagniezdzenie(Parser& p, std::size_t bajt) : p_(p)
        {
            if (++p_.zagniezdzenie_ > MaksymalneZagniezdzenie)
                throw BladWezla{bajt, "wyrażenie jest zbyt głęboko zagnieżdżone"};
        }
        ~Zagniezdzenie() { --p_.zagniezdzenie_; }
        Zagniezdzenie(const Zagniezdzenie&) = delete;
        Zagniezdzenie& operator=(const Zagniezdzenie&) = delete;
        Parser& p_;
    };

    const Token& biezacy() const { return tokeny_[i_]; }
    // The end token is never stepped over, so biezacy() stays in range however often this is
    // called. The reference remains good after the step, since the token list does not change once
    // built.
    const Token& wez()
    {
        const Token& t = tokeny_[i_];
        if (t.rodzaj != RodzajTokenu::Koniec)
            ++i_;
        return t;
    }
    bool przyjmij(RodzajTokenu rodzaj)
    {
        if (biezacy().rodzaj != rodzaj)
            return false;
        wez();
        return true;
    }
    void oczekuj(RodzajTokenu rodzaj, const char* co)
    {
        if (!przyjmij(rodzaj))
            throw BladWezla{biezacy().bajt, std::string("oczekiwano ") + co + ", a jest " + OpisTokenu(biezacy())};
    }

    // Parentheses and arguments come back in here, at the loosest level, so each of them costs one
    // level of nesting.
    WezelPtr wyrazenie()
    {
        Zagniezdzenie z(*this, biezacy().bajt);
        return alternatywa();
    }

    // Operands of one chain become children of a single node, so A .OR. B .OR. C is one level over
    // three and not two levels. In A .OR. B .AND. C the second operand is the whole B .AND. C,
    // because koniunkcja() takes it first.
    WezelPtr alternatywa()
    {
        const std::size_t bajt = biezacy().bajt;
        WezelPtr pierwszy = koniunkcja();
        if (biezacy().rodzaj != RodzajTokenu::Or)
            return pierwszy;
        Argumenty a;
        a.push_back(std::move(pierwszy));
        while (przyjmij(RodzajTokenu::Or))
            a.push_back(koniunkcja());
        return Alternatywa(bajt, std::move(a));
    }

    WezelPtr koniunkcja()
    {
        const std::size_t bajt = biezacy().bajt;
        WezelPtr pierwszy = negacja();
        if (biezacy().rodzaj != RodzajTokenu::And)
            return pierwszy;
        Argumenty a;
        a.push_back(std::move(pierwszy));
        while (przyjmij(RodzajTokenu::And))
            a.push_back(negacja());
        return Koniunkcja(bajt, std::move(a));
    }

    // Binds more loosely than a comparison: .NOT. A = B means .NOT. (A = B). It calls itself
    // without passing through wyrazenie(), so it has to count its own nesting.
    WezelPtr negacja()
    {
        if (biezacy().rodzaj != RodzajTokenu::Not)
            return porownanie();
        const std::size_t bajt = wez().bajt;
        Zagniezdzenie z(*this, bajt);
        return Negacja(bajt, negacja());
    }

    // Writes `op` only when it returns true, and leaves the token for the caller to take.
    static bool porownujacy(RodzajTokenu r, Operator& op)
    {
        switch (r) {
        case RodzajTokenu::Rowne:
            op = Operator::Rowne;
            return true;
        case RodzajTokenu::DokladnieRowne:
            op = Operator::DokladnieRowne;
            return true;
        case RodzajTokenu::Rozne:
            op = Operator::Rozne;
            return true;
        case RodzajTokenu::Mniejsze:
            op = Operator::Mniejsze;
            return true;
        case RodzajTokenu::MniejszeRowne:
            op = Operator::MniejszeRowne;
            return true;
        case RodzajTokenu::Wieksze:
            op = Operator::Wieksze;
            return true;
        case RodzajTokenu::WiekszeRowne:
            op = Operator::WiekszeRowne;
            return true;
        case RodzajTokenu::Zawiera:
            op = Operator::Zawiera;
            return true;
        default:
            return false;
        }
    }

    // Chains group to the left: A = B = C compares the result of A = B with C. An operand starts
    // at suma(), so A = .NOT. B is refused unless the negation is in parentheses.
    WezelPtr porownanie()
    {
        WezelPtr lewy = suma();
        Operator op{};
        while (porownujacy(biezacy().rodzaj, op)) {
            const std::size_t bajt = wez().bajt;
            lewy = Dwuargumentowy(op, bajt, std::move(lewy), suma());
        }
        return lewy;
    }

    // Looping keeps the grouping to the left: 10 - 4 - 3 is (10 - 4) - 3 = 3, where recursing on
    // the right side would give 9. Products are taken whole as operands, so 2 + 3 * 4 is 14.
    WezelPtr suma()
    {
        WezelPtr lewy = iloczyn();
        for (;;) {
            const RodzajTokenu r = biezacy().rodzaj;
            if (r != RodzajTokenu::Plus && r != RodzajTokenu::Minus)
                return lewy;
            const std::size_t bajt = wez().bajt;
            lewy = Dwuargumentowy(r == RodzajTokenu::Plus ? Operator::Plus : Operator::Minus, bajt, std::move(lewy),
                                  iloczyn());
        }
    }

    WezelPtr iloczyn()
    {
        WezelPtr lewy = jednoargumentowe();
        for (;;) {
            const RodzajTokenu r = biezacy().rodzaj;
            if (r != RodzajTokenu::Razy && r != RodzajTokenu::Dzielone)
                return lewy;
            const std::size_t bajt = wez().bajt;
            lewy = Dwuargumentowy(r == RodzajTokenu::Razy ? Operator::Razy : Operator::Dzielone, bajt, std::move(lewy),
                                  jednoargumentowe());
        }
    }

    // A sign binds tighter than * and /, so -A * B is (-A) * B. Repeated signs recurse, hence the
    // nesting guard.
    WezelPtr jednoargumentowe()
    {
        const RodzajTokenu r = biezacy().rodzaj;
        if (r != RodzajTokenu::Minus && r != RodzajTokenu::Plus)
            return podstawowe();
        const std::size_t bajt = wez().bajt;
        Zagniezdzenie z(*this, bajt);
        WezelPtr argument = jednoargumentowe();
        if (r == RodzajTokenu::Minus)
            return Przeciwny(bajt, std::move(argument));
        // Unary plus makes no node of its own, so the type has to be checked here.
        if (argument->typ != Typ::Liczba)
            throw BladWezla{bajt, "znak „+” przed argumentem typu " + NazwaTypu(argument->typ)};
        return argument;
    }

    WezelPtr podstawowe()
    {
        const Token& t = biezacy();
        switch (t.rodzaj) {
        case RodzajTokenu::Liczba: {
            wez();
            return StalaLiczba(liczba(t), t.bajt);
        }
        case RodzajTokenu::Tekst:
            wez();
            return StalyTekst(t.wartosc, t.bajt);
        case RodzajTokenu::Prawda:
        case RodzajTokenu::Falsz:
            wez();
            return StalaLogiczna(t.rodzaj == RodzajTokenu::Prawda, t.bajt);
        case RodzajTokenu::NawiasL: {
            wez();
            WezelPtr w = wyrazenie();
            oczekuj(RodzajTokenu::NawiasP, "„)”");
            return w;
        }
        case RodzajTokenu::Nazwa:
            return nazwa();
        default:
            throw BladWezla{t.bajt, "oczekiwano wartości, a jest " + OpisTokenu(t)};
        }
    }

    // NAME, FIELD->NAME, TABLE->NAME, MEMVAR->Name, Name(arguments) or Class():method().
    WezelPtr nazwa()
    {
        const Token& n = wez();
        if (przyjmij(RodzajTokenu::Strzalka)) {
            const Token& p = biezacy();
            if (p.rodzaj != RodzajTokenu::Nazwa)
                throw BladWezla{p.bajt, "oczekiwano nazwy po „->”, a jest " + OpisTokenu(p)};
            wez();
            // Tested before the table's name, so with a table called M, M->X would still be a
            // variable.
            if (rowneBezWielkosci(n.zapis, "MEMVAR") || rowneBezWielkosci(n.zapis, "M"))
                return ZmiennaPubliczna(std::string(p.zapis), n.bajt);
            if (rowneBezWielkosci(n.zapis, "FIELD") || rowneBezWielkosci(n.zapis, "_FIELD")
                || rowneBezWielkosci(n.zapis, tabela_.nazwa))
                return pole(p);
            throw BladWezla{n.bajt,
                            "nieznany obszar " + OpisTokenu(n) + " (wyrażenie czyta tabelę " + tabela_.nazwa + ")"};
        }
        if (biezacy().rodzaj != RodzajTokenu::NawiasL)
            return pole(n);
        Argumenty argumenty = listaArgumentow();
        std::string funkcja(n.zapis);
        if (przyjmij(RodzajTokenu::Dwukropek)) {
            const Token& m = biezacy();
            if (m.rodzaj != RodzajTokenu::Nazwa)
                throw BladWezla{m.bajt, "oczekiwano nazwy metody po „:”, a jest " + OpisTokenu(m)};
            wez();
            // The first pair of parentheses belongs to the class and must be empty; the arguments
            // that count are those after the method. The lookup name is built as "Class():method".
            if (!argumenty.empty())
                throw BladWezla{argumenty.front()->bajt, "funkcja klasy " + funkcja + "() nie przyjmuje argumentów"};
            if (biezacy().rodzaj != RodzajTokenu::NawiasL)
                throw BladWezla{biezacy().bajt, "oczekiwano „(”, a jest " + OpisTokenu(biezacy())};
            argumenty = listaArgumentow();
            funkcja += "():" + std::string(m.zapis);
        }
        // Fields that reach a built-in function as arguments are recorded by pole(). For other
        // functions the text does not show what they read, so the list of fields can no longer be
        // relied on.
        if (!FunkcjaWbudowana(funkcja))
            wszystkie_ = true;
        return WywolanieFunkcji(funkcja, n.bajt, std::move(argumenty), tabela_);
    }

    Argumenty listaArgumentow()
    {
        oczekuj(RodzajTokenu::NawiasL, "„(”");
        Argumenty a;
        if (przyjmij(RodzajTokenu::NawiasP))
            return a;
        // At least one argument is due here, so F(A,) fails at the closing parenthesis, where a
        // value is expected.
        do
            a.push_back(wyrazenie());
        while (przyjmij(RodzajTokenu::Przecinek));
        oczekuj(RodzajTokenu::NawiasP, "„,” albo „)”");
        return a;
    }

    // A number literal as the lexer found it: digits with at most one point among them.
    static Liczba liczba(const Token& t)
    {
        // The point only starts the count of decimals: 12.50 becomes mantissa 1250 with scale 2,
        // and the closing zero is kept in the scale.
        __int128 mantysa = 0;
        int skala = 0;
        int cyfry = 0;
        bool poKropce = false;
        for (const char c : t.zapis) {
            if (c == '.') {
                poKropce = true;
                continue;
            }
            // 36 digits stay below 10^36, well inside __int128 (about 1.7 * 10^38), so the
            // multiplication cannot overflow. Leading zeros count as digits too.
            if (++cyfry > 36)
                throw BladWezla{t.bajt, "liczba " + OpisTokenu(t) + " ma zbyt wiele cyfr"};
            mantysa = mantysa * 10 + (c - '0');
            skala += poKropce ? 1 : 0;
        }
        if (skala > Liczba::MaksymalnaSkala)
            throw BladWezla{t.bajt, "liczba " + OpisTokenu(t) + " ma zbyt wiele miejsc po kropce"};
        return Liczba::zMantysy(mantysa, skala);
    }

    WezelPtr pole(const Token& t)
    {
        const int indeks = tabela_.indeksPola(t.zapis);
        if (indeks < 0)
            throw BladWezla{t.bajt, "nieznane pole " + OpisTokenu(t) + " w tabeli " + tabela_.nazwa};
        const auto i = static_cast<std::size_t>(indeks);
        polaWiersza_ = std::max(polaWiersza_, i + 1);
        // A field named twice is listed once, in the order of first mention.
        if (std::find(czytane_.begin(), czytane_.end(), indeks) == czytane_.end())
            czytane_.push_back(indeks);
        return PoleWiersza(tabela_.pola.at(i), indeks, t.bajt);
    }
};

}   // namespace

Wyrazenie Wyrazenie::kompiluj(std::string_view tekst, const OpisTabeli& tabela)
{
    try {
        Parser parser(tekst, tabela);
        WezelPtr korzen = parser.calosc();
        Wyrazenie w;
        // The type must be read before the next line moves the root away.
        w.typ_ = korzen->typ;
        w.korzen_ = std::shared_ptr<const Wezel>(std::move(korzen));
        w.tekst_ = std::string(tekst);
        w.polaWiersza_ = parser.polaWiersza();
        // Left unset, the list means that any field may be read; an empty list means that the text
        // names none, as in a constant expression.
        if (!parser.wszystkie())
            w.czytane_ = parser.czytane();
        return w;
    } catch (const BladWezla& b) {
        ZglosBladWyrazenia(tekst, b.bajt, b.opis);
    }
}

Typ Wyrazenie::typ() const
{
    return typ_;
}
const std::string& Wyrazenie::tekst() const
{
    return tekst_;
}
const std::optional<std::vector<int>>& Wyrazenie::czytanePola() const
{
    return czytane_;
}

void Wyrazenie::sprawdzWiersz(const Wiersz& wiersz) const
{
    if (!korzen_)
        throw std::logic_error("Wyrażenie nie zostało skompilowane");
    // Longer rows pass. If the highest field has index 5, polaWiersza_ is 6: a row of 5 values is
    // refused, and the message names field 6, counted from 1.
    if (wiersz.size() < polaWiersza_)
        throw std::logic_error("Wiersz ma " + std::to_string(wiersz.size()) + " wartości, a wyrażenie „" + tekst_
                               + "” czyta pole nr " + std::to_string(polaWiersza_));
}

Wartosc Wyrazenie::oblicz(const Wiersz& wiersz) const
{
    sprawdzWiersz(wiersz);
    try {
        return korzen_->wartosc(wiersz);
    } catch (const BladWezla& b) {
        ZglosBladWyrazenia(tekst_, b.bajt, b.opis);
    }
}

bool Wyrazenie::prawda(const Wiersz& wiersz) const
{
    // A non-condition is a mistake of the calling code, so it is a std::logic_error and not an
    // error placed in the text.
    if (typ_ != Typ::Logiczna)
        throw std::logic_error("Wyrażenie „" + tekst_ + "” nie jest warunkiem, lecz daje " + NazwaTypu(typ_));
    sprawdzWiersz(wiersz);
    try {
        return korzen_->logiczna(wiersz);
    } catch (const BladWezla& b) {
        ZglosBladWyrazenia(tekst_, b.bajt, b.opis);
    }
}

// Escapes text for use inside a double-quoted string literal: a"b becomes a\"b. Other bytes are
// copied as they are, so UTF-8 letters pass unchanged. The extra eighth reserved is only an
// estimate; the string grows if more is needed.
std::string BezpiecznyString(std::string_view tekst)
{
    std::string wynik;
    wynik.reserve(tekst.size() + tekst.size() / 8);
    for (const char c : tekst) {
        switch (c) {
        case '"':
            wynik += "\\\"";
            break;
        case '\\':
            wynik += "\\\\";
            break;
        case '\r':
            wynik += "\\r";
            break;
        case '\n':
            wynik += "\\n";
            break;
        case '\t':
            wynik += "\\t";
            break;
        default:
            wynik += c;
        }
    }
    return wynik;
}
