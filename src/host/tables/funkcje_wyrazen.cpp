// The functions that filter and column texts may call: the built-in ones, a table of data; a
// name that is none of them is looked up among those that other parts of the host register.

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "host/tables/wezly_wyrazenia.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"

namespace {

using A = const Argumenty&;
using W = const Wiersz&;
using B = std::string&;
using Widok = std::string_view;

// Texts, positions and lengths count characters of UTF-8, not bytes.
bool poczatekZnaku(char c)
{
    // The bytes after the first in a UTF-8 character have the bit pattern 10xxxxxx, so a byte
    // whose top two bits are anything else begins a character.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// The byte where character `znak` (from 0) starts, or the size when the text is shorter.
std::size_t bajtZnaku(Widok s, std::size_t znak)
{
    std::size_t i = 0;
    // `znak` is counted down only at bytes that begin a character, because && stops at a
    // continuation byte. In "żab" with `znak` 1, byte 0 uses up the one, byte 1 belongs to "ż",
    // and byte 2 is returned.
    for (; i < s.size(); ++i)
        if (poczatekZnaku(s[i]) && znak-- == 0)
            return i;
    // The size is a valid position for substr, so callers may ask past the end: a prefix cut there
    // is the whole text and a suffix from there is empty.
    return i;
}

// Takes off blanks only, not tabs or line ends. The result is a view of the same bytes, so it
// lasts no longer than the text or buffer behind `s`.
Widok przytnijPrawo(Widok s)
{
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

Widok przytnijLewo(Widok s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return s;
}

// Wider than the trimming above: tabs and line ends count as blank too, so a text can be `pusty`
// and still not trim to nothing. A text without characters is also `pusty`.
bool pusty(Widok s)
{
    return std::ranges::all_of(s, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// A whole number argument (a length, a position, places), towards zero.
long long calkowita(const Liczba& n)
{
    // 2.9 gives 2 and -2.9 gives -2, so a length of 0.5 counts as 0 wherever this is used.
    return n.obetnij(0).calkowita();
}

long long wZakresie(const Liczba& n, long long od, long long do_, const char* czego)
{
    // The range is tested after the fraction is cut, while the message shows the number as it was
    // given. With limits 1 and 255, 255.9 is taken as 255, and 0.5 becomes 0 and is refused.
    const long long w = calkowita(n);
    if (w < od || w > do_)
        throw BladLiczby(std::string(czego) + " " + n.tekst() + " poza zakresem od " + std::to_string(od) + " do "
                         + std::to_string(do_));
    return w;
}

// STR: right-aligned in `dlugosc` characters with `miejsca` decimals, rounded half away from
// zero; a number that does not fit is that many asterisks, which VAL reads as 0.
std::string str(const Liczba& n, long long dlugosc, long long miejsca)
{
    const int m = static_cast<int>(miejsca);
    std::string t = n.tekst(m);
    const auto d = static_cast<std::size_t>(dlugosc);
    // The sign and the point take up places too. 123.456 with two decimals is "123.46", which just
    // fills a length of 6; with a length of 5 the result is "*****", never a number with digits
    // missing.
    if (t.size() > d)
        t.assign(d, '*');
    else
        t.insert(0, d - t.size(), ' ');
    return t;
}

// STR with the optional arguments: without a length the number keeps its decimals in ten
// places before them; with a length and no decimals it is rounded to a whole number.
std::string str(A x, W w)
{
    const Liczba n = x[0]->liczba(w);
    if (x.size() == 1) {
        const std::string t = n.tekst();
        // The decimals are counted from the number's own text. 12.5 has its point at index 2 of 4
        // characters, so it has one decimal and the width is 10 + 1 + 1 = 12; a whole number gets
        // a width of 10.
        const std::size_t kropka = t.find('.');
        const std::size_t miejsca = kropka == std::string::npos ? 0 : t.size() - kropka - 1;
        return str(n, 10 + (miejsca > 0 ? static_cast<long long>(miejsca) + 1 : 0), static_cast<long long>(miejsca));
    }
    // A length or number of places outside its range throws BladLiczby and is not clipped, unlike
    // the length given to PadL and PadR.
    const long long dlugosc = wZakresie(x[1]->liczba(w), 1, 255, "długość");
    const long long miejsca =
        x.size() > 2 ? wZakresie(x[2]->liczba(w), 0, Liczba::MaksymalnaSkala, "liczba miejsc") : 0;
    return str(n, dlugosc, miejsca);
}

// VAL: the number that the text begins with (blanks first allowed), 0 when there is none.
Liczba val(Widok s)
{
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool minus = false;
    // Either sign is stepped over, but only '-' sets `minus`. Blanks between the sign and the
    // digits are not skipped, so "- 5" gives 0.
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        minus = s[i++] == '-';
    // This is 10^36, written as a product because a plain integer literal cannot hold it. A
    // mantissa below it can take one more digit and stay under 10^37, well inside what __int128
    // holds.
    constexpr __int128 granica = static_cast<__int128>(1'000'000'000'000'000'000LL) * 1'000'000'000'000'000'000LL;
    __int128 m = 0;
    int skala = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        // A whole digit cannot be dropped without changing the size of the number, so too many of
        // them is an error. Leading zeros keep `m` at 0 and do not count towards the limit.
        if (m >= granica)
            throw BladLiczby("liczba „" + std::string(s) + "” jest zbyt duża");
        m = m * 10 + (s[i] - '0');
    }
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
            if (skala < Liczba::MaksymalnaSkala && m < granica) {
                // Decimals past the largest scale or the mantissa limit are dropped without
                // rounding, where too many whole digits throw. `skala` grows only with a digit
                // that was taken, so mantissa and scale stay in step.
                m = m * 10 + (s[i] - '0');
                ++skala;
            }
    // "-12.50 zł" arrives here with `m` 1250 and `skala` 2, which is -12.50; reading stopped at
    // the blank. Without any digit `m` is still 0, which is how a text of asterisks becomes 0.
    return Liczba::zMantysy(minus ? -m : m, skala);
}

std::optional<Data> zDtos(Widok s)
{
    if (pusty(s))
        return Data();
    // The text is not trimmed, so eight digits followed by a blank are refused. The exact size
    // also keeps the index `i` below, which runs from 0 to 7, inside the text.
    if (s.size() != 8)
        return std::nullopt;
    int liczby[3] = {0, 0, 0};
    const int dlugosci[3] = {4, 2, 2};
    std::size_t i = 0;
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < dlugosci[k]; ++j, ++i) {
            if (s[i] < '0' || s[i] > '9')
                return std::nullopt;
            liczby[k] = liczby[k] * 10 + (s[i] - '0');
        }
    // "20240229" arrives as 2024, 2 and 29. The loops check digits only; whether the three numbers
    // make a date is left to Data::sprobuj.
    return Data::sprobuj(liczby[0], liczby[1], liczby[2]);
}

std::optional<Data> zCtod(Widok s)
{
    return Data::zTekstu(przytnijLewo(przytnijPrawo(s)));
}

// CTOD and STOD give the empty date for a text that is no date, as the table engine does; a
// constant text that is no date is a mistake in the expression and fails the compile.
template <std::optional<Data> (*Czytaj)(Widok)>
WezelPtr odczytDaty(std::size_t bajt, Argumenty a)
{
    // A constant argument needs no row, so it is read here with an empty one and the whole call
    // becomes a date constant. The text is then parsed once and not again for each row.
    if (a[0]->staly) {
        std::string bufor;
        const Widok t = a[0]->tekst({}, bufor);
        const std::optional<Data> d = Czytaj(t);
        if (!d)
            throw BladWezla{a[0]->bajt, "„" + std::string(t) + "” nie jest datą"};
        return StalaData(*d, bajt);
    }
    // For a text that changes from row to row a bad value is data and not a mistake in the
    // expression, so it turns into the empty date and evaluation goes on.
    return Funkcja<Typ::Data>(bajt, std::move(a), [](A x, W w) {
        std::string bufor;
        return Czytaj(x[0]->tekst(w, bufor)).value_or(Data());
    });
}

// PADL, PADR: padded with the fill character (a blank by default) or cut to the length.
template <bool Lewo>
WezelPtr dopelnienie(std::size_t bajt, Argumenty a)
{
    return Funkcja<Typ::Tekst>(bajt, std::move(a), [](A x, W w, B b) {
        // The text and the fill may both be views into the buffers they were read with, and both
        // are needed until the end. Each has its own buffer, apart from `b`, because `b` is
        // cleared and rebuilt while they are still in use.
        std::string bt;
        std::string bw;
        const Widok t = x[0]->tekst(w, bt);
        // The length is clipped quietly: a negative one becomes 0 and gives an empty text, and the
        // upper limit bounds how much one call can build for a row.
        const long long n = std::max(0LL, std::min(calkowita(x[1]->liczba(w)), 100'000LL));
        Widok wypelnienie = " ";
        if (x.size() > 2) {
            wypelnienie = x[2]->tekst(w, bw);
            // Just the first character of the fill is used, with all its bytes, so that each copy
            // adds exactly one to the length in characters. An empty fill would add nothing, hence
            // the blank in its place.
            wypelnienie = wypelnienie.substr(0, bajtZnaku(wypelnienie, 1));
            if (wypelnienie.empty())
                wypelnienie = " ";
        }
        const auto dlugosc = static_cast<std::size_t>(n);
        const std::size_t znaki = DlugoscZnakow(t);
        // A text that is too long loses its end in both functions: PadL("abcde", 3) is "abc", not
        // "cde".
        if (znaki >= dlugosc) {
            b.assign(t.substr(0, bajtZnaku(t, dlugosc)));
            return Widok(b);
        }
        b.clear();
        if (!Lewo)
            b.append(t);
        // One fill for each missing character: PadL("ż7", 4, "0") has 2 characters of 4, so two
        // zeros go in front and the result is "00ż7", five bytes long.
        for (std::size_t i = znaki; i < dlugosc; ++i)
            b.append(wypelnienie);
        if (Lewo)
            b.append(t);
        return Widok(b);
    });
}

WezelPtr budujEmpty(std::size_t bajt, Argumenty a)
{
    // The argument's type is known when the expression is built, so the test that suits it is
    // picked once here and not for each row. A logical value is empty when it is false, a number
    // when it is zero.
    switch (a[0]->typ) {
    case Typ::Liczba:
        return Funkcja<Typ::Logiczna>(bajt, std::move(a), [](A x, W w) { return x[0]->liczba(w).zero(); });
    case Typ::Data:
        return Funkcja<Typ::Logiczna>(bajt, std::move(a), [](A x, W w) { return x[0]->data(w).pusta(); });
    case Typ::Logiczna:
        return Funkcja<Typ::Logiczna>(bajt, std::move(a), [](A x, W w) { return !x[0]->logiczna(w); });
    default:
        return Funkcja<Typ::Logiczna>(bajt, std::move(a), [](A x, W w) {
            std::string b;
            return pusty(x[0]->tekst(w, b));
        });
    }
}

WezelPtr budujIIf(std::size_t bajt, Argumenty a)
{
    // A node has one type, fixed before any row is read, so both branches must agree on it even
    // though each row uses just one of them.
    if (a[1]->typ != a[2]->typ)
        throw BladWezla{a[2]->bajt, "argumenty 2 i 3 funkcji IIf są różnych typów: " + NazwaTypu(a[1]->typ) + " i "
                                        + NazwaTypu(a[2]->typ)};
    // Only the branch chosen is evaluated; a constant condition chooses once, now.
    if (a[0]->staly)
        return std::move(a[0]->logiczna({}) ? a[1] : a[2]);
    switch (a[1]->typ) {
    case Typ::Liczba:
        return Funkcja<Typ::Liczba>(bajt, std::move(a),
                                    [](A x, W w) { return x[0]->logiczna(w) ? x[1]->liczba(w) : x[2]->liczba(w); });
    case Typ::Data:
        return Funkcja<Typ::Data>(bajt, std::move(a),
                                  [](A x, W w) { return x[0]->logiczna(w) ? x[1]->data(w) : x[2]->data(w); });
    case Typ::Logiczna:
        return Funkcja<Typ::Logiczna>(
            bajt, std::move(a), [](A x, W w) { return x[0]->logiczna(w) ? x[1]->logiczna(w) : x[2]->logiczna(w); });
    default:
        // Both branches may be given the same buffer `b`, since a single call evaluates no more
        // than one of them.
        return Funkcja<Typ::Tekst>(bajt, std::move(a), [](A x, W w, B b) {
            return x[0]->logiczna(w) ? x[1]->tekst(w, b) : x[2]->tekst(w, b);
        });
    }
}

WezelPtr budujStrTrim(std::size_t bajt, Argumenty a)
{
    if (a[0]->typ == Typ::Liczba)
        return Funkcja<Typ::Tekst>(bajt, std::move(a), [](A x, W w, B b) {
            // The number keeps its own decimals and gets no padding, where Str with one argument
            // would put blanks before it.
            b = x[0]->liczba(w).tekst();
            return Widok(b);
        });
    if (a[0]->typ == Typ::Tekst)
        return Funkcja<Typ::Tekst>(bajt, std::move(a),
                                   [](A x, W w, B b) { return przytnijLewo(przytnijPrawo(x[0]->tekst(w, b))); });
    // The table entry accepts any type with '*', so the check that WywolanieFunkcji makes for the
    // other letters has to be made here.
    throw BladWezla{a[0]->bajt, "argument funkcji StrTrim jest typu " + NazwaTypu(a[0]->typ)
                                    + ", a powinien być liczbą albo tekstem"};
}

// One entry of the table below. The length of `argumenty` is also the largest number of arguments.
// `buduj` runs after WywolanieFunkcji has checked the count and the types, so builders index the
// required arguments directly; those past `wymagane` need a look at the size first, and a '*'
// argument needs its own check of the type.
struct OpisFunkcji {
    std::string_view nazwa;       // as messages show it
    std::string_view argumenty;   // one letter per argument: C N D L, or * for any type
    std::size_t wymagane;         // how many of them must be given
    WezelPtr (*buduj)(std::size_t bajt, Argumenty a);
};

// The built-in functions. The trimming and cutting ones give a view of their argument and copy
// nothing; the others write their result into the caller's buffer.
const OpisFunkcji funkcje[] = {
    {"AllTrim", "C", 1,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Tekst>(bajt, std::move(a),
                                    [](A x, W w, B b) { return przytnijLewo(przytnijPrawo(x[0]->tekst(w, b))); });
     }},
    {"Trim", "C", 1,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Tekst>(bajt, std::move(a), [](A x, W w, B b) { return przytnijPrawo(x[0]->tekst(w, b)); });
     }},
    {"RTrim", "C", 1,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Tekst>(bajt, std::move(a), [](A x, W w, B b) { return przytnijPrawo(x[0]->tekst(w, b)); });
     }},
    {"LTrim", "C", 1,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Tekst>(bajt, std::move(a), [](A x, W w, B b) { return przytnijLewo(x[0]->tekst(w, b)); });
     }},
    {"Upper", "C", 1,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Tekst>(bajt, std::move(a), [](A x, W w, B b) {
             // The argument is read into a local buffer because `b` receives the converted text.
             // The returned view must be of `b`, as `t` is gone when the function returns.
             std::string t;
             b = Wielkie(x[0]->tekst(w, t));
             return Widok(b);
         });
     }},
    {"Lower", "C", 1,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Tekst>(bajt, std::move(a), [](A x, W w, B b) {
             std::string t;
             b = Male(x[0]->tekst(w, t));
             return Widok(b);
         });
     }},
    {"Left", "CN", 2,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Tekst>(bajt, std::move(a), [](A x, W w, B b) {
             const Widok t = x[0]->tekst(w, b);
             const long long n = calkowita(x[1]->liczba(w));
             // The test for n <= 0 must come before the cast: a negative number turned into an
             // unsigned one would be huge and give the whole text. A count past the end needs no
             // test, as bajtZnaku then returns the size.
             return n <= 0 ? Widok() : t.substr(0, bajtZnaku(t, static_cast<std::size_t>(n)));
         });
     }},
    {"Right", "CN", 2,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Tekst>(bajt, std::move(a), [](A x, W w, B b) {
             const Widok t = x[0]->tekst(w, b);
             const long long n = calkowita(x[1]->liczba(w));
             const auto znaki = static_cast<long long>(DlugoscZnakow(t));
             if (n <= 0)
                 return Widok();
             // The character to start from is the count less `n`: for "zażółć" and 2 that is 6 - 2
             // = 4, which is byte 6, and the result is "łć". Handling n >= znaki first keeps the
             // difference from going below zero.
             return n >= znaki ? t : t.substr(bajtZnaku(t, static_cast<std::size_t>(znaki - n)));
         });
     }},
    // SUBSTR(text, start[, count]): start counts from 1; 0 is 1, a negative start counts from the end.
    {"SubStr", "CNN", 2,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Tekst>(bajt, std::move(a), [](A x, W w, B b) {
             const Widok t = x[0]->tekst(w, b);
             long long od = calkowita(x[1]->liczba(w));
             // From here `od` counts from 0. For "abcdef" a start of 2 becomes 1 and -2 becomes 6
             // - 2 = 4, giving "ef"; -10 would fall before the text and is held at 0.
             if (od < 0)
                 od = std::max(0LL, static_cast<long long>(DlugoscZnakow(t)) + od);
             else if (od > 0)
                 --od;
             const Widok reszta = t.substr(bajtZnaku(t, static_cast<std::size_t>(od)));
             if (x.size() < 3)
                 return reszta;
             const long long ile = calkowita(x[2]->liczba(w));
             // The count is measured in what is left after the start, so SubStr("abcdef", 2, 3)
             // takes three characters of "bcdef" and gives "bcd". A count past the end gives all
             // the rest.
             return ile <= 0 ? Widok() : reszta.substr(0, bajtZnaku(reszta, static_cast<std::size_t>(ile)));
         });
     }},
    {"Len", "C", 1,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Liczba>(bajt, std::move(a), [](A x, W w) {
             std::string b;
             return Liczba(static_cast<long long>(DlugoscZnakow(x[0]->tekst(w, b))));
         });
     }},
    {"PadL", "CNC", 2, dopelnienie<true>},
    {"PadR", "CNC", 2, dopelnienie<false>},
    {"Val", "C", 1,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Liczba>(bajt, std::move(a), [](A x, W w) {
             std::string b;
             return val(x[0]->tekst(w, b));
         });
     }},
    {"Str", "NNN", 1,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Tekst>(bajt, std::move(a), [](A x, W w, B b) {
             b = str(x, w);
             return Widok(b);
         });
     }},
    // STRZERO: as STR with zeros in place of the leading blanks, the sign first.
    {"StrZero", "NNN", 1,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Tekst>(bajt, std::move(a), [](A x, W w, B b) {
             b = str(x, w);
             // Asterisks mean that the number did not fit, and they are passed on unchanged.
             if (b.empty() || b[0] == '*')
                 return Widok(b);
             // The sign stands after the blanks, so it is blanked, zeroed with them and then put
             // first: -5 in length 4 goes from "  -5" through "0005" to "-005". The first
             // character was a blank or the sign itself, so no digit is overwritten.
             const std::size_t minus = b.find('-');
             if (minus != std::string::npos)
                 b[minus] = ' ';
             for (char& c : b)
                 if (c == ' ')
                     c = '0';
             if (minus != std::string::npos)
                 b[0] = '-';
             return Widok(b);
         });
     }},
    {"StrTrim", "*", 1, budujStrTrim},
    {"Empty", "*", 1, budujEmpty},
    {"CToD", "C", 1, odczytDaty<zCtod>},
    {"SToD", "C", 1, odczytDaty<zDtos>},
    {"DToC", "D", 1,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Tekst>(bajt, std::move(a), [](A x, W w, B b) {
             b = x[0]->data(w).tekst();
             return Widok(b);
         });
     }},
    {"DToS", "D", 1,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Tekst>(bajt, std::move(a), [](A x, W w, B b) {
             b = x[0]->data(w).dtos();
             return Widok(b);
         });
     }},
    // DATE() is today when the row is evaluated, so a filter kept open over midnight follows the day.
    {"Date", "", 0,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Data>(
             bajt, std::move(a), [](A, W) { return Dzisiaj(); }, false);
     }},
    {"Year", "D", 1,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Liczba>(bajt, std::move(a), [](A x, W w) {
             const Data d = x[0]->data(w);
             // The empty date is tested before its parts are asked for; Year, Month and Day give 0
             // for it.
             return Liczba(d.pusta() ? 0 : d.rok());
         });
     }},
    {"Month", "D", 1,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Liczba>(bajt, std::move(a), [](A x, W w) {
             const Data d = x[0]->data(w);
             return Liczba(d.pusta() ? 0 : d.miesiac());
         });
     }},
    {"Day", "D", 1,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Liczba>(bajt, std::move(a), [](A x, W w) {
             const Data d = x[0]->data(w);
             return Liczba(d.pusta() ? 0 : d.dzien());
         });
     }},
    {"Abs", "N", 1,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Liczba>(bajt, std::move(a), [](A x, W w) { return x[0]->liczba(w).bezwzgledna(); });
     }},
    {"Int", "N", 1,
     [](std::size_t bajt, Argumenty a) {
         // Cuts towards zero and does not round down: Int(-2.7) is -2, not -3.
         return Funkcja<Typ::Liczba>(bajt, std::move(a), [](A x, W w) { return x[0]->liczba(w).obetnij(0); });
     }},
    // ROUND(n, places): half away from zero; negative places round to tens, hundreds and so on.
    {"Round", "NN", 2,
     [](std::size_t bajt, Argumenty a) {
         return Funkcja<Typ::Liczba>(bajt, std::move(a), [](A x, W w) {
             // The places are cut to a whole number first, and those outside the range throw. With
             // -2 places 1250 becomes 1300 and -1250 becomes -1300.
             const long long miejsca =
                 wZakresie(x[1]->liczba(w), -Liczba::MaksymalnaSkala, Liczba::MaksymalnaSkala, "liczba miejsc");
             return x[0]->liczba(w).zaokraglij(static_cast<int>(miejsca));
         });
     }},
    {"IIf", "L**", 3, budujIIf},
};

