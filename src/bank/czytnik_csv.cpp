#include "bank/czytnik_csv.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "host/tables/czytnik_dsv.h"
#include "host/tables/komorka_dsv.h"
#include "host/tables/opis_tabeli.h"

namespace {

// The fields a CSV export fills, with the headers banks give them, the preferred first.
struct PoleCsv {
    const char* nazwa;
    std::vector<const char*> naglowki;
    std::string OperacjaBankowa::*tekst;   // nullptr for the amount and the date
};

const std::vector<PoleCsv>& polaCsv()
{
    static const std::vector<PoleCsv> pola = {
        {"KWOTA", {"KWOTA TRANSKACJI", "KWOTA TRANSAKCJI (WALUTA RACHUNKU)"}, nullptr},
        {"OPIS", {"OPIS TRANSAKCJI"}, &OperacjaBankowa::opis},
        {"TYTUL", {"TYTULEM"}, &OperacjaBankowa::tytul},
        {"DATA", {"DATA KSIĘGOWANIA", "DATA ZLECENIA", "DATA TRANSAKCJI"}, nullptr},
        {"NAZWA_SKR", {""}, &OperacjaBankowa::nazwaSkr},
        {"NUMER_DOK", {""}, &OperacjaBankowa::numerDok},
        {"UWAGI", {"DANE DODATKOWE", "SZCZEGÓŁY", "SZCZEGOLY"}, &OperacjaBankowa::uwagi},
        {"NUMER_DOK2", {}, &OperacjaBankowa::numerDok2},
        {"NUMER_DOK3", {}, &OperacjaBankowa::numerDok3},
        {"NUMER_DOK4", {}, &OperacjaBankowa::numerDok4},
        {"NUMER_DOK5", {}, &OperacjaBankowa::numerDok5},
    };
    return pola;
}

const OpisPola& poleBanku(const char* nazwa)
{
    const OpisTabeli* bank = ZnajdzDefinicje("BANK");
    return bank->pola[static_cast<std::size_t>(bank->indeksPola(nazwa))];
}
const OpisPola& poleKwoty()
{
    static const OpisPola& pole = poleBanku("KWOTA");
    return pole;
}
const OpisPola& poleDaty()
{
    static const OpisPola& pole = poleBanku("DATA");
    return pole;
}

std::string wCudzyslowie(std::string_view t)
{
    return "\u201e" + std::string(t) + "\u201d";
}

// The names that match a field, normalised: its headers, then its own name; never the empty one.
std::vector<std::string> nazwy(const PoleCsv& pole)
{
    std::vector<std::string> w;
    const auto dodaj = [&](std::string_view n) {
        std::string t = NormalizujNaglowek(n);
        if (!t.empty() && std::find(w.begin(), w.end(), t) == w.end())
            w.push_back(std::move(t));
    };
    for (const char* n : pole.naglowki)
        dodaj(n);
    dodaj(pole.nazwa);
    return w;
}

struct Kolumny {
    const PoleCsv* pole = nullptr;
    std::vector<std::size_t> kolumny;   // in the order of the names, then of the file
};

// The columns whose heads name the field, in the order of its names.
Kolumny kolumnyPola(const PoleCsv& pole, const std::vector<std::string>& naglowki)
{
    Kolumny k{&pole, {}};
    for (const std::string& nazwa : nazwy(pole))
        for (std::size_t c = 0; c < naglowki.size(); ++c)
            if (naglowki[c] == nazwa && std::find(k.kolumny.begin(), k.kolumny.end(), c) == k.kolumny.end())
                k.kolumny.push_back(c);
    return k;
}

// The heads a field may have, as the message about its missing column lists them.
std::string listaNaglowkow(const PoleCsv& pole)
{
    std::string lista;
    for (const char* n : pole.naglowki)
        lista += (lista.empty() ? "" : ", ") + wCudzyslowie(n);
    return lista;
}

class Rozbior {
public:
    Rozbior(const TabelaDsv& plik, std::string_view waluta) : plik_(plik), waluta_(waluta) {}

    OdczytWyciagu czytaj();

private:
    // The column that gives the field in this row: the first with a value.
    std::size_t kolumna(const TabelaDsv::Wiersz& w, const Kolumny& k) const
    {
        for (const std::size_t c : k.kolumny)
            if (!PrzytnijKomorke(plik_.komorka(w, c)).empty())
                return c;
        return k.kolumny.front();
    }
    std::string przy(const TabelaDsv::Wiersz& w, std::size_t c, std::string co) const
    {
        if (co.ends_with('.'))
            co.pop_back();
        return "Linia " + std::to_string(w.linia) + ", kolumna " + std::to_string(c + 1) + " ("
               + wCudzyslowie(PrzytnijKomorke(plik_.naglowki[c])) + "): " + co + ".";
    }
    void wiersz(const TabelaDsv::Wiersz& w, const Kolumny& kwota, const Kolumny& data);

