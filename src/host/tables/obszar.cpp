#include "host/tables/obszar.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <thread>
#include <unordered_map>

#include "host/tables/blokady.h"
#include "host/tables/kodek.h"
#include "host/tables/porzadek_tymczasowej.h"
#include "host/tables/zapytanie_sql.h"
#include "host/values/tekst.h"

namespace {

// Pages grow from a few rows, enough for opening a table or a seek that reads one record, to
// 256 rows for a walk, which then costs little more than a plain scan.
constexpr std::size_t PierwszaStrona = 4;
constexpr std::size_t RozmiarStrony = 256;

struct Rekord {
    std::int64_t recno = 0;
    Wiersz wiersz;
};

// A temporary table's own database in memory; shared by the work areas opened on it. Its
// orders are held in memory, not as indexes of the database, and each is built when it is first
// used: a list opens in one order and most of the others are never asked for.
struct BazaTymczasowa {
    std::unique_ptr<Polaczenie> polaczenie;
    std::shared_ptr<const OpisTabeli> opis;
    std::vector<std::unique_ptr<PorzadekTymczasowej>> porzadki;   // built, by order
    // Database files attached to copy rows from, as "z1", "z2", ...; "" where let go. A file
    // read inside the connection's transaction stays attached until its end.
    std::vector<std::string> dolaczone;

    static std::string alias(std::size_t i) { return "z" + std::to_string(i + 1); }

    // The alias of a database file, attached if need be; nothing when no more can be attached.
    std::optional<std::string> dolacz(const std::string& plik)
    {
        for (std::size_t i = 0; i < dolaczone.size(); ++i)
            if (dolaczone[i] == plik)
                return alias(i);
        for (int proba = 0; proba < 2; ++proba) {
            if (proba)
                odlacz();
            auto wolne = std::find(dolaczone.begin(), dolaczone.end(), std::string());
            const auto i = static_cast<std::size_t>(wolne - dolaczone.begin());
            try {
                polaczenie->wykonaj("ATTACH DATABASE ?1 AS " + alias(i), {plik});
            } catch (const BladMagazynu&) {
                continue;   // the engine's limit of attached files
            }
            if (wolne == dolaczone.end())
                dolaczone.push_back(plik);
            else
                *wolne = plik;
            return alias(i);
        }
        return std::nullopt;
    }

    // Lets go of the attached files that no open transaction holds.
    void odlacz()
    {
        for (std::size_t i = 0; i < dolaczone.size(); ++i) {
            if (dolaczone[i].empty())
                continue;
            try {
                polaczenie->wykonajSkrypt("DETACH DATABASE " + alias(i));
                dolaczone[i].clear();
            } catch (const BladMagazynu&) {
                // Read in the transaction under way; let go of at its end.
            }
        }
    }

    // Order n (1-based), built over the rows if need be; null for the record-number order and
    // for an order of no fields.
    PorzadekTymczasowej* porzadek(int n)
    {
        const auto i = static_cast<std::size_t>(n);
        if (n <= 0 || i > porzadki.size() || opis->porzadki[i - 1].pola.empty())
            return nullptr;
        auto& p = porzadki[i - 1];
        if (!p) {
            std::vector<OpisPola> pola;
            for (const auto& nazwa : opis->porzadki[i - 1].pola)
                pola.push_back(opis->pola[static_cast<std::size_t>(opis->indeksPola(nazwa))]);
            p = std::make_unique<PorzadekTymczasowej>(*polaczenie, "\"T\"", std::move(pola));
        }
        return p.get();
    }

    // Forgets the orders, which are built again over the rows when next used: before many rows
    // change at once, and after a write that failed.
    void porzuc()
    {
        for (auto& p : porzadki)
            p.reset();
    }

    // Runs `zapis`, which writes the row `rekord` (0: appends one) and returns its record
    // number, and keeps the built orders in step: the row leaves each under the key it had and
    // enters it under the key it has after, both read from the table, so that the orders follow
    // what is stored whichever work area wrote it.
    std::int64_t zapisz(std::int64_t rekord, const std::function<std::int64_t()>& zapis)
    {
        try {
            std::vector<std::optional<std::string>> przed(porzadki.size());
            for (std::size_t i = 0; i < porzadki.size(); ++i)
                if (porzadki[i] && rekord)
                    przed[i] = porzadki[i]->klucz(rekord);
            rekord = zapis();
            for (std::size_t i = 0; i < porzadki.size(); ++i) {
                if (!porzadki[i])
                    continue;
                const auto po = porzadki[i]->klucz(rekord);
                if (po == przed[i])
                    continue;
                if (przed[i])
                    porzadki[i]->usun(*przed[i], rekord);
                if (po)
                    porzadki[i]->dodaj(*po, rekord);
            }
            return rekord;
        } catch (...) {
            porzuc();
            throw;
        }
    }
};

// Whether a stored value of `zrodlo` is stored the same way and fits `cel` unchanged, so that
// the engine may copy it without the table layer's conversion.
bool kopiowalnaBezZmian(const OpisPola& cel, const OpisPola& zrodlo)
{
    if (cel.typ != zrodlo.typ)
        return false;
    switch (cel.typ) {
    case Typ::Tekst:
        return cel.szerokosc >= zrodlo.szerokosc && zrodlo.szerokosc > 0;
    case Typ::Liczba:
        return cel.miejsca == zrodlo.miejsca && cel.szerokosc >= zrodlo.szerokosc;
    case Typ::Memo:
        return false;
    default:
        return true;
    }
}

bool wTypiePola(const OpisPola& pole, const Wartosc& w)
{
    return w.typ() == pole.typ || (w.tekstowa() && (pole.typ == Typ::Tekst || pole.typ == Typ::Memo));
}

Wartosc doTypuPola(const OpisPola& pole, const Wartosc& w)
{
    if (wTypiePola(pole, w))
        return w;
    if (w.tekstowa() && pole.typ == Typ::Data)
        if (auto d = Data::zTekstu(w.tekst()))
            return {*d};
    if (w.tekstowa() && pole.typ == Typ::Liczba)
        if (auto n = Liczba::sprobuj(w.tekst()))
            return {*n};
    if (w.typ() == Typ::Liczba && pole.typ == Typ::Logiczna)
        return {!w.liczba().zero()};
    throw BladMagazynu("Wartość " + w.pokaz() + " nie pasuje do pola " + pole.nazwa + ".");
}

// The same in place: most values are of the field's type already and stay as they are.
void naTypPola(const OpisPola& pole, Wartosc& w)
{
    if (!wTypiePola(pole, w))
        w = doTypuPola(pole, w);
}

}   // namespace

struct ObszarRoboczy::Stan {
    std::shared_ptr<const OpisTabeli> opis;
    std::shared_ptr<BazaTymczasowa> tymczasowa;
    Lokalizacja lok;
    Magazyn* magazyn = nullptr;
    std::uint64_t pokolenie = Magazyn::pokolenie();
    int wyjatkiPrzyOtwarciu = std::uncaught_exceptions();

    std::string warunek;   // the query's own condition, "{#}" for values
    std::vector<Wartosc> wartosci;
    std::vector<const OpisPola*> polaWartosci;

    int porzadek = 1;
    std::vector<int> kolumnyPorzadku;   // field indexes of the active order
    std::vector<Wartosc> zakres;        // values the first fields of the order must equal
    std::optional<Wyrazenie> filtr;
    std::string tekstFiltru;

    std::vector<int> mapaPol;    // field id -> column, -1 when absent
    std::vector<char> czytane;   // columns read; all unless a walk asked for fewer
    bool rzutowanie = false;
    std::string sqlWstaw;   // the INSERT and UPDATE of a whole record, made once
    std::string sqlZmien;
    std::vector<std::string> sqlZmienPole;   // the UPDATE of one field, by column, made once
    ParametrySql parametryZapisu;            // their values; a run of writes reuses the texts' storage

    Rekord biezacy;
    bool eof = true;
    bool bof = false;
    bool nowy = false;   // appended, not stored yet
    bool zmieniony = false;
    bool zablokowany = false;
    bool tabelaZablokowana = false;
    bool usuniety = false;
    bool przedPierwszym = false;

    std::vector<Rekord> strona;   // rows around the current one, in order
    std::size_t ileWStronie = 0;
    std::size_t wStronie = 0;
    std::vector<Rekord> bufor;                    // the page being read
    std::vector<Rekord> doUlozenia;               // rows read by record number, before they are put in order
    std::size_t rozmiarStrony = PierwszaStrona;   // rows of the next page read; grows along a walk
    bool zamieniony = false;                      // the current row was taken from strona[wStronie], see ustawZeStrony
    bool stronaAktualna = false;
    bool stronaKonczyZakres = false;   // the page read forward holds the scope's last rows

    ~Stan() { zwolnijBlokady(); }

    Polaczenie& sql() const { return *lok.polaczenie; }
    Silnik silnik() const { return lok.polaczenie->silnik(); }
    const OpisTabeli& t() const { return *opis; }
    const OpisPola& pole(int k) const { return opis->pola[static_cast<std::size_t>(k)]; }

    // The company data this area was opened on is still the open one.
    bool zywy() const { return tymczasowa || !magazyn || pokolenie == Magazyn::pokolenie(); }

    void zwolnijBlokady()
    {
        if (magazyn && !tymczasowa && zywy())
            magazyn->blokady().zwolnij(this);
    }

    void przygotuj()
    {
        czytane.assign(opis->pola.size(), 1);
        mapaPol.clear();
        for (std::size_t k = 0; k < opis->pola.size(); ++k) {
            const int id = IdentyfikatorPola(opis->pola[k].nazwa);
            if (static_cast<std::size_t>(id) >= mapaPol.size())
                mapaPol.resize(static_cast<std::size_t>(id) + 1, -1);
            mapaPol[static_cast<std::size_t>(id)] = static_cast<int>(k);
        }
        ustawPorzadek(opis->porzadki.empty() ? 0 : 1);
        biezacy.wiersz = pustyWiersz();
    }