// 'C' is handled by the default, and so would be an unknown letter in the table. '*' stands for no
// single type and must not be passed here; WywolanieFunkcji skips it.
Typ typArgumentu(char litera)
{
    switch (litera) {
    case 'N':
        return Typ::Liczba;
    case 'D':
        return Typ::Data;
    case 'L':
        return Typ::Logiczna;
    default:
        return Typ::Tekst;
    }
}

// The count as the message words it: "3" for IIf, which takes exactly three, and "od 2 do 3" for
// SubStr, whose last argument may be left out.
std::string liczbaArgumentow(const OpisFunkcji& f)
{
    const std::size_t najwiecej = f.argumenty.size();
    if (f.wymagane == najwiecej)
        return std::to_string(najwiecej);
    return "od " + std::to_string(f.wymagane) + " do " + std::to_string(najwiecej);
}

const std::unordered_map<std::string, const OpisFunkcji*>& funkcjeWgNazwy()
{
    // Built at the first call and kept for the rest of the run. The values point into the static
    // array `funkcje`, so they stay valid. Names are stored and looked up through KluczFunkcji; a
    // lookup that left it out could miss entries.
    static const std::unordered_map<std::string, const OpisFunkcji*> wgNazwy = [] {
        std::unordered_map<std::string, const OpisFunkcji*> m;
        for (const OpisFunkcji& f : funkcje)
            m.emplace(KluczFunkcji(f.nazwa), &f);
        return m;
    }();
    return wgNazwy;
}
}   // namespace

