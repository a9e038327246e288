#pragma once
// Column blocks: what a browser column shows for the current record.
//   BLOKPOLA: a field, or an expression text compiled once against the table.
//   BLOKPOLAR: the settlement columns "ZWLOKA" (delay), "CZAS_DO_Z" (time left to the due
//   date), "DO_ZAPLATY" (remainder), "BRUTTO", "WARTOSC_Z", "ROZLICZONY" (settled, logical);
//   they read the row itself, in złoty when the row carries KURS, else as stored. The names
//   "ZWLOKA_S" and "CZAS_DO_Z_S" are the same columns, and "OPOZNIENIE_S" shows a row's stored
//   OPOZNIENIE (the delay computed when its list was built) or else ZWLOKA. An unknown name
//   is an error at once, not when the column is drawn.

#include <functional>
#include <string_view>

#include "host/tables/obszar.h"

using BlokKolumny = std::function<Wartosc(const ObszarRoboczy&)>;

BlokKolumny BLOKPOLA(const ObszarRoboczy& obszar, std::string_view poleLubWyrazenie);
BlokKolumny BLOKPOLAR(std::string_view nazwa);
