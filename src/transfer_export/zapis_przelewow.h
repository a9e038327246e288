#pragma once
// The writing of a transfer file, shared by both transfer exporters: one line per row in list
// order, each recoded to the chosen code page (no header, no byte-order mark), written whole or
// not at all. A failure is a BladPliku with a Polish message, and an existing file is then left
// as it was. The lines share one RejestryPrzelewu, so the firm record is read once per file and
// each contractor once, many of them in one pass over the register.

#include <string>
#include <vector>

#include "host/values/strony_kodowe.h"
#include "transfer_export/eksport_polecenia_przelewu.h"
#include "transfer_export/wiersz_przelewu.h"

void ZapiszPlikPrzelewow(const std::string& sciezka, const EksportPoleceniaPrzelewu& format,
                         const std::vector<WierszPrzelewu>& wiersze, StronaKodowa strona);
