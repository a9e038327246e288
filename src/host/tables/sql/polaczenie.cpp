#include "host/tables/sql/polaczenie.h"

#include <cctype>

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
    // postgresql://user:secret@host/db
    if (const auto schemat = tekst.find("://"); schemat != std::string::npos) {
        const auto malpa = tekst.find('@', schemat + 3);
        const auto dwukropek = tekst.find(':', schemat + 3);
        const auto ukosnik = tekst.find('/', schemat + 3);
        if (malpa != std::string::npos && dwukropek < malpa && (ukosnik == std::string::npos || malpa < ukosnik))
            tekst.replace(dwukropek + 1, malpa - dwukropek - 1, "***");
    }
    // password=secret, also ?password=secret&...
    std::string male = tekst;
    for (char& c : male)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto p = male.find("password"); p != std::string::npos; p = male.find("password", p + 1)) {
        auto i = p + 8;
        while (i < tekst.size() && tekst[i] == ' ')
            ++i;
        if (i >= tekst.size() || tekst[i] != '=')
            continue;
        ++i;
        while (i < tekst.size() && tekst[i] == ' ')
            ++i;
        auto koniec = i;
        if (koniec < tekst.size() && tekst[koniec] == '\'') {
            koniec = tekst.find('\'', koniec + 1);
            koniec = koniec == std::string::npos ? tekst.size() : koniec + 1;
        } else {
            while (koniec < tekst.size() && tekst[koniec] != ' ' && tekst[koniec] != '&')
                ++koniec;
        }
        tekst.replace(i, koniec - i, "***");
        male.replace(i, koniec - i, "***");
    }
    return tekst;
}
