#pragma once
// WierszPrzelewu: one transfer as both transfer exporters fill it, the row browser of the
// payables export shows and edits it, and both line formats read it. An element an exporter
// does not set stays empty. Text is UTF-8.

#include <string>

#include "host/values/data.h"
#include "host/values/liczba.h"

struct WierszPrzelewu {
    Data data{};      // execution date
    Liczba kwota{};   // złoty; written in grosze
    std::string tytul{};
    std::string nazwaOdbiorcy{};      // name and address; empty: built from the contractor register
    std::string nazwaSkrOdbiorcy{};   // the contractor register's key, read only for that
    std::string bankOdbiorcy{};       // shown, not written
    std::string kontoOdbiorcy{};
    std::string nazwaZleceniodawcy{};   // name and address; empty: built from the firm record
    std::string bankZleceniodawcy{};    // shown, not written
    std::string kontoZleceniodawcy{};
};
