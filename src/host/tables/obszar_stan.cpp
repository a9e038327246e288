// The steps of a work area's state: the texts of its queries and their values, reading pages
// and records (from the engine, or through an order of a temporary table held in memory),
// stepping through them in order, and writing the record's buffer.

#include "host/tables/obszar_stan.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "host/tables/blokady.h"
#include "host/tables/kodek.h"

namespace {

// Texts and memos count as one kind here: a text value goes into a Tekst or a Memo field as it is,
// so only the other mismatches reach a conversion.
bool wTypiePola(const OpisPola& pole, const Wartosc& w)
{
    return w.typ() == pole.typ || (w.tekstowa() && (pole.typ == Typ::Tekst || pole.typ == Typ::Memo));
}

}   // namespace

// Converts a text to a date or a number, and a number to a logical value; each other mismatch ends
// in the throw. A text that does not parse falls through the later tests to the same error, so a
// caller gets a value of the field's type or an exception, not a silent blank.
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
    // Zero becomes false and any other number true, negative ones included.
    if (w.typ() == Typ::Liczba && pole.typ == Typ::Logiczna)
        return {!w.liczba().zero()};
    throw BladMagazynu("Wartość " + w.pokaz() + " nie pasuje do pola " + pole.nazwa + ".");
}

namespace {

// The same in place: most values are of the field's type already and stay as they are.
void naTypPola(const OpisPola& pole, Wartosc& w)
{
    if (!wTypiePola(pole, w))
        w = doTypuPola(pole, w);
}

}   // namespace

// Locks are held under the address of this Stan, the owner that opusc also names. The area keeps
// its Stan behind a unique_ptr, so handing over the pointer does not change the owner.
void ObszarRoboczy::Stan::zwolnijBlokady()
{
    if (magazyn && !tymczasowa && zywy())
        magazyn->blokady().zwolnij(this);
}

// Needs opis to be set. It makes the state usable: all fields read, the field map built, order 1
// chosen when the table has one, and a blank current row of full width.
void ObszarRoboczy::Stan::przygotuj()
{
    // Filled before ustawPorzadek runs, because that marks the order's columns in this list and
    // skips those beyond its size.
    czytane.assign(opis->pola.size(), 1);
    mapaPol.clear();
    for (std::size_t k = 0; k < opis->pola.size(); ++k) {
        const int id = IdentyfikatorPola(opis->pola[k].nazwa);
        // The map is indexed by field identifier and holds the column's index, with -1 for
        // identifiers this table lacks. Identifiers 3 and 7 for columns 0 and 1 give eight
        // entries, of which only [3] and [7] are not -1.
        if (static_cast<std::size_t>(id) >= mapaPol.size())
            mapaPol.resize(static_cast<std::size_t>(id) + 1, -1);
        mapaPol[static_cast<std::size_t>(id)] = static_cast<int>(k);
    }
    ustawPorzadek(opis->porzadki.empty() ? 0 : 1);
    biezacy.wiersz = pustyWiersz();
}

Wiersz ObszarRoboczy::Stan::pustyWiersz() const
{
    Wiersz w;
    w.reserve(opis->pola.size());
    for (const auto& p : opis->pola)
        w.push_back(Wartosc::pusta(p.typ));
    return w;
}

// The common gate of ustaw and ustawTekst. A new record passes although eof may be set and no lock
// is marked; a temporary table needs no lock at all; any other row needs its own lock or that of
// the whole table.
void ObszarRoboczy::Stan::sprawdzZapis() const
{
    if (rzutowanie)
        throw std::logic_error("Przegląd części pól nie zapisuje rekordów.");
    if (eof && !nowy)
        throw BladMagazynu("Nie ma bieżącego rekordu tabeli " + t().nazwa + ".");
    if (!tymczasowa && !nowy && !zablokowany && !tabelaZablokowana)
        throw BladMagazynu("Rekord tabeli " + t().nazwa + " nie jest zablokowany do zapisu.");
}

// The value is converted in place and moved away, so the caller's variable is used up. The checks
// and the conversion come before the buffer is touched: when they throw, the record and zmieniony
// stay as they were. Nothing is stored until zapiszBufor.
void ObszarRoboczy::Stan::ustaw(int indeks, Wartosc& wartosc)
{
    sprawdzZapis();
    const auto& p = pole(indeks);
    naTypPola(p, wartosc);
    DopasujWMiejscu(p, wartosc);
    biezacy.wiersz[static_cast<std::size_t>(indeks)] = std::move(wartosc);
    zmieniony = true;
}

