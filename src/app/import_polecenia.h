#pragma once
// --import TABLE FILE: appends a file's rows to a table and ends, with no window and no display.
// The file's headers are the table's field names (any case) and ROK sends a row to its year.
// The file is read and checked before the data is even opened, so a bad file writes nothing,
// not even new empty data; then all rows go in one transaction, together with the paid amounts
// of the settled documents they touch.

#include <functional>
#include <string>

#include "app/opcje.h"

// The exit status: 0 with "Zaimportowano N wierszy do TABLE." on standard output, 1 with one
// message on standard error.
int ImportujZWierszaPolecen(const Opcje& opcje);

// The same for an open window: the rows of `plik` into `tabela`, `otworzDane` run after the
// file was checked (nothing for data already open). Returns the summary for the user; throws
// std::runtime_error with the message otherwise.
std::string ImportujTabele(const std::string& nazwa, const std::string& plik, const std::function<void()>& otworzDane);
