#include "app/dane_firmy.h"

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"

#if __has_include("app/firma_przykladowa.h")
#include "app/firma_przykladowa.h"
#define ROZ_FIRMA_PRZYKLADOWA 1
#endif

namespace fs = std::filesystem;

namespace {

std::string zamien(std::string tekst, const std::string& co, const std::string& na)
{
    if (co.empty())
        return tekst;
    for (std::size_t i = tekst.find(co); i != std::string::npos; i = tekst.find(co, i + na.size()))
        tekst.replace(i, co.size(), na);
    return tekst;
}

std::string bezProcentow(std::string_view t)
{
    std::string w;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '%' && i + 2 < t.size() && std::isxdigit(static_cast<unsigned char>(t[i + 1]))
            && std::isxdigit(static_cast<unsigned char>(t[i + 2]))) {
            w.push_back(static_cast<char>(std::stoi(std::string(t.substr(i + 1, 2)), nullptr, 16)));
            i += 2;
        } else {
            w.push_back(t[i]);
        }
    }
    return w;
}

}   // namespace

std::string KatalogFirmyPrzykladowej()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return (fs::path(xdg) / "rozrachunki" / "przyklad").string();
    const char* dom = std::getenv("HOME");
    if (!dom || !*dom)
        throw BladMagazynu("Nie wiadomo, gdzie trzymać firmę przykładową: brak zmiennej HOME. Podaj --data KATALOG.");
    return (fs::path(dom) / ".local" / "share" / "rozrachunki" / "przyklad").string();
}

Magazyn& OtworzDaneFirmy(const Opcje& opcje)
{
    const std::string miejsce = opcje.dane.value_or(KatalogFirmyPrzykladowej());
    try {
        if (!opcje.dane) {
            std::error_code blad;
            if (!fs::exists(fs::path(miejsce) / "firma.db", blad)) {
#ifdef ROZ_FIRMA_PRZYKLADOWA
                if (!UtworzFirmePrzykladowa(miejsce))
                    throw BladMagazynu("Nie udało się utworzyć firmy przykładowej w " + miejsce + ".");
#else
                // The one place where the sample firm is made on first use: UtworzFirmePrzykladowa of
                // app/firma_przykladowa.h is called here as soon as that header exists. Until then
                // the sample firm starts empty.
#endif
            }
        }
        const int rok = opcje.rok.value_or(Dzisiaj().rok());
        return Magazyn::otworz(miejsce, opcje.pliki ? std::optional(RodzajMagazynu::PlikiTabel) : std::nullopt, rok);
    } catch (const std::exception& e) {
        throw BladMagazynu(UkryjHaslo(e.what(), miejsce));
    }
}

std::string NazwaFirmy()
{
    auto firma = OtworzZbior("FIRMA");
    if (firma) {
        const std::string nazwa = Przytnij(firma[NAZWAPELNA]);
        if (!nazwa.empty())
            return nazwa;
    }
    const std::string korzen = Magazyn::biezacy().katalogKorzenia();
    if (korzen.find("://") == std::string::npos) {
        fs::path katalog = fs::path(korzen).lexically_normal();
        if (katalog.filename().empty())
            katalog = katalog.parent_path();
        return katalog.filename().string();
    }
    // A server address: its database name.
    const auto ukosnik = korzen.find('/', korzen.find("://") + 3);
    const std::string baza = ukosnik == std::string::npos ? korzen : korzen.substr(ukosnik + 1);
    return baza.substr(0, baza.find('?'));
}

std::string JednaLinia(std::string_view komunikat)
{
    std::string w;
    bool przerwa = false;
    for (const char c : komunikat) {
        if (c == '\n' || c == '\r') {
            przerwa = true;
        } else if (przerwa && (c == ' ' || c == '\t')) {
            continue;
        } else {
            if (przerwa && !w.empty())
                w.push_back(' ');
            przerwa = false;
            w.push_back(c);
        }
    }
    return w;
}

std::string UkryjHaslo(std::string tekst, std::string_view adres)
{
    const std::string a(adres);
    tekst = zamien(std::move(tekst), a, AdresBezHasla(a));
    static const std::regex wAdresie(R"(://[^:/@]*:([^@]*)@)");
    static const std::regex klucz(R"(password\s*=\s*('([^']*)'|[^&\s]+))", std::regex::icase);
    std::vector<std::string> hasla;
    for (std::sregex_iterator it(a.begin(), a.end(), wAdresie), koniec; it != koniec; ++it)
        hasla.push_back((*it)[1]);
    for (std::sregex_iterator it(a.begin(), a.end(), klucz), koniec; it != koniec; ++it)
        hasla.push_back((*it)[2].matched ? (*it)[2].str() : (*it)[1].str());
    for (const auto& haslo : hasla) {
        tekst = zamien(std::move(tekst), haslo, "***");
        tekst = zamien(std::move(tekst), bezProcentow(haslo), "***");
    }
    return tekst;
}