void ObszarRoboczy::Stan::ustawTekst(int indeks, std::string_view tekst)
{
    // A field that is not a text goes through ustaw, which does the write check and the
    // conversion. Only the text branch below needs its own check.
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

void ObszarRoboczy::Stan::wyczysc(Wiersz& w) const
{
    // A row of another width cannot be cleared column by column, so it is replaced by a blank one.
    if (w.size() != opis->pola.size()) {
        w = pustyWiersz();
        return;
    }
    for (std::size_t k = 0; k < w.size(); ++k)
        w[k].wyczysc(opis->pola[k].typ);
}

// Orders count from 1, so order n is porzadki[n - 1]. Order 0 leaves kolumnyPorzadku empty, and
// the statements then sort and compare by RECNO alone. A bad number throws before anything
// changes.
void ObszarRoboczy::Stan::ustawPorzadek(int n)
{
    if (n < 0 || static_cast<std::size_t>(n) > opis->porzadki.size())
        throw BladMagazynu("Tabela " + opis->nazwa + " nie ma porządku " + std::to_string(n) + ".");
    porzadek = n;
    kolumnyPorzadku.clear();
    // The scope's values are matched by position to the order's first columns, so they would mean
    // other fields under a new order.
    zakres.clear();
    if (n > 0)
        for (const auto& nazwa : opis->porzadki[static_cast<std::size_t>(n - 1)].pola)
            kolumnyPorzadku.push_back(opis->indeksPola(nazwa));
    // The key for the next page is taken from the record itself (wartosciKlucza), so the order's
    // fields must be read even when only a few fields are asked for.
    for (int k : kolumnyPorzadku)
        if (static_cast<std::size_t>(k) < czytane.size())
            czytane[static_cast<std::size_t>(k)] = 1;
    // The page held follows the old order; the next step has to read again from the current
    // record.
    stronaAktualna = false;
}

const std::string& ObszarRoboczy::Stan::listaKolumn() const
{
    // The kept text is made anew when the area changes between all fields and a few, or when the
    // set of few changes. With all fields read, czytane does not matter and is not compared.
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

// Builds the WHERE text and numbers its markers from `numer`, which ends at the next free number.
// The parts come as year, query condition, scope, addition. One year, two condition values and one
// scope field starting at 1 take 1, 2 to 3 and 4, and leave `numer` at 5. Values for `dodatek` are
// left to the caller to append.
std::string ObszarRoboczy::Stan::warunki(ParametrySql& parametry, const std::string& dodatek, int& numer)
{
    std::vector<std::string> czesci;
    if (lok.rok) {
        czesci.push_back("\"ROK\" = " + sql().znacznik(numer++));
    } else if (!lok.lata.empty()) {
        std::string lista;
        for (std::size_t i = 0; i < lok.lata.size(); ++i)
            lista += (i ? ", " : "") + sql().znacznik(numer++);
        czesci.push_back("\"ROK\" IN (" + lista + ")");
    }
    if (!warunek.empty()) {
        std::string w;
        for (std::size_t i = 0; i < warunek.size();) {
            // Each {#} takes the next marker number, so the condition's values must stand in
            // wartosci in the order of its marks. {+} takes no value: it is a plus sign on SQLite
            // and disappears elsewhere.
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
        // The brackets keep an OR inside the condition from loosening the year and scope joined to
        // it by AND.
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

// Gives the values in exactly the order in which warunki numbers its markers: year or years,
// condition, scope. A change to one of the two methods needs the same change in the other, or
// values bind to the wrong places.
void ObszarRoboczy::Stan::wartosciWarunkow(ParametrySql& parametry) const
{
    if (lok.rok)
        parametry.push_back(static_cast<std::int64_t>(*lok.rok));
    else
        for (const int rok : lok.lata)
            parametry.push_back(static_cast<std::int64_t>(rok));
    // A value with a field beside it in polaWartosci is converted to that field's type and encoded
    // as the column is stored. One without a field is passed as a plain integer.
    for (std::size_t v = 0; v < wartosci.size(); ++v) {
        const OpisPola* p = polaWartosci[v];
        parametry.push_back(p ? ZakodujPole(*p, doTypuPola(*p, wartosci[v]), silnik())
                              : ParametrSql(std::int64_t(wartosci[v].liczba().calkowita())));
    }
    for (std::size_t i = 0; i < zakres.size(); ++i)
        parametry.push_back(ZakodujPole(pole(kolumnyPorzadku[i]), zakres[i], silnik()));
}

// RECNO closes the sort, so rows with equal keys still have one fixed order and a page can go on
// exactly after the last row read. Backwards each column is DESC, RECNO too, which gives the exact
// reverse.
std::string ObszarRoboczy::Stan::kolejnosc(bool wstecz) const
{
    std::string s = " ORDER BY ";
    for (int k : kolumnyPorzadku)
        s += Kolumna(pole(k).nazwa) + (wstecz ? " DESC, " : ", ");
    s += wstecz ? "\"RECNO\" DESC" : "\"RECNO\"";
    return s;
}

// Compares the order's fields and RECNO as one row value. With an order of A, B and a scope
// holding A, a step forward gives ("B", "RECNO") > (m, m+1), where m is the incoming `numer`;
// `wlacznie` makes it >= so that the starting row itself is found.
std::string ObszarRoboczy::Stan::poKluczu(bool wstecz, bool wlacznie, int& numer) const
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

// Skips the scope's fields just as poKluczu does, and ends with the record number; the two must
// stay in step.
void ObszarRoboczy::Stan::wartosciKlucza(const Rekord& r, ParametrySql& parametry) const
{
    for (std::size_t i = zakres.size(); i < kolumnyPorzadku.size(); ++i) {
        const int k = kolumnyPorzadku[i];
        parametry.push_back(ZakodujPole(pole(k), r.wiersz[static_cast<std::size_t>(k)], silnik()));
    }
    parametry.push_back(r.recno);
}

// The caller fills in what is special to its statement, and the parts that depend on the area's
// state are added here, so a text is not used again under another order, scope length or field
// list. The years and the condition are not part of the shape, so kept texts hold only while those
// stay the same.
const std::string& ObszarRoboczy::Stan::tekstZapytania(KsztaltZapytania ksztalt,
                                                       const std::function<std::string()>& zrob)
{
    ksztalt.zakres = zakres.size();
    ksztalt.rzutowanie = rzutowanie;
    ksztalt.czytane = czytane;
    ksztalt.kolumny = kolumnyPorzadku;
    for (const auto& [k, tekst] : zapytania)
        if (k == ksztalt)
            return tekst;
    // A seventeenth shape drops the sixteen kept ones. A returned reference is therefore good only
    // until the next call that makes a text.
    if (zapytania.size() >= 16)
        zapytania.clear();
    return zapytania.emplace_back(std::move(ksztalt), zrob()).second;
}

// Overwrites the records of `wynik` from its start and does not shrink it. Only the first n, the
// number returned, belong to this answer; those after them are left from earlier reads.
std::size_t ObszarRoboczy::Stan::czytaj(const std::string& zapytanie, const ParametrySql& parametry,
                                        std::vector<Rekord>& wynik,
                                        const std::function<void(const WierszSql&, std::size_t)>& ostatni)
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
    sql().zapytaj(
        zapytanie, parametry,
        [&](const WierszSql& w) {
            if (n == wynik.size())
                wynik.push_back(Rekord{0, pustyWiersz()});
            Rekord& r = wynik[n++];
            r.recno = w.calkowita(0);
            // A reused record may come with an empty row: czytajRekordy swaps freshly made records
            // into its work list.
            if (r.wiersz.size() != pola.size())
                r.wiersz = pustyWiersz();
            // Column 0 is RECNO, so the j-th field read is in column j + 1. Fields that are not
            // read keep what the reused record held before.
            for (std::size_t j = 0; j < kolumny.size(); ++j)
                OdkodujPole(pola[kolumny[j]], w, static_cast<int>(j) + 1, s, r.wiersz[kolumny[j]]);
            return true;
        },
        ostatni);
    return n;
}

// Keys for the order in memory use the SQLite encoding whatever engine the area has, so keys made
// from records, seeks and scopes can be compared with one another.
void ObszarRoboczy::Stan::dopiszDoKlucza(int kolumna, const Wartosc& w, std::string& klucz) const
{
    PorzadekTymczasowej::dopiszPole(pole(kolumna), ZakodujPole(pole(kolumna), w, Silnik::SQLite), klucz);
}

// The scope as the beginning of an order key; empty when no scope is set.
std::string ObszarRoboczy::Stan::kluczZakresu() const
{
    std::string k;
    for (std::size_t i = 0; i < zakres.size(); ++i)
        dopiszDoKlucza(kolumnyPorzadku[i], zakres[i], k);
    return k;
}

// Gives the records in the order of `rekordy`, not in that of the engine. Numbers with no row are
// left out, so the result may be shorter than the list.
std::size_t ObszarRoboczy::Stan::czytajRekordy(const std::vector<std::int64_t>& rekordy, std::vector<Rekord>& wynik)
{
    if (rekordy.empty())
        return 0;
    // The list is padded with record number 0, which no row has, to one of a few lengths, so
    // that few statements are prepared.
    std::size_t n = PierwszaStrona;
    // Lengths grow fourfold from PierwszaStrona: one record more than a first page gives a list of
    // four first pages, the rest filled with zeros.
    while (n < rekordy.size())
        n *= 4;
    ParametrySql parametry(rekordy.begin(), rekordy.end());
    parametry.resize(n, std::int64_t{0});
    std::string lista;
    for (std::size_t i = 1; i <= n; ++i)
        lista += (i > 1 ? ", " : "") + sql().znacznik(static_cast<int>(i));
    const std::size_t m =
        czytaj("SELECT " + listaKolumn() + " FROM " + lok.nazwaSql + " WHERE \"RECNO\" IN (" + lista + ")", parametry,
               doUlozenia);
    // The rows come by record number: each goes to its place in the list.
    std::unordered_map<std::int64_t, std::size_t> miejsce;
    // A number listed twice keeps its first place, so its row is given once.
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
        // Swapping hands the row over without copying its values, and the old record goes back to
        // doUlozenia for reuse.
        std::swap(wynik[k++], *r);
    }
    return k;
}

// Reads one page into bufor, from the start when `od` is null. An order held in memory gives the
// record numbers and the rows are fetched by them; otherwise one statement does both. A result
// shorter than `ile` tells the caller that the rows are at an end.
std::size_t ObszarRoboczy::Stan::stronaOd(const Rekord* od, bool wstecz, bool wlacznie, std::size_t ile, bool dalej)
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
    const std::string& zapytanie = zapytanieStrony(od, wstecz, wlacznie, ile, parametry);
    // Asking ahead is kept for forward walks on PostgreSQL whose page has already grown to a
    // quarter of the server page, so short looks at a few rows do not cause a second query.
    if (!dalej || wstecz || ile < RozmiarStronySerwera / 4 || silnik() != Silnik::PostgreSQL)
        return czytaj(zapytanie, parametry, bufor);
    // A page that is not full is the last one, so there is nothing to ask for ahead.
    const auto nastepna = [this, ile](const WierszSql& w, std::size_t n) {
        if (n < ile)
            return;
        // The key of the last row: the order's fields, read from their columns of the answer.
        Rekord ostatni{w.calkowita(0), pustyWiersz()};
        for (const int k : kolumnyPorzadku) {
            // The field's column is 1 for RECNO plus the number of read fields before it. With
            // fields 0, 2 and 5 read, field 5 is in column 3.
            int kolumna = 1;
            for (int i = 0; i < k; ++i)
                kolumna += (!rzutowanie || czytane[static_cast<std::size_t>(i)]) ? 1 : 0;
            OdkodujPole(pole(k), w, kolumna, silnik(), ostatni.wiersz[static_cast<std::size_t>(k)]);
        }
        ParametrySql wartosci;
        // szukajPasujacego has already raised rozmiarStrony to the size of its next page, so this
        // is the same text and the same values that its next forward read will use.
        const std::string tekst = zapytanieStrony(&ostatni, false, false, rozmiarStrony, wartosci);
        sql().zapytajZawczasu(tekst, wartosci);
    };
    // The text is kept: making the next page's text may replace the stored ones.
    const std::string tekst = zapytanie;
    return czytaj(tekst, parametry, bufor, nastepna);
}

const std::string& ObszarRoboczy::Stan::zapytanieStrony(const Rekord* od, bool wstecz, bool wlacznie, std::size_t ile,
                                                        ParametrySql& parametry)
{
    // The values are gathered on each call, but the text is made only for a new shape. While it is
    // made, warunki gathers the values a second time, and that copy is thrown away.
    wartosciWarunkow(parametry);
    if (od)
        wartosciKlucza(*od, parametry);
    return tekstZapytania({.od = od != nullptr, .wstecz = wstecz, .wlacznie = wlacznie, .ile = ile}, [&] {
        ParametrySql pominiete;
        int numer = 1;
        std::string where = warunki(pominiete, "", numer);
        if (od)
            where += (where.empty() ? " WHERE " : " AND ") + poKluczu(wstecz, wlacznie, numer);
        return "SELECT " + listaKolumn() + " FROM " + lok.nazwaSql + where + kolejnosc(wstecz) + " LIMIT "
               + std::to_string(ile);
    });
}

// Reads the first page at or after a key that may give only the first fields of the order: one
// value in an order of two fields compares the first column alone. `klucz` needs at least one
// value and no more than the order has fields.
std::size_t ObszarRoboczy::Stan::stronaOdKlucza(const std::vector<Wartosc>& klucz)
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

// Applies the years, the query's condition and the scope, but not the filter, which is tested on
// whole records.
std::vector<std::int64_t> ObszarRoboczy::Stan::wszystkieWPorzadku()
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

// The row is swapped with the page's slot, not copied, and zamieniony records that. oddaj must run
// first, while wStronie still names the previous row's slot. zmieniony is cleared without writing,
// so pending changes have to be written before the move.
void ObszarRoboczy::Stan::ustawZeStrony(std::size_t i)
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

// Takes a copy and leaves the page flags alone; the caller decides whether the page still fits.
void ObszarRoboczy::Stan::ustawNa(const Rekord& r)
{
    biezacy = r;
    zamieniony = false;
    eof = false;
    bof = false;
    usuniety = false;
    zmieniony = false;
}

// The state on no record: number 0, a blank row and no page. bof is left as it was, so a caller
// that needs it sets it afterwards, as czytajPoczatek does.
void ObszarRoboczy::Stan::naKoniec()
{
    odlozonyPoczatek = false;
    zamieniony = false;
    biezacy.recno = 0;
    biezacy.wiersz = pustyWiersz();
    eof = true;
    usuniety = false;
    zmieniony = false;
    stronaAktualna = false;
}

// Reads page after page until a row passes the filter. Only the first page may include the
// starting row; later ones begin strictly after the last row read, passed or not, so no row is
// tested twice. When false is returned, the current record is unchanged.
bool ObszarRoboczy::Stan::szukajPasujacego(const Rekord* od, bool wstecz, bool wlacznie)
{
    Rekord pozycja;
    if (od)
        pozycja = *od;
    bool zPozycji = od != nullptr;
    bool wlacz = wlacznie;
    for (;;) {
        const std::size_t ile = rozmiarStrony;
        // The size for the next read is set before this one, up to the storage's largest page: a
        // long walk needs fewer queries, while a short one stays cheap.
        rozmiarStrony = std::min(najwiekszaStrona(), rozmiarStrony * wzrostStrony());
        const std::size_t n = stronaOd(zPozycji ? &pozycja : nullptr, wstecz, wlacz, ile, true);
        for (std::size_t i = 0; i < n; ++i) {
            if (pasuje(bufor[i])) {
                // Keep the page, in ascending order, for the following skips.
                zamieniony = false;
                // The flag cleared above belonged to the old page. Left set, it would let
                // ustawZeStrony swap the old current row into the new page.
                strona.swap(bufor);
                ileWStronie = n;
                if (wstecz) {
                    // A page read backwards is turned round so that pages always ascend. With n =
                    // 5 and the match at i = 1, the row ends at index 3. Only the first n records
                    // are turned, as older ones may follow them.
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

// Looks first among the rows already read and asks the engine only when none beyond the current
// one passes the filter. False leaves the area where it stood.
bool ObszarRoboczy::Stan::krok(bool wstecz)
{
    if (stronaAktualna) {
        // The rows beyond the current one in this direction. A deleted row has left the
        // page, and its index already holds the row after it.
        const auto ile = static_cast<std::ptrdiff_t>(ileWStronie);
        const std::ptrdiff_t krokWStronie = wstecz ? -1 : 1;
        // From index 3 a step forward starts at 4, or at 3 after a delete; a step back starts at 2
        // in both cases.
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
        // Pages ascend, so their far end is the first row for a walk back and the last one for a
        // walk forward.
        const Rekord ostatni = zaNim ? strona[static_cast<std::size_t>(wstecz ? 0 : ile - 1)] : biezacy;
        return szukajPasujacego(&ostatni, wstecz, false);
    }
    const Rekord od = biezacy;
    return szukajPasujacego(&od, wstecz, false);
}

// Does the first read that opening put off, as if it had been done then: the order and the filter
// set since are put aside for the search and brought back after it.
void ObszarRoboczy::Stan::czytajPoczatek()
{
    odlozonyPoczatek = false;
    // The first record of the order the area was opened in, unfiltered; then the order and the
    // filter set meanwhile, under which it stays only when it passes.
    const int teraz = porzadek;
    std::optional<Wyrazenie> bezFiltru;
    bezFiltru.swap(filtr);
    if (teraz != porzadekPoczatku)
        ustawPorzadek(porzadekPoczatku);
    rozmiarStrony = PierwszaStrona;
    const bool jest = szukajPasujacego(nullptr, false, false);
    filtr.swap(bezFiltru);
    // Going back to the present order makes the page stale. The current row then stands on its
    // own, so it must not be swapped back into that page.
    if (teraz != porzadekPoczatku) {
        ustawPorzadek(teraz);
        zamieniony = false;
    }
    if (!jest) {
        naKoniec();
        bof = true;
        return;
    }
    naWidocznym();
}

// A new record stays even when the filter would hide it. For another hidden row, opusc comes
// before naKoniec because naKoniec drops the buffer: a change that made the row fail the filter is
// still written.
void ObszarRoboczy::Stan::naWidocznym()
{
    if (eof || nowy || pasuje(biezacy))
        return;
    opusc();
    naKoniec();
}

const Rekord* ObszarRoboczy::Stan::zZapasu(std::int64_t rekord)
{
    if (zapas.empty())
        return nullptr;
    // One write through the storage may have changed any kept row, so a different count drops them
    // all. The pointer returned lasts only until the stock is cleared.
    if (sql().licznikZapisow() != zapisowZapasu) {
        zapas.clear();
        return nullptr;
    }
    const auto it = zapas.find(rekord);
    return it == zapas.end() ? nullptr : &it->second;
}

void ObszarRoboczy::Stan::czytajPonownie()
{
    zapas.clear();
    // Writing comes before reading, so the record read again holds what this area had set; the
    // lock is released as well.
    opusc();
    stronaAktualna = false;
    if (eof)
        return;
    if (!wczytajRekord(biezacy.recno) || !pasuje(biezacy))
        naKoniec();
}

// A new record is written even when no field was set, an existing one only when it changed. The
// lock is not touched here: opusc releases it, so zapiszBufor also serves a write that keeps it.
void ObszarRoboczy::Stan::zapiszBufor()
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
        // A new record has no number yet, so 0 is passed and the function returns the number that
        // the insert gave.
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
    // The page still has the old values, and a changed key may have moved the row in the order.
    stronaAktualna = false;
}

void ObszarRoboczy::Stan::zapiszWiersz(ParametrySql& parametry)
{
    if (nowy) {
        if (opis->roczna && magazyn && !tymczasowa)
            magazyn->dodajRok(lok.rokDopisania);
        // The row gets its number from the insert; from then on it is an ordinary record, and a
        // later write takes the update branch.
        biezacy.recno = sql().wstawWiersz(wstawienie(), parametry);
        nowy = false;
    } else {
        sql().zmienWiersz(zmiana(), biezacy.recno, parametry);
    }
}

namespace {

// A kind of row write of these columns of the area's table.
ZapisSql zapisKolumn(const ObszarRoboczy::Stan& s, ZapisSql::Rodzaj rodzaj, const std::vector<std::size_t>& kolumny)
{
    ZapisSql z{.rodzaj = rodzaj, .tabela = s.lok.nazwaSql};
    for (const std::size_t k : kolumny) {
        z.kolumny.push_back(Kolumna(s.opis->pola[k].nazwa));
        z.typy.push_back(TypSql(s.opis->pola[k], s.silnik()));
    }
    std::string znaczniki;
    std::string przypisania;
    for (std::size_t i = 0; i < z.kolumny.size(); ++i) {
        const std::string znacznik = s.sql().znacznik(static_cast<int>(i) + 1);
        znaczniki += (i ? ", " : "") + znacznik;
        przypisania += (i ? ", " : "") + z.kolumny[i] + " = " + znacznik;
    }
    // The record number's marker follows those of the columns: three columns use 1 to 3 and the
    // record 4. A delete has no columns, so its record is marker 1.
    const std::string rekord = " WHERE \"RECNO\" = " + s.sql().znacznik(static_cast<int>(z.kolumny.size()) + 1);
    switch (rodzaj) {
    case ZapisSql::Rodzaj::Wstaw: {
        std::string lista;
        for (const auto& k : z.kolumny)
            lista += (lista.empty() ? "" : ", ") + k;
        z.jednego = "INSERT INTO " + s.lok.nazwaSql + " (" + lista + ") VALUES (" + znaczniki + ")";
        break;
    }
    case ZapisSql::Rodzaj::Zmien:
        z.jednego = "UPDATE " + s.lok.nazwaSql + " SET " + przypisania + rekord;
        break;
    case ZapisSql::Rodzaj::Usun:
        z.jednego = "DELETE FROM " + s.lok.nazwaSql + rekord;
        break;
    }
    return z;
}

std::vector<std::size_t> wszystkieKolumny(const OpisTabeli& t)
{
    std::vector<std::size_t> k(t.pola.size());
    for (std::size_t i = 0; i < k.size(); ++i)
        k[i] = i;
    return k;
}

}   // namespace

// Made at the first insert and kept for the life of the state, as are the update and the delete
// below; they hold while the table's name and columns stay the same.
const ZapisSql& ObszarRoboczy::Stan::wstawienie()
{
    if (zapisWstawienia.jednego.empty())
        zapisWstawienia = zapisKolumn(*this, ZapisSql::Rodzaj::Wstaw, wszystkieKolumny(*opis));
    return zapisWstawienia;
}

const ZapisSql& ObszarRoboczy::Stan::zmiana()
{
    if (zapisZmiany.jednego.empty())
        zapisZmiany = zapisKolumn(*this, ZapisSql::Rodzaj::Zmien, wszystkieKolumny(*opis));
    return zapisZmiany;
}

const ZapisSql& ObszarRoboczy::Stan::zmianaPola(std::size_t kolumna)
{
    // Sized once for all columns, so a reference returned for one field is not moved when another
    // field's statement is made.
    if (zapisyPol.size() <= kolumna)
        zapisyPol.resize(opis->pola.size());
    if (zapisyPol[kolumna].jednego.empty())
        zapisyPol[kolumna] = zapisKolumn(*this, ZapisSql::Rodzaj::Zmien, {kolumna});
    return zapisyPol[kolumna];
}

const ZapisSql& ObszarRoboczy::Stan::usuniecie()
{
    if (zapisUsuniecia.jednego.empty())
        zapisUsuniecia = zapisKolumn(*this, ZapisSql::Rodzaj::Usun, {});
    return zapisUsuniecia;
}

// Leaves the current record: the write comes before the unlock, so another area cannot lock the
// row and read it in its old form. For a new record the write also gives the number by which it is
// unlocked.
void ObszarRoboczy::Stan::opusc()
{
    zapiszBufor();
    if (zablokowany && biezacy.recno && magazyn && !tymczasowa)
        magazyn->blokady().odblokujRekord(this, lok.klucz, biezacy.recno);
    zablokowany = false;
    przedPierwszym = false;
}

// Finds the record only when it is within the area's years, condition and scope; the filter is
// left to the caller, as czytajPonownie shows. The record number is pushed last because its marker
// comes after those of warunki. When no row is found, the current record stays as it was.
bool ObszarRoboczy::Stan::wczytajRekord(std::int64_t recno)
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
