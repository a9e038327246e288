#pragma once
// KwotaSlownie: an amount in Polish words as a cash document gives it, the złoty in words and
// the grosze in figures: "sto dwadzieścia trzy złote 45/100". Rounded to grosze first, half
// away from zero; a negative amount reads "minus …". Exact up to 999 999 999 999 999,99 zł;
// a larger amount is an error, never a wrong text.

#include <string>

#include "host/values/liczba.h"

std::string KwotaSlownie(const Liczba& kwota);
// A whole number in words, "zero" for 0 (the same range, without the sign).
std::string LiczbaSlownie(long long liczba);
