// ObszarRoboczy's writes: fields set in the record's buffer, appends, record and table locks,
// one field written to many records, deletes, ZAP, and a batch of appends written in one go.

#include "host/tables/obszar.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "host/tables/blokady.h"
#include "host/tables/kodek.h"
#include "host/tables/obszar_stan.h"

// The field id goes through mapaPol to a column of the row. The record put off at opening is read
// first; read later, it would replace the value set here.
void ObszarRoboczy::ustawWartosc(int idPola, Wartosc wartosc)
{
    s_->rozstrzygnij();
    const auto& m = s_->mapaPol;
    // Checked before the lookup below, because mapaPol holds -1 for a field the table lacks, which
    // cannot serve as an index.
    if (!maPole(idPola))
        throw BladMagazynu("Tabela " + s_->t().nazwa + " nie ma tego pola.");
    s_->ustaw(m[static_cast<std::size_t>(idPola)], wartosc);
}

void ObszarRoboczy::ustawTekst(int idPola, std::string_view tekst)
{
    s_->rozstrzygnij();
    const auto& m = s_->mapaPol;
    if (!maPole(idPola))
        throw BladMagazynu("Tabela " + s_->t().nazwa + " nie ma tego pola.");
    s_->ustawTekst(m[static_cast<std::size_t>(idPola)], tekst);
}

// Takes a column index directly, with no pass through mapaPol and no check here, so the caller
// must give a column that exists.
void ObszarRoboczy::ustawKolumne(int indeks, Wartosc wartosc)
{
    s_->rozstrzygnij();
    s_->ustaw(indeks, wartosc);
}

