#include "host/tables/dsv_import.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_set>

#include <fmt/format.h>

#include "host/tables/czytnik_dsv.h"
#include "host/tables/kodek.h"
#include "host/tables/komorka_dsv.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"

namespace {

std::string wCudzyslowie(std::string_view t)
{
    return "\u201e" + std::string(t) + "\u201d";
}

// The columns that fill one field, the preferred first.
struct Kolumny {
    int pole = -1;
    std::vector<std::size_t> kolumny;
    bool wymagane = false;   // a date or number the caller named headers for
};

// The columns whose normalised header is one of the field's names, in the order of its names.
std::vector<std::size_t> kolumnyPola(const std::vector<std::string>& nazwy, const std::vector<std::string>& naglowki)
{
    std::vector<std::size_t> kolumny;
    for (const auto& nazwa : nazwy)
        for (std::size_t c = 0; c < naglowki.size(); ++c)
            if (naglowki[c] == nazwa && std::find(kolumny.begin(), kolumny.end(), c) == kolumny.end())
                kolumny.push_back(c);
    return kolumny;
}

// A required field that no column fills, with the headers the caller named for it.
std::string brakKolumny(const std::string& pole, const std::vector<std::string>& podane)
{
    std::string lista;
    for (const auto& nazwa : podane)
        lista += (lista.empty() ? "" : ", ") + wCudzyslowie(nazwa);
    return "W pliku brak kolumny " + pole + " (" + lista + ").";
}

}   // namespace

// What the check found: the file, which columns fill which field, and the rows to append.
struct DsvImport::Plan {
    const OpisTabeli* opis = nullptr;
    // Per field: the normalised names that match it, preferred first and its own name last;
    // whether it is ignored or required; and the caller's names as given, for messages.
    std::vector<std::vector<std::string>> nazwy;
    std::vector<std::vector<std::string>> podane;
    std::vector<bool> pominiete;
    std::vector<bool> wymagane;
    std::unordered_set<std::string> znane;

    TabelaDsv plik;
    std::vector<Kolumny> pola;
    int poleRoku = -1;           // the entry of pola that holds ROK, in a yearly table
    std::size_t potrzebne = 0;   // cells a row needs: every column taken and every named one
    struct DoZapisu {
        std::uint32_t wiersz = 0;
        int rok = 0;   // 0: the year of the work area
    };
    std::vector<DoZapisu> wiersze;

    void przyjmijNazwy(const std::vector<std::pair<std::string, std::vector<std::string>>>& naglowki,
                       const std::vector<std::string>& pomijane);
    void dopasujKolumny(bool tylkoPola);
    // Refuses a header that names no field; `naglowki` are the file's, normalised.
    void odrzucNieznane(const std::vector<std::string>& naglowki, const std::string& liniaNaglowka) const;
    // Empty when the row can be appended; sets `rok` from its ROK and `oczekuje` for a row to skip.
    std::string sprawdzWiersz(const TabelaDsv::Wiersz& w, int& rok, bool& oczekuje) const;
    // Empty when the cell of pola[p] in the row can be stored; sets `rok` from a ROK cell.
    std::string sprawdzKomorke(const TabelaDsv::Wiersz& w, std::size_t p, const std::string& linia, int& rok) const;
    // A required field whose every column is empty in the row.
    std::string brakWartosci(const Kolumny& k, const std::string& linia) const;
    // Sets the fields of the appended record `o` from the row; the year is the table's the row
    // went to.
    void wypelnij(ObszarRoboczy& o, const TabelaDsv::Wiersz& w) const
    {
        for (std::size_t p = 0; p < pola.size(); ++p) {
            if (static_cast<int>(p) == poleRoku)
                continue;
            const Kolumny& k = pola[p];
            o.ustawKolumne(k.pole, OdczytajKomorke(pole(k), plik.komorka(w, kolumna(w, k))).wartosc);
        }
    }

