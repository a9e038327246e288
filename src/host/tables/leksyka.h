#pragma once
// The lexer of filter and column texts. It splits a text into tokens and reports anything it
// does not know, with its position, as a BladWyrazenia.
//
// A text literal stands between double or single quotes and may hold the escapes \" \' \\ \r \n \t;
// every other byte, line breaks and Polish letters included, is itself. BezpiecznyString writes
// exactly these escapes, so the two agree on every character.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class RodzajTokenu {
    Koniec,
    Liczba,   // 12, 12.50, .5
    Tekst,    // "..." or '...'
    Nazwa,    // a field, function or variable name, or FIELD / MEMVAR before ->
    NawiasL,
    NawiasP,
    Przecinek,
    Dwukropek,
    Strzalka,   // ->
    Plus,
    Minus,
    Razy,
    Dzielone,
    Rowne,            // =   (texts: the left one begins with the right one)
    DokladnieRowne,   // ==
    Rozne,            // != <> #
    Mniejsze,
    MniejszeRowne,
    Wieksze,
    WiekszeRowne,
    Zawiera,   // $    (the left text occurs in the right one)
    And,       // .AND.
    Or,        // .OR.
    Not,       // .NOT. or !
    Prawda,    // .T.
    Falsz,     // .F.
};

struct Token {
    RodzajTokenu rodzaj = RodzajTokenu::Koniec;
    std::size_t bajt = 0;     // where it starts in the text, in bytes
    std::string_view zapis;   // as written in the text
    std::string wartosc;      // a text literal's characters, escapes resolved
};

// The tokens of the text, ending with one Koniec. Throws BladWyrazenia.
std::vector<Token> Leksyka(std::string_view tekst);

// Throws BladWyrazenia for the text with a Polish message naming the character position of
// `bajt` and what is wrong there.
[[noreturn]] void ZglosBladWyrazenia(std::string_view tekst, std::size_t bajt, const std::string& opis);

// The token as the user wrote it, quoted for a message: „abc”, or "koniec tekstu".
std::string OpisTokenu(const Token& token);