    Wiersz pustyWiersz() const
    {
        Wiersz w;
        w.reserve(opis->pola.size());
        for (const auto& p : opis->pola)
            w.push_back(Wartosc::pusta(p.typ));
        return w;
    }

    // A field may be set only on an appended record, a locked one, or any of a temporary table.
    void sprawdzZapis() const
    {
        if (rzutowanie)
            throw std::logic_error("Przegląd części pól nie zapisuje rekordów.");
        if (eof && !nowy)
            throw BladMagazynu("Nie ma bieżącego rekordu tabeli " + t().nazwa + ".");
        if (!tymczasowa && !nowy && !zablokowany && !tabelaZablokowana)
            throw BladMagazynu("Rekord tabeli " + t().nazwa + " nie jest zablokowany do zapisu.");
    }

    // Sets a field of the record being written, taking the value's storage.
    void ustaw(int indeks, Wartosc& wartosc)
    {
        sprawdzZapis();
        const auto& p = pole(indeks);
        naTypPola(p, wartosc);
        DopasujWMiejscu(p, wartosc);
        biezacy.wiersz[static_cast<std::size_t>(indeks)] = std::move(wartosc);
        zmieniony = true;
    }

    // The same for a text, copied into the buffer's own storage.
    void ustawTekst(int indeks, std::string_view tekst)
    {
        const auto& p = pole(indeks);
        if (p.typ != Typ::Tekst && p.typ != Typ::Memo) {
            Wartosc w{std::string(tekst)};
            ustaw(indeks, w);
            return;
        }
        sprawdzZapis();
        auto& w = biezacy.wiersz[static_cast<std::size_t>(indeks)];
        w.ustawTekst(tekst);
        DopasujWMiejscu(p, w);
        zmieniony = true;
    }

    // Blanks a row in place, keeping its storage for the next record's values.
    void wyczysc(Wiersz& w) const
    {
        if (w.size() != opis->pola.size()) {
            w = pustyWiersz();
            return;
        }
        for (std::size_t k = 0; k < w.size(); ++k)
            w[k].wyczysc(opis->pola[k].typ);
    }

    void ustawPorzadek(int n)
    {
        if (n < 0 || static_cast<std::size_t>(n) > opis->porzadki.size())
            throw BladMagazynu("Tabela " + opis->nazwa + " nie ma porządku " + std::to_string(n) + ".");
        porzadek = n;
        kolumnyPorzadku.clear();
        zakres.clear();
        if (n > 0)
            for (const auto& nazwa : opis->porzadki[static_cast<std::size_t>(n - 1)].pola)
                kolumnyPorzadku.push_back(opis->indeksPola(nazwa));
        for (int k : kolumnyPorzadku)
            if (static_cast<std::size_t>(k) < czytane.size())
                czytane[static_cast<std::size_t>(k)] = 1;
        stronaAktualna = false;
    }

    // The SELECT list of the columns read, made again only when they change: a walk asks for it
    // with every page.
    const std::string& listaKolumn() const
    {
        if (lista.tekst.empty() || lista.rzutowanie != rzutowanie || (rzutowanie && lista.czytane != czytane)) {
            // The record number, then the fields read, in their order (czytaj takes them so). A
            // walk over a few fields asks for those alone: even an empty column costs the
            // engine its work on every row.
            std::string s = "\"RECNO\"";
            for (std::size_t k = 0; k < opis->pola.size(); ++k)
                if (!rzutowanie || czytane[k])
                    s += ", " + Kolumna(opis->pola[k].nazwa);
            lista = {std::move(s), rzutowanie, czytane};
        }
        return lista.tekst;
    }
    struct ListaKolumn {
        std::string tekst;
        bool rzutowanie = false;
        std::vector<char> czytane;
    };
    mutable ListaKolumn lista;

    // WHERE text and its values: the year, the query's condition, and `dodatek`.
    std::string warunki(ParametrySql& parametry, const std::string& dodatek, int& numer)
    {
        std::vector<std::string> czesci;
        if (lok.rok)
            czesci.push_back("\"ROK\" = " + sql().znacznik(numer++));
        if (!warunek.empty()) {
            std::string w;
            for (std::size_t i = 0; i < warunek.size();) {
                if (warunek.compare(i, 3, "{#}") == 0) {
                    w += sql().znacznik(numer++);
                    i += 3;
                } else if (warunek.compare(i, 3, "{+}") == 0) {
                    if (silnik() == Silnik::SQLite)
                        w += '+';
                    i += 3;
                } else {
                    w += warunek[i++];
                }
            }
            czesci.push_back("(" + w + ")");
        }
        for (std::size_t i = 0; i < zakres.size(); ++i)
            czesci.push_back(Kolumna(pole(kolumnyPorzadku[i]).nazwa) + " = " + sql().znacznik(numer++));
        if (!dodatek.empty())
            czesci.push_back(dodatek);
        wartosciWarunkow(parametry);
        std::string s;
        for (const auto& c : czesci)
            s += (s.empty() ? " WHERE " : " AND ") + c;
        return s;
    }

    // The values of the conditions of `warunki`, in the order of their placeholders.
    void wartosciWarunkow(ParametrySql& parametry) const
    {
        if (lok.rok)
            parametry.push_back(static_cast<std::int64_t>(*lok.rok));
        for (std::size_t v = 0; v < wartosci.size(); ++v) {
            const OpisPola* p = polaWartosci[v];
            parametry.push_back(p ? ZakodujPole(*p, doTypuPola(*p, wartosci[v]), silnik())
                                  : ParametrSql(std::int64_t(wartosci[v].liczba().calkowita())));
        }
        for (std::size_t i = 0; i < zakres.size(); ++i)
            parametry.push_back(ZakodujPole(pole(kolumnyPorzadku[i]), zakres[i], silnik()));
    }

    std::string kolejnosc(bool wstecz) const
    {
        std::string s = " ORDER BY ";
        for (int k : kolumnyPorzadku)
            s += Kolumna(pole(k).nazwa) + (wstecz ? " DESC, " : ", ");
        s += wstecz ? "\"RECNO\" DESC" : "\"RECNO\"";
        return s;
    }

    // The keyset condition "(k1, ..., RECNO) > (...)" after or before a record.
    std::string poKluczu(bool wstecz, bool wlacznie, int& numer) const
    {
        std::string lewa = "(";
        std::string prawa = "(";
        // The fields the scope holds equal are left out: the engine then reads on in the
        // scope's part of the index instead of from the key to the end of the table.
        for (std::size_t i = zakres.size(); i < kolumnyPorzadku.size(); ++i) {
            lewa += Kolumna(pole(kolumnyPorzadku[i]).nazwa) + ", ";
            prawa += sql().znacznik(numer++) + ", ";
        }
        lewa += "\"RECNO\")";
        prawa += sql().znacznik(numer++) + ")";
        const std::string op = wstecz ? (wlacznie ? "<=" : "<") : (wlacznie ? ">=" : ">");
        return lewa + " " + op + " " + prawa;
    }

    // The values of the keyset condition of `poKluczu` for record `r`.
    void wartosciKlucza(const Rekord& r, ParametrySql& parametry) const
    {
        for (std::size_t i = zakres.size(); i < kolumnyPorzadku.size(); ++i) {
            const int k = kolumnyPorzadku[i];
            parametry.push_back(ZakodujPole(pole(k), r.wiersz[static_cast<std::size_t>(k)], silnik()));
        }
        parametry.push_back(r.recno);
    }

    // What a page query's text rests on besides the area's table and condition, which stay.
    struct KsztaltZapytania {
        int rodzaj = 0;   // 0 a page from a position, 1 one record, 2 the rows of many keys
        bool od = false;
        bool wstecz = false;
        bool wlacznie = false;
        std::size_t ile = 0;
        std::size_t pol = 0;   // fields of the keys sought together
        std::size_t zakres = 0;
        bool rzutowanie = false;
        std::vector<char> czytane{};
        std::vector<int> kolumny{};
        bool operator==(const KsztaltZapytania&) const = default;
    };

    // The text of a query of this shape, made on its first use: a walk or a run of seeks asks
    // the same few queries over and over with other values, and making the text each time cost
    // more than the engine's own seek.
    const std::string& tekstZapytania(KsztaltZapytania ksztalt, const std::function<std::string()>& zrob)
    {
        ksztalt.zakres = zakres.size();
        ksztalt.rzutowanie = rzutowanie;
        ksztalt.czytane = czytane;
        ksztalt.kolumny = kolumnyPorzadku;
        for (const auto& [k, tekst] : zapytania)
            if (k == ksztalt)
                return tekst;
        if (zapytania.size() >= 16)
            zapytania.clear();
        return zapytania.emplace_back(std::move(ksztalt), zrob()).second;
    }
    std::vector<std::pair<KsztaltZapytania, std::string>> zapytania;

