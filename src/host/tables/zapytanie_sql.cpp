/*
 * Turns a query text into a table definition, a SQL condition and the values to bind to it, and
 * separately writes out a text with its values filled in as literals. The whole text is first cut
 * into tokens; a recursive-descent parser then walks them from left to right, building the
 * condition and adding each value to the result as its {#} is written. Field names are checked
 * against the table named after FROM, so that table has to be found before the condition is read.
 * A syntax error is thrown at once with its position, so no partly built result gets out.
 */
#include "host/tables/zapytanie_sql.h"

#include <cctype>

#include "host/tables/sql/polaczenie.h"
#include "host/values/tekst.h"

namespace {

// Key words and names share Slowo, so only their place in the query tells them apart. Koniec marks
// the end of the token list.
enum class Rodzaj { Slowo, Znacznik, Tekst, Liczba, Operator, Nawias, Koniec };

// tekst holds the content without its delimiters: 'a' gives a, {2} gives 2, and a word is in
// capitals. pozycja is where the token starts, kept for error messages.
struct Leksem {
    Rodzaj rodzaj;
    std::string tekst;
    std::size_t pozycja;
};

// Being [[noreturn]], it lets a function end in a call to it without a return value. Positions
// count from 0 inside and from 1 in the message.
[[noreturn]] void blad(std::string_view tekst, std::size_t pozycja, const std::string& co)
{
    throw BladMagazynu("Niepoprawne zapytanie (" + co + " w pozycji " + std::to_string(pozycja + 1)
                       + "): " + std::string(tekst));
}

// Each czytaj… below reads the token that begins at `i` and moves `i` past it.

// A name or a key word, in capitals.
Leksem czytajSlowo(std::string_view t, std::size_t& i)
{
    const std::size_t p = i;
    while (i < t.size() && (std::isalnum(static_cast<unsigned char>(t[i])) || t[i] == '_'))
        ++i;
    return {Rodzaj::Slowo, Wielkie(t.substr(p, i - p)), p};
}

// No sign is read: a minus outside quotes is an unknown character, so a negative number comes in
// as the value of a placeholder.
Leksem czytajLiczbe(std::string_view t, std::size_t& i)
{
    const std::size_t p = i;
    while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == '.'))
        ++i;
    return {Rodzaj::Liczba, std::string(t.substr(p, i - p)), p};
}

// {name}: a value bound in its place.
Leksem czytajZnacznik(std::string_view t, std::size_t& i)
{
    const std::size_t p = i;
    const auto k = t.find('}', i);
    if (k == std::string_view::npos)
        blad(t, p, "niezamknięte {");
    i = k + 1;
    // The name is not checked here: {x} makes a token and is refused only when argument() reads it
    // as a number.
    return {Rodzaj::Znacznik, std::string(t.substr(p + 1, k - p - 1)), p};
}

// A quoted text; a doubled quote stands for itself.
Leksem czytajTekst(std::string_view t, std::size_t& i)
{
    const std::size_t p = i;
    const char cudzyslow = t[i++];
    std::string s;
    for (;;) {
        if (i >= t.size())
            blad(t, p, "niezamknięty tekst");
        if (t[i] == cudzyslow) {
            // 'd''Arc' gives d'Arc. The other kind of quote is an ordinary character inside the
            // text, and a quote that ends the query closes the text.
            if (i + 1 < t.size() && t[i + 1] == cudzyslow) {
                s += cudzyslow;
                i += 2;
                continue;
            }
            ++i;
            return {Rodzaj::Tekst, s, p};
        }
        s += t[i++];
    }
}

// The longer operators come before those they begin with.
Leksem czytajOperator(std::string_view t, std::size_t& i)
{
    static const char* operatory[] = {"*", ",", "<>", "!=", "<=", ">=", "=", "<", ">"};
    for (const char* o : operatory) {
        const std::string_view op(o);
        if (t.substr(i, op.size()) == op) {
            const std::size_t p = i;
            i += op.size();
            return {Rodzaj::Operator, std::string(op), p};
        }
    }
    blad(t, i, std::string("nieznany znak '") + t[i] + "'");
}

// The first character alone picks the reader. Each branch moves `i` forward or throws, which is
// what lets the loop in leksemy end.
Leksem czytajLeksem(std::string_view t, std::size_t& i)
{
    const char c = t[i];
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_')
        return czytajSlowo(t, i);
    if (std::isdigit(static_cast<unsigned char>(c)))
        return czytajLiczbe(t, i);
    if (c == '{')
        return czytajZnacznik(t, i);
    if (c == '\'' || c == '"')
        return czytajTekst(t, i);
    if (c == '(' || c == ')')
        return {Rodzaj::Nawias, std::string(1, c), i++};
    return czytajOperator(t, i);
}

std::vector<Leksem> leksemy(std::string_view t)
{
    std::vector<Leksem> wynik;
    std::size_t i = 0;
    while (i < t.size()) {
        if (std::isspace(static_cast<unsigned char>(t[i])))
            ++i;
        else
            wynik.push_back(czytajLeksem(t, i));
    }
    // The closing token lets the parser look at the current token without a bounds check: it steps
    // over this one only in argument(), which then throws.
    wynik.push_back({Rodzaj::Koniec, "", t.size()});
    return wynik;
}

