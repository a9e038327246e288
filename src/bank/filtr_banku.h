#pragma once
// The bank register's filter conditions: the operation date from and to, the contractor.
// Nothing ticked at first; the dates preset to the first and the last day of the accounting
// month. The filter text starts with the account in force, which `konto` gives anew at each
// application, so that the list always shows one account's operations.

#include <cstddef>
#include <functional>
#include <string>

#include "host/windows/warunek_filtru.h"

// The conditions' places in Zaznacznik and Filtr.
namespace WarunekBanku {
constexpr std::size_t Od = 0;
constexpr std::size_t Do = 1;
constexpr std::size_t Kontrahent = 2;
}   // namespace WarunekBanku

OpisFiltru FiltrBanku(int rok, int miesiac, std::function<std::string()> konto);
// "(AllTrim(FIELD->KONTO)=="…")", the account made safe.
std::string PoczatekFiltruBanku(const std::string& konto);
