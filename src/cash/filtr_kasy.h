#pragma once
// The cash register's filter conditions: the symbol, the document date from and to, the
// contractor. Nothing ticked at first; the dates preset to the first and the last day of the
// accounting month as it is when the list opens.

#include <cstddef>

#include "host/windows/warunek_filtru.h"

// The conditions' places in Zaznacznik and Filtr.
namespace WarunekKasy {
constexpr std::size_t Symbol = 0;
constexpr std::size_t Od = 1;
constexpr std::size_t Do = 2;
constexpr std::size_t Kontrahent = 3;
}   // namespace WarunekKasy

OpisFiltru FiltrKasy(int rok, int miesiac);