    std::size_t indeks(const std::string& pole) const
    {
        const int k = opis->indeksPola(pole);
        if (k < 0)
            throw BladMagazynu("Tabela " + opis->nazwa + " nie ma pola " + pole + ".");
        return static_cast<std::size_t>(k);
    }
    const OpisPola& pole(const Kolumny& k) const { return opis->pola[static_cast<std::size_t>(k.pole)]; }
    // The column that gives the field in this row: the first with a value.
    std::size_t kolumna(const TabelaDsv::Wiersz& w, const Kolumny& k) const
    {
        for (const std::size_t c : k.kolumny)
            if (!PrzytnijKomorke(plik.komorka(w, c)).empty())
                return c;
        return k.kolumny.front();
    }
    std::string naglowek(std::size_t c) const { return wCudzyslowie(PrzytnijKomorke(plik.naglowki[c])); }
};

void DsvImport::Plan::przyjmijNazwy(const std::vector<std::pair<std::string, std::vector<std::string>>>& naglowki,
                                    const std::vector<std::string>& pomijane)
{
    const std::size_t n = opis->pola.size();
    nazwy.assign(n, {});
    podane.assign(n, {});
    pominiete.assign(n, false);
    wymagane.assign(n, false);
    for (const auto& pole : pomijane)
        pominiete[indeks(pole)] = true;
    const auto dodaj = [&](std::size_t k, std::string_view nazwa) {
        std::string t = NormalizujNaglowek(nazwa);
        if (t.empty())
            return false;
        znane.insert(t);
        if (std::find(nazwy[k].begin(), nazwy[k].end(), t) == nazwy[k].end())
            nazwy[k].push_back(std::move(t));
        return true;
    };
    for (const auto& [pole, lista] : naglowki) {
        const std::size_t k = indeks(pole);
        const Typ typ = opis->pola[k].typ;
        for (const auto& nazwa : lista) {
            if (!dodaj(k, nazwa))
                continue;
            podane[k].push_back(nazwa);
            if (typ == Typ::Data || typ == Typ::Liczba)
                wymagane[k] = true;
        }
    }
    for (std::size_t k = 0; k < n; ++k)
        dodaj(k, opis->pola[k].nazwa);
}

void DsvImport::Plan::odrzucNieznane(const std::vector<std::string>& naglowki, const std::string& liniaNaglowka) const
{
    for (std::size_t c = 0; c < naglowki.size(); ++c)
        if (!naglowki[c].empty() && !znane.contains(naglowki[c]))
            throw BladDsv(liniaNaglowka + ", kolumna " + std::to_string(c + 1) + ": " + naglowek(c)
                          + " nie jest polem tabeli " + opis->nazwa + ".");
}

void DsvImport::Plan::dopasujKolumny(bool tylkoPola)
{
    std::vector<std::string> naglowki;
    for (const auto& n : plik.naglowki)
        naglowki.push_back(NormalizujNaglowek(n));
    const std::string liniaNaglowka = "Linia " + std::to_string(plik.liniaNaglowka);
    if (tylkoPola)
        odrzucNieznane(naglowki, liniaNaglowka);
    for (std::size_t k = 0; k < opis->pola.size(); ++k) {
        if (pominiete[k])
            continue;
        Kolumny kol{static_cast<int>(k), kolumnyPola(nazwy[k], naglowki), wymagane[k]};
        if (kol.kolumny.empty()) {
            if (!kol.wymagane)
                continue;
            throw BladDsv(brakKolumny(opis->pola[k].nazwa, podane[k]));
        }
        potrzebne = std::max(potrzebne, *std::max_element(kol.kolumny.begin(), kol.kolumny.end()) + 1);
        if (opis->roczna && opis->pola[k].nazwa == "ROK")
            poleRoku = static_cast<int>(pola.size());
        pola.push_back(std::move(kol));
    }
    if (pola.empty())
        throw BladDsv(liniaNaglowka + ": żadna kolumna nie wypełnia pola tabeli " + opis->nazwa + ".");
    // A row shorter than the header was cut, though the columns taken may all be there.
    potrzebne = std::max(potrzebne, plik.kolumnyNaglowka());
}

std::string DsvImport::Plan::sprawdzWiersz(const TabelaDsv::Wiersz& w, int& rok, bool& oczekuje) const
{
    const std::string linia = "Linia " + std::to_string(w.linia);
    if (w.ile < potrzebne)
        return linia + " ma " + std::to_string(w.ile) + " z " + std::to_string(potrzebne)
               + " kolumn; plik jest ucięty albo wiersz niepełny.";
    // A card hold not yet booked has no amount: not an operation yet.
    oczekuje = std::any_of(pola.begin(), pola.end(), [&](const Kolumny& k) {
        return k.wymagane && pole(k).typ == Typ::Liczba && PrzytnijKomorke(plik.komorka(w, kolumna(w, k))).empty();
    });
    if (oczekuje)
        return {};
    for (std::size_t p = 0; p < pola.size(); ++p)
        if (std::string blad = sprawdzKomorke(w, p, linia, rok); !blad.empty())
            return blad;
    return {};
}

