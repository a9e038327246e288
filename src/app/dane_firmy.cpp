#include "app/dane_firmy.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "app/firma_przykladowa.h"
#include "firmy/nowa_firma.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"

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
        // The sample firm is made on first use; data already there is left as it is.
        if (!opcje.dane)
            (void)UtworzFirmePrzykladowa(miejsce);
        const int rok = opcje.rok ? opcje.rok->numer() : Dzisiaj().rok();
        Magazyn& m =
            Magazyn::otworz(miejsce, opcje.pliki ? std::optional(RodzajMagazynu::PlikiTabel) : std::nullopt, rok);
        // A new firm starts with the payment forms every firm has, unless its own are what is
        // being imported into it.
        if (m.nowe() && !(opcje.import && Wielkie(opcje.import->tabela) == "FZAPLATY"))
            ZapiszFormyPlatnosciNowejFirmy();
        return m;
    } catch (const std::exception& e) {
        throw BladMagazynu(UkryjHaslo(e.what(), miejsce));
    }
}

std::string NazwaFirmy()
{
    auto firma = OtworzZbior("FIRMA");
    if (firma) {
        std::string nazwa = Przytnij(firma[NAZWAPELNA]);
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
    std::vector<std::string> hasla;
    // postgresql://user:secret@host/db
    if (const auto schemat = a.find("://"); schemat != std::string::npos) {
        const auto malpa = a.find('@', schemat + 3);
        const auto dwukropek = a.find(':', schemat + 3);
        if (malpa != std::string::npos && dwukropek < malpa)
            hasla.push_back(a.substr(dwukropek + 1, malpa - dwukropek - 1));
    }
    // password=secret, password = 'a secret', ?password=secret&...
    std::string male = a;
    for (auto& c : male)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto i = male.find("password"); i != std::string::npos; i = male.find("password", i + 1)) {
        std::size_t j = i + 8;
        while (j < a.size() && a[j] == ' ')
            ++j;
        if (j >= a.size() || a[j] != '=')
            continue;
        ++j;
        while (j < a.size() && a[j] == ' ')
            ++j;
        if (j < a.size() && a[j] == '\'') {
            const auto koniec = a.find('\'', j + 1);
            hasla.push_back(a.substr(j + 1, koniec == std::string::npos ? std::string::npos : koniec - j - 1));
        } else {
            hasla.push_back(a.substr(j, a.find_first_of(" &\t", j) - j));
        }
    }
    for (const auto& haslo : hasla) {
        tekst = zamien(std::move(tekst), haslo, "***");
        tekst = zamien(std::move(tekst), bezProcentow(haslo), "***");
    }
    return tekst;
}
