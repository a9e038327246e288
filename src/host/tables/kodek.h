#pragma once
// How a field's value is held by each SQL engine: texts trimmed of trailing blanks and cut to
// the field's width; numbers rounded to the field's decimals (SQLite: an integer scaled by
// them; PostgreSQL: numeric); dates as ISO dates (the empty date is '' in SQLite and
// -infinity in PostgreSQL, so that it sorts first); logical values as 0/1 or boolean.
// Internal to the table layer.

#include "host/tables/opis_tabeli.h"
#include "host/tables/sql/polaczenie.h"
#include "host/values/wartosc.h"

// The value as it is stored. Throws BladMagazynu when a number is too wide for the field.
ParametrSql ZakodujPole(const OpisPola& pole, const Wartosc& wejscie, Silnik silnik);
// Reads a column into `cel`, reusing its storage.
void OdkodujPole(const OpisPola& pole, const WierszSql& wiersz, int kolumna, Silnik silnik, Wartosc& cel);
// The value made to fit the field, as it will read back.
Wartosc DopasujDoPola(const OpisPola& pole, const Wartosc& wejscie);
// The same, written into `cel` reusing its storage; `cel` stays as it was when the value does
// not fit (BladMagazynu).
void DopasujDoPola(const OpisPola& pole, const Wartosc& wejscie, Wartosc& cel);
// A text made to fit a text field, written into `cel` reusing its storage.
void DopasujTekst(const OpisPola& pole, std::string_view tekst, Wartosc& cel);
