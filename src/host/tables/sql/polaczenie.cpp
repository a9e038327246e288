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

void DopiszDoTablicy(std::string& tablica, const ParametrSql& wartosc)
{
    tablica += tablica.empty() ? '{' : ',';
    if (const auto* n = std::get_if<std::int64_t>(&wartosc)) {
        tablica += std::to_string(*n);
        return;
    }
    tablica += '"';
    for (const char c : std::get<std::string>(wartosc)) {
        if (c == '"' || c == '\\')
            tablica += '\\';
        tablica += c;
    }
    tablica += '"';
}

namespace {

// postgresql://user:secret@host/db
void ukryjHasloWAdresie(std::string& tekst)
{
    const auto schemat = tekst.find("://");
    if (schemat == std::string::npos)
        return;
    const auto malpa = tekst.find('@', schemat + 3);
    const auto dwukropek = tekst.find(':', schemat + 3);
    const auto ukosnik = tekst.find('/', schemat + 3);
    if (malpa != std::string::npos && dwukropek < malpa && (ukosnik == std::string::npos || malpa < ukosnik))
        tekst.replace(dwukropek + 1, malpa - dwukropek - 1, "***");
}

std::size_t poOdstepach(const std::string& tekst, std::size_t i)
{
    while (i < tekst.size() && tekst[i] == ' ')
        ++i;
    return i;
}

// Where the value that starts at `i` ends: after its closing quote, or at a blank or an `&`.
std::size_t koniecWartosci(const std::string& tekst, std::size_t i)
{
    if (i < tekst.size() && tekst[i] == '\'') {
        const auto zamkniecie = tekst.find('\'', i + 1);
        return zamkniecie == std::string::npos ? tekst.size() : zamkniecie + 1;
    }
    while (i < tekst.size() && tekst[i] != ' ' && tekst[i] != '&')
        ++i;
    return i;
}

}   // namespace

std::string AdresBezHasla(std::string_view adres)
{
    std::string tekst(adres);
    ukryjHasloWAdresie(tekst);
    // password=secret, also ?password=secret&...
    std::string male = tekst;
    for (char& c : male)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto p = male.find("password"); p != std::string::npos; p = male.find("password", p + 1)) {
        auto i = poOdstepach(tekst, p + 8);
        if (i >= tekst.size() || tekst[i] != '=')
            continue;
        i = poOdstepach(tekst, i + 1);
        const auto koniec = koniecWartosci(tekst, i);
        tekst.replace(i, koniec - i, "***");
        male.replace(i, koniec - i, "***");
    }
    return tekst;
}
