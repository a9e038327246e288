#include "host/tables/dsv_import.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_set>

#include "host/tables/czytnik_dsv.h"
#include "host/tables/kodek.h"
#include "host/tables/komorka_dsv.h"
#include "host/tables/transakcja.h"

namespace {

std::string wCudzyslowie(std::string_view t)
{
    return "\u201e" + std::string(t) + "\u201d";
}

// The Polish form for a count: 1 wiersz, 2 wiersze, 5 wierszy, 22 wiersze, 112 wierszy.
std::string ile(std::int64_t n, const char* jeden, const char* kilka, const char* wiele)
{
    const std::int64_t j = n % 10, d = n % 100;
    const char* forma = n == 1 ? jeden : (j >= 2 && j <= 4 && (d < 12 || d > 14)) ? kilka : wiele;
    return std::to_string(n) + " " + forma;
}

// The columns that fill one field, the preferred first.
struct Kolumny {
    int pole = -1;
    std::vector<std::size_t> kolumny;
    bool wymagane = false;   // a date or number the caller named headers for
};

}   // namespace

struct DsvImport::Plan {
    const OpisTabeli* opis = nullptr;
    TabelaDsv plik;
    std::vector<Kolumny> pola;
    int poleRoku = -1;   // the table's ROK, when a column gives it
    struct DoZapisu {
        std::uint32_t wiersz = 0;
        int rok = 0;   // 0: the year of the work area
    };
    std::vector<DoZapisu> wiersze;

