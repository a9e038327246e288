#pragma once
// The three standard dialogs, modal: a question (true for yes), a failure notice and a plain
// notice. CR LF breaks lines. Tests script the user's answers (see SterownikTestowy); a
// question that no test expected fails the test instead of waiting.

#include <string>

bool Pytanie(const std::string& tekst);
void Niepowodzenie(const std::string& tekst);
void Powiadomienie(const std::string& tekst);
