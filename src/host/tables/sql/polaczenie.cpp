#include "host/tables/sql/polaczenie.h"

#include <regex>

std::optional<std::string> Polaczenie::jednaWartosc(const std::string& sql, const ParametrySql& parametry)
{
    std::optional<std::string> wynik;
    zapytaj(sql, parametry, [&](const WierszSql& w) {
        if (!w.pusta(0))
            wynik = std::string(w.tekst(0));
        return false;
    });
    return wynik;
}

std::string AdresBezHasla(std::string_view adres)
{
    std::string tekst(adres);
    // postgresql://user:secret@host/db  and  password=secret
    tekst = std::regex_replace(tekst, std::regex(R"(://([^:/@]*):[^@]*@)"), "://$1:***@");
    tekst = std::regex_replace(tekst, std::regex(R"((password\s*=\s*)('[^']*'|\S+))", std::regex::icase), "$1***");
    return tekst;
}