    // Reads the rows of a query into `wynik`, reusing the records already there; returns how
    // many were read.
    std::size_t czytaj(const std::string& zapytanie, const ParametrySql& parametry, std::vector<Rekord>& wynik)
    {
        if (magazyn && !tymczasowa)
            magazyn->zapewnij(lok);
        const auto& pola = opis->pola;
        const Silnik s = silnik();
        // The fields in the order of the statement's columns after RECNO (listaKolumn).
        std::vector<std::size_t> kolumny;
        kolumny.reserve(pola.size());
        for (std::size_t k = 0; k < pola.size(); ++k)
            if (!rzutowanie || czytane[k])
                kolumny.push_back(k);
        std::size_t n = 0;
        sql().zapytaj(zapytanie, parametry, [&](const WierszSql& w) {
            if (n == wynik.size())
                wynik.push_back(Rekord{0, pustyWiersz()});
            Rekord& r = wynik[n++];
            r.recno = w.calkowita(0);
            if (r.wiersz.size() != pola.size())
                r.wiersz = pustyWiersz();
            for (std::size_t j = 0; j < kolumny.size(); ++j)
                OdkodujPole(pola[kolumny[j]], w, static_cast<int>(j) + 1, s, r.wiersz[kolumny[j]]);
            return true;
        });
        return n;
    }

    // A temporary table's active order, held in memory; null for other tables and the
    // record-number order.
    PorzadekTymczasowej* wPamieci() { return tymczasowa ? tymczasowa->porzadek(porzadek) : nullptr; }

    // Runs a write of row `rekord` (0: appends one) that returns its record number; a temporary
    // table's built orders follow it.
    std::int64_t zapiszRekord(std::int64_t rekord, const std::function<std::int64_t()>& zapis)
    {
        return tymczasowa ? tymczasowa->zapisz(rekord, zapis) : zapis();
    }

    // Appends to an order's key the key of a value of column `kolumna`.
    void dopiszDoKlucza(int kolumna, const Wartosc& w, std::string& klucz) const
    {
        PorzadekTymczasowej::dopiszPole(pole(kolumna), ZakodujPole(pole(kolumna), w, Silnik::SQLite), klucz);
    }

    // The beginning of the keys of the scope's rows in an order held in memory.
    std::string kluczZakresu() const
    {
        std::string k;
        for (std::size_t i = 0; i < zakres.size(); ++i)
            dopiszDoKlucza(kolumnyPorzadku[i], zakres[i], k);
        return k;
    }

    // Reads the rows of these record numbers into `wynik`, in the list's order, in one query; a
    // row that is gone is left out. Returns how many were read.
    std::size_t czytajRekordy(const std::vector<std::int64_t>& rekordy, std::vector<Rekord>& wynik)
    {
        if (rekordy.empty())
            return 0;
        // The list is padded with record number 0, which no row has, to one of a few lengths, so
        // that few statements are prepared.
        std::size_t n = PierwszaStrona;
        while (n < rekordy.size())
            n *= 4;
        ParametrySql parametry(rekordy.begin(), rekordy.end());
        parametry.resize(n, std::int64_t{0});
        std::string lista;
        for (std::size_t i = 1; i <= n; ++i)
            lista += (i > 1 ? ", " : "") + sql().znacznik(static_cast<int>(i));
        const std::size_t m =
            czytaj("SELECT " + listaKolumn() + " FROM " + lok.nazwaSql + " WHERE \"RECNO\" IN (" + lista + ")",
                   parametry, doUlozenia);
        // The rows come by record number: each goes to its place in the list.
        std::unordered_map<std::int64_t, std::size_t> miejsce;
        for (std::size_t i = 0; i < rekordy.size(); ++i)
            miejsce.emplace(rekordy[i], i);
        std::vector<Rekord*> wMiejscu(rekordy.size(), nullptr);
        for (std::size_t j = 0; j < m; ++j)
            wMiejscu[miejsce.at(doUlozenia[j].recno)] = &doUlozenia[j];
        std::size_t k = 0;
        for (Rekord* r : wMiejscu) {
            if (!r)
                continue;
            if (k == wynik.size())
                wynik.emplace_back();
            std::swap(wynik[k++], *r);
        }
        return k;
    }

    // One page of rows from a position (nullptr: from the start or the end) into `bufor`.
    std::size_t stronaOd(const Rekord* od, bool wstecz, bool wlacznie, std::size_t ile)
    {
        if (auto* p = wPamieci()) {
            std::string klucz;
            if (od)
                for (int k : kolumnyPorzadku)
                    dopiszDoKlucza(k, od->wiersz[static_cast<std::size_t>(k)], klucz);
            return czytajRekordy(
                p->strona(od ? &klucz : nullptr, od ? od->recno : 0, wstecz, wlacznie, ile, kluczZakresu()), bufor);
        }
        ParametrySql parametry;
        wartosciWarunkow(parametry);
        if (od)
            wartosciKlucza(*od, parametry);
        const std::string& zapytanie =
            tekstZapytania({.od = od != nullptr, .wstecz = wstecz, .wlacznie = wlacznie, .ile = ile}, [&] {
                ParametrySql pominiete;
                int numer = 1;
                std::string where = warunki(pominiete, "", numer);
                if (od)
                    where += (where.empty() ? " WHERE " : " AND ") + poKluczu(wstecz, wlacznie, numer);
                return "SELECT " + listaKolumn() + " FROM " + lok.nazwaSql + where + kolejnosc(wstecz) + " LIMIT "
                       + std::to_string(ile);
            });
        return czytaj(zapytanie, parametry, bufor);
    }

    // The first rows whose key is not below `klucz` (values of the order's first fields) into
    // `bufor`, filter ignored.
    std::size_t stronaOdKlucza(const std::vector<Wartosc>& klucz)
    {
        if (auto* p = wPamieci()) {
            std::string poczatek;
            for (std::size_t i = 0; i < klucz.size(); ++i)
                dopiszDoKlucza(kolumnyPorzadku[i], klucz[i], poczatek);
            return czytajRekordy(p->odKlucza(poczatek, PierwszaStrona, kluczZakresu()), bufor);
        }
        ParametrySql parametry;
        int numer = 1;
        std::string where = warunki(parametry, "", numer);
        std::string lewa;
        std::string prawa;
        for (std::size_t i = 0; i < klucz.size(); ++i) {
            const auto& p = pole(kolumnyPorzadku[i]);
            lewa += (i ? ", " : "") + Kolumna(p.nazwa);
            prawa += (i ? ", " : "") + sql().znacznik(numer++);
            parametry.push_back(ZakodujPole(p, klucz[i], silnik()));
        }
        where += (where.empty() ? " WHERE (" : " AND (") + lewa + ") >= (" + prawa + ")";
        return czytaj("SELECT " + listaKolumn() + " FROM " + lok.nazwaSql + where + kolejnosc(false) + " LIMIT "
                          + std::to_string(PierwszaStrona),
                      parametry, bufor);
    }

    // The record numbers of all rows in the active order, filter ignored.
    std::vector<std::int64_t> wszystkieWPorzadku()
    {
        if (auto* p = wPamieci())
            return p->wszystkie(kluczZakresu());
        if (magazyn && !tymczasowa)
            magazyn->zapewnij(lok);
        ParametrySql parametry;
        int numer = 1;
        const std::string where = warunki(parametry, "", numer);
        std::vector<std::int64_t> wynik;
        sql().zapytaj("SELECT \"RECNO\" FROM " + lok.nazwaSql + where + kolejnosc(false), parametry,
                      [&](const WierszSql& w) {
                          wynik.push_back(w.calkowita(0));
                          return true;
                      });
        return wynik;
    }

    bool pasuje(const Rekord& r) const { return !filtr || filtr->prawda(r.wiersz); }

    // The current record taken from the page without copying it: its row changes places with
    // the page's, and goes back before the next one is taken.
    void ustawZeStrony(std::size_t i)
    {
        oddaj();
        biezacy.recno = strona[i].recno;
        biezacy.wiersz.swap(strona[i].wiersz);
        zamieniony = true;
        wStronie = i;
        eof = false;
        bof = false;
        usuniety = false;
        zmieniony = false;
    }

    void oddaj()
    {
        if (zamieniony && stronaAktualna && wStronie < ileWStronie)
            biezacy.wiersz.swap(strona[wStronie].wiersz);
        zamieniony = false;
    }

    void ustawNa(const Rekord& r)
    {
        biezacy = r;
        zamieniony = false;
        eof = false;
        bof = false;
        usuniety = false;
        zmieniony = false;
    }

    void naKoniec()
    {
        zamieniony = false;
        biezacy.recno = 0;
        biezacy.wiersz = pustyWiersz();
        eof = true;
        usuniety = false;
        zmieniony = false;
        stronaAktualna = false;
    }

    // Finds the first row that passes the filter from a position on, and stands on it.
    bool szukajPasujacego(const Rekord* od, bool wstecz, bool wlacznie)
    {
        Rekord pozycja;
        if (od)
            pozycja = *od;
        bool zPozycji = od != nullptr;
        bool wlacz = wlacznie;
        for (;;) {
            const std::size_t ile = rozmiarStrony;
            rozmiarStrony = std::min(RozmiarStrony, rozmiarStrony * 4);
            const std::size_t n = stronaOd(zPozycji ? &pozycja : nullptr, wstecz, wlacz, ile);
            for (std::size_t i = 0; i < n; ++i) {
                if (pasuje(bufor[i])) {
                    // Keep the page, in ascending order, for the following skips.
                    zamieniony = false;
                    strona.swap(bufor);
                    ileWStronie = n;
                    if (wstecz) {
                        std::reverse(strona.begin(), strona.begin() + static_cast<long>(n));
                        wStronie = n - 1 - i;
                    } else {
                        wStronie = i;
                    }
                    stronaAktualna = true;
                    stronaKonczyZakres = !zakres.empty() && !wstecz && n < ile;
                    ustawZeStrony(wStronie);
                    return true;
                }
            }
            if (n < ile)
                return false;
            pozycja = bufor[n - 1];
            zPozycji = true;
            wlacz = false;
        }
    }

