// ObszarRoboczy: opening a table, a query or a temporary table; moving through its rows in order,
// seeking, scopes and the filter; reading fields. Its writes are in obszar_zapis.cpp, and its work
// on many rows at once in obszar_zbiorcze.cpp.

#include "host/tables/obszar.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

#include "host/tables/kodek.h"
#include "host/tables/obszar_stan.h"
#include "host/tables/zapytanie_sql.h"
#include "host/values/tekst.h"

ObszarRoboczy::ObszarRoboczy() = default;
// An error counts as such only when more exceptions are in flight than wyjatkiPrzyOtwarciu holds.
// An area opened with one already in flight (count 1) and destroyed with the count still 1 closes
// normally and keeps its record; at 2 the record is dropped.
ObszarRoboczy::~ObszarRoboczy()
{
    // Left by an error: the record being filled is dropped, never stored half-written.
    if (s_ && std::uncaught_exceptions() > s_->wyjatkiPrzyOtwarciu) {
        // Both marks must go before ZamknijZbior, because closing leaves the record through opusc
        // like any other move.
        s_->nowy = false;
        s_->zmieniony = false;
    }
    try {
        ZamknijZbior();
    } catch (...) {
        // A destructor cannot report; callers that must know close explicitly.
    }
}
// The source is left with a null s_: otwarty() is then false and ZamknijZbior and the destructor
// do nothing, but the other methods dereference s_ without a check.
ObszarRoboczy::ObszarRoboczy(ObszarRoboczy&&) noexcept = default;
ObszarRoboczy& ObszarRoboczy::operator=(ObszarRoboczy&& inny) noexcept
{
    // Without this test a self-assignment would close the area it is meant to keep. ZamknijZbior
    // empties s_ before anything in it can throw, so after a swallowed error the new state is
    // still taken over cleanly.
    if (this != &inny) {
        try {
            ZamknijZbior();
        } catch (...) {
            // As in the destructor: a move cannot report; callers that must know close explicitly.
        }
        s_ = std::move(inny.s_);
    }
    return *this;
}
ObszarRoboczy::ObszarRoboczy(std::unique_ptr<Stan> stan) : s_(std::move(stan)) {}

namespace {
// The state keeps its table description in a shared_ptr because a temporary table owns its copy.
// For a description that lives elsewhere the deleter does nothing, so the pointed-to object must
// outlive every area that uses it.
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
    // The move to the first record is only put off. Methods that read the position call
    // rozstrzygnij first, and those that choose a position themselves clear odlozonyPoczatek, so
    // opening a table just to seek in it does not read its beginning.
    o.s_->odlozPoczatek();
    return o;
}

namespace {
// A table of the given year, in order 1, standing on no record.
std::unique_ptr<ObszarRoboczy::Stan> stanTabeliRoku(std::string_view nazwa, Rok rok)
{
    auto& m = Magazyn::biezacy();
    const auto cel = m.rozwiaz(nazwa);
    auto s = std::make_unique<ObszarRoboczy::Stan>();
    s->opis = bezWlasnosci(cel.tabela);
    s->magazyn = &m;
    // The year comes from the argument; one named by a path in `nazwa` is not used. A table
    // without years gets none, so the same call with 2019 opens the 2019 rows of a yearly table
    // and the single copy of a common one.
    s->lok = m.lokalizacja(*cel.tabela, cel.tabela->roczna ? std::optional<int>(rok.numer()) : std::nullopt);
    s->przygotuj();
    return s;
}
}   // namespace

ObszarRoboczy ObszarRoboczy::otworz(std::string_view nazwa, Rok rok)
{
    ObszarRoboczy o(stanTabeliRoku(nazwa, rok));
    o.s_->odlozPoczatek();
    return o;
}

// Unlike otworz, no start is put off here: the area stands on no record until the caller moves it,
// for example with idzNaPoczatek, or hands it keys through wierszeKluczy.
ObszarRoboczy ObszarRoboczy::doPrzejscia(std::string_view nazwa, Rok rok, int porzadek)
{
    auto s = stanTabeliRoku(nazwa, rok);
    s->ustawPorzadek(porzadek);
    return ObszarRoboczy(std::move(s));
}

