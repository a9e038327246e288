/*
 * Cuts an expression text into tokens in one pass from left to right. Lekser holds just the text
 * and a byte position; tokeny() skips blanks and asks nastepny() for a token, which chooses the
 * reading method by the first character. Each reader measures its token with a local index and
 * moves the shared position by calling token(). A failure at any point leaves through
 * ZglosBladWyrazenia, which throws, so a caller gets either the full list or an exception.
 */
#include "host/tables/leksyka.h"

#include "host/tables/wyrazenie.h"

namespace {

// ASCII only, whatever the locale. A Polish letter outside a text literal therefore ends a name
// and is then reported as an unknown character.
bool litera(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool cyfra(char c)
{
    return c >= '0' && c <= '9';
}
bool odstep(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

char wielka(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool rowneBezWielkosci(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (wielka(a[i]) != wielka(b[i]))
            return false;
    return true;
}

// The whole UTF-8 character starting at `bajt`, for a message.
std::string_view znakUtf8(std::string_view tekst, std::size_t bajt)
{
    // UTF-8 continuation bytes have the form 10xxxxxx. For "ż" (C5 BC) the loop passes BC and the
    // result is two bytes, so a message never shows half a letter. `bajt` must lie inside the
    // text.
    std::size_t koniec = bajt + 1;
    while (koniec < tekst.size() && (static_cast<unsigned char>(tekst[koniec]) & 0xC0) == 0x80)
        ++koniec;
    return tekst.substr(bajt, koniec - bajt);
}

class Lekser {
public:
    explicit Lekser(std::string_view tekst) : t_(tekst) {}

    std::vector<Token> tokeny()
    {
        std::vector<Token> wynik;
        for (;;) {
            while (i_ < t_.size() && odstep(t_[i_]))
                ++i_;
            if (i_ >= t_.size()) {
                // The end token stands one past the last byte, so an error reported at it points
                // just after the text.
                wynik.push_back({RodzajTokenu::Koniec, t_.size(), {}, {}});
                return wynik;
            }
            wynik.push_back(nastepny());
        }
    }

private:
    std::string_view t_;
    std::size_t i_ = 0;

    Token token(RodzajTokenu rodzaj, std::size_t od, std::size_t dlugosc)
    {
        // The one place where a token moves the position. A reader that returned without coming
        // through here would make tokeny() read the same token forever.
        i_ = od + dlugosc;
        return {rodzaj, od, t_.substr(od, dlugosc), {}};
    }

    bool jest(std::size_t przesuniecie, char c) const
    {
        return i_ + przesuniecie < t_.size() && t_[i_ + przesuniecie] == c;
    }

    Token nastepny()
    {
        const std::size_t od = i_;
        const char c = t_[i_];
        if (litera(c)) {
            std::size_t k = i_ + 1;
            while (k < t_.size() && (litera(t_[k]) || cyfra(t_[k])))
                ++k;
            return token(RodzajTokenu::Nazwa, od, k - od);
        }
        // Must come before the test for a lone point: ".5" is a number, while ".AND." goes on to
        // kropkowy().
        if (cyfra(c) || (c == '.' && i_ + 1 < t_.size() && cyfra(t_[i_ + 1])))
            return liczba();
        if (c == '"' || c == '\'')
            return tekst();
        if (c == '.')
            return kropkowy();
        switch (c) {
        case '(':
            return token(RodzajTokenu::NawiasL, od, 1);
        case ')':
            return token(RodzajTokenu::NawiasP, od, 1);
        case ',':
            return token(RodzajTokenu::Przecinek, od, 1);
        case ':':
            return token(RodzajTokenu::Dwukropek, od, 1);
        case '+':
            return token(RodzajTokenu::Plus, od, 1);
        case '-':
            // The longer operator wins when its characters touch: "->" is one arrow, "- >" is a
            // minus and a greater-than.
            return jest(1, '>') ? token(RodzajTokenu::Strzalka, od, 2) : token(RodzajTokenu::Minus, od, 1);
        case '*':
            return token(RodzajTokenu::Razy, od, 1);
        case '/':
            return token(RodzajTokenu::Dzielone, od, 1);
        case '$':
            return token(RodzajTokenu::Zawiera, od, 1);
        case '#':
            return token(RodzajTokenu::Rozne, od, 1);
        case '=':
            return jest(1, '=') ? token(RodzajTokenu::DokladnieRowne, od, 2) : token(RodzajTokenu::Rowne, od, 1);
        case '!':
            return jest(1, '=') ? token(RodzajTokenu::Rozne, od, 2) : token(RodzajTokenu::Not, od, 1);
        case '<':
            if (jest(1, '='))
                return token(RodzajTokenu::MniejszeRowne, od, 2);
            if (jest(1, '>'))
                return token(RodzajTokenu::Rozne, od, 2);
            return token(RodzajTokenu::Mniejsze, od, 1);
        case '>':
            return jest(1, '=') ? token(RodzajTokenu::WiekszeRowne, od, 2) : token(RodzajTokenu::Wieksze, od, 1);
        default:
            break;
        }
        ZglosBladWyrazenia(t_, od, "nieznany znak „" + std::string(znakUtf8(t_, od)) + "”");
    }

    Token liczba()
    {
        const std::size_t od = i_;
        std::size_t k = i_;
        // For ".5" this takes no digits and leaves k on the point, which the next condition
        // accepts because a digit follows.
        while (k < t_.size() && cyfra(t_[k]))
            ++k;
        // A point belongs to the number only when a digit follows, so that "12.AND." reads as 12 .AND.
        if (k + 1 < t_.size() && t_[k] == '.' && cyfra(t_[k + 1])) {
            ++k;
            while (k < t_.size() && cyfra(t_[k]))
                ++k;
        }
        // "12abc" is refused with „12a” in the message, instead of being split into a number and a
        // name.
        if (k < t_.size() && litera(t_[k]))
            ZglosBladWyrazenia(t_, od, "niepoprawna liczba „" + std::string(t_.substr(od, k + 1 - od)) + "”");
        return token(RodzajTokenu::Liczba, od, k - od);
    }

    Token tekst()
    {
        const std::size_t od = i_;
        // Only the same kind of quote closes the literal, so "it's" needs no escape.
        const char cudzyslow = t_[i_];
        std::string wartosc;
        std::size_t k = i_ + 1;
        for (;;) {
            // Reported at the opening quote, since the end of the text would not show which
            // literal was left open.
            if (k >= t_.size())
                ZglosBladWyrazenia(t_, od, "tekst bez cudzysłowu zamykającego");
            const char c = t_[k];
            if (c == cudzyslow)
                break;
            if (c == '\\') {
                if (k + 1 >= t_.size())
                    ZglosBladWyrazenia(t_, od, "tekst bez cudzysłowu zamykającego");
                switch (t_[k + 1]) {
                case '"':
                    wartosc += '"';
                    break;
                case '\'':
                    wartosc += '\'';
                    break;
                case '\\':
                    wartosc += '\\';
                    break;
                case 'r':
                    wartosc += '\r';
                    break;
                case 'n':
                    wartosc += '\n';
                    break;
                case 't':
                    wartosc += '\t';
                    break;
                default:
                    ZglosBladWyrazenia(t_, k,
                                       "nieznana sekwencja „\\" + std::string(znakUtf8(t_, k + 1))
                                           + "” w tekście (dozwolone: \\\" \\' \\\\ \\r \\n \\t)");
                }
                // Steps over both bytes, so an escaped quote does not close the literal and the
                // second backslash of a pair does not start another escape.
                k += 2;
                continue;
            }
            wartosc += c;
            ++k;
        }
        // k is on the closing quote, hence the + 1. The token's zapis keeps quotes and escapes:
        // 'a\tb' has six bytes there and three characters in wartosc.
        Token wynik = token(RodzajTokenu::Tekst, od, k + 1 - od);
        wynik.wartosc = std::move(wartosc);
        return wynik;
    }

    // .AND. .OR. .NOT. .T. .F., without case.
    Token kropkowy()
    {
        const std::size_t od = i_;
        std::size_t k = i_ + 1;
        while (k < t_.size() && litera(t_[k]))
            ++k;
        // At least one letter must stand between the points; ".." falls through to the unexpected
        // point below.
        if (k < t_.size() && t_[k] == '.' && k > od + 1) {
            const std::string_view slowo = t_.substr(od + 1, k - od - 1);
            // Both points belong to the operator: ".AND." takes five bytes, though slowo holds
            // three.
            const std::size_t dlugosc = k + 1 - od;
            struct Slowo {
                std::string_view zapis;
                RodzajTokenu rodzaj;
            };
            static constexpr Slowo slowa[] = {
                {"AND", RodzajTokenu::And},  {"OR", RodzajTokenu::Or},   {"NOT", RodzajTokenu::Not},
                {"T", RodzajTokenu::Prawda}, {"F", RodzajTokenu::Falsz},
            };
            for (const Slowo& s : slowa)
                if (rowneBezWielkosci(slowo, s.zapis))
                    return token(s.rodzaj, od, dlugosc);
            ZglosBladWyrazenia(t_, od, "nieznany operator „" + std::string(t_.substr(od, dlugosc)) + "”");
        }
        ZglosBladWyrazenia(t_, od, "nieoczekiwana kropka");
    }
};

// Counts the characters before `bajt`, from zero, by skipping continuation bytes. In "ż+%" the "%"
// is at byte 3 and the result is 2.
std::size_t pozycjaZnaku(std::string_view tekst, std::size_t bajt)
{
    std::size_t znaki = 0;
    for (std::size_t i = 0; i < bajt && i < tekst.size(); ++i)
        if ((static_cast<unsigned char>(tekst[i]) & 0xC0) != 0x80)
            ++znaki;
    return znaki;
}

}   // namespace

std::vector<Token> Leksyka(std::string_view tekst)
{
    // The tokens' zapis are views into the caller's text, not into the lexer, so that text must
    // outlive them; wartosc is a copy of its own.
    return Lekser(tekst).tokeny();
}

void ZglosBladWyrazenia(std::string_view tekst, std::size_t bajt, const std::string& opis)
{
    const std::size_t znak = pozycjaZnaku(tekst, bajt);
    // The message counts characters from 1 for the reader, while the exception carries the
    // position counted from 0.
    throw BladWyrazenia(
        "Błąd w wyrażeniu „" + std::string(tekst) + "” w znaku " + std::to_string(znak + 1) + ": " + opis, znak);
}

std::string OpisTokenu(const Token& token)
{
    // The end token has an empty zapis, which would otherwise give a pair of quotes with nothing
    // between them.
    if (token.rodzaj == RodzajTokenu::Koniec)
        return "koniec tekstu";
    return "„" + std::string(token.zapis) + "”";
}
