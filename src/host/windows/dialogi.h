#pragma once
// The three standard dialogs, modal: a question (true for yes), a failure notice and a plain
// notice. CR LF breaks lines. Tests script the user's answers (see SterownikTestowy); a
// question that no test expected fails the test instead of waiting.

#include <functional>
#include <string>

// The kinds of the standard dialogs, each with the letter a log shows it by.
enum class RodzajDialogu : char {
    Pytanie = 'P',
    PytanieDomyslnieNie = 'p',   // a question that offers "Nie" first
    Niepowodzenie = 'N',
    Powiadomienie = 'W',
};

bool Pytanie(const std::string& tekst);
// A question that offers "Nie" first, for an answer that a hasty Enter must not give: writing
// what is probably wrong.
bool PytanieDomyslnieNie(const std::string& tekst);
void Niepowodzenie(const std::string& tekst);
void Powiadomienie(const std::string& tekst);

// Runs an action of a button, key or list; an error it throws is shown in one message and the
// application goes on. False when it failed.
bool WykonajBezpiecznie(const std::function<void()>& akcja);