bool FunkcjaWbudowana(std::string_view nazwa)
{
    // False also for a function that another part of the host registered, though WywolanieFunkcji
    // may still find that one.
    return funkcjeWgNazwy().contains(KluczFunkcji(nazwa));
}

// Turns a call in an expression into its node. Built-in names are looked up first, so a registered
// function with the same key is not reached from here. The arguments are owned by value and passed
// on to whichever builder makes the node.
WezelPtr WywolanieFunkcji(std::string_view nazwa, std::size_t bajt, Argumenty argumenty, const OpisTabeli& tabela)
{
    const auto& wgNazwy = funkcjeWgNazwy();
    const auto it = wgNazwy.find(KluczFunkcji(nazwa));
    if (it == wgNazwy.end())
        return WywolanieZarejestrowanej(nazwa, bajt, std::move(argumenty), tabela);
    const OpisFunkcji& f = *it->second;
    // The count is checked before the types because the loop below uses the argument's index in
    // `f.argumenty`, which has one letter for each argument allowed.
    if (argumenty.size() < f.wymagane || argumenty.size() > f.argumenty.size())
        throw BladWezla{bajt, "funkcja " + std::string(f.nazwa) + " przyjmuje " + liczbaArgumentow(f)
                                  + " argumentów, a podano " + std::to_string(argumenty.size())};
    for (std::size_t i = 0; i < argumenty.size(); ++i) {
        const char litera = f.argumenty[i];
        if (litera == '*')
            continue;
        // Checking types while the expression is built lets the row functions call liczba, tekst
        // or data on their arguments without testing again. The error carries the position of the
        // argument, not that of the call.
        const Typ typ = typArgumentu(litera);
        if (argumenty[i]->typ != typ)
            throw BladWezla{argumenty[i]->bajt, "argument " + std::to_string(i + 1) + " funkcji " + std::string(f.nazwa)
                                                    + " jest typu " + NazwaTypu(argumenty[i]->typ)
                                                    + ", a powinien być typu " + NazwaTypu(typ)};
    }
    return f.buduj(bajt, std::move(argumenty));
}