ObszarRoboczy ObszarRoboczy::doPrzejsciaLat(std::string_view nazwa, const std::vector<int>& lata, int porzadek)
{
    if (lata.empty())
        throw BladMagazynu("Tabela " + std::string(nazwa) + " nie ma wskazanych lat.");
    auto s = stanTabeliRoku(nazwa, Rok(lata.front()));
    // Joining years needs one physical table with a ROK column, which only SQL storage has; with
    // table files each year lies in a file of its own.
    if (!s->opis->roczna || !s->magazyn->sql())
        throw BladMagazynu("Tabela " + s->opis->nazwa + " nie łączy lat w jednej tabeli.");
    // The location was made for the first year alone, so its single-year limit has to give way to
    // the list. rokDopisania is not touched: for {2018, 2019} reading covers both years, while the
    // year for an appended row stays as located for 2018.
    s->lok.rok.reset();
    s->lok.lata = lata;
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

ObszarRoboczy ObszarRoboczy::zapytanie(std::string_view tekst, const std::vector<Wartosc>& wartosci, Rok rok)
{
    auto& m = Magazyn::biezacy();
    auto z = PrzetlumaczZapytanie(tekst, wartosci);
    auto s = std::make_unique<Stan>();
    s->opis = bezWlasnosci(z.tabela);
    s->magazyn = &m;
    s->lok = m.lokalizacja(*z.tabela, z.tabela->roczna ? std::optional<int>(rok.numer()) : std::nullopt);
    stanZapytania(*s, z);
    ObszarRoboczy o(std::move(s));
    o.s_->odlozPoczatek();
    // The first XqlNext must deliver the first row, not step over it. With two rows found, the
    // calls to XqlNext give true, true, false.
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
        // The condition already limits the year, so the location's own limit would only repeat it.
        // The location is still taken for that year, which leaves rokDopisania set from it.
        s->lok.rok.reset();
    } else {
        // With table files the year found in the condition chooses the file to read, so it has to
        // reach lokalizacja. When the condition names none, lokalizacja falls back on its default
        // year.
        s->lok = m.lokalizacja(*z.tabela, z.tabela->roczna ? z.rok : std::nullopt);
    }
    stanZapytania(*s, z);
    ObszarRoboczy o(std::move(s));
    o.s_->odlozPoczatek();
    o.s_->przedPierwszym = true;
    return o;
}