    bool krok(bool wstecz)
    {
        if (stronaAktualna) {
            // The rows beyond the current one in this direction. A deleted row has left the
            // page, and its index already holds the row after it.
            const auto ile = static_cast<std::ptrdiff_t>(ileWStronie);
            const std::ptrdiff_t krokWStronie = wstecz ? -1 : 1;
            const std::ptrdiff_t od = static_cast<std::ptrdiff_t>(wStronie) + (wstecz || !usuniety ? krokWStronie : 0);
            for (std::ptrdiff_t i = od; i >= 0 && i < ile; i += krokWStronie) {
                if (pasuje(strona[static_cast<std::size_t>(i)])) {
                    ustawZeStrony(static_cast<std::size_t>(i));
                    return true;
                }
            }
            // A page that held the scope's last rows ends a walk forward in it.
            if (!wstecz && stronaKonczyZakres)
                return false;
            // At the page's end: read on from its last row, or from the current record when the
            // page holds none beyond it (its row is then the current one's, or it was deleted).
            const bool zaNim = od >= 0 && od < ile;
            const Rekord ostatni = zaNim ? strona[static_cast<std::size_t>(wstecz ? 0 : ile - 1)] : biezacy;
            return szukajPasujacego(&ostatni, wstecz, false);
        }
        const Rekord od = biezacy;
        return szukajPasujacego(&od, wstecz, false);
    }

    // Writes the buffer when the record is new or changed.
    void zapiszBufor()
    {
        if (!nowy && !zmieniony)
            return;
        if (magazyn && !tymczasowa)
            magazyn->zapewnij(lok);
        const auto& pola = opis->pola;
        ParametrySql& parametry = parametryZapisu;
        parametry.resize(pola.size());
        const int rokIdx = opis->roczna ? opis->indeksPola("ROK") : -1;
        if (rokIdx >= 0 && !tymczasowa) {
            auto& rok = biezacy.wiersz[static_cast<std::size_t>(rokIdx)];
            // A row gets the year of the table opened, unless ROK was written (SQL storage).
            if (lok.rokPliku || rok.liczba().zero())
                rok = Wartosc(Liczba(lok.rokDopisania));
        }
        for (std::size_t k = 0; k < pola.size(); ++k)
            ZakodujPole(pola[k], biezacy.wiersz[k], silnik(), parametry[k]);
        try {
            zapiszRekord(nowy ? 0 : biezacy.recno, [&] {
                zapiszWiersz(parametry);
                return biezacy.recno;
            });
        } catch (...) {
            // A write that failed belonged to a transaction that is now rolled back: it is
            // dropped, never tried again on its own when the area moves on. A new record
            // leaves the area standing on nothing.
            if (nowy) {
                eof = true;
                biezacy.recno = 0;
            }
            nowy = false;
            zmieniony = false;
            throw;
        }
        zmieniony = false;
        stronaAktualna = false;
    }

    void zapiszWiersz(ParametrySql& parametry)
    {
        if (nowy) {
            if (opis->roczna && magazyn && !tymczasowa)
                magazyn->dodajRok(lok.rokDopisania);
            biezacy.recno = sql().wstaw(tekstWstawienia(), parametry);
            nowy = false;
        } else {
            parametry.push_back(biezacy.recno);
            sql().wykonaj(tekstZmiany(), parametry);
        }
    }

    // The INSERT of a whole row and the UPDATE of a whole row by its record number, each built
    // once for the area.
    const std::string& tekstWstawienia()
    {
        if (sqlWstaw.empty()) {
            const auto& pola = opis->pola;
            std::string kolumny;
            std::string znaczniki;
            for (std::size_t k = 0; k < pola.size(); ++k) {
                kolumny += (k ? ", " : "") + Kolumna(pola[k].nazwa);
                znaczniki += (k ? ", " : "") + sql().znacznik(static_cast<int>(k) + 1);
            }
            sqlWstaw = "INSERT INTO " + lok.nazwaSql + " (" + kolumny + ") VALUES (" + znaczniki + ")";
        }
        return sqlWstaw;
    }

    const std::string& tekstZmiany()
    {
        if (sqlZmien.empty()) {
            const auto& pola = opis->pola;
            std::string przypisania;
            for (std::size_t k = 0; k < pola.size(); ++k)
                przypisania +=
                    (k ? ", " : "") + Kolumna(pola[k].nazwa) + " = " + sql().znacznik(static_cast<int>(k) + 1);
            sqlZmien = "UPDATE " + lok.nazwaSql + " SET " + przypisania
                       + " WHERE \"RECNO\" = " + sql().znacznik(static_cast<int>(pola.size()) + 1);
        }
        return sqlZmien;
    }

    // Leaving a record writes it and releases its lock.
    void opusc()
    {
        zapiszBufor();
        if (zablokowany && biezacy.recno && magazyn && !tymczasowa)
            magazyn->blokady().odblokujRekord(this, lok.klucz, biezacy.recno);
        zablokowany = false;
        przedPierwszym = false;
    }

    bool wczytajRekord(std::int64_t recno)
    {
        ParametrySql parametry;
        wartosciWarunkow(parametry);
        parametry.push_back(recno);
        const std::string& zapytanie = tekstZapytania({.rodzaj = 1}, [&] {
            ParametrySql pominiete;
            int numer = 1;
            std::string where = warunki(pominiete, "", numer);
            where += (where.empty() ? " WHERE " : " AND ") + std::string("\"RECNO\" = ") + sql().znacznik(numer++);
            return "SELECT " + listaKolumn() + " FROM " + lok.nazwaSql + where;
        });
        if (czytaj(zapytanie, parametry, bufor) == 0)
            return false;
        ustawNa(bufor.front());
        stronaAktualna = false;
        return true;
    }
};

ObszarRoboczy::ObszarRoboczy() = default;
ObszarRoboczy::~ObszarRoboczy()
{
    // Left by an error: the record being filled is dropped, never stored half-written.
    if (s_ && std::uncaught_exceptions() > s_->wyjatkiPrzyOtwarciu) {
        s_->nowy = false;
        s_->zmieniony = false;
    }
    try {
        ZamknijZbior();
    } catch (...) {
        // A destructor cannot report; callers that must know close explicitly.
    }
}
ObszarRoboczy::ObszarRoboczy(ObszarRoboczy&&) noexcept = default;
ObszarRoboczy& ObszarRoboczy::operator=(ObszarRoboczy&& inny) noexcept
{
    if (this != &inny) {
        try {
            ZamknijZbior();
        } catch (...) {
        }
        s_ = std::move(inny.s_);
    }
    return *this;
}
ObszarRoboczy::ObszarRoboczy(std::unique_ptr<Stan> stan) : s_(std::move(stan)) {}

namespace {
std::shared_ptr<const OpisTabeli> bezWlasnosci(const OpisTabeli* t)
{
    return {t, [](const OpisTabeli*) {}};
}
}   // namespace

ObszarRoboczy ObszarRoboczy::otworz(std::string_view nazwaLubSciezka)
{
    auto& m = Magazyn::biezacy();
    const auto cel = m.rozwiaz(nazwaLubSciezka);
    auto s = std::make_unique<Stan>();
    s->opis = bezWlasnosci(cel.tabela);
    s->magazyn = &m;
    s->lok = m.lokalizacja(*cel.tabela, cel.rok);
    s->przygotuj();
    ObszarRoboczy o(std::move(s));
    o.idzNaPoczatek();
    return o;
}

namespace {
// A table of the given year, in order 1, standing on no record.
std::unique_ptr<ObszarRoboczy::Stan> stanTabeliRoku(std::string_view nazwa, int rok)
{
    auto& m = Magazyn::biezacy();
    const auto cel = m.rozwiaz(nazwa);
    auto s = std::make_unique<ObszarRoboczy::Stan>();
    s->opis = bezWlasnosci(cel.tabela);
    s->magazyn = &m;
    s->lok = m.lokalizacja(*cel.tabela, cel.tabela->roczna ? std::optional<int>(rok) : std::nullopt);
    s->przygotuj();
    return s;
}
}   // namespace

ObszarRoboczy ObszarRoboczy::otworz(std::string_view nazwa, int rok)
{
    ObszarRoboczy o(stanTabeliRoku(nazwa, rok));
    o.idzNaPoczatek();
    return o;
}

ObszarRoboczy ObszarRoboczy::doPrzejscia(std::string_view nazwa, int rok, int porzadek)
{
    auto s = stanTabeliRoku(nazwa, rok);
    s->ustawPorzadek(porzadek);
    return ObszarRoboczy(std::move(s));
}

namespace {
ObszarRoboczy::Stan* stanZapytania(ObszarRoboczy::Stan& s, ZapytanieSql& z)
{
    s.warunek = std::move(z.warunek);
    s.wartosci = std::move(z.wartosci);
    s.polaWartosci = std::move(z.pola);
    s.przygotuj();
    // Query rows come by record number.
    s.ustawPorzadek(0);
    return &s;
}
}   // namespace

ObszarRoboczy ObszarRoboczy::zapytanie(std::string_view tekst, const std::vector<Wartosc>& wartosci, int rok)
{
    auto& m = Magazyn::biezacy();
    auto z = PrzetlumaczZapytanie(tekst, wartosci);
    auto s = std::make_unique<Stan>();
    s->opis = bezWlasnosci(z.tabela);
    s->magazyn = &m;
    s->lok = m.lokalizacja(*z.tabela, z.tabela->roczna ? std::optional<int>(rok) : std::nullopt);
    stanZapytania(*s, z);
    ObszarRoboczy o(std::move(s));
    o.idzNaPoczatek();
    o.s_->przedPierwszym = true;
    return o;
}

