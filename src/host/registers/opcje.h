#pragma once
// The options and settings the host remembers between runs, by name, in the company data's
// OPCJE table: the user's choices (the last statement encoding, list switches), the module's
// public settings, and the firm's settings. Reading a name never written gives the default.

#include <string>
#include <string_view>

#include "host/values/liczba.h"

std::string OdczytajOpcje(std::string_view nazwa, std::string_view domyslna = "");
bool OdczytajOpcjeLogiczna(std::string_view nazwa, bool domyslna);
void ZapiszOpcje(std::string_view nazwa, std::string_view wartosc);
void ZapiszOpcje(std::string_view nazwa, const Liczba& wartosc);
void ZapiszOpcje(std::string_view nazwa, bool wartosc);
// A text given as a literal is a text, not a logical value.
inline void ZapiszOpcje(std::string_view nazwa, const char* wartosc)
{
    ZapiszOpcje(nazwa, std::string_view(wartosc));
}

// The public settings of the modules: remembered as "zmienna.<name>"; after the modules have
// defined theirs, each one that was remembered gets its value back.
void ZapamietajZmienna(std::string_view nazwa);
void PrzywrocZmienne();