// Each call makes a separate in-memory SQLite database with the one table T. BazaTymczasowa is
// shared, so an area made by drugi() sees the same rows, and the database disappears with the last
// area that holds it. The description is copied, so the caller's may go away earlier.
ObszarRoboczy ObszarRoboczy::tymczasowa(const OpisTabeli& opis)
{
    auto baza = std::make_shared<BazaTymczasowa>();
    baza->polaczenie = PolaczSQLite(":memory:", true, Kronika::Bez);
    baza->opis = std::make_shared<const OpisTabeli>(opis);
    std::string ddl = R"(CREATE TABLE "T" ("RECNO" INTEGER PRIMARY KEY)";
    for (const auto& p : opis.pola) {
        ddl += ", " + Kolumna(p.nazwa);
        // Every column is NOT NULL with an empty or zero default, so a row inserted with only some
        // fields still reads back complete. PL is not a collation built into SQLite: the
        // connection has to provide it. Dates are text without it, and whatever is neither text
        // nor date is an integer.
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
    // This is a bare pointer; s->tymczasowa is what keeps the connection alive, so the two must be
    // set and copied together, as drugi() does.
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

// A second, independent position over the same rows: location, year list and query condition are
// copied, and a temporary database is shared. Order, filter, scope and current record are not
// carried over; a caller that needs them sets them again, as przejdzWiersze does for order and
// filter.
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
    o.s_->odlozPoczatek();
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
    // The state leaves s_ first, so the area counts as closed even if something below throws, and
    // a second call, such as the destructor's, returns at once.
    auto s = std::move(s_);
    if (!s->zywy())
        throw BladMagazynu("Dane firmy zamknięto przed zamknięciem tabeli " + s->t().nazwa + "; zmiany przepadły.");
    // The record is left before the locks are released, so anything opusc still has to do with it
    // happens while they are held.
    s->opusc();
    s->zwolnijBlokady();
}

const OpisTabeli& ObszarRoboczy::opis() const
{
    return s_->t();
}
// The year an appended row would get, not that of the current record; 0 in the location means that
// there is none. For the record's own year see rokRekordu.
std::optional<Rok> ObszarRoboczy::rok() const
{
    if (s_->lok.rokDopisania == 0)
        return std::nullopt;
    return Rok(s_->lok.rokDopisania);
}

// The row's own ROK comes first. When it is 0, or there is no current row, a temporary table with
// a ROK column answers with the accounting year in use, and other tables with the year of their
// location. A temporary table without ROK gives nothing.
std::optional<Rok> ObszarRoboczy::rokRekordu() const
{
    s_->rozstrzygnij();
    const int k = s_->opis->indeksPola("ROK");
    if (k >= 0 && !s_->eof) {
        const auto r = s_->biezacy.wiersz[static_cast<std::size_t>(k)].liczba();
        if (!r.zero())
            return Rok(static_cast<int>(r.calkowita()));
    }
    if (s_->tymczasowa && k >= 0)
        return BiezacyRokKsiegowy();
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
    s_->odlozonyPoczatek = false;
    s_->rozmiarStrony = PierwszaStrona;
    s_->opusc();
    if (s_->szukajPasujacego(nullptr, false, false)) {
        return true;
    }
    s_->naKoniec();
    // When no row qualifies, the area is before the first and after the last at once. The mark is
    // set after naKoniec, which puts the area at the end of file.
    s_->bof = true;
    return false;
}

bool ObszarRoboczy::idzNaKoniec()
{
    s_->odlozonyPoczatek = false;
    s_->rozmiarStrony = PierwszaStrona;
    s_->opusc();
    if (s_->szukajPasujacego(nullptr, true, false))
        return true;
    s_->naKoniec();
    return false;
}

// False means that the move ended at the end of file. Running into the beginning returns true with
// bof() set, so a loop going backwards must test bof(), as the result alone would never stop it. A
// step of 0 does not move but reads the current record again.
bool ObszarRoboczy::pomin(long ile)
{
    s_->rozstrzygnij();
    s_->opusc();
    if (ile == 0) {
        s_->czytajPonownie();
        return !s_->eof;
    }
    if (s_->eof) {
        if (ile > 0)
            return false;
        // Back from the end of file: the last record.
        if (!idzNaKoniec())
            return false;
        // Going to the last record was itself one step back. From the end of file, -1 becomes 0
        // and stays on the last record, while -3 becomes -2 and goes two records further.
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
                // The record was put back from a copy, so the page in memory no longer shows where
                // it stands and the next step must not continue from it.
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
    s_->odlozonyPoczatek = false;
    s_->rozmiarStrony = PierwszaStrona;
    s_->opusc();
    // A row fetched by wczytajZawczasu is used without asking the database. Otherwise only a
    // positive number is looked up; 0, which rekord() gives at the end of file, leads back to the
    // end of file, so a saved position can be restored either way.
    if (const Rekord* r = s_->zZapasu(rekord)) {
        s_->ustawNa(*r);
        s_->stronaAktualna = false;
        return true;
    }
    if (rekord > 0 && s_->wczytajRekord(rekord))
        return true;
    s_->naKoniec();
    return false;
}

// Fetches many records in one query so that the idzDo calls that follow need no round trip each.
// It works only on PostgreSQL; elsewhere it just empties the store and idzDo reads record by
// record, so callers need not tell the engines apart.
void ObszarRoboczy::wczytajZawczasu(const std::vector<std::int64_t>& rekordy)
{
    auto& s = *s_;
    s.zapas.clear();
    if (s.tymczasowa || s.silnik() != Silnik::PostgreSQL || rekordy.empty())
        return;
    if (s.magazyn)
        s.magazyn->zapewnij(s.lok);
    ParametrySql parametry;
    // The order of the parameters must match the placeholders numbered below: first the values of
    // the conditions, then the array. With two condition values the array is the third parameter.
    s.wartosciWarunkow(parametry);
    std::string lista;
    for (const std::int64_t r : rekordy)
        DopiszDoTablicy(lista, r);
    lista += '}';
    parametry.emplace_back(std::move(lista));
    const std::string& zapytanie = s.tekstZapytania({.rodzaj = 3}, [&] {
        ParametrySql pominiete;
        int numer = 1;
        // Only the text and the advance of `numer` matter here. The values collected in
        // `pominiete` are thrown away, as wartosciWarunkow has already put them into `parametry`.
        std::string where = s.warunki(pominiete, "", numer);
        where += (where.empty() ? " WHERE " : " AND ") + std::string("\"RECNO\" = ANY(") + s.sql().znacznik(numer++)
                 + "::bigint[])";
        return "SELECT " + s.listaKolumn() + " FROM " + s.lok.nazwaSql + where;
    });
    // The count after the read: the writes waiting to be sent went before the query.
    const std::size_t n = s.czytaj(zapytanie, parametry, s.doUlozenia);
    // Kept next to the rows so that writes made later can be told from those the rows already
    // include.
    s.zapisowZapasu = s.sql().licznikZapisow();
    for (std::size_t i = 0; i < n; ++i)
        s.zapas.emplace(s.doUlozenia[i].recno, s.doUlozenia[i]);
}

// False says only that idzDo will have to ask the database; the record may well exist.
bool ObszarRoboczy::wZapasie(std::int64_t rekord) const
{
    return s_->zZapasu(rekord) != nullptr;
}

// Returns true only for a match. Without one, `miekko` leaves the area on the first row above the
// key and a strict seek goes to the end of file; with no row at or above the key both end there.
// Seeking "KOW" accepts "KOWALSKI"; if the first row not below is "KRAWIEC", the result is false
// and a soft seek stands on it.
bool ObszarRoboczy::szukaj(const std::vector<Wartosc>& klucz, bool miekko)
{
    auto& s = *s_;
    s.odlozonyPoczatek = false;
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
    // The page starts at the first row not below the key, so checking its front row is enough.
    // Each field but the last must be equal in full; only a text field in last place may match by
    // its beginning, and an empty one there matches any row.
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
    // `wynik` is a reference to s.bufor, so after this swap it names the former page and must not
    // be read. Until here the old page was untouched.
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
    s_->rozstrzygnij();
    return s_->eof;
}
bool ObszarRoboczy::bof() const
{
    s_->rozstrzygnij();
    return s_->bof;
}
std::int64_t ObszarRoboczy::rekord() const
{
    s_->rozstrzygnij();
    return s_->eof ? 0 : s_->biezacy.recno;
}

// Made for loops of the form while (XqlNext()): on a fresh query the first call only tells whether
// there is a row, and later calls step on.
bool ObszarRoboczy::XqlNext()
{
    s_->rozstrzygnij();
    if (s_->przedPierwszym) {
        s_->przedPierwszym = false;
        return !s_->eof;
    }
    return pomin(1);
}

namespace {
void ustawKluczZakresu(ObszarRoboczy::Stan& s, const std::vector<Wartosc>& klucz)
{
    // Checked before anything changes, so a key that is too long leaves the scope and position as
    // they were. An empty key passes and lifts the scope. The position is not set here: callers
    // must follow with a move, to the beginning or to the end.
    if (klucz.size() > s.kolumnyPorzadku.size())
        throw BladMagazynu("Zakres tabeli " + s.t().nazwa + " wymaga klucza porządku.");
    s.odlozonyPoczatek = false;
    s.opusc();
    s.zakres.clear();
    for (std::size_t i = 0; i < klucz.size(); ++i) {
        const auto& p = s.pole(s.kolumnyPorzadku[i]);
        s.zakres.push_back(DopasujDoPola(p, doTypuPola(p, klucz[i])));
    }
}
}   // namespace

bool ObszarRoboczy::ustawZakres(const std::vector<Wartosc>& klucz)
{
    ustawKluczZakresu(*s_, klucz);
    return idzNaPoczatek();
}

// Gives the record numbers of the scope without standing on any of its rows. The area ends at the
// end of file and the scope stays set afterwards.
std::vector<std::int64_t> ObszarRoboczy::rekordyZakresu(const std::vector<Wartosc>& klucz)
{
    ustawKluczZakresu(*s_, klucz);
    s_->naKoniec();
    return rekordyWPorzadku();
}

namespace {

// The values of one batch of keys: each key's fields fitted to the order's fields and a mark,
// 1 for a key and 0 for the rows that pad the batch to `ile` (copies of its last key).
ParametrySql wartosciKluczy(ObszarRoboczy::Stan& s, const std::vector<std::vector<Wartosc>>& klucze, std::size_t od,
                            std::size_t ile, std::size_t prawdziwych, std::size_t pol)
{
    ParametrySql parametry;
    for (std::size_t i = 0; i < ile; ++i) {
        // With 3 real keys in a batch of 4, the last index is cut to 2, so the third key is
        // repeated with mark 0. The copy keeps the padding valid for the field types, and the mark
        // keeps it from bringing rows.
        const auto& k = klucze[od + std::min(i, prawdziwych - 1)];
        for (std::size_t j = 0; j < pol; ++j) {
            const auto& p = s.pole(s.kolumnyPorzadku[j]);
            parametry.push_back(ZakodujPole(p, DopasujDoPola(p, doTypuPola(p, k[j])), s.silnik()));
        }
        parametry.emplace_back(std::int64_t{i < prawdziwych ? 1 : 0});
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
    // The conditions are numbered after the key constants. Two keys of one field take 2 * (1 + 1)
    // = 4 places, so the first condition value is number 5; this fits wierszeKluczy, which appends
    // those values after the keys.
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

// The same on a server: the keys travel as one array for each field, the same statement for any
// number of them, and each key is sought in the order's index in turn.
std::string zapytanieKluczySerwera(ObszarRoboczy::Stan& s, std::size_t pol)
{
    std::string tablice;
    std::string nazwy;
    std::string warunek;
    // For two fields this builds unnest over parameters 1 and 2 as k(k0, k1), and the conditions
    // are numbered from 3. unnest pairs the arrays by position, so element i of each must belong
    // to the same key.
    for (std::size_t j = 0; j < pol; ++j) {
        const auto& p = s.pole(s.kolumnyPorzadku[j]);
        tablice += (j ? ", " : "") + s.sql().znacznik(static_cast<int>(j) + 1) + "::" + TypSql(p, s.silnik()) + "[]";
        nazwy += (j ? ", k" : "k") + std::to_string(j);
        warunek += (j ? " AND " : "") + Kolumna(p.nazwa) + " = k.k" + std::to_string(j);
    }
    ParametrySql pominiete;
    int numer = static_cast<int>(pol) + 1;
    std::string where = s.warunki(pominiete, "", numer);
    where += (where.empty() ? " WHERE " : " AND ") + warunek;
    return "SELECT " + s.listaKolumn() + " FROM unnest(" + tablice + ") AS k(" + nazwy + ") CROSS JOIN "
           + s.lok.nazwaSql + where;
}

ParametrySql wartosciKluczySerwera(ObszarRoboczy::Stan& s, const std::vector<std::vector<Wartosc>>& klucze,
                                   std::size_t od, std::size_t ile, std::size_t pol)
{
    // Each parameter starts as an empty string so that std::get below finds a string to append to;
    // one array literal grows for each field, with the keys in the same order in all of them.
    ParametrySql parametry(pol, std::string());
    for (std::size_t j = 0; j < pol; ++j) {
        const auto& p = s.pole(s.kolumnyPorzadku[j]);
        auto& tablica = std::get<std::string>(parametry[j]);
        for (std::size_t i = od; i < od + ile; ++i)
            DopiszDoTablicy(tablica, ZakodujPole(p, DopasujDoPola(p, doTypuPola(p, klucze[i][j])), s.silnik()));
        tablica += tablica.empty() ? "{}" : "}";
    }
    return parametry;
}

}   // namespace

// Calls `krok` for each row of each key, with the area standing on that row. `krok` may read the
// area but must not move it, since the rest of the batch waits in s.bufor. A key given twice
// brings its rows twice. Afterwards the scope is cleared and the area is at the end of file, also
// when there were no keys.
void ObszarRoboczy::wierszeKluczy(const std::vector<std::vector<Wartosc>>& klucze, const std::function<void()>& krok)
{
    auto& s = *s_;
    s.odlozonyPoczatek = false;
    s.opusc();
    s.zakres.clear();
    std::size_t pol = 0;
    for (const auto& k : klucze)
        pol = std::max(pol, k.size());
    if (pol > s.kolumnyPorzadku.size())
        throw BladMagazynu("Zakres tabeli " + s.t().nazwa + " wymaga klucza porządku.");
    // Keys of fewer fields than the others and a temporary table go key by key.
    const bool razem = !s.tymczasowa && pol > 0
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
    const bool serwer = s.silnik() == Silnik::PostgreSQL;
    for (std::size_t od = 0; od < klucze.size();) {
        // The length grows fourfold until it covers the remaining keys or reaches RozmiarStrony.
        // If PierwszaStrona were 16 and 50 keys remained, a batch of 64 with 14 padding rows would
        // go out.
        std::size_t ile = PierwszaStrona;
        while (ile < klucze.size() - od && ile < RozmiarStrony)
            ile *= 4;
        // The server takes arrays of any length, so nothing is padded and prawdziwych equals ile.
        // Its statement does not depend on the count either, which is why the key of the text
        // below carries 0 for it.
        if (serwer)
            ile = std::min(klucze.size() - od, RozmiarStronySerwera);
        const std::size_t prawdziwych = std::min(ile, klucze.size() - od);
        ParametrySql parametry = serwer ? wartosciKluczySerwera(s, klucze, od, ile, pol)
                                        : wartosciKluczy(s, klucze, od, ile, prawdziwych, pol);
        s.wartosciWarunkow(parametry);
        const std::string& zapytanie = s.tekstZapytania({.rodzaj = 2, .ile = serwer ? 0 : ile, .pol = pol}, [&] {
            return serwer ? zapytanieKluczySerwera(s, pol) : zapytanieKluczy(s, ile, pol);
        });
        const std::size_t n = s.czytaj(zapytanie, parametry, s.bufor);
        for (std::size_t i = 0; i < n; ++i) {
            s.oddaj();
            s.biezacy.recno = s.bufor[i].recno;
            // The row is lent to the current record by a swap and taken back after `krok`, which
            // avoids copying every field. References to its values are therefore good only during
            // that call.
            s.biezacy.wiersz.swap(s.bufor[i].wiersz);
            s.eof = false;
            s.bof = false;
            s.usuniety = false;
            s.zmieniony = false;
            krok();
            s.biezacy.wiersz.swap(s.bufor[i].wiersz);
        }
        // Moves on by the real keys, not by the padded length.
        od += prawdziwych;
    }
    s.naKoniec();
}

void ObszarRoboczy::ustawFiltr(std::string_view tekst)
{
    // A filter may use any field, while a partial read fills only some. A blank text is let
    // through, because it just removes the filter.
    if (s_->rzutowanie && !Przytnij(tekst).empty())
        throw std::logic_error("Przegląd części pól nie łączy się z filtrem.");
    std::string t(tekst);
    if (Przytnij(t).empty()) {
        s_->filtr.reset();
        s_->tekstFiltru.clear();
    } else {
        // Compiled and checked before it replaces anything, so a bad text throws and the former
        // filter stays in force.
        auto w = Wyrazenie::kompiluj(t, s_->t());
        if (w.typ() != Typ::Logiczna)
            throw BladWyrazenia("Filtr musi być warunkiem logicznym: " + t, 0);
        s_->filtr = std::move(w);
        s_->tekstFiltru = t;
    }
    // The page was read before this filter applied, so it is given up before the area looks for a
    // record the filter lets through.
    s_->stronaAktualna = false;
    s_->naWidocznym();
}

const std::string& ObszarRoboczy::filtr() const
{
    return s_->tekstFiltru;
}

// Walks with a separate area, so the caller's position does not change. Order and filter are
// carried over but a scope is not: the walk covers all rows of the table or query that pass the
// filter.
void ObszarRoboczy::przejdzWiersze(const std::function<void(const ObszarRoboczy&)>& krok) const
{
    auto o = drugi();
    o.ustawPorzadek(porzadek());
    if (!filtr().empty())
        o.ustawFiltr(filtr());
    for (bool jest = o.idzNaPoczatek(); jest; jest = o.pomin())
        krok(o);
}

Wyrazenie ObszarRoboczy::kompiluj(std::string_view tekst) const
{
    return Wyrazenie::kompiluj(tekst, s_->t());
}

// The reference points into the current record, so copy the value before moving the area.
const Wartosc& ObszarRoboczy::wartosc(int idPola) const
{
    if (const Wartosc* w = wartoscJesli(idPola))
        return *w;
    throw BladMagazynu("Tabela " + s_->t().nazwa + " nie ma tego pola.");
}

const Wartosc* ObszarRoboczy::wartoscJesli(int idPola) const
{
    s_->rozstrzygnij();
    const auto& m = s_->mapaPol;
    // mapaPol leads from a field id to its column in this table, with a negative entry where the
    // table lacks the field. If entry 7 holds 2, field 7 is column 2; if entry 8 holds -1, the
    // result is null.
    if (idPola < 0 || static_cast<std::size_t>(idPola) >= m.size() || m[static_cast<std::size_t>(idPola)] < 0)
        return nullptr;
    const auto k = static_cast<std::size_t>(m[static_cast<std::size_t>(idPola)]);
    // The field exists but was left out by czytajTylko. Throwing keeps an unread value from
    // passing for a real one.
    if (s_->rzutowanie && !s_->czytane[k])
        throw std::logic_error("Pole " + s_->t().pola[k].nazwa + " nie jest czytane w tym przeglądzie.");
    return &s_->biezacy.wiersz[k];
}

// Limits reading to the given fields; ids the table does not have are ignored, and an empty list
// goes back to reading all. The order's columns are added in any case. It cannot be combined with
// a filter, whichever of the two is set first.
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
    // Rows already read hold the former choice of fields, so the page is dropped and the current
    // record is read again.
    s.stronaAktualna = false;
    if (!s.eof)
        s.wczytajRekord(s.biezacy.recno);
}

const Wartosc& ObszarRoboczy::wartoscKolumny(int indeks) const
{
    s_->rozstrzygnij();
    return s_->biezacy.wiersz.at(static_cast<std::size_t>(indeks));
}

const Wiersz& ObszarRoboczy::wiersz() const
{
    s_->rozstrzygnij();
    return s_->biezacy.wiersz;
}

// Depends only on the table's layout, so it works on any position and does not trigger the start
// that was put off. czytajTylko relies on its range check before indexing mapaPol.
bool ObszarRoboczy::maPole(int idPola) const
{
    const auto& m = s_->mapaPol;
    return idPola >= 0 && static_cast<std::size_t>(idPola) < m.size() && m[static_cast<std::size_t>(idPola)] >= 0;
}

void ObszarRoboczy::odswiez()
{
    s_->czytajPonownie();
}

// Takes the year from the condition, if it names one, and stands before the first row, ready for
// XqlNext.
ObszarRoboczy XQL(std::string_view tekst, std::initializer_list<Wartosc> wartosci)
{
    return ObszarRoboczy::zapytanie(tekst, std::vector<Wartosc>(wartosci));
}

std::string XQLPARSE(std::string_view tekst, std::initializer_list<Wartosc> wartosci)
{
    return WstawWartosci(tekst, std::vector<Wartosc>(wartosci));
}