void ObszarRoboczy::RecAppend()
{
    auto& s = *s_;
    if (s.rzutowanie)
        throw std::logic_error("Przegląd części pól nie zapisuje rekordów.");
    // The put-off first record is dropped, not read: an append has no use for it, and a later
    // rozstrzygnij would otherwise read it over the new record.
    s.odlozonyPoczatek = false;
    // Must come before the buffer is blanked, since it still has to write the previous record and
    // release its lock.
    s.opusc();
    // Zero stands for a record that has no number yet; RecUnlock releases no record lock while it
    // is zero.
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

// Returns false both when another holder has the record and when there is no record; eof tells the
// two apart, and ForceRecLock relies on that.
bool ObszarRoboczy::RecLock()
{
    auto& s = *s_;
    s.rozstrzygnij();
    if (s.eof)
        return false;
    // An appended record or a temporary table's row only gets the flag; blokady is not asked.
    if (s.nowy || s.zablokowany || s.tymczasowa) {
        s.zablokowany = true;
        return true;
    }
    if (!s.magazyn->blokady().zablokujRekord(&s, s.lok.klucz, s.biezacy.recno))
        return false;
    s.zablokowany = true;
    // The record as it is now, not as it was read.
    const auto recno = s.biezacy.recno;
    // Read after the lock is taken, so no change by another station can slip in between the
    // reading and the lock. If the row is gone, the lock is given back and the area goes to the
    // end of file.
    if (!s.wczytajRekord(recno)) {
        s.magazyn->blokady().odblokujRekord(&s, s.lok.klucz, recno);
        s.zablokowany = false;
        s.naKoniec();
        return false;
    }
    return true;
}

// Tries at least once, even with a zero time, and looks at the deadline only after a failed try.
// With 120 ms the tries fall at about 0, 50, 100 and 150 ms, and the last failure throws.
void ObszarRoboczy::ForceRecLock(std::chrono::milliseconds czas)
{
    const auto koniec = std::chrono::steady_clock::now() + czas;
    while (!RecLock()) {
        if (s_->eof)
            throw BladMagazynu("Ten zapis został w międzyczasie usunięty na innym stanowisku.");
        if (std::chrono::steady_clock::now() >= koniec)
            throw BladMagazynu("Rekord tabeli " + s_->t().nazwa + " jest zajęty przez inne stanowisko.");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void ObszarRoboczy::ForceRecLock(const std::vector<std::int64_t>& rekordy, std::chrono::milliseconds czas)
{
    auto& s = *s_;
    if (s.tymczasowa || rekordy.empty())
        return;
    const auto koniec = std::chrono::steady_clock::now() + czas;
    while (!s.magazyn->blokady().zablokujRekordy(&s, s.lok.klucz, rekordy)) {
        if (std::chrono::steady_clock::now() >= koniec)
            throw BladMagazynu("Rekord tabeli " + s.t().nazwa + " jest zajęty przez inne stanowisko.");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// The current record's own lock is kept, as the area still counts on it: with record 7 current and
// locked, a list of 5, 7, 9 releases 5 and 9.
void ObszarRoboczy::odblokujRekordy(const std::vector<std::int64_t>& rekordy)
{
    auto& s = *s_;
    if (s.tymczasowa)
        return;
    std::vector<std::int64_t> zwalniane;
    for (const std::int64_t r : rekordy)
        if (!(s.zablokowany && !s.eof && r == s.biezacy.recno))
            zwalniane.push_back(r);
    s.magazyn->blokady().odblokujRekordy(&s, s.lok.klucz, zwalniane);
}

void ObszarRoboczy::RecUnlock()
{
    auto& s = *s_;
    // Written while the lock is still held, so that the next station to lock the record reads the
    // new values.
    s.zapiszBufor();
    if (s.zablokowany && s.biezacy.recno && s.magazyn && !s.tymczasowa)
        s.magazyn->blokady().odblokujRekord(&s, s.lok.klucz, s.biezacy.recno);
    s.zablokowany = false;
}

void ObszarRoboczy::zapisz()
{
    s_->zapiszBufor();
}

void ObszarRoboczy::porzucZmiany()
{
    auto& s = *s_;
    if (s.nowy)
        throw std::logic_error("Nowego rekordu nie można porzucić; zapisuje się go albo wycofuje transakcję.");
    // Cleared before the record is read again, so that the abandoned values no longer count as
    // waiting to be written.
    s.zmieniony = false;
    s.czytajPonownie();
}

bool ObszarRoboczy::zablokowany() const
{
    return s_->zablokowany || s_->nowy;
}

bool ObszarRoboczy::zablokujTabele()
{
    auto& s = *s_;
    // Table locks are not counted: a second call only confirms the first, and one odblokujTabele
    // ends them both.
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
    // The pending record is written before the table lock is let go.
    s.zapiszBufor();
    if (s.tabelaZablokowana && !s.tymczasowa)
        s.magazyn->blokady().odblokujTabele(&s, s.lok.klucz);
    s.tabelaZablokowana = false;
}

// Writes one field straight to the table, past the record buffer, so the record need not be
// current. Outside temporary tables the area must hold the lock of the table or of this very
// record.
void ObszarRoboczy::zapiszPole(std::int64_t rekord, int idPola, const Wartosc& wartosc)
{
    auto& s = *s_;
    if (s.rzutowanie)
        throw std::logic_error("Przegląd części pól nie zapisuje rekordów.");
    if (!s.tymczasowa && !s.tabelaZablokowana && !s.magazyn->blokady().trzyma(&s, s.lok.klucz, rekord))
        throw BladMagazynu("Tabela " + s.t().nazwa + " nie jest zablokowana do zapisu.");
    if (!maPole(idPola))
        throw BladMagazynu("Tabela " + s.t().nazwa + " nie ma tego pola.");
    const auto& p = s.pole(s.mapaPol[static_cast<std::size_t>(idPola)]);
    if (s.magazyn && !s.tymczasowa)
        s.magazyn->zapewnij(s.lok);
    // The statement of each field is made once: a batch writes one field of many records.
    const auto kolumna = static_cast<std::size_t>(s.mapaPol[static_cast<std::size_t>(idPola)]);
    // Run through zapiszRekord so that a temporary table's built orders follow the new value.
    s.zapiszRekord(rekord, [&] {
        // Room for the record number that the statement takes after the value.
        ParametrySql wartosci;
        wartosci.reserve(2);
        wartosci.push_back(ZakodujPole(p, doTypuPola(p, wartosc), s.silnik()));
        s.sql().zmienWiersz(s.zmianaPola(kolumna), rekord, wartosci);
        return rekord;
    });
    // The current record, if it is this one, shows the new value.
    if (!s.eof && s.biezacy.recno == rekord)
        s.biezacy.wiersz[static_cast<std::size_t>(s.mapaPol[static_cast<std::size_t>(idPola)])] =
            DopasujDoPola(p, doTypuPola(p, wartosc));
    // The page may hold this row with its old value, or in a place that the new value changes.
    s.stronaAktualna = false;
}

void ObszarRoboczy::UsunRekord()
{
    auto& s = *s_;
    s.rozstrzygnij();
    if (s.eof)
        return;
    // An appended record has no row in the table yet, so dropping the buffer is enough and no
    // statement is run.
    if (s.nowy) {
        s.nowy = false;
        s.zmieniony = false;
        s.naKoniec();
        return;
    }
    if (s.magazyn && !s.tymczasowa)
        s.magazyn->zapewnij(s.lok);
    s.zapiszRekord(s.biezacy.recno, [&] {
        s.sql().usunWiersz(s.usuniecie(), s.biezacy.recno);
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
    // After the erase wStronie already points at the following row: with four rows and wStronie 1,
    // three remain and index 1 is the former third. Clearing zamieniony keeps oddaj from swapping
    // the deleted row's values into that one.
    if (s.stronaAktualna && s.zamieniony && s.wStronie < s.ileWStronie) {
        s.strona.erase(s.strona.begin() + static_cast<std::ptrdiff_t>(s.wStronie));
        --s.ileWStronie;
        s.zamieniony = false;
    } else {
        s.stronaAktualna = false;
    }
}

void ObszarRoboczy::usunRekord(std::int64_t rekord)
{
    auto& s = *s_;
    // The put-off first record may be the very one to delete; once read, it is recognised as
    // current and takes the path through UsunRekord, which also settles its lock and flags.
    s.rozstrzygnij();
    if (!s.eof && s.biezacy.recno == rekord) {
        UsunRekord();
        return;
    }
    if (s.magazyn && !s.tymczasowa)
        s.magazyn->zapewnij(s.lok);
    s.zapiszRekord(rekord, [&] {
        s.sql().usunWiersz(s.usuniecie(), rekord);
        return rekord;
    });
    s.stronaAktualna = false;
}

void ObszarRoboczy::wyczysc()
{
    auto& s = *s_;
    s.odlozonyPoczatek = false;
    // A pending record is discarded, not written, so it cannot reappear in the table after the
    // delete.
    s.nowy = false;
    s.zmieniony = false;
    if (s.magazyn && !s.tymczasowa)
        s.magazyn->zapewnij(s.lok);
    ParametrySql parametry;
    int numer = 1;
    s.sql().wykonaj("DELETE FROM " + s.lok.nazwaSql + s.warunki(parametry, "", numer), parametry);
    // The DELETE did not go through zapiszRekord, so the orders held in memory would still list
    // the removed rows.
    if (s.tymczasowa)
        s.tymczasowa->porzuc();
    s.naKoniec();
}

// For a temporary table the whole batch is one transaction: an exception from the callback undoes
// all its appends and is passed on. Other tables just run the callback.
void ObszarRoboczy::dopiszWsadowo(const std::function<void()>& dopisywanie)
{
    auto& s = *s_;
    if (!s.tymczasowa) {
        dopisywanie();
        return;
    }
    // A record pending from before the batch is written outside the transaction, so a rollback
    // does not take it along.
    s.opusc();
    // The orders are built over all the rows when next used, not row by row.
    auto& baza = *s.tymczasowa;
    baza.porzuc();
    s.sql().wykonaj("BEGIN");
    try {
        dopisywanie();
        // The last append is still in the buffer: of three RecAppend calls, the second and third
        // write the records before them, and the third record is written only here, ahead of
        // COMMIT.
        s.opusc();
        s.sql().wykonaj("COMMIT");
    } catch (...) {
        s.sql().wykonaj("ROLLBACK");
        // Orders built while the callback ran may list rows that the rollback has just removed.
        baza.porzuc();
        baza.odlacz();
        throw;
    }
    baza.odlacz();
    s.stronaAktualna = false;
}