ObszarRoboczy ObszarRoboczy::zapytanie(std::string_view tekst, const std::vector<Wartosc>& wartosci)
{
    auto& m = Magazyn::biezacy();
    auto z = PrzetlumaczZapytanie(tekst, wartosci);
    auto s = std::make_unique<Stan>();
    s->opis = bezWlasnosci(z.tabela);
    s->magazyn = &m;
    if (z.tabela->roczna && z.rok && m.sql()) {
        // The condition names the year itself.
        s->lok = m.lokalizacja(*z.tabela, *z.rok);
        s->lok.rok.reset();
    } else {
        s->lok = m.lokalizacja(*z.tabela, z.tabela->roczna ? z.rok : std::nullopt);
    }
    stanZapytania(*s, z);
    ObszarRoboczy o(std::move(s));
    o.idzNaPoczatek();
    o.s_->przedPierwszym = true;
    return o;
}

ObszarRoboczy ObszarRoboczy::tymczasowa(const OpisTabeli& opis)
{
    auto baza = std::make_shared<BazaTymczasowa>();
    baza->polaczenie = PolaczSQLite(":memory:", true, Kronika::Bez);
    baza->opis = std::make_shared<const OpisTabeli>(opis);
    std::string ddl = R"(CREATE TABLE "T" ("RECNO" INTEGER PRIMARY KEY)";
    for (const auto& p : opis.pola) {
        ddl += ", " + Kolumna(p.nazwa);
        ddl += (p.typ == Typ::Tekst || p.typ == Typ::Memo) ? " TEXT NOT NULL DEFAULT '' COLLATE PL"
               : p.typ == Typ::Data                        ? " TEXT NOT NULL DEFAULT ''"
                                                           : " INTEGER NOT NULL DEFAULT 0";
    }
    ddl += ");";
    baza->polaczenie->wykonajSkrypt(ddl);
    baza->porzadki.resize(opis.porzadki.size());
    auto s = std::make_unique<Stan>();
    s->opis = baza->opis;
    s->tymczasowa = baza;
    s->lok.polaczenie = baza->polaczenie.get();
    s->lok.nazwaSql = "\"T\"";
    s->przygotuj();
    return ObszarRoboczy(std::move(s));
}

ObszarRoboczy ObszarRoboczy::tymczasowa(std::string_view nazwaDeklaracji)
{
    const auto* t = ZnajdzDefinicje(nazwaDeklaracji);
    if (!t)
        throw BladMagazynu("Nieznana tabela " + std::string(nazwaDeklaracji) + ".");
    return tymczasowa(*t);
}

ObszarRoboczy ObszarRoboczy::drugi() const
{
    auto s = std::make_unique<Stan>();
    s->opis = s_->opis;
    s->tymczasowa = s_->tymczasowa;
    s->lok = s_->lok;
    s->magazyn = s_->magazyn;
    s->warunek = s_->warunek;
    s->wartosci = s_->wartosci;
    s->polaWartosci = s_->polaWartosci;
    s->przygotuj();
    ObszarRoboczy o(std::move(s));
    o.idzNaPoczatek();
    return o;
}

bool ObszarRoboczy::otwarty() const
{
    return s_ != nullptr;
}

void ObszarRoboczy::ZamknijZbior()
{
    if (!s_)
        return;
    auto s = std::move(s_);
    if (!s->zywy())
        throw BladMagazynu("Dane firmy zamknięto przed zamknięciem tabeli " + s->t().nazwa + "; zmiany przepadły.");
    s->opusc();
    s->zwolnijBlokady();
}

const OpisTabeli& ObszarRoboczy::opis() const
{
    return s_->t();
}
int ObszarRoboczy::rok() const
{
    return s_->lok.rokDopisania;
}

int ObszarRoboczy::rokRekordu() const
{
    const int k = s_->opis->indeksPola("ROK");
    if (k >= 0 && !s_->eof) {
        const auto r = s_->biezacy.wiersz[static_cast<std::size_t>(k)].liczba();
        if (!r.zero())
            return static_cast<int>(r.calkowita());
    }
    return rok();
}

void ObszarRoboczy::ustawPorzadek(int porzadek)
{
    s_->ustawPorzadek(porzadek);
}
int ObszarRoboczy::porzadek() const
{
    return s_->porzadek;
}

bool ObszarRoboczy::idzNaPoczatek()
{
    s_->rozmiarStrony = PierwszaStrona;
    s_->opusc();
    if (s_->szukajPasujacego(nullptr, false, false)) {
        return true;
    }
    s_->naKoniec();
    s_->bof = true;
    return false;
}

bool ObszarRoboczy::idzNaKoniec()
{
    s_->rozmiarStrony = PierwszaStrona;
    s_->opusc();
    if (s_->szukajPasujacego(nullptr, true, false))
        return true;
    s_->naKoniec();
    return false;
}

bool ObszarRoboczy::pomin(long ile)
{
    s_->opusc();
    if (ile == 0) {
        if (!s_->eof)
            s_->wczytajRekord(s_->biezacy.recno);
        return !s_->eof;
    }
    if (s_->eof) {
        if (ile > 0)
            return false;
        // Back from the end of file: the last record.
        if (!idzNaKoniec())
            return false;
        ++ile;
    }
    const bool wstecz = ile < 0;
    for (long n = wstecz ? -ile : ile; n > 0; --n) {
        // Only a step back needs the record it left: before the first it stays there. A step on
        // copies nothing, which a long walk would pay for on every row.
        std::optional<Rekord> przed;
        if (wstecz)
            przed = s_->biezacy;
        if (!s_->krok(wstecz)) {
            if (wstecz) {
                // Before the first: stay on it, with the beginning-of-file mark.
                s_->ustawNa(*przed);
                s_->stronaAktualna = false;
                s_->bof = true;
                return true;
            }
            s_->naKoniec();
            return false;
        }
    }
    return true;
}

bool ObszarRoboczy::idzDo(std::int64_t rekord)
{
    s_->rozmiarStrony = PierwszaStrona;
    s_->opusc();
    if (rekord > 0 && s_->wczytajRekord(rekord))
        return true;
    s_->naKoniec();
    return false;
}

bool ObszarRoboczy::szukaj(const std::vector<Wartosc>& klucz, bool miekko)
{
    auto& s = *s_;
    s.rozmiarStrony = PierwszaStrona * 4;
    s.opusc();
    if (s.porzadek == 0 || klucz.empty() || klucz.size() > s.kolumnyPorzadku.size())
        throw BladMagazynu("Szukanie w tabeli " + s.t().nazwa + " wymaga klucza porządku.");
    // The first row whose key is not below the sought one, filter ignored.
    std::vector<Wartosc> dopasowany;
    for (std::size_t i = 0; i < klucz.size(); ++i) {
        const auto& p = s.pole(s.kolumnyPorzadku[i]);
        dopasowany.push_back(DopasujDoPola(p, doTypuPola(p, klucz[i])));
    }
    const std::size_t n = s.stronaOdKlucza(dopasowany);
    const auto& wynik = s.bufor;
    if (n == 0) {
        s.naKoniec();
        return false;
    }
    bool trafiony = true;
    for (std::size_t i = 0; i < klucz.size(); ++i) {
        const auto& p = s.pole(s.kolumnyPorzadku[i]);
        const auto& w = wynik.front().wiersz[static_cast<std::size_t>(s.kolumnyPorzadku[i])];
        // A text key matches the beginning of the field, as an index seek does.
        if (p.typ == Typ::Tekst && i + 1 == klucz.size())
            trafiony = trafiony && w.tekst().starts_with(dopasowany[i].tekst());
        else
            trafiony = trafiony && w == dopasowany[i];
    }
    if (!trafiony && !miekko) {
        s.naKoniec();
        return false;
    }
    s.zamieniony = false;
    s.strona.swap(s.bufor);
    s.ileWStronie = n;
    s.wStronie = 0;
    s.stronaAktualna = true;
    // A seek's page may end anywhere in the scope: a walk from it reads on.
    s.stronaKonczyZakres = false;
    s.ustawZeStrony(0);
    return trafiony;
}

bool ObszarRoboczy::eof() const
{
    return s_->eof;
}
bool ObszarRoboczy::bof() const
{
    return s_->bof;
}
std::int64_t ObszarRoboczy::rekord() const
{
    return s_->eof ? 0 : s_->biezacy.recno;
}

bool ObszarRoboczy::XqlNext()
{
    if (s_->przedPierwszym) {
        s_->przedPierwszym = false;
        return !s_->eof;
    }
    return pomin(1);
}

bool ObszarRoboczy::ustawZakres(const std::vector<Wartosc>& klucz)
{
    auto& s = *s_;
    if (klucz.size() > s.kolumnyPorzadku.size())
        throw BladMagazynu("Zakres tabeli " + s.t().nazwa + " wymaga klucza porządku.");
    s.opusc();
    s.zakres.clear();
    for (std::size_t i = 0; i < klucz.size(); ++i) {
        const auto& p = s.pole(s.kolumnyPorzadku[i]);
        s.zakres.push_back(DopasujDoPola(p, doTypuPola(p, klucz[i])));
    }
    return idzNaPoczatek();
}

