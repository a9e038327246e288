#pragma once
// --import TABLE FILE: appends a file's rows to a table and ends, with no window and no display.
// The file's headers are the table's field names (any case) and ROK sends a row to its year.
// The file is read and checked before the data is even opened, so a bad file writes nothing,
// not even new empty data; then all rows go in one transaction, together with the paid amounts
// of the settled documents they touch.

#include "app/opcje.h"

// The exit status: 0 with "Zaimportowano N wierszy do TABLE." on standard output, 1 with one
// message on standard error.
int ImportujZWierszaPolecen(const Opcje& opcje);