// Keeps a view of the text and a reference to the values, so both must outlive it. przetlumacz()
// moves the result out, so one Parser serves one call.
class Parser {
public:
    Parser(std::string_view tekst, const std::vector<Wartosc>& wartosci)
        : tekst_(tekst), lx_(leksemy(tekst)), wartosci_(wartosci)
    {}

    ZapytanieSql przetlumacz()
    {
        if (slowo("SELECT")) {
            if (!(biezacy().rodzaj == Rodzaj::Operator && biezacy().tekst == "*"))
                blad(tekst_, biezacy().pozycja, "oczekiwano *");
            ++i_;
        }
        if (!slowo("FROM"))
            blad(tekst_, biezacy().pozycja, "oczekiwano FROM");
        if (biezacy().rodzaj != Rodzaj::Slowo)
            blad(tekst_, biezacy().pozycja, "oczekiwano nazwy tabeli");
        z_.nazwaTabeli = biezacy().tekst;
        z_.tabela = ZnajdzDefinicje(z_.nazwaTabeli);
        if (!z_.tabela)
            throw BladMagazynu("Nieznana tabela " + z_.nazwaTabeli + ".");
        ++i_;
        if (slowo("WHERE")) {
            z_.warunek = alternatywa(true);
        }
        // Without this check a tail such as the B in "FROM T WHERE A = 1 B" would be dropped
        // silently.
        if (biezacy().rodzaj != Rodzaj::Koniec)
            blad(tekst_, biezacy().pozycja, "nadmiarowe \"" + biezacy().tekst + "\"");
        return std::move(z_);
    }

private:
    const Leksem& biezacy() const { return lx_[i_]; }
    // Steps on only when the word matches, so callers can try one word after another. A quoted
    // 'AND' is a Tekst token and never matches.
    bool slowo(std::string_view s)
    {
        if (biezacy().rodzaj == Rodzaj::Slowo && biezacy().tekst == s) {
            ++i_;
            return true;
        }
        return false;
    }

    // `gorny` says that the condition must hold for the whole query, so a ROK in it may pick the
    // year. The first branch is read before an OR can be seen, hence the reset afterwards: "ROK =
    // 2024 OR A = 1" sets 2024 and then clears it. In "ROK = 2024 AND (A = 1 OR B = 2)" the inner
    // call gets false and leaves 2024 alone.
    std::string alternatywa(bool gorny)
    {
        std::string w = koniunkcja(gorny);
        bool bylOr = false;
        while (slowo("OR")) {
            bylOr = true;
            w += " OR " + koniunkcja(false);
        }
        if (bylOr && gorny)
            z_.rok.reset();   // ROK under an OR does not pick one year
        return w;
    }

    // Each side of an AND must hold, so `gorny` passes on unchanged to each factor.
    std::string koniunkcja(bool gorny)
    {
        std::string w = czynnik(gorny);
        while (slowo("AND"))
            w += " AND " + czynnik(gorny);
        return w;
    }

    // NOT and parentheses both drop `gorny`; "NOT ROK = 2024" excludes a year and must not pick
    // it. The parentheses are copied to the output so that SQL groups the condition as it was read
    // here.
    std::string czynnik(bool gorny)
    {
        if (slowo("NOT"))
            return "NOT " + czynnik(false);
        if (biezacy().rodzaj == Rodzaj::Nawias && biezacy().tekst == "(") {
            ++i_;
            std::string w = alternatywa(false);
            if (!(biezacy().rodzaj == Rodzaj::Nawias && biezacy().tekst == ")"))
                blad(tekst_, biezacy().pozycja, "oczekiwano )");
            ++i_;
            return "(" + w + ")";
        }
        return porownanie(gorny);
    }

    // An operand: a field (returned in `pole`) or a value (appended to `wartosc`).
    struct Argument {
        const OpisPola* pole = nullptr;
        std::optional<Wartosc> wartosc;
        std::string sql;
    };