namespace {

// The values of one batch of keys: each key's fields fitted to the order's fields and a mark,
// 1 for a key and 0 for the rows that pad the batch to `ile` (copies of its last key).
ParametrySql wartosciKluczy(ObszarRoboczy::Stan& s, const std::vector<std::vector<Wartosc>>& klucze, std::size_t od,
                            std::size_t ile, std::size_t prawdziwych, std::size_t pol)
{
    ParametrySql parametry;
    for (std::size_t i = 0; i < ile; ++i) {
        const auto& k = klucze[od + std::min(i, prawdziwych - 1)];
        for (std::size_t j = 0; j < pol; ++j) {
            const auto& p = s.pole(s.kolumnyPorzadku[j]);
            parametry.push_back(ZakodujPole(p, DopasujDoPola(p, doTypuPola(p, k[j])), s.silnik()));
        }
        parametry.push_back(std::int64_t{i < prawdziwych ? 1 : 0});
    }
    return parametry;
}

// The query of a batch of `ile` keys of `pol` fields. The constants take the first numbers in the
// order they stand, unnumbered: the engine looks a numbered placeholder up among those before it,
// which for a thousand of them made preparing the query cost more than running it.
std::string zapytanieKluczy(ObszarRoboczy::Stan& s, std::size_t ile, std::size_t pol)
{
    std::string wiersze;
    for (std::size_t i = 0; i < ile; ++i) {
        wiersze += i ? ", (" : "(";
        for (std::size_t j = 0; j <= pol; ++j)
            wiersze += j ? ", ?" : "?";
        wiersze += ")";
    }
    ParametrySql pominiete;
    int numer = static_cast<int>(ile * (pol + 1)) + 1;
    std::string where = s.warunki(pominiete, "", numer);
    where += where.empty() ? " WHERE " : " AND ";
    where += "k.column" + std::to_string(pol + 1) + " = 1";
    for (std::size_t j = 0; j < pol; ++j) {
        where += " AND ";
        where += Kolumna(s.pole(s.kolumnyPorzadku[j]).nazwa);
        where += " = k.column" + std::to_string(j + 1);
    }
    return "SELECT " + s.listaKolumn() + " FROM (VALUES " + wiersze + ") AS k CROSS JOIN " + s.lok.nazwaSql + where;
}

}   // namespace

void ObszarRoboczy::wierszeKluczy(const std::vector<std::vector<Wartosc>>& klucze, const std::function<void()>& krok)
{
    auto& s = *s_;
    s.opusc();
    s.zakres.clear();
    std::size_t pol = 0;
    for (const auto& k : klucze)
        pol = std::max(pol, k.size());
    if (pol > s.kolumnyPorzadku.size())
        throw BladMagazynu("Zakres tabeli " + s.t().nazwa + " wymaga klucza porządku.");
    // Keys of fewer fields than the others, a temporary table and a server go key by key.
    const bool razem = !s.tymczasowa && s.silnik() == Silnik::SQLite && pol > 0
                       && std::all_of(klucze.begin(), klucze.end(), [pol](const auto& k) { return k.size() == pol; });
    if (!razem) {
        for (const auto& k : klucze)
            for (bool jest = ustawZakres(k); jest; jest = pomin())
                krok();
        s.zakres.clear();
        s.naKoniec();
        return;
    }
    // The keys come as rows of constants, each sought in the order's index in turn: the cross
    // join keeps the constants outside. A batch is padded to one of a few lengths with rows
    // marked as padding, so that few statements are prepared; the mark is tested before the seek.
    for (std::size_t od = 0; od < klucze.size();) {
        std::size_t ile = PierwszaStrona;
        while (ile < klucze.size() - od && ile < RozmiarStrony)
            ile *= 4;
        const std::size_t prawdziwych = std::min(ile, klucze.size() - od);
        ParametrySql parametry = wartosciKluczy(s, klucze, od, ile, prawdziwych, pol);
        s.wartosciWarunkow(parametry);
        const std::string& zapytanie =
            s.tekstZapytania({.rodzaj = 2, .ile = ile, .pol = pol}, [&] { return zapytanieKluczy(s, ile, pol); });
        const std::size_t n = s.czytaj(zapytanie, parametry, s.bufor);
        for (std::size_t i = 0; i < n; ++i) {
            s.oddaj();
            s.biezacy.recno = s.bufor[i].recno;
            s.biezacy.wiersz.swap(s.bufor[i].wiersz);
            s.eof = false;
            s.bof = false;
            s.usuniety = false;
            s.zmieniony = false;
            krok();
            s.biezacy.wiersz.swap(s.bufor[i].wiersz);
        }
        od += prawdziwych;
    }
    s.naKoniec();
}

void ObszarRoboczy::ustawFiltr(std::string_view tekst)
{
    if (s_->rzutowanie && !Przytnij(tekst).empty())
        throw std::logic_error("Przegląd części pól nie łączy się z filtrem.");
    std::string t(tekst);
    if (Przytnij(t).empty()) {
        s_->filtr.reset();
        s_->tekstFiltru.clear();
    } else {
        auto w = Wyrazenie::kompiluj(t, s_->t());
        if (w.typ() != Typ::Logiczna)
            throw BladWyrazenia("Filtr musi być warunkiem logicznym: " + t, 0);
        s_->filtr = std::move(w);
        s_->tekstFiltru = t;
    }
    s_->stronaAktualna = false;
}

const std::string& ObszarRoboczy::filtr() const
{
    return s_->tekstFiltru;
}

Wyrazenie ObszarRoboczy::kompiluj(std::string_view tekst) const
{
    return Wyrazenie::kompiluj(tekst, s_->t());
}

const Wartosc& ObszarRoboczy::wartosc(int idPola) const
{
    if (const Wartosc* w = wartoscJesli(idPola))
        return *w;
    throw BladMagazynu("Tabela " + s_->t().nazwa + " nie ma tego pola.");
}

const Wartosc* ObszarRoboczy::wartoscJesli(int idPola) const
{
    const auto& m = s_->mapaPol;
    if (idPola < 0 || static_cast<std::size_t>(idPola) >= m.size() || m[static_cast<std::size_t>(idPola)] < 0)
        return nullptr;
    const auto k = static_cast<std::size_t>(m[static_cast<std::size_t>(idPola)]);
    if (s_->rzutowanie && !s_->czytane[k])
        throw std::logic_error("Pole " + s_->t().pola[k].nazwa + " nie jest czytane w tym przeglądzie.");
    return &s_->biezacy.wiersz[k];
}

void ObszarRoboczy::czytajTylko(const std::vector<int>& idPol)
{
    auto& s = *s_;
    s.opusc();
    if (idPol.empty()) {
        s.rzutowanie = false;
        s.czytane.assign(s.t().pola.size(), 1);
    } else {
        if (s.filtr)
            throw std::logic_error("Przegląd części pól nie łączy się z filtrem.");
        s.rzutowanie = true;
        s.czytane.assign(s.t().pola.size(), 0);
        for (int id : idPol)
            if (maPole(id))
                s.czytane[static_cast<std::size_t>(s.mapaPol[static_cast<std::size_t>(id)])] = 1;
        for (int k : s.kolumnyPorzadku)
            s.czytane[static_cast<std::size_t>(k)] = 1;
        // ROK is read only where the rows span years; elsewhere it is the table's year.
        if (const int rok = s.t().indeksPola("ROK"); rok >= 0 && !s.lok.rok && !s.lok.rokPliku)
            s.czytane[static_cast<std::size_t>(rok)] = 1;
    }
    s.stronaAktualna = false;
    if (!s.eof)
        s.wczytajRekord(s.biezacy.recno);
}

const Wartosc& ObszarRoboczy::wartoscKolumny(int indeks) const
{
    return s_->biezacy.wiersz.at(static_cast<std::size_t>(indeks));
}

const Wiersz& ObszarRoboczy::wiersz() const
{
    return s_->biezacy.wiersz;
}

bool ObszarRoboczy::maPole(int idPola) const
{
    const auto& m = s_->mapaPol;
    return idPola >= 0 && static_cast<std::size_t>(idPola) < m.size() && m[static_cast<std::size_t>(idPola)] >= 0;
}

void ObszarRoboczy::ustawWartosc(int idPola, Wartosc wartosc)
{
    const auto& m = s_->mapaPol;
    if (!maPole(idPola))
        throw BladMagazynu("Tabela " + s_->t().nazwa + " nie ma tego pola.");
    s_->ustaw(m[static_cast<std::size_t>(idPola)], wartosc);
}

void ObszarRoboczy::ustawTekst(int idPola, std::string_view tekst)
{
    const auto& m = s_->mapaPol;
    if (!maPole(idPola))
        throw BladMagazynu("Tabela " + s_->t().nazwa + " nie ma tego pola.");
    s_->ustawTekst(m[static_cast<std::size_t>(idPola)], tekst);
}

void ObszarRoboczy::ustawKolumne(int indeks, Wartosc wartosc)
{
    s_->ustaw(indeks, wartosc);
}

void ObszarRoboczy::RecAppend()
{
    auto& s = *s_;
    if (s.rzutowanie)
        throw std::logic_error("Przegląd części pól nie zapisuje rekordów.");
    s.opusc();
    s.biezacy.recno = 0;
    s.zamieniony = false;
    s.wyczysc(s.biezacy.wiersz);
    s.eof = false;
    s.bof = false;
    s.usuniety = false;
    s.nowy = true;
    s.zmieniony = true;
    s.stronaAktualna = false;
}

bool ObszarRoboczy::RecLock()
{
    auto& s = *s_;
    if (s.eof)
        return false;
    if (s.nowy || s.zablokowany || s.tymczasowa) {
        s.zablokowany = true;
        return true;
    }
    if (!s.magazyn->blokady().zablokujRekord(&s, s.lok.klucz, s.biezacy.recno))
        return false;
    s.zablokowany = true;
    // The record as it is now, not as it was read.
    const auto recno = s.biezacy.recno;
    if (!s.wczytajRekord(recno)) {
        s.magazyn->blokady().odblokujRekord(&s, s.lok.klucz, recno);
        s.zablokowany = false;
        s.naKoniec();
        return false;
    }
    return true;
}