    // The column that gives the field in this row: the first with a value.
    std::size_t kolumna(const TabelaDsv::Wiersz& w, const Kolumny& k) const
    {
        for (const std::size_t c : k.kolumny)
            if (!PrzytnijKomorke(plik.komorka(w, c)).empty())
                return c;
        return k.kolumny.front();
    }
};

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
        const OpisTabeli& opis = opisTabeli();
        plan->opis = &opis;
        nazwaTabeli_ = opis.nazwa;
        const auto indeks = [&](const std::string& pole) {
            const int k = opis.indeksPola(pole);
            if (k < 0)
                throw BladMagazynu("Tabela " + opis.nazwa + " nie ma pola " + pole + ".");
            return static_cast<std::size_t>(k);
        };

        // The names of each field, preferred first; its own name last.
        std::vector<std::vector<std::string>> nazwy(opis.pola.size());
        std::vector<bool> pominiete(opis.pola.size()), wymagane(opis.pola.size());
        std::unordered_set<std::string> znane;
        for (const auto& pole : pomijane_)
            pominiete[indeks(pole)] = true;
        const auto dodajNazwe = [&](std::size_t k, std::string_view nazwa) {
            std::string n = NormalizujNaglowek(nazwa);
            if (n.empty())
                return;
            znane.insert(n);
            if (std::find(nazwy[k].begin(), nazwy[k].end(), n) == nazwy[k].end())
                nazwy[k].push_back(std::move(n));
        };
        for (const auto& [pole, lista] : naglowki_) {
            const std::size_t k = indeks(pole);
            for (const auto& n : lista) {
                dodajNazwe(k, n);
                const Typ typ = opis.pola[k].typ;
                if (!NormalizujNaglowek(n).empty() && (typ == Typ::Data || typ == Typ::Liczba))
                    wymagane[k] = true;
            }
        }
        for (std::size_t k = 0; k < opis.pola.size(); ++k)
            dodajNazwe(k, opis.pola[k].nazwa);

        plan->plik = CzytnikDsv::czytaj(
            bajty, [&](std::string_view komorka) { return znane.contains(NormalizujNaglowek(komorka)); });
        const TabelaDsv& plik = plan->plik;
        std::vector<std::string> naglowki;
        for (const auto& n : plik.naglowki)
            naglowki.push_back(NormalizujNaglowek(n));
        if (tylkoPola_) {
            for (std::size_t c = 0; c < naglowki.size(); ++c)
                if (!naglowki[c].empty() && !znane.contains(naglowki[c]))
                    throw BladDsv("Linia " + std::to_string(plik.liniaNaglowka) + ", kolumna " + std::to_string(c + 1)
                                  + ": " + wCudzyslowie(PrzytnijKomorke(plik.naglowki[c])) + " nie jest polem tabeli "
                                  + opis.nazwa + ".");
        }

        std::size_t potrzebne = 0;   // cells a row needs to reach every column taken
        for (std::size_t k = 0; k < opis.pola.size(); ++k) {
            if (pominiete[k])
                continue;
            Kolumny kol;
            kol.pole = static_cast<int>(k);
            kol.wymagane = wymagane[k];
            for (const auto& n : nazwy[k])
                for (std::size_t c = 0; c < naglowki.size(); ++c)
                    if (naglowki[c] == n && std::find(kol.kolumny.begin(), kol.kolumny.end(), c) == kol.kolumny.end())
                        kol.kolumny.push_back(c);
            if (kol.kolumny.empty()) {
                if (!kol.wymagane)
                    continue;
                std::string lista;
                for (const auto& [pole, naz] : naglowki_)
                    if (indeks(pole) == k)
                        for (const auto& n : naz)
                            if (!NormalizujNaglowek(n).empty())
                                lista += (lista.empty() ? "" : ", ") + wCudzyslowie(n);
                throw BladDsv("W pliku brak kolumny " + opis.pola[k].nazwa + " (" + lista + ").");
            }
            potrzebne = std::max(potrzebne, *std::max_element(kol.kolumny.begin(), kol.kolumny.end()) + 1);
            if (opis.roczna && opis.pola[k].nazwa == "ROK")
                plan->poleRoku = static_cast<int>(plan->pola.size());
            plan->pola.push_back(std::move(kol));
        }
        if (plan->pola.empty())
            throw BladDsv("Linia " + std::to_string(plik.liniaNaglowka) + ": żadna kolumna nie wypełnia pola tabeli "
                          + opis.nazwa + ".");

        // Every row checked before anything is written; the first error is shown, the others counted.
        std::string pierwszyBlad;
        std::int64_t bledne = 0;
        for (std::uint32_t i = 0; i < plik.wiersze.size(); ++i) {
            const auto& w = plik.wiersze[i];
            std::string blad;
            const auto przy = [&](std::size_t c, const std::string& co) {
                blad = "Linia " + std::to_string(w.linia) + ", kolumna " + std::to_string(c + 1) + " ("
                       + wCudzyslowie(PrzytnijKomorke(plik.naglowki[c])) + "): " + co + ".";
            };
            if (w.ile < potrzebne) {
                blad = "Linia " + std::to_string(w.linia) + " ma " + std::to_string(w.ile) + " z "
                       + std::to_string(potrzebne) + " kolumn; plik jest ucięty albo wiersz niepełny.";
            }
            // A card hold not yet booked has no amount: not an operation yet.
            const bool oczekuje = blad.empty() && std::any_of(plan->pola.begin(), plan->pola.end(), [&](const auto& k) {
                                      return k.wymagane
                                             && opis.pola[static_cast<std::size_t>(k.pole)].typ == Typ::Liczba
                                             && PrzytnijKomorke(plik.komorka(w, plan->kolumna(w, k))).empty();
                                  });
            if (oczekuje) {
                ++pominiete_;
                continue;
            }
            int rok = 0;
            for (std::size_t p = 0; p < plan->pola.size() && blad.empty(); ++p) {
                const Kolumny& k = plan->pola[p];
                const OpisPola& pole = opis.pola[static_cast<std::size_t>(k.pole)];
                const std::size_t c = plan->kolumna(w, k);
                const OdczytKomorki o = OdczytajKomorke(pole, plik.komorka(w, c));
                if (!o.poprawny()) {
                    przy(c, o.blad);
                } else if (k.wymagane && o.pusta) {
                    if (k.kolumny.size() == 1) {
                        przy(c, "brak wartości pola " + pole.nazwa);
                    } else {
                        std::string puste;
                        for (const std::size_t kolumna : k.kolumny)
                            puste +=
                                (puste.empty() ? "" : ", ") + wCudzyslowie(PrzytnijKomorke(plik.naglowki[kolumna]));
                        blad = "Linia " + std::to_string(w.linia) + ": brak wartości pola " + pole.nazwa + "; kolumny "
                               + puste + " są puste.";
                    }
                } else if (pole.typ == Typ::Liczba) {
                    try {
                        (void)DopasujDoPola(pole, o.wartosc);
                    } catch (const BladMagazynu& e) {
                        std::string powod = e.what();
                        if (powod.ends_with('.'))
                            powod.pop_back();
                        przy(c, powod);
                    }
                    if (blad.empty() && static_cast<int>(p) == plan->poleRoku && !o.pusta) {
                        rok = static_cast<int>(o.wartosc.liczba().calkowita());
                        if (rok < 1900 || rok > 2999 || o.wartosc.liczba() != Liczba(rok))
                            przy(c, "niepoprawny rok " + o.wartosc.liczba().tekst());
                    }
                }
            }
            if (!blad.empty()) {
                if (bledne++ == 0)
                    pierwszyBlad = std::move(blad);
                continue;
            }
            plan->wiersze.push_back({i, rok});
        }
        if (bledne > 0) {
            if (bledne > 1) {
                const std::string reszta = ile(bledne - 1, "błędny wiersz", "błędne wiersze", "błędnych wierszy");
                pierwszyBlad += std::string(" W pliku ") + (reszta.ends_with("wiersze") ? "są" : "jest") + " jeszcze "
                                + reszta + "; nic nie zaimportowano.";
            } else
                pierwszyBlad += " Nic nie zaimportowano.";
            pominiete_ = 0;
            return niepowodzenie(std::move(pierwszyBlad));
        }
        plan_ = std::move(plan);
        return true;
    } catch (const std::exception& e) {
        pominiete_ = 0;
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
            if (rok == 0 || rok == domyslny->rok())
                return *domyslny;
            auto it = lata.find(rok);
            if (it == lata.end())
                it = lata.emplace(rok, ObszarRoboczy::otworz(opis.nazwa, rok)).first;
            return it->second;
        };
        try {
            for (const auto& z : plan.wiersze) {
                const auto& w = plan.plik.wiersze[z.wiersz];
                ObszarRoboczy& o = obszarRoku(z.rok);
                o.dopisz();
                dopisywany = &o;
                if (przed_)
                    przed_(o);
                for (std::size_t p = 0; p < plan.pola.size(); ++p) {
                    // The year is the table's the row went to.
                    if (static_cast<int>(p) == plan.poleRoku)
                        continue;
                    const Kolumny& k = plan.pola[p];
                    const auto& pole = opis.pola[static_cast<std::size_t>(k.pole)];
                    o.ustawKolumne(k.pole, OdczytajKomorke(pole, plan.plik.komorka(w, plan.kolumna(w, k))).wartosc);
                }
                if (po_)
                    po_(o);
                o.odblokuj();
                dopisywany = nullptr;
                ++dopisane_;
            }
        } catch (...) {
            // The half-made record must not be written when its area is left.
            if (dopisywany) {
                try {
                    dopisywany->usun();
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
    std::string t = "Zaimportowano " + ile(dopisane_, "wiersz", "wiersze", "wierszy") + " do " + nazwaTabeli_ + ".";
    if (pominiete_ > 0)
        t += " Pominięto " + ile(pominiete_, "wiersz", "wiersze", "wierszy")
             + " bez kwoty (operacje jeszcze niezaksięgowane).";
    return t;
}