    Argument argument()
    {
        const Leksem l = biezacy();
        ++i_;
        Argument a;
        switch (l.rodzaj) {
        case Rodzaj::Slowo: {
            std::string nazwa = l.tekst;
            const std::string tabela = Wielkie(z_.tabela->nazwa);
            if (nazwa == "DATA_DOK" && (tabela == "DZIENNIK" || tabela == "WPISY"))
                nazwa = "DATA";
            const int k = z_.tabela->indeksPola(nazwa);
            if (k < 0 && nazwa != "RECNO")
                blad(tekst_, l.pozycja, "tabela " + z_.tabela->nazwa + " nie ma pola " + l.tekst);
            if (k >= 0)
                a.pole = &z_.tabela->pola[static_cast<std::size_t>(k)];
            a.sql = "\"" + nazwa + "\"";
            return a;
        }
        case Rodzaj::Znacznik: {
            int n = 0;
            try {
                n = std::stoi(l.tekst);
            } catch (...) {
                blad(tekst_, l.pozycja, "niepoprawny znacznik {" + l.tekst + "}");
            }
            if (n < 1 || static_cast<std::size_t>(n) > wartosci_.size())
                blad(tekst_, l.pozycja, "brak wartości dla {" + l.tekst + "}");
            // Placeholders count from 1, so {1} is the first value. A number may be used
            // repeatedly, and each use is bound again.
            a.wartosc = wartosci_[static_cast<std::size_t>(n - 1)];
            return a;
        }
        case Rodzaj::Tekst:
            a.wartosc = Wartosc(l.tekst);
            return a;
        case Rodzaj::Liczba:
            a.wartosc = Wartosc(Liczba::zTekstu(l.tekst));
            return a;
        default:
            blad(tekst_, l.pozycja, "oczekiwano pola lub wartości");
        }
    }

    // The two lists grow together, so the same index in both describes one {#}. Calls must
    // therefore follow the order in which the marks appear in the condition.
    std::string zWartoscia(const Argument& a, const OpisPola* pole)
    {
        if (a.pole)
            return a.sql;
        z_.wartosci.push_back(*a.wartosc);
        z_.pola.push_back(pole);
        return "{#}";
    }

    std::string porownanie(bool gorny)
    {
        const std::size_t poczatek = biezacy().pozycja;
        Argument lewy = argument();
        std::string op;
        if (biezacy().rodzaj == Rodzaj::Operator && biezacy().tekst != "*" && biezacy().tekst != ",") {
            op = biezacy().tekst == "!=" ? "<>" : biezacy().tekst;
            ++i_;
        } else if (slowo("LIKE")) {
            op = "LIKE";
        } else {
            blad(tekst_, biezacy().pozycja, "oczekiwano operatora porównania");
        }
        Argument prawy = argument();
        // The field may stand on either side, as in "5 < A". A bound value is paired with it, and
        // two plain values are refused.
        const OpisPola* pole = lewy.pole ? lewy.pole : prawy.pole;
        if (!pole)
            blad(tekst_, poczatek, "porównanie bez pola");
        // Only a number picks the year; ROK = '2024' leaves it unset. The comparison still goes
        // into the condition as well.
        if (gorny && op == "=" && pole->nazwa == "ROK") {
            const Argument& w = lewy.pole ? prawy : lewy;
            if (w.wartosc && w.wartosc->typ() == Typ::Liczba)
                z_.rok = static_cast<int>(w.wartosc->liczba().calkowita());
        }
        // A field compared by a range is marked "{+}" (see ZapytanieSql).
        const bool zakres = op == "<" || op == "<=" || op == ">" || op == ">=";
        // "DATA >= {1}" becomes {+}"DATA" >= {#}, while "DATA = {1}" gets no {+} and can still use
        // an index.
        const auto strona = [&](const Argument& a) { return (zakres && a.pole ? "{+}" : "") + zWartoscia(a, pole); };
        return strona(lewy) + " " + op + " " + strona(prawy);
    }

    std::string_view tekst_;
    std::vector<Leksem> lx_;
    const std::vector<Wartosc>& wartosci_;
    std::size_t i_ = 0;
    ZapytanieSql z_;
};

// A quote inside a text is doubled, so d'Arc becomes 'd''Arc'. The empty date becomes ''.
std::string literal(const Wartosc& w)
{
    switch (w.typ()) {
    case Typ::Liczba:
        return w.liczba().tekst();
    case Typ::Data:
        return "'" + w.data().iso() + "'";
    case Typ::Logiczna:
        return w.logiczna() ? "1" : "0";
    default: {
        std::string s = "'";
        for (char c : w.tekst()) {
            if (c == '\'')
                s += '\'';
            s += c;
        }
        return s + "'";
    }
    }
}

}   // namespace

ZapytanieSql PrzetlumaczZapytanie(std::string_view tekst, const std::vector<Wartosc>& wartosci)
{
    return Parser(tekst, wartosci).przetlumacz();
}

// Works on the raw text without parsing it, so a {1} inside quotes is replaced too. Anything that
// does not name a value, such as {x}, {0} or an unclosed brace, is copied as it stands.
std::string WstawWartosci(std::string_view tekst, const std::vector<Wartosc>& wartosci)
{
    std::string wynik;
    std::size_t i = 0;
    while (i < tekst.size()) {
        if (tekst[i] == '{') {
            const auto k = tekst.find('}', i);
            if (k != std::string_view::npos) {
                try {
                    // A negative number turns into a huge one in this cast and fails the upper
                    // bound below.
                    const auto n = static_cast<std::size_t>(std::stoi(std::string(tekst.substr(i + 1, k - i - 1))));
                    if (n >= 1 && n <= wartosci.size()) {
                        wynik += literal(wartosci[n - 1]);
                        i = k + 1;
                        continue;
                    }
                } catch (...) {
                }
            }
        }
        wynik += tekst[i++];
    }
    return wynik;
}