void ObszarRoboczy::ForceRecLock(std::chrono::milliseconds czas)
{
    const auto koniec = std::chrono::steady_clock::now() + czas;
    while (!RecLock()) {
        if (s_->eof)
            throw BladMagazynu("Rekordu tabeli " + s_->t().nazwa + " już nie ma.");
        if (std::chrono::steady_clock::now() >= koniec)
            throw BladMagazynu("Rekord tabeli " + s_->t().nazwa + " jest zajęty przez inne stanowisko.");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void ObszarRoboczy::RecUnlock()
{
    auto& s = *s_;
    s.zapiszBufor();
    if (s.zablokowany && s.biezacy.recno && s.magazyn && !s.tymczasowa)
        s.magazyn->blokady().odblokujRekord(&s, s.lok.klucz, s.biezacy.recno);
    s.zablokowany = false;
}

void ObszarRoboczy::zapisz()
{
    s_->zapiszBufor();
}

bool ObszarRoboczy::zablokowany() const
{
    return s_->zablokowany || s_->nowy;
}

bool ObszarRoboczy::zablokujTabele()
{
    auto& s = *s_;
    if (s.tymczasowa || s.tabelaZablokowana) {
        s.tabelaZablokowana = true;
        return true;
    }
    s.tabelaZablokowana = s.magazyn->blokady().zablokujTabele(&s, s.lok.klucz);
    return s.tabelaZablokowana;
}

void ObszarRoboczy::ForceFileLock(std::chrono::milliseconds czas)
{
    const auto koniec = std::chrono::steady_clock::now() + czas;
    while (!zablokujTabele()) {
        if (std::chrono::steady_clock::now() >= koniec)
            throw BladMagazynu("Tabela " + s_->t().nazwa + " jest zajęta przez inne stanowisko.");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void ObszarRoboczy::odblokujTabele()
{
    auto& s = *s_;
    s.zapiszBufor();
    if (s.tabelaZablokowana && !s.tymczasowa)
        s.magazyn->blokady().odblokujTabele(&s, s.lok.klucz);
    s.tabelaZablokowana = false;
}

void ObszarRoboczy::zapiszPole(std::int64_t rekord, int idPola, const Wartosc& wartosc)
{
    auto& s = *s_;
    if (s.rzutowanie)
        throw std::logic_error("Przegląd części pól nie zapisuje rekordów.");
    if (!s.tymczasowa && !s.tabelaZablokowana)
        throw BladMagazynu("Tabela " + s.t().nazwa + " nie jest zablokowana do zapisu.");
    if (!maPole(idPola))
        throw BladMagazynu("Tabela " + s.t().nazwa + " nie ma tego pola.");
    const auto& p = s.pole(s.mapaPol[static_cast<std::size_t>(idPola)]);
    if (s.magazyn && !s.tymczasowa)
        s.magazyn->zapewnij(s.lok);
    // The statement of each field is made once: a batch writes one field of many records.
    const auto kolumna = static_cast<std::size_t>(s.mapaPol[static_cast<std::size_t>(idPola)]);
    if (s.sqlZmienPole.size() <= kolumna)
        s.sqlZmienPole.resize(s.t().pola.size());
    if (s.sqlZmienPole[kolumna].empty())
        s.sqlZmienPole[kolumna] = "UPDATE " + s.lok.nazwaSql + " SET " + Kolumna(p.nazwa) + " = " + s.sql().znacznik(1)
                                  + " WHERE \"RECNO\" = " + s.sql().znacznik(2);
    s.zapiszRekord(rekord, [&] {
        s.sql().wykonaj(s.sqlZmienPole[kolumna], {ZakodujPole(p, doTypuPola(p, wartosc), s.silnik()), rekord});
        return rekord;
    });
    // The current record, if it is this one, shows the new value.
    if (!s.eof && s.biezacy.recno == rekord)
        s.biezacy.wiersz[static_cast<std::size_t>(s.mapaPol[static_cast<std::size_t>(idPola)])] =
            DopasujDoPola(p, doTypuPola(p, wartosc));
    s.stronaAktualna = false;
}

void ObszarRoboczy::UsunRekord()
{
    auto& s = *s_;
    if (s.eof)
        return;
    if (s.nowy) {
        s.nowy = false;
        s.zmieniony = false;
        s.naKoniec();
        return;
    }
    if (s.magazyn && !s.tymczasowa)
        s.magazyn->zapewnij(s.lok);
    s.zapiszRekord(s.biezacy.recno, [&] {
        s.sql().wykonaj("DELETE FROM " + s.lok.nazwaSql + " WHERE \"RECNO\" = " + s.sql().znacznik(1),
                        {s.biezacy.recno});
        return s.biezacy.recno;
    });
    if (s.zablokowany && s.magazyn && !s.tymczasowa)
        s.magazyn->blokady().odblokujRekord(&s, s.lok.klucz, s.biezacy.recno);
    s.zablokowany = false;
    s.zmieniony = false;
    // The deleted record stays current until the area moves; its key places the next skip.
    // Taken from the page, it leaves it, so that a walk that deletes as it goes steps on
    // through the rows already read instead of reading a page again for each one.
    s.usuniety = true;
    if (s.stronaAktualna && s.zamieniony && s.wStronie < s.ileWStronie) {
        s.strona.erase(s.strona.begin() + static_cast<std::ptrdiff_t>(s.wStronie));
        --s.ileWStronie;
        s.zamieniony = false;
    } else {
        s.stronaAktualna = false;
    }
}

void ObszarRoboczy::wyczysc()
{
    auto& s = *s_;
    s.nowy = false;
    s.zmieniony = false;
    if (s.magazyn && !s.tymczasowa)
        s.magazyn->zapewnij(s.lok);
    ParametrySql parametry;
    int numer = 1;
    s.sql().wykonaj("DELETE FROM " + s.lok.nazwaSql + s.warunki(parametry, "", numer), parametry);
    if (s.tymczasowa)
        s.tymczasowa->porzuc();
    s.naKoniec();
}

void ObszarRoboczy::dopiszWsadowo(const std::function<void()>& dopisywanie)
{
    auto& s = *s_;
    if (!s.tymczasowa) {
        dopisywanie();
        return;
    }
    s.opusc();
    // The orders are built over all the rows when next used, not row by row.
    auto& baza = *s.tymczasowa;
    baza.porzuc();
    s.sql().wykonaj("BEGIN");
    try {
        dopisywanie();
        s.opusc();
        s.sql().wykonaj("COMMIT");
    } catch (...) {
        s.sql().wykonaj("ROLLBACK");
        baza.porzuc();
        baza.odlacz();
        throw;
    }
    baza.odlacz();
    s.stronaAktualna = false;
}

void ObszarRoboczy::dopiszZ(ObszarRoboczy& zrodlo)
{
    std::vector<std::pair<int, int>> mapa;   // target column <- source column
    const auto& cel = s_->t();
    const auto& zr = zrodlo.opis();
    for (std::size_t k = 0; k < cel.pola.size(); ++k) {
        const int z = zr.indeksPola(cel.pola[k].nazwa);
        if (z >= 0 && cel.pola[k].nazwa != "ROK")
            mapa.emplace_back(static_cast<int>(k), z);
    }
    for (bool jest = zrodlo.idzNaPoczatek(); jest; jest = zrodlo.pomin(1)) {
        RecAppend();
        for (auto [k, z] : mapa)
            ustawKolumne(k, zrodlo.wartoscKolumny(z));
        RecUnlock();
    }
}

namespace {

// Whether the rows of `z` can be copied into `cel` by the engine itself: a table of the company's
// SQLite file, read whole or by its year (no filter of the table layer, no subset of fields),
// outside a transaction (whose uncommitted rows the company connection alone sees), with every
// copied column stored alike on both sides.
bool kopiowalneWSilniku(ObszarRoboczy::Stan& cel, ObszarRoboczy::Stan& z,
                        const std::vector<std::pair<std::size_t, int>>& mapa)
{
    if (!z.magazyn || z.tymczasowa || z.silnik() != Silnik::SQLite || z.filtr || z.rzutowanie)
        return false;
    if (!Magazyn::otwarty() || Magazyn::biezacy().glebokoscTransakcji() > 0)
        return false;
    return std::all_of(mapa.begin(), mapa.end(), [&](const auto& para) {
        return kopiowalnaBezZmian(cel.pole(static_cast<int>(para.first)), z.pole(para.second));
    });
}

// The target's columns and the source's expressions of an INSERT ... SELECT, with their values:
// a zero year becomes `rokZerowego`, and a target year that the source lacks is filled with it.
struct KopiaKolumn {
    std::string kolumny;
    std::string wyrazenia;
    std::string warunek;
    ParametrySql parametry;
    int numer = 1;

    void dodaj(const std::string& kolumna, const std::string& wyrazenie)
    {
        kolumny += (kolumny.empty() ? "" : ", ") + kolumna;
        wyrazenia += (wyrazenia.empty() ? "" : ", ") + wyrazenie;
    }

    KopiaKolumn(ObszarRoboczy::Stan& cel, ObszarRoboczy::Stan& z, const std::vector<std::pair<std::size_t, int>>& mapa,
                int kolumnaRoku, std::optional<int> rokZerowego)
    {
        // The source's own condition comes first, as its placeholders are numbered from one.
        warunek = z.warunki(parametry, "", numer);
        bool jestRok = false;
        for (const auto& [k, zk] : mapa) {
            std::string w = Kolumna(z.pole(zk).nazwa);
            if (static_cast<int>(k) == kolumnaRoku && rokZerowego) {
                w = fmt::format("CASE {0} WHEN 0 THEN {1} ELSE {0} END", w, z.sql().znacznik(numer++));
                parametry.push_back(static_cast<std::int64_t>(*rokZerowego));
                jestRok = true;
            }
            dodaj(Kolumna(cel.pole(static_cast<int>(k)).nazwa), w);
        }
        if (kolumnaRoku >= 0 && rokZerowego && !jestRok) {
            dodaj(Kolumna(cel.pole(kolumnaRoku).nazwa), z.sql().znacznik(numer++));
            parametry.push_back(static_cast<std::int64_t>(*rokZerowego));
        }
    }
};

// Copies the rows of the SQLite source `z` into the temporary table `cel` in one INSERT ... SELECT
// of the temporary database, which attaches the source's file. False, with nothing written, when
// the rows cannot be copied so.
bool kopiujWSilniku(ObszarRoboczy::Stan& cel, ObszarRoboczy::Stan& z,
                    const std::vector<std::pair<std::size_t, int>>& mapa, int kolumnaRoku,
                    std::optional<int> rokZerowego)
{
    if (!kopiowalneWSilniku(cel, z, mapa))
        return false;
    z.magazyn->zapewnij(z.lok);
    const auto kropka = z.lok.nazwaSql.rfind(".\"");
    const std::string schemat = kropka == std::string::npos ? "main" : z.lok.nazwaSql.substr(0, kropka);
    const std::string tabela = kropka == std::string::npos ? z.lok.nazwaSql : z.lok.nazwaSql.substr(kropka + 1);
    const auto plik = z.sql().jednaWartosc("SELECT file FROM pragma_database_list WHERE name = ?1", {schemat});
    if (!plik || plik->empty())
        return false;
    const KopiaKolumn kopia(cel, z, mapa, kolumnaRoku, rokZerowego);
    if (kopia.kolumny.empty())
        return false;
    const auto alias = cel.tymczasowa->dolacz(*plik);
    if (!alias)
        return false;
    try {
        cel.sql().wykonaj("INSERT INTO \"T\" (" + kopia.kolumny + ") SELECT " + kopia.wyrazenia + " FROM " + *alias
                              + "." + tabela + kopia.warunek + " ORDER BY \"RECNO\"",
                          kopia.parametry);
    } catch (...) {
        cel.tymczasowa->odlacz();
        throw;
    }
    cel.tymczasowa->odlacz();
    return true;
}

}   // namespace

void ObszarRoboczy::dopiszWiersze(ObszarRoboczy& zrodlo, std::optional<int> rokZerowego)
{
    auto& s = *s_;
    if (!s.tymczasowa)
        throw std::logic_error("Wiersze zapytania kopiuje się tylko do tabeli tymczasowej.");
    std::vector<std::pair<std::size_t, int>> mapa;   // target column <- source column
    for (std::size_t k = 0; k < s.t().pola.size(); ++k)
        if (s.t().pola[k].typ != Typ::Memo)
            if (const int z = zrodlo.opis().indeksPola(s.t().pola[k].nazwa); z >= 0)
                mapa.emplace_back(k, z);
    const int kolumnaRoku = s.t().indeksPola("ROK");
    s.opusc();
    // Many rows come: the orders are built over them all when next used.
    s.tymczasowa->porzuc();
    if (!kopiujWSilniku(s, *zrodlo.s_, mapa, kolumnaRoku, rokZerowego)) {
        zrodlo.ustawPorzadek(0);
        for (bool jest = zrodlo.idzNaPoczatek(); jest; jest = zrodlo.pomin(1)) {
            RecAppend();
            for (const auto& [k, z] : mapa)
                ustawKolumne(static_cast<int>(k), zrodlo.wartoscKolumny(z));
            if (kolumnaRoku >= 0 && rokZerowego
                && s.biezacy.wiersz[static_cast<std::size_t>(kolumnaRoku)].liczba().zero())
                ustawKolumne(kolumnaRoku, Wartosc(Liczba(*rokZerowego)));
            RecUnlock();
        }
    }
    zrodlo.ZamknijZbior();
    s.naKoniec();
}

namespace {

// The record numbers of the rows that pass the area's filter, ascending. The rows are read in
// large pages in record-number order, which walks the table straight through, and tested here,
// never under an open statement, so that the filter may read tables itself. Only the fields the
// filter reads are fetched, when it says which. Leaves the area in record order.
std::vector<std::int64_t> pasujaceRekordy(ObszarRoboczy::Stan& s)
{
    constexpr std::size_t Strona = 4096;
    s.ustawPorzadek(0);
    if (const auto& pola = s.filtr->czytanePola()) {
        s.rzutowanie = true;
        s.czytane.assign(s.t().pola.size(), 0);
        for (int k : *pola)
            s.czytane[static_cast<std::size_t>(k)] = 1;
    }
    std::vector<std::int64_t> pasujace;
    Rekord ostatni;
    bool odOstatniego = false;
    for (;;) {
        const std::size_t n = s.stronaOd(odOstatniego ? &ostatni : nullptr, false, false, Strona);
        for (std::size_t i = 0; i < n; ++i)
            if (s.pasuje(s.bufor[i]))
                pasujace.push_back(s.bufor[i].recno);
        if (n < Strona)
            break;
        ostatni.recno = s.bufor[n - 1].recno;
        odOstatniego = true;
    }
    return pasujace;
}

// A set of record numbers, given ascending, asked about every row of a table in another order.
// Record numbers are dense, so a bit for each up to the largest answers at once and from a
// small block of memory; a binary search over a million numbers misses the processor's cache at
// every step. Numbers far sparser than that are searched.
class ZbiorRekordow {
public:
    explicit ZbiorRekordow(const std::vector<std::int64_t>& rosnace) : rosnace_(rosnace)
    {
        if (rosnace.empty() || rosnace.front() < 0)
            return;
        const auto najwiekszy = static_cast<std::uint64_t>(rosnace.back());
        if (najwiekszy / 64 > 4 * rosnace.size() + 1024)
            return;
        bity_.assign(najwiekszy / 64 + 1, 0);
        for (const std::int64_t r : rosnace)
            bity_[static_cast<std::uint64_t>(r) / 64] |= std::uint64_t{1} << (static_cast<std::uint64_t>(r) % 64);
    }

    bool zawiera(std::int64_t r) const
    {
        if (bity_.empty())
            return std::binary_search(rosnace_.begin(), rosnace_.end(), r);
        const auto u = static_cast<std::uint64_t>(r);
        return r >= 0 && u / 64 < bity_.size() && (bity_[u / 64] >> (u % 64) & 1U) != 0;
    }

private:
    const std::vector<std::int64_t>& rosnace_;
    std::vector<std::uint64_t> bity_;
};

}   // namespace

std::vector<std::int64_t> ObszarRoboczy::rekordyWPorzadku()
{
    auto& s = *s_;
    s.opusc();
    if (!s.filtr)
        return s.wszystkieWPorzadku();
    // The filter is the table layer's own: the matching rows are found in record order, and the
    // area's order then comes from its index alone. The area is left reading as it did, whether
    // the walk ends or fails.
    const int porzadek = s.porzadek;
    const bool rzutowanie = s.rzutowanie;
    const std::vector<char> czytane = s.czytane;
    const auto przywroc = [&] {
        s.ustawPorzadek(porzadek);
        s.rzutowanie = rzutowanie;
        s.czytane = czytane;
        s.stronaAktualna = false;
    };
    std::vector<std::int64_t> wynik;
    try {
        std::vector<std::int64_t> pasujace = pasujaceRekordy(s);
        if (porzadek == 0) {
            wynik = std::move(pasujace);
        } else {
            s.ustawPorzadek(porzadek);
            wynik.reserve(pasujace.size());
            const ZbiorRekordow wybrane(pasujace);
            for (const std::int64_t r : s.wszystkieWPorzadku())
                if (wybrane.zawiera(r))
                    wynik.push_back(r);
        }
    } catch (...) {
        przywroc();
        throw;
    }
    przywroc();
    return wynik;
}

std::int64_t ObszarRoboczy::policz()
{
    return policz(std::numeric_limits<std::int64_t>::max());
}

std::int64_t ObszarRoboczy::policz(std::int64_t najwyzej)
{
    auto& s = *s_;
    s.opusc();
    if (najwyzej <= 0)
        return 0;
    if (!s.filtr) {
        ParametrySql parametry;
        int numer = 1;
        if (s.magazyn && !s.tymczasowa)
            s.magazyn->zapewnij(s.lok);
        const std::string warunki = s.warunki(parametry, "", numer);
        const std::string wiersze = "FROM " + s.lok.nazwaSql + warunki;
        // A whole table the engine counts from its pages alone; rows that conditions choose it
        // reads one by one, so there the count stops at the bound.
        const bool caly = warunki.empty() || najwyzej == std::numeric_limits<std::int64_t>::max();
        auto n = s.sql().jednaWartosc(caly ? "SELECT count(*) " + wiersze
                                           : "SELECT count(*) FROM (SELECT 1 " + wiersze + " LIMIT "
                                                 + std::to_string(najwyzej) + ") AS wiersze",
                                      parametry);
        return n ? std::min<std::int64_t>(std::stoll(*n), najwyzej) : 0;
    }
    std::int64_t n = 0;
    const auto recno = s.eof ? 0 : s.biezacy.recno;
    for (bool jest = idzNaPoczatek(); jest && n < najwyzej; jest = pomin(1))
        ++n;
    if (recno)
        idzDo(recno);
    return n;
}

void ObszarRoboczy::odswiez()
{
    auto& s = *s_;
    s.opusc();
    s.stronaAktualna = false;
    if (!s.eof && !s.wczytajRekord(s.biezacy.recno))
        s.naKoniec();
}

ObszarRoboczy XQL(std::string_view tekst, std::initializer_list<Wartosc> wartosci)
{
    return ObszarRoboczy::zapytanie(tekst, std::vector<Wartosc>(wartosci));
}

std::string XQLPARSE(std::string_view tekst, std::initializer_list<Wartosc> wartosci)
{
    return WstawWartosci(tekst, std::vector<Wartosc>(wartosci));
}