std::string DsvImport::Plan::sprawdzKomorke(const TabelaDsv::Wiersz& w, std::size_t p, const std::string& linia,
                                            int& rok) const
{
    const Kolumny& k = pola[p];
    const std::size_t c = kolumna(w, k);
    const auto przy = [&](std::string co) {
        if (co.ends_with('.'))
            co.pop_back();
        return fmt::format("{}, kolumna {} ({}): {}.", linia, c + 1, naglowek(c), co);
    };
    const OdczytKomorki o = OdczytajKomorke(pole(k), plik.komorka(w, c));
    if (!o.poprawny())
        return przy(o.blad);
    if (k.wymagane && o.pusta)
        return k.kolumny.size() == 1 ? przy("brak wartości pola " + pole(k).nazwa) : brakWartosci(k, linia);
    if (pole(k).typ != Typ::Liczba)
        return {};
    try {
        (void)DopasujDoPola(pole(k), o.wartosc);
    } catch (const BladMagazynu& e) {
        return przy(e.what());
    }
    if (static_cast<int>(p) == poleRoku && !o.pusta) {
        const Liczba r = o.wartosc.liczba();
        if (r < 1900 || r > 2999 || r != r.obetnij())
            return przy("niepoprawny rok " + r.tekst());
        rok = static_cast<int>(r.calkowita());
    }
    return {};
}

std::string DsvImport::Plan::brakWartosci(const Kolumny& k, const std::string& linia) const
{
    std::string puste;
    for (const std::size_t c : k.kolumny)
        puste += (puste.empty() ? "" : ", ") + naglowek(c);
    return fmt::format("{}: brak wartości pola {}; kolumny {} są puste.", linia, pole(k).nazwa, puste);
}

DsvImport::DsvImport() = default;
DsvImport::~DsvImport() = default;

void DsvImport::toWorkspace(ObszarRoboczy& obszar)
{
    obszar_ = &obszar;
}

void DsvImport::toTable(std::string_view nazwa)
{
    tabela_ = nazwa;
}

void DsvImport::beforeAppend(Blok blok)
{
    przed_ = std::move(blok);
}

void DsvImport::addDefault(std::string_view pole, std::vector<std::string> naglowki)
{
    naglowki_.emplace_back(std::string(pole), std::move(naglowki));
}

void DsvImport::addIgnore(std::string_view pole)
{
    pomijane_.emplace_back(pole);
}

void DsvImport::afterAppend(Blok blok)
{
    po_ = std::move(blok);
}

void DsvImport::tylkoPolaTabeli(bool tak)
{
    tylkoPola_ = tak;
}

const OpisTabeli& DsvImport::opisTabeli() const
{
    if (obszar_)
        return obszar_->opis();
    if (const OpisTabeli* t = ZnajdzDefinicje(tabela_); t && !t->tymczasowa)
        return *t;
    // A year path names its table only through the open data.
    if (Magazyn::otwarty() && !tabela_.empty() && !ZnajdzDefinicje(tabela_))
        return *Magazyn::biezacy().rozwiaz(tabela_).tabela;
    throw BladMagazynu(tabela_.empty() ? "Nie wskazano tabeli do importu." : "Nieznana tabela " + tabela_ + ".");
}

bool DsvImport::niepowodzenie(std::string komunikat)
{
    blad_ = std::move(komunikat);
    plan_.reset();
    dopisane_ = 0;
    return false;
}

bool DsvImport::import(const std::string& sciezka)
{
    return sprawdz(sciezka) && zapisz();
}

bool DsvImport::sprawdz(const std::string& sciezka)
{
    std::string bajty;
    try {
        bajty = CzytnikDsv::wczytajPlik(sciezka);
    } catch (const std::exception& e) {
        return niepowodzenie(e.what());
    }
    return sprawdzTekst(bajty);
}

