#include "app/opcje.h"

#include <charconv>

namespace {

std::string wCudzyslowie(const std::string& t)
{
    return "\u201e" + t + "\u201d";
}

int rokOpcji(const std::string& t)
{
    int rok = 0;
    const auto [koniec, blad] = std::from_chars(t.data(), t.data() + t.size(), rok);
    if (blad != std::errc() || koniec != t.data() + t.size() || rok < 1900 || rok > 2999)
        throw BladOpcji("Niepoprawny rok " + wCudzyslowie(t) + "; podaj rok od 1900 do 2999, np. 2026.");
    return rok;
}

Data dataOpcji(const std::string& t)
{
    const auto d = Data::zTekstu(t);
    if (!d || d->pusta())
        throw BladOpcji("Niepoprawna data " + wCudzyslowie(t) + "; podaj ją jako RRRR-MM-DD, np. 2026-02-03.");
    return *d;
}

}   // namespace

Opcje Opcje::czytaj(const std::vector<std::string>& argumenty)
{
    Opcje o;
    for (std::size_t i = 0; i < argumenty.size(); ++i) {
        std::string nazwa = argumenty[i];
        std::optional<std::string> dolaczona;   // --option=value
        if (nazwa.starts_with("--"))
            if (const auto rowna = nazwa.find('='); rowna != std::string::npos) {
                dolaczona = nazwa.substr(rowna + 1);
                nazwa.resize(rowna);
            }
        const auto wartosc = [&]() -> std::string {
            if (dolaczona)
                return *dolaczona;
            if (i + 1 >= argumenty.size())
                throw BladOpcji("Opcja " + nazwa + " wymaga wartości.");
            return argumenty[++i];
        };
        if (nazwa == "--data") {
            o.dane = wartosc();
            if (o.dane->empty())
                throw BladOpcji("Opcja --data wymaga katalogu albo adresu postgresql://.");
        } else if (nazwa == "--files" && !dolaczona) {
            o.pliki = true;
        } else if (nazwa == "--year") {
            o.rok = rokOpcji(wartosc());
        } else if (nazwa == "--today") {
            o.dzisiaj = dataOpcji(wartosc());
        } else if (nazwa == "--import" && !dolaczona) {
            if (i + 2 >= argumenty.size())
                throw BladOpcji("Opcja --import wymaga nazwy tabeli i pliku: --import TABELA PLIK.csv.");
            o.import = Import{argumenty[i + 1], argumenty[i + 2]};
            i += 2;
        } else if (nazwa == "--open") {
            o.otworz = wartosc();
        } else if ((nazwa == "--help" || nazwa == "-h") && !dolaczona) {
            o.pomoc = true;
        } else if (nazwa.starts_with("-")) {
            throw BladOpcji("Nieznana opcja " + wCudzyslowie(argumenty[i]) + ".");
        } else {
            throw BladOpcji("Nieoczekiwany argument " + wCudzyslowie(argumenty[i]) + ".");
        }
    }
    if (o.import && o.otworz)
        throw BladOpcji("Opcji --import i --open nie można użyć razem.");
    return o;
}

std::string Opcje::opis()
{
    return "Użycie: rozrachunki [opcje]\n"
           "  --data KATALOG | --data postgresql://...   dane firmy; tworzone puste, gdy ich nie ma\n"
           "  --files                  nowe dane jako pliki tabel zamiast jednej bazy SQL\n"
           "  --year ROK               rok księgowy\n"
           "  --today RRRR-MM-DD       data przyjmowana jako dzisiejsza\n"
           "  --import TABELA PLIK     dopisuje wiersze pliku CSV do tabeli i kończy pracę\n"
           "  --open FUNKCJA_KLASY     otwiera na starcie okno tej funkcji klasy\n"
           "Bez --data otwierana jest firma przykładowa.\n";
}
