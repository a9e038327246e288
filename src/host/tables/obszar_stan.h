#pragma once
// ObszarRoboczy::Stan: what a work area holds (its table and where it is stored, the query's
// condition, the active order, scope and filter, the current record with its marks, and the page
// of rows read around it) and the steps its operations are made of: the texts of its queries,
// reading pages and records, stepping in order, and writing the record. Internal to the table
// layer.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/tables/baza_tymczasowa.h"
#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"

// Pages grow from a few rows, enough for opening a table or a seek that reads one record, to
// 256 rows for a walk, which then costs little more than a plain scan, four times each page. A
// server's pages grow sixteen times each, on to 4,096 rows: each page is a round trip, and a walk
// over a network would wait more for those than for the rows.
constexpr std::size_t PierwszaStrona = 4;
constexpr std::size_t RozmiarStrony = 256;
constexpr std::size_t RozmiarStronySerwera = 4096;

struct Rekord {
    std::int64_t recno = 0;
    Wiersz wiersz;
};

// A value in the type of a field: a text read as a date or a number, a number as a logical
// value; an error when it is none of these.
Wartosc doTypuPola(const OpisPola& pole, const Wartosc& w);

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
    ZapisSql zapisWstawienia;   // the INSERT and UPDATE of a whole record and the DELETE, made once
    ZapisSql zapisZmiany;
    ZapisSql zapisUsuniecia;
    std::vector<ZapisSql> zapisyPol;   // the UPDATE of one field, by column, made once
    ParametrySql parametryZapisu;      // their values; a run of writes reuses the texts' storage

    Rekord biezacy;
    bool eof = true;
    bool bof = false;
    bool nowy = false;   // appended, not stored yet
    bool zmieniony = false;
    bool zablokowany = false;
    bool tabelaZablokowana = false;
    bool usuniety = false;
    bool przedPierwszym = false;
    // The area stands on the first record of order `porzadekPoczatku`, not read yet (see odlozPoczatek).
    bool odlozonyPoczatek = false;
    int porzadekPoczatku = 0;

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
    std::size_t najwiekszaStrona() const
    {
        return silnik() == Silnik::PostgreSQL ? RozmiarStronySerwera : RozmiarStrony;
    }
    std::size_t wzrostStrony() const { return silnik() == Silnik::PostgreSQL ? 16 : 4; }
    const OpisTabeli& t() const { return *opis; }
    const OpisPola& pole(int k) const { return opis->pola[static_cast<std::size_t>(k)]; }

    // The company data this area was opened on is still the open one.
    bool zywy() const { return tymczasowa || !magazyn || pokolenie == Magazyn::pokolenie(); }

    void zwolnijBlokady();
    void przygotuj();
    Wiersz pustyWiersz() const;

    // A field may be set only on an appended record, a locked one, or any of a temporary table.
    void sprawdzZapis() const;

    // Sets a field of the record being written, taking the value's storage.
    void ustaw(int indeks, Wartosc& wartosc);

    // The same for a text, copied into the buffer's own storage.
    void ustawTekst(int indeks, std::string_view tekst);

    // Blanks a row in place, keeping its storage for the next record's values.
    void wyczysc(Wiersz& w) const;

    void ustawPorzadek(int n);

    // The SELECT list of the columns read, made again only when they change: a walk asks for it
    // with every page.
    const std::string& listaKolumn() const;
    struct ListaKolumn {
        std::string tekst;
        bool rzutowanie = false;
        std::vector<char> czytane;
    };
    mutable ListaKolumn lista;

    // WHERE text and its values: the year, the query's condition, and `dodatek`.
    std::string warunki(ParametrySql& parametry, const std::string& dodatek, int& numer);

    // The values of the conditions of `warunki`, in the order of their placeholders.
    void wartosciWarunkow(ParametrySql& parametry) const;

    std::string kolejnosc(bool wstecz) const;

    // The keyset condition "(k1, ..., RECNO) > (...)" after or before a record.
    std::string poKluczu(bool wstecz, bool wlacznie, int& numer) const;

    // The values of the keyset condition of `poKluczu` for record `r`.
    void wartosciKlucza(const Rekord& r, ParametrySql& parametry) const;

    // What a page query's text rests on besides the area's table and condition, which stay.
    struct KsztaltZapytania {
        int rodzaj = 0;   // 0 a page from a position, 1 one record, 2 the rows of many keys, 3 of record numbers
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
    const std::string& tekstZapytania(KsztaltZapytania ksztalt, const std::function<std::string()>& zrob);
    std::vector<std::pair<KsztaltZapytania, std::string>> zapytania;

    // Reads the rows of a query into `wynik`, reusing the records already there; returns how
    // many were read.
    // `ostatni`, when given, is shown the answer's last row first (Polaczenie::zapytaj).
    std::size_t czytaj(const std::string& zapytanie, const ParametrySql& parametry, std::vector<Rekord>& wynik,
                       const std::function<void(const WierszSql&, std::size_t)>& ostatni = nullptr);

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
    void dopiszDoKlucza(int kolumna, const Wartosc& w, std::string& klucz) const;

    // The beginning of the keys of the scope's rows in an order held in memory.
    std::string kluczZakresu() const;

    // Reads the rows of these record numbers into `wynik`, in the list's order, in one query; a
    // row that is gone is left out. Returns how many were read.
    std::size_t czytajRekordy(const std::vector<std::int64_t>& rekordy, std::vector<Rekord>& wynik);

    // One page of rows from a position (nullptr: from the start or the end) into `bufor`. With
    // `dalej`, a full page of a long walk forward on a server asks at once for the page after it,
    // of `rozmiarStrony` rows, so that the server reads that one while this one is gone through.
    std::size_t stronaOd(const Rekord* od, bool wstecz, bool wlacznie, std::size_t ile, bool dalej = false);
    // The query of such a page, its values put into `parametry`.
    const std::string& zapytanieStrony(const Rekord* od, bool wstecz, bool wlacznie, std::size_t ile,
                                       ParametrySql& parametry);

    // The first rows whose key is not below `klucz` (values of the order's first fields) into
    // `bufor`, filter ignored.
    std::size_t stronaOdKlucza(const std::vector<Wartosc>& klucz);

    // The record numbers of all rows in the active order, filter ignored.
    std::vector<std::int64_t> wszystkieWPorzadku();

    bool pasuje(const Rekord& r) const { return !filtr || filtr->prawda(r.wiersz); }

    // Records read ahead by record number (ObszarRoboczy::wczytajZawczasu), and the connection's
    // count of writes when they were read: they serve while it stands.
    std::unordered_map<std::int64_t, Rekord> zapas;
    std::uint64_t zapisowZapasu = 0;
    const Rekord* zZapasu(std::int64_t rekord);

    // The current record taken from the page without copying it: its row changes places with
    // the page's, and goes back before the next one is taken.
    void ustawZeStrony(std::size_t i);

    void oddaj()
    {
        if (zamieniony && stronaAktualna && wStronie < ileWStronie)
            biezacy.wiersz.swap(strona[wStronie].wiersz);
        zamieniony = false;
    }

    void ustawNa(const Rekord& r);
    void naKoniec();

    // An area that is opened stands on its first record, but reads it only when something asks
    // for the record: one opened to append, to seek or to walk from a key would read a page it
    // never uses, which on a server is a round trip. Until then it holds no record (as at the end
    // of file); a new order or filter meanwhile applies as it would to a record read at once.
    void odlozPoczatek()
    {
        naKoniec();
        bof = false;
        odlozonyPoczatek = true;
        porzadekPoczatku = porzadek;
    }
    // Reads the first record now, if it is still to be read.
    void rozstrzygnij()
    {
        if (odlozonyPoczatek)
            czytajPoczatek();
    }
    void czytajPoczatek();

    // Finds the first row that passes the filter from a position on, and stands on it.
    bool szukajPasujacego(const Rekord* od, bool wstecz, bool wlacznie);

    bool krok(bool wstecz);

    // A current record that the filter hides is not left current: the area goes to the end of
    // file, where nothing acts on it, at once. A list then stands on a row it shows; looking
    // for the next row that passes here would read, under a narrow filter, the whole table.
    void naWidocznym();
    // Reads the current record again: a record that is gone, or that the filter now hides,
    // leaves the area at the end of file.
    void czytajPonownie();

    // Writes the buffer when the record is new or changed.
    void zapiszBufor();

    void zapiszWiersz(ParametrySql& parametry);

    // The INSERT of a whole row, the UPDATE of a whole row or of one column by its record number,
    // and the DELETE of a row, each built once for the area.
    const ZapisSql& wstawienie();
    const ZapisSql& zmiana();
    const ZapisSql& zmianaPola(std::size_t kolumna);
    const ZapisSql& usuniecie();

    // Leaving a record writes it and releases its lock.
    void opusc();

    bool wczytajRekord(std::int64_t recno);
};
