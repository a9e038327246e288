#include "app/opcje.h"

#include <charconv>
#include <utility>

namespace {

std::string wCudzyslowie(const std::string& t)
{
    return "\u201e" + t + "\u201d";
}

Rok rokOpcji(const std::string& t)
{
    int rok = 0;
    const auto [koniec, blad] = std::from_chars(t.data(), t.data() + t.size(), rok);
    if (blad != std::errc() || koniec != t.data() + t.size() || rok < 1900 || rok > 2999)
        throw BladOpcji("Niepoprawny rok " + wCudzyslowie(t) + "; podaj rok od 1900 do 2999, np. 2026.");
    return Rok(rok);
}

Data dataOpcji(const std::string& t)
{
    const auto d = Data::zTekstu(t);
    if (!d || d->pusta())
        throw BladOpcji("Niepoprawna data " + wCudzyslowie(t) + "; podaj ją jako RRRR-MM-DD, np. 2026-02-03.");
    return *d;
}

// The command line as it is read: the current argument split into its option name and the
// value joined to it by '=', and the arguments after it, which a value may be taken from.
class Czytanie {
public:
    explicit Czytanie(const std::vector<std::string>& argumenty) : argumenty_(argumenty) {}

    // Steps to the next argument not taken as a value; false past the last.
    bool dalej()
    {
        if (nastepny_ >= argumenty_.size())
            return false;
        biezacy_ = nastepny_++;
        nazwa_ = argumenty_[biezacy_];
        dolaczona_.reset();
        if (nazwa_.starts_with("--"))
            if (const auto rowna = nazwa_.find('='); rowna != std::string::npos) {
                dolaczona_ = nazwa_.substr(rowna + 1);
                nazwa_.resize(rowna);
            }
        return true;
    }

    const std::string& nazwa() const { return nazwa_; }
    const std::string& argument() const { return argumenty_[biezacy_]; }
    bool maDolaczona() const { return dolaczona_.has_value(); }

    // The option's value: the one joined to it, else the next argument.
    std::string wartosc()
    {
        if (dolaczona_)
            return *dolaczona_;
        if (nastepny_ >= argumenty_.size())
            throw BladOpcji("Opcja " + nazwa_ + " wymaga wartości.");
        return argumenty_[nastepny_++];
    }

    // The next two arguments, taken as the option's two values.
    std::pair<std::string, std::string> dwieWartosci(const char* opis)
    {
        if (nastepny_ + 1 >= argumenty_.size())
            throw BladOpcji(opis);
        nastepny_ += 2;
        return {argumenty_[nastepny_ - 2], argumenty_[nastepny_ - 1]};
    }

private:
    const std::vector<std::string>& argumenty_;
    std::size_t biezacy_ = 0;
    std::size_t nastepny_ = 0;
    std::string nazwa_;
    std::optional<std::string> dolaczona_;   // --option=value
};

struct OpisOpcji {
    const char* nazwa;
    bool zDolaczona;   // whether --option=value is allowed; an option without a value refuses it
    void (*czytaj)(Opcje& o, Czytanie& c);
};

// The options the command line knows, each with how it reads its value.
const OpisOpcji Znane[] = {
    {"--data", true,
     [](Opcje& o, Czytanie& c) {
         o.dane = c.wartosc();
         if (o.dane->empty())
             throw BladOpcji("Opcja --data wymaga katalogu albo adresu postgresql://.");
     }},
    {"--files", false, [](Opcje& o, Czytanie& /*c*/) { o.pliki = true; }},
    {"--year", true, [](Opcje& o, Czytanie& c) { o.rok = rokOpcji(c.wartosc()); }},
    {"--today", true, [](Opcje& o, Czytanie& c) { o.dzisiaj = dataOpcji(c.wartosc()); }},
    {"--import", false,
     [](Opcje& o, Czytanie& c) {
         auto [tabela, plik] = c.dwieWartosci("Opcja --import wymaga nazwy tabeli i pliku: --import TABELA PLIK.csv.");
         o.import = Opcje::Import{std::move(tabela), std::move(plik)};
     }},
    {"--open", true, [](Opcje& o, Czytanie& c) { o.otworz = c.wartosc(); }},
    {"--help", false, [](Opcje& o, Czytanie& /*c*/) { o.pomoc = true; }},
    {"-h", false, [](Opcje& o, Czytanie& /*c*/) { o.pomoc = true; }},
};

// The option that the current argument names, in a form it allows; none for anything else.
const OpisOpcji* znana(const Czytanie& c)
{
    for (const auto& opcja : Znane)
        if (c.nazwa() == opcja.nazwa && (opcja.zDolaczona || !c.maDolaczona()))
            return &opcja;
    return nullptr;
}

}   // namespace

Opcje Opcje::czytaj(const std::vector<std::string>& argumenty)
{
    Opcje o;
    Czytanie c(argumenty);
    while (c.dalej()) {
        if (const auto* opcja = znana(c))
            opcja->czytaj(o, c);
        else if (c.nazwa().starts_with("-"))
            throw BladOpcji("Nieznana opcja " + wCudzyslowie(c.argument()) + ".");
        else
            throw BladOpcji("Nieoczekiwany argument " + wCudzyslowie(c.argument()) + ".");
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
