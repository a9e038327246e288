#pragma once
// The company data as the command line names it: --data, or else the sample firm in the user's
// data directory, made there on first use. Every message that may carry a connection text has
// its password masked, whatever part of the system wrote it.

#include <string>
#include <string_view>

#include "app/opcje.h"
#include "host/tables/magazyn.h"

// $XDG_DATA_HOME/rozrachunki/przyklad, else ~/.local/share/rozrachunki/przyklad.
std::string KatalogFirmyPrzykladowej();
// Opens the data for the options' year (this year unless --year). Throws BladMagazynu.
Magazyn& OtworzDaneFirmy(const Opcje& opcje);
// The firm's full name from FIRMA, else the name of its directory or database.
std::string NazwaFirmy();
// A message as one line: line breaks and the indents after them become one blank.
std::string JednaLinia(std::string_view komunikat);
// `tekst` with every password that the connection text `adres` holds replaced by "***".
std::string UkryjHaslo(std::string tekst, std::string_view adres);
