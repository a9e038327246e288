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
// The same into `cel`, reusing the storage of a text it holds.
void ZakodujPole(const OpisPola& pole, const Wartosc& wejscie, Silnik silnik, ParametrSql& cel);
// Reads a column into `cel`, reusing its storage.
void OdkodujPole(const OpisPola& pole, const WierszSql& wiersz, int kolumna, Silnik silnik, Wartosc& cel);
// The type a value of the field is sent as, in a batch of rows (PostgreSQL: text, numeric,
// date or boolean; SQLite: INTEGER or TEXT).
std::string TypSql(const OpisPola& pole, Silnik silnik);
// The value made to fit the field, as it will read back.
Wartosc DopasujDoPola(const OpisPola& pole, const Wartosc& wejscie);
// The same, in place: a value that fits already is left as it is, with no copy.
void DopasujWMiejscu(const OpisPola& pole, Wartosc& w);