bool DsvImport::sprawdzTekst(std::string_view bajty)
{
    blad_.clear();
    dopisane_ = 0;
    pominiete_ = 0;
    plan_.reset();
    try {
        auto plan = std::make_unique<Plan>();
        plan->opis = &opisTabeli();
        nazwaTabeli_ = plan->opis->nazwa;
        plan->przyjmijNazwy(naglowki_, pomijane_);
        plan->plik = CzytnikDsv::czytaj(
            bajty, [&](std::string_view komorka) { return plan->znane.contains(NormalizujNaglowek(komorka)); });
        plan->dopasujKolumny(tylkoPola_);

        // Every row is checked before anything is written; the first error is shown, the others counted.
        std::string pierwszyBlad;
        std::int64_t bledne = 0;
        std::int64_t pominiete = 0;
        for (std::uint32_t i = 0; i < plan->plik.wiersze.size(); ++i) {
            int rok = 0;
            bool oczekuje = false;
            std::string blad = plan->sprawdzWiersz(plan->plik.wiersze[i], rok, oczekuje);
            if (!blad.empty()) {
                if (bledne++ == 0)
                    pierwszyBlad = std::move(blad);
            } else if (oczekuje) {
                ++pominiete;
            } else {
                plan->wiersze.push_back({i, rok});
            }
        }
        if (bledne == 1)
            return niepowodzenie(pierwszyBlad + " Nic nie zaimportowano.");
        if (bledne > 1) {
            const std::string reszta = Liczebnik(bledne - 1, "błędny wiersz", "błędne wiersze", "błędnych wierszy");
            return niepowodzenie(pierwszyBlad + " W pliku " + (reszta.ends_with("wiersze") ? "są" : "jest")
                                 + " jeszcze " + reszta + "; nic nie zaimportowano.");
        }
        pominiete_ = pominiete;
        plan_ = std::move(plan);
        return true;
    } catch (const std::exception& e) {
        return niepowodzenie(e.what());
    }
}

bool DsvImport::zapisz()
{
    if (!plan_)
        return niepowodzenie(blad_.empty() ? "Plik nie został sprawdzony przed importem." : blad_);
    const Plan& plan = *plan_;
    const OpisTabeli& opis = *plan.opis;
    dopisane_ = 0;
    ObszarRoboczy* dopisywany = nullptr;   // holds a new record not yet written
    try {
        Transakcja transakcja;
        std::optional<ObszarRoboczy> wlasny;
        ObszarRoboczy* domyslny = obszar_;
        if (!domyslny) {
            wlasny = ObszarRoboczy::otworz(tabela_);
            domyslny = &*wlasny;
        }
        std::map<int, ObszarRoboczy> lata;
        const auto obszarRoku = [&](int rok) -> ObszarRoboczy& {
            if (rok == 0 || domyslny->rok() == Rok(rok))
                return *domyslny;
            auto it = lata.find(rok);
            if (it == lata.end())
                it = lata.emplace(rok, ObszarRoboczy::otworz(opis.nazwa, Rok(rok))).first;
            return it->second;
        };
        try {
            for (const auto& z : plan.wiersze) {
                const auto& w = plan.plik.wiersze[z.wiersz];
                ObszarRoboczy& o = obszarRoku(z.rok);
                o.RecAppend();
                dopisywany = &o;
                if (przed_)
                    przed_(o);
                plan.wypelnij(o, w);
                if (po_)
                    po_(o);
                o.RecUnlock();
                dopisywany = nullptr;
                ++dopisane_;
            }
        } catch (...) {
            // The half-made record must not be written when its area is left.
            if (dopisywany) {
                try {
                    dopisywany->UsunRekord();
                } catch (...) {
                }
            }
            throw;
        }
        transakcja.zatwierdz();
    } catch (const std::exception& e) {
        return niepowodzenie(e.what());
    }
    plan_.reset();
    return true;
}

std::string DsvImport::podsumowanie() const
{
    std::string t =
        "Zaimportowano " + Liczebnik(dopisane_, "wiersz", "wiersze", "wierszy") + " do " + nazwaTabeli_ + ".";
    if (pominiete_ > 0)
        t += " Pominięto " + Liczebnik(pominiete_, "wiersz", "wiersze", "wierszy")
             + " bez kwoty (operacje jeszcze niezaksięgowane).";
    return t;
}