    const TabelaDsv& plik_;
    std::string_view waluta_;
    std::vector<Kolumny> teksty_;
    std::size_t potrzebne_ = 0;
    OdczytWyciagu wynik_;
};

OdczytWyciagu Rozbior::czytaj()
{
    std::vector<std::string> naglowki;
    for (const auto& n : plik_.naglowki)
        naglowki.push_back(NormalizujNaglowek(n));
    Kolumny kwota;
    Kolumny data;
    for (const PoleCsv& pole : polaCsv()) {
        Kolumny k = kolumnyPola(pole, naglowki);
        if (k.kolumny.empty() && !pole.tekst)
            wynik_.dodajBlad("W pliku brak kolumny " + std::string(pole.nazwa) + " (" + listaNaglowkow(pole) + ").");
        if (k.kolumny.empty())
            continue;
        potrzebne_ = std::max(potrzebne_, *std::max_element(k.kolumny.begin(), k.kolumny.end()) + 1);
        if (pole.tekst)
            teksty_.push_back(std::move(k));
        else
            (pole.nazwa == std::string_view("KWOTA") ? kwota : data) = std::move(k);
    }
    if (!wynik_.poprawny())
        return std::move(wynik_);
    // A row shorter than the header was cut, though the columns taken may all be there: an
    // export cut inside its last amount ends in a row whose amount lost its last digits.
    potrzebne_ = std::max(potrzebne_, plik_.kolumnyNaglowka());
    wynik_.wyciagi.emplace_back().operacje.reserve(plik_.wiersze.size());
    for (const TabelaDsv::Wiersz& w : plik_.wiersze)
        wiersz(w, kwota, data);
    return std::move(wynik_);
}

void Rozbior::wiersz(const TabelaDsv::Wiersz& w, const Kolumny& kwota, const Kolumny& data)
{
    if (w.ile < potrzebne_) {
        wynik_.dodajBlad("Linia " + std::to_string(w.linia) + " ma " + std::to_string(w.ile) + " z "
                         + std::to_string(potrzebne_) + " kolumn; plik jest ucięty albo wiersz niepełny.");
        return;
    }
    const std::size_t ck = kolumna(w, kwota);
    const OdczytKomorki k = OdczytajKomorke(poleKwoty(), plik_.komorka(w, ck), waluta_);
    // A card hold not booked yet has no amount: no operation yet.
    if (k.pusta) {
        ++wynik_.pominiete;
        return;
    }
    OperacjaBankowa o;
    o.linia = w.linia;
    bool dobry = true;
    if (!k.poprawny()) {
        wynik_.dodajBlad(przy(w, ck, k.blad));
        dobry = false;
    } else if (k.wartosc.liczba().bezwzgledna() > NajwiekszaKwota()) {
        wynik_.dodajBlad(przy(w, ck, "kwota " + wCudzyslowie(PrzytnijKomorke(plik_.komorka(w, ck))) + " jest za duża"));
        dobry = false;
    } else {
        o.kwota = k.wartosc.liczba();
    }
    const std::size_t cd = kolumna(w, data);
    const OdczytKomorki d = OdczytajKomorke(poleDaty(), plik_.komorka(w, cd));
    if (!d.poprawny()) {
        wynik_.dodajBlad(przy(w, cd, d.blad));
        dobry = false;
    } else if (d.pusta) {
        wynik_.dodajBlad(data.kolumny.size() == 1 ? przy(w, cd, "brak daty operacji")
                                                  : "Linia " + std::to_string(w.linia)
                                                        + ": brak daty operacji; wszystkie kolumny dat są puste.");
        dobry = false;
    } else {
        o.data = d.wartosc.data();
    }
    if (!dobry)
        return;
    for (const Kolumny& t : teksty_)
        o.*(t.pole->tekst) = std::string(PrzytnijKomorke(plik_.komorka(w, kolumna(w, t))));
    o.tytul = CzytnikCsv::tytulZUwag(o.tytul, o.uwagi);
    wynik_.wyciagi.back().operacje.push_back(std::move(o));
}

}   // namespace

OdczytWyciagu CzytnikCsv::czytaj(std::string_view bajty, std::optional<StronaKodowa> strona, std::string_view waluta)
{
    std::unordered_set<std::string> znane;
    for (const PoleCsv& pole : polaCsv())
        for (std::string& n : nazwy(pole))
            znane.insert(std::move(n));
    const auto znany = [&](std::string_view komorka) { return znane.contains(NormalizujNaglowek(komorka)); };
    try {
        // A chosen encoding is applied here, and the reader then finds valid UTF-8; a byte-order
        // mark says UTF-8 whatever was chosen.
        if (bajty.starts_with("\xEF\xBB\xBF"))
            strona.reset();
        const TabelaDsv plik =
            strona ? CzytnikDsv::czytaj(OdkodujTekst(bajty, *strona), znany) : CzytnikDsv::czytaj(bajty, znany);
        return Rozbior(plik, waluta).czytaj();
    } catch (const BladDsv& e) {
        OdczytWyciagu w;
        w.dodajBlad(e.what());
        return w;
    }
}

std::string CzytnikCsv::tytulZUwag(const std::string& tytul, const std::string& uwagi)
{
    static const std::string znacznik = "Treść: ";
    if (tytul.find_first_not_of(' ') != std::string::npos)
        return tytul;
    const std::size_t p = uwagi.find(znacznik);
    return p == std::string::npos ? tytul : uwagi.substr(p + znacznik.size());
}
