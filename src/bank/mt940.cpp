/*
 * Loads a statement file, has CzytnikMT940 parse its bytes in the chosen encoding, and keeps the
 * result with its error text; it also compares account numbers and words the import's messages.
 * wczytaj ends in wczytajTekst, and a failure in either replaces the earlier result too, so
 * `error` and the result belong to the last call. `encoding` must be set before reading.
 */
#include "bank/mt940.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "bank/czytnik_mt940.h"
#include "host/values/strony_kodowe.h"
#include "host/values/tekst.h"

// Without blanks, then without every "PL", then without a leading "/" (":25:/PL61…").
std::string MT940::bezOzdob(std::string_view numer)
{
    std::string t;
    for (const char c : Przytnij(numer))
        if (c != ' ')
            t.push_back(c);
    // Each search starts from the beginning, so a "PL" that an erasure brings together goes too:
    // "PPLL" ends empty.
    for (std::size_t p; (p = t.find("PL")) != std::string::npos;)
        t.erase(p, 2);
    if (t.starts_with('/'))
        t.erase(0, 1);
    return t;
}

MT940::MT940(std::string konto) : cKonto(std::move(konto)) {}

bool MT940::wczytaj(const std::string& sciezka)
{
    std::error_code blad;
    const auto rozmiar = std::filesystem::file_size(sciezka, blad);
    std::string bajty;
    // The size is tested before the bytes are loaded, so an oversized file takes no memory.
    if (!blad && rozmiar <= CzytnikMT940::MaksRozmiarPliku) {
        std::ifstream plik(sciezka, std::ios::binary);
        bajty.resize(static_cast<std::size_t>(rozmiar));
        if (!plik || !plik.read(bajty.data(), static_cast<std::streamsize>(bajty.size())))
            bajty.clear();
    } else if (!blad) {
        odczyt_ = {};
        error = "Plik " + sciezka + " ma ponad " + std::to_string(CzytnikMT940::MaksRozmiarPliku >> 20)
                + " MB; to nie jest wyciąg do importu.";
        return false;
    }
    // Empty bytes cover an unknown size, a failed read and a file of zero length alike.
    if (bajty.empty()) {
        odczyt_ = {};
        error = "Nie można wczytać pliku " + sciezka;
        return false;
    }
    return wczytajTekst(bajty);
}

bool MT940::wczytajTekst(std::string_view bajty)
{
    odczyt_ = {};
    error.clear();
    std::optional<StronaKodowa> strona;
    // The name must match exactly; any other spelling leaves `strona` empty and nothing is parsed.
    for (const StronaKodowa s : {StronaKodowa::Windows1250, StronaKodowa::Cp852, StronaKodowa::Utf8})
        if (encoding == NazwaStrony(s))
            strona = s;
    if (!strona) {
        error = "Nieobsługiwane kodowanie " + encoding;
        return false;
    }
    odczyt_ = CzytnikMT940::czytaj(bajty, *strona);
    error = odczyt_.komunikat();
    return odczyt_.poprawny();
}

bool MT940::zgodnyRachunek(std::string_view zPliku) const
{
    // The direction matters: a chosen 61109010 agrees with 6110 from the file, but a chosen 6110
    // does not agree with 61109010.
    return bezOzdob(cKonto).starts_with(bezOzdob(zPliku));
}

std::vector<const Wyciag*> MT940::inneRachunki() const
{
    std::vector<const Wyciag*> inne;
    for (const Wyciag& w : odczyt_.wyciagi)
        if (!zgodnyRachunek(w.konto))
            inne.push_back(&w);
    return inne;
}

std::string MT940::pytanieORachunek(std::string_view zPliku) const
{
    return "Numer wybranego rachunku \"" + Przytnij(cKonto) + "\" jest inny niż numer rachunku z importowanego pliku \""
           + Przytnij(zPliku) + "\".\r\n\r\nCzy chcesz kontynuować?";
}

std::string MT940::pytanieODacie(const Data& data)
{
    return "Wczytana data jest z przyszłości " + data.tekst() + ". Czy chcesz kontynuować?";
}

std::string MT940::powiadomienie(std::size_t operacji)
{
    return "Zaimportowano " + Liczebnik(static_cast<long long>(operacji), "operację", "operacje", "operacji");
}

const OpisKlasy* eksport::MT940()
{
    // Within eksport the name MT940 means this function, so the class has to be written ::MT940.
    static const OpisKlasy opis{
        "MT940",
        nullptr,
        [] { return std::static_pointer_cast<Obiekt>(std::make_shared<::MT940>(std::string())); },
        {},
        "Wyciąg MT940 wczytuje się w oknie Bank → Rejestr bankowy (Wczytaj)."};
    return &opis;
}
