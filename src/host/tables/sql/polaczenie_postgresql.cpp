// PostgreSQL behind Polaczenie, through libpq. Statements are prepared once per connection
// under generated names; every value travels as a bound text parameter.
//
// Over a network each round trip costs far more than the server's work on a row, so a
// transaction's writes are not sent one by one. They wait in a queue, gathered by kind into
// batches (an append of many rows is one INSERT from arrays, a change of many one UPDATE from
// arrays, a delete one DELETE by a list of record numbers), and go with the next statement that
// needs an answer, all in one pipeline: statements that come after them see them. An append
// takes its record number from a block reserved from the table's sequence. A failure of any
// statement in the pipeline ends it, and is reported as the failure of the statement that was
// waited for; the transaction then rolls back whole, and the writes still queued are dropped.

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <unordered_map>

#include "host/tables/sql/polaczenie.h"

namespace {

class WierszPG final : public WierszSql {
public:
    WierszPG(PGresult* r, int wiersz) : r_(r), w_(wiersz) {}
    int liczbaKolumn() const override { return PQnfields(r_); }
    bool pusta(int k) const override { return PQgetisnull(r_, w_, k) != 0; }
    std::int64_t calkowita(int k) const override { return std::stoll(PQgetvalue(r_, w_, k)); }
    std::string_view tekst(int k) const override
    {
        return {PQgetvalue(r_, w_, k), static_cast<std::size_t>(PQgetlength(r_, w_, k))};
    }

private:
    PGresult* r_;
    int w_;
};

struct Wynik {
    PGresult* r;
    ~Wynik() { PQclear(r); }
};

std::string tekstParametru(const ParametrSql& p)
{
    return std::holds_alternative<std::int64_t>(p) ? std::to_string(std::get<std::int64_t>(p))
                                                   : std::get<std::string>(p);
}

// Rows of one batch at most; a longer run of writes is sent as several, in the same pipeline.
constexpr std::size_t WierszyWPartii = 10'000;
// Record numbers reserved at once grow from one, sixteen times each time, so that a short
// transaction wastes few and a long one asks seldom.
constexpr std::int64_t NajwiekszaRezerwa = 4096;

class PolaczeniePG final : public Polaczenie {
public:
    explicit PolaczeniePG(const std::string& adres)
    {
        pg_ = PQconnectdb(adres.c_str());
        ++rundy_;
        if (PQstatus(pg_) != CONNECTION_OK) {
            std::string powod = PQerrorMessage(pg_);
            PQfinish(pg_);
            pg_ = nullptr;
            while (!powod.empty() && (powod.back() == '\n' || powod.back() == ' '))
                powod.pop_back();
            throw BladMagazynu("Nie można połączyć się z serwerem bazy danych (" + AdresBezHasla(adres)
                               + "): " + AdresBezHasla(powod));
        }
        PQsetNoticeProcessor(
            pg_, [](void*, const char*) {}, nullptr);
        wykonajSkrypt("SET client_min_messages = warning; SET client_encoding = 'UTF8'; SET DateStyle = 'ISO'");
    }

    ~PolaczeniePG() override
    {
        if (pg_)
            PQfinish(pg_);
    }

    Silnik silnik() const override { return Silnik::PostgreSQL; }

    std::int64_t wykonaj(const std::string& sql, const ParametrySql& parametry) override
    {
        ++zapisow_;
        Wynik w{uruchom(sql, parametry)};
        const char* ile = PQcmdTuples(w.r);
        return (ile && *ile) ? std::stoll(ile) : 0;
    }

    void zapytaj(const std::string& sql, const ParametrySql& parametry,
                 const std::function<bool(const WierszSql&)>& wiersz) override
    {
        zapytaj(sql, parametry, wiersz, nullptr);
    }

    void zapytaj(const std::string& sql, const ParametrySql& parametry,
                 const std::function<bool(const WierszSql&)>& wiersz,
                 const std::function<void(const WierszSql&, std::size_t)>& ostatni) override
    {
        Wynik w{uruchom(sql, parametry)};
        const int n = PQntuples(w.r);
        if (ostatni && n > 0)
            ostatni(WierszPG(w.r, n - 1), static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            // The answer of a query sent ahead is taken in as it comes, so that the server is not
            // held up by a full socket while these rows are gone through.
            if (zawczasu_ && i % 256 == 255)
                PQconsumeInput(pg_);
            if (!wiersz(WierszPG(w.r, i)))
                break;
        }
    }

    std::int64_t wstaw(const std::string& sql, const ParametrySql& parametry) override
    {
        ++zapisow_;
        Wynik w{uruchom(sql + " RETURNING \"RECNO\"", parametry)};
        return std::stoll(PQgetvalue(w.r, 0, 0));
    }

    void wykonajSkrypt(const std::string& sql) override
    {
        // A script of several statements goes by the simple protocol, which a pipeline does not
        // carry: what waits is sent first.
        ++zapisow_;
        porzucZawczasu();
        if (!kolejka_.empty() || !bezWycofania_.empty())
            PQclear(wyslij(nullptr, {}, false));
        Wynik w{PQexec(pg_, sql.c_str())};
        ++rundy_;
        sprawdz(w.r, sql);
    }

    std::string znacznik(int n) const override { return "$" + std::to_string(n); }

    void ustawCzasOczekiwania(std::chrono::milliseconds czas) override
    {
        // Every lock wait of the session, the transaction lock's too, ends then with 55P03.
        wykonajSkrypt("SET lock_timeout = " + std::to_string(czas.count()));
    }

    std::int64_t wstawWiersz(const ZapisSql& zapis, const ParametrySql& wartosci) override
    {
        if (!wTransakcji_)
            return Polaczenie::wstawWiersz(zapis, wartosci);
        const std::int64_t rekord = kolejnyNumer(zapis.tabela);
        ++zapisow_;
        odloz(zapis, rekord, &wartosci);
        return rekord;
    }

    void zmienWiersz(const ZapisSql& zapis, std::int64_t rekord, ParametrySql& wartosci) override
    {
        if (!wTransakcji_)
            return Polaczenie::zmienWiersz(zapis, rekord, wartosci);
        ++zapisow_;
        odloz(zapis, rekord, &wartosci);
    }

    void usunWiersz(const ZapisSql& zapis, std::int64_t rekord) override
    {
        if (!wTransakcji_)
            return Polaczenie::usunWiersz(zapis, rekord);
        ++zapisow_;
        odloz(zapis, rekord, nullptr);
    }

    void wykonajBezOdpowiedzi(const std::string& sql, const ParametrySql& parametry) override
    {
        if (!wTransakcji_)
            return Polaczenie::wykonajBezOdpowiedzi(sql, parametry);
        Odlozone o{.sql = sql};
        for (const auto& p : parametry)
            o.wartosci.push_back(tekstParametru(p));
        bezWycofania_.push_back(std::move(o));
    }

    void zacznijTransakcje() override
    {
        wTransakcji_ = true;
        dolaczPolecenie("BEGIN", 0);
    }

    void zatwierdzTransakcje() override
    {
        koniecTransakcji();
        PQclear(wyslij(&Zatwierdzenie, {}, false));
    }

    void wycofajTransakcje() override
    {
        // What was not sent yet is undone by not sending it.
        ++zapisow_;
        kolejka_.clear();
        koniecTransakcji();
        PQclear(wyslij(&Wycofanie, {}, false));
    }

    void punktZapisu(int n) override { dolaczPolecenie("SAVEPOINT sp" + std::to_string(n), n); }

    void zwolnijPunkt(int n) override { dolaczPolecenie("RELEASE SAVEPOINT sp" + std::to_string(n), 0); }

    void wycofajDoPunktu(int n) override
    {
        // A savepoint still in the queue was never made: it goes, with all that follows it.
        // Otherwise everything queued came after it and is dropped, and the server rolls back.
        // The savepoint is the last of its name: an earlier one of the same depth was released,
        // and what it held belongs to the transaction around it.
        const auto punkt =
            std::find_if(kolejka_.rbegin(), kolejka_.rend(), [n](const Odlozone& o) { return o.punkt == n; });
        const bool wyslany = punkt == kolejka_.rend();
        ++zapisow_;
        kolejka_.erase(wyslany ? kolejka_.begin() : std::prev(punkt.base()), kolejka_.end());
        dotkniete_.clear();
        bariera_ = kolejka_.size();
        if (wyslany) {
            dolaczPolecenie("ROLLBACK TO SAVEPOINT sp" + std::to_string(n), 0);
            dolaczPolecenie("RELEASE SAVEPOINT sp" + std::to_string(n), 0);
        }
    }

    std::optional<std::int64_t> rundy() const override { return rundy_; }
    std::uint64_t licznikZapisow() const override { return zapisow_; }

    void zapytajZawczasu(const std::string& sql, const ParametrySql& parametry) override
    {
        // Only a pipeline of its own can wait unread: writes waiting to be sent go with a query
        // that is waited for.
        if (zawczasu_ || !kolejka_.empty() || !bezWycofania_.empty() || !pg_ || PQstatus(pg_) != CONNECTION_OK)
            return;
        std::vector<std::string> teksty;
        teksty.reserve(parametry.size());
        for (const auto& p : parametry)
            teksty.push_back(tekstParametru(p));
        Potok potok = nadaj(&sql, teksty, true);
        zawczasu_ = Zawczasu{sql, std::move(teksty), std::move(potok)};
    }

private:
    // A statement waiting to be sent: one of its own (BEGIN, SAVEPOINT, an unlock), or a batch
    // of rows whose values are gathered into one array literal for each column.
    struct Wsadowy;
    struct Odlozone {
        std::string sql{};
        std::vector<std::string> wartosci{};
        const Wsadowy* wsadowy = nullptr;
        std::size_t wierszy = 0;
        int punkt = 0;   // SAVEPOINT spN: N
    };

    // The statement of a batch of one kind of row write, built once.
    struct Wsadowy {
        ZapisSql::Rodzaj rodzaj;
        std::string tabela;
        std::string sql;
        std::size_t kolumn = 0;   // values of a row besides its record number
    };

    // Record numbers reserved from a table's sequence for this transaction's appends.
    struct Rezerwa {
        std::vector<std::int64_t> numery;
        std::size_t nastepny = 0;
        std::int64_t nastepnym = 1;   // how many the next reservation takes
    };

    static inline const std::string Zatwierdzenie = "COMMIT";
    static inline const std::string Wycofanie = "ROLLBACK";

    void koniecTransakcji()
    {
        wTransakcji_ = false;
        rezerwy_.clear();
    }

    void dolaczPolecenie(std::string sql, int punkt)
    {
        kolejka_.push_back({.sql = std::move(sql), .punkt = punkt});
        bariera_ = kolejka_.size();
    }

    static Wsadowy zbuduj(const ZapisSql& z)
    {
        Wsadowy w{z.rodzaj, z.tabela, {}, z.kolumny.size()};
        std::string tablice = "unnest($1::bigint[]";
        for (std::size_t k = 0; k < z.kolumny.size(); ++k)
            tablice += ", $" + std::to_string(k + 2) + "::" + z.typy[k] + "[]";
        tablice += ")";
        switch (z.rodzaj) {
        case ZapisSql::Rodzaj::Wstaw: {
            std::string kolumny = "\"RECNO\"";
            for (const auto& k : z.kolumny)
                kolumny += ", " + k;
            w.sql = "INSERT INTO " + z.tabela + " (" + kolumny + ") SELECT * FROM " + tablice;
            break;
        }
        case ZapisSql::Rodzaj::Zmien: {
            std::string nazwy = "r";
            std::string przypisania;
            for (std::size_t k = 0; k < z.kolumny.size(); ++k) {
                nazwy += ", k" + std::to_string(k);
                przypisania += (k ? ", " : "") + z.kolumny[k] + " = v.k" + std::to_string(k);
            }
            w.sql = "UPDATE " + z.tabela + " AS t SET " + przypisania + " FROM " + tablice + " AS v(" + nazwy
                    + ") WHERE t.\"RECNO\" = v.r";
            break;
        }
        case ZapisSql::Rodzaj::Usun:
            w.sql = "DELETE FROM " + z.tabela + " WHERE \"RECNO\" = ANY($1::bigint[])";
            break;
        }
        return w;
    }

    // Puts a row write into the last batch of its kind, unless the row was written after that
    // batch began (the later write must come later) or the batch is full; else into a new one.
    void odloz(const ZapisSql& zapis, std::int64_t rekord, const ParametrySql* wartosci)
    {
        auto it = wsadowe_.find(zapis.jednego);
        if (it == wsadowe_.end())
            it = wsadowe_.emplace(zapis.jednego, zbuduj(zapis)).first;
        const Wsadowy* w = &it->second;
        auto& wiersze = dotkniete_[w->tabela];
        std::size_t cel = kolejka_.size();
        for (std::size_t i = kolejka_.size(); i-- > bariera_;)
            if (kolejka_[i].wsadowy == w) {
                cel = i;
                break;
            }
        const auto poprzedni = wiersze.find(rekord);
        if (cel == kolejka_.size() || kolejka_[cel].wierszy >= WierszyWPartii
            || (poprzedni != wiersze.end() && poprzedni->second >= cel)) {
            cel = kolejka_.size();
            kolejka_.push_back({.wsadowy = w});
            kolejka_.back().wartosci.resize(1 + (w->rodzaj == ZapisSql::Rodzaj::Usun ? 0 : w->kolumn));
        }
        auto& partia = kolejka_[cel];
        DopiszDoTablicy(partia.wartosci[0], rekord);
        if (wartosci)
            for (std::size_t k = 0; k + 1 < partia.wartosci.size(); ++k)
                DopiszDoTablicy(partia.wartosci[k + 1], (*wartosci)[k]);
        ++partia.wierszy;
        wiersze[rekord] = cel;
    }

    std::int64_t kolejnyNumer(const std::string& tabela)
    {
        auto& r = rezerwy_[tabela];
        if (r.nastepny == r.numery.size()) {
            r.numery.clear();
            r.nastepny = 0;
            zapytaj("SELECT nextval(pg_get_serial_sequence($1, 'RECNO')) FROM generate_series(1, $2::int)",
                    {tabela, r.nastepnym}, [&](const WierszSql& w) {
                        r.numery.push_back(w.calkowita(0));
                        return true;
                    });
            std::sort(r.numery.begin(), r.numery.end());
            r.nastepnym = std::min(r.nastepnym * 16, NajwiekszaRezerwa);
            if (r.numery.empty())
                throw BladMagazynu("Nie można nadać numeru rekordu w tabeli " + tabela + ".");
        }
        return r.numery[r.nastepny++];
    }

    PGresult* uruchom(const std::string& sql, const ParametrySql& parametry)
    {
        std::vector<std::string> teksty;
        teksty.reserve(parametry.size());
        for (const auto& p : parametry)
            teksty.push_back(tekstParametru(p));
        return wyslij(&sql, teksty, true);
    }

    // Waits until everything buffered has gone to the server, reading its answers meanwhile so
    // that neither side waits for the other with its buffers full.
    bool wypchnij()
    {
        for (;;) {
            const int f = PQflush(pg_);
            if (f <= 0)
                return f == 0;
            pollfd p{PQsocket(pg_), POLLIN | POLLOUT, 0};
            if (::poll(&p, 1, -1) < 0)
                continue;
            if ((p.revents & (POLLIN | POLLERR | POLLHUP)) != 0 && PQconsumeInput(pg_) == 0)
                return false;
        }
    }

    bool wyslijJedno(const std::string& sql, const std::vector<std::string>& wartosci, bool przygotowane)
    {
        std::vector<const char*> w;
        w.reserve(wartosci.size());
        for (const auto& t : wartosci)
            w.push_back(t.c_str());
        const int n = static_cast<int>(w.size());
        if (!przygotowane)
            return PQsendQueryParams(pg_, sql.c_str(), n, nullptr, w.data(), nullptr, nullptr, 0) == 1;
        auto it = nazwy_.find(sql);
        if (it == nazwy_.end()) {
            // Names are never used twice: one whose preparation failed may still exist.
            it = nazwy_.emplace(sql, "s" + std::to_string(++nazw_)).first;
            noweNazwy_.push_back(sql);
            if (PQsendPrepare(pg_, it->second.c_str(), sql.c_str(), 0, nullptr) != 1)
                return false;
            // The answer of the preparation comes first.
            ++oczekiwanych_;
        }
        return PQsendQueryPrepared(pg_, it->second.c_str(), n, w.data(), nullptr, nullptr, 0) == 1;
    }

    // A pipeline sent: what each of its answers belongs to, in the order they come (the statement's
    // text, and whether it is the one waited for), and the statements it prepares.
    struct Potok {
        std::vector<std::pair<std::string, bool>> odpowiedzi;
        std::vector<std::string> noweNazwy;
        bool wyslany = false;
    };

    // Sends what waits in the queues and then `glowne` (a statement to wait for, or nothing), in
    // one pipeline, prepared once when `przygotuj` says so.
    Potok nadaj(const std::string* glowne, const std::vector<std::string>& wartosci, bool przygotuj)
    {
        std::vector<Odlozone> kolejka;
        kolejka.swap(kolejka_);
        std::vector<Odlozone> bezWycofania;
        bezWycofania.swap(bezWycofania_);
        dotkniete_.clear();
        bariera_ = 0;
        if (!pg_ || PQstatus(pg_) != CONNECTION_OK)
            throw BladMagazynu(Utracone);
        ++rundy_;
        noweNazwy_.clear();
        oczekiwanych_ = 0;
        Potok potok;
        bool wyslane = PQenterPipelineMode(pg_) == 1 && PQsetnonblocking(pg_, 1) == 0;
        const auto jedno = [&](const std::string& sql, const std::vector<std::string>& w, bool nazwane, bool czekane) {
            if (!wyslane)
                return;
            wyslane = wyslijJedno(sql, w, nazwane);
            for (std::size_t i = 0; i < oczekiwanych_; ++i)
                potok.odpowiedzi.emplace_back(sql, false);
            potok.odpowiedzi.emplace_back(sql, czekane);
            oczekiwanych_ = 0;
        };
        for (auto* lista : {&kolejka, &bezWycofania})
            for (auto& o : *lista) {
                const bool wsad = o.wsadowy != nullptr;
                if (wsad)
                    for (auto& t : o.wartosci)
                        t += '}';
                jedno(wsad ? o.wsadowy->sql : o.sql, o.wartosci, wsad || !o.wartosci.empty(), false);
            }
        if (glowne)
            jedno(*glowne, wartosci, przygotuj, true);
        if (wyslane)
            wyslane = PQpipelineSync(pg_) == 1 && wypchnij();
        PQsetnonblocking(pg_, 0);
        potok.noweNazwy.swap(noweNazwy_);
        potok.wyslany = wyslane;
        return potok;
    }

    // Reads every answer of the pipeline, up to its end, whatever failed, and returns that of the
    // statement waited for (nullptr when there is none). Throws BladMagazynu for the first failure.
    PGresult* odbierz(const Potok& potok)
    {
        PGresult* wynik = nullptr;
        PGresult* blad = nullptr;
        const std::string* blednego = nullptr;
        bool czekany = false;
        for (const auto& [sql, ten] : potok.odpowiedzi) {
            czekany = czekany || ten;
            if (!potok.wyslany || PQstatus(pg_) != CONNECTION_OK)
                break;
            PGresult* r = PQgetResult(pg_);
            if (!r)
                break;
            const auto stan = PQresultStatus(r);
            const bool dobrze = stan == PGRES_COMMAND_OK || stan == PGRES_TUPLES_OK;
            if (!dobrze && stan != PGRES_PIPELINE_ABORTED && !blad) {
                blad = r;
                blednego = &sql;
            } else if (ten && dobrze) {
                wynik = r;
            } else {
                PQclear(r);
            }
            // Each statement's answers end with a null.
            while (PGresult* reszta = PQgetResult(pg_))
                PQclear(reszta);
        }
        bool zsynchronizowany = false;
        for (int pustych = 0; potok.wyslany && PQstatus(pg_) == CONNECTION_OK && pustych < 2;) {
            PGresult* r = PQgetResult(pg_);
            pustych = r ? 0 : pustych + 1;
            if (!r)
                continue;
            const bool koniec = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
            PQclear(r);
            if (koniec) {
                zsynchronizowany = true;
                break;
            }
        }
        if (zsynchronizowany)
            PQexitPipelineMode(pg_);
        // A statement whose preparation may not have reached the server is prepared again next time.
        if (blad || !zsynchronizowany)
            for (const auto& sql : potok.noweNazwy)
                nazwy_.erase(sql);
        if (blad || !zsynchronizowany || (czekany && !wynik)) {
            PQclear(wynik);
            try {
                sprawdz(blad, blednego ? *blednego : std::string());
            } catch (...) {
                PQclear(blad);
                throw;
            }
            PQclear(blad);
            throw BladMagazynu(Utracone);
        }
        return wynik;
    }

    // Sends what waits and `glowne`, in one round trip, and returns the answer of `glowne`.
    PGresult* wyslij(const std::string* glowne, const std::vector<std::string>& wartosci, bool przygotuj)
    {
        if (zawczasu_) {
            auto z = std::move(*zawczasu_);
            zawczasu_.reset();
            if (glowne && kolejka_.empty() && bezWycofania_.empty() && *glowne == z.sql && wartosci == z.wartosci)
                return odbierz(z.potok);
            porzuc(z.potok);
        }
        return odbierz(nadaj(glowne, wartosci, przygotuj));
    }

    // Reads the answers of a pipeline that nobody waits for any more: a query sent ahead for
    // nothing. Its failure is the failure of no statement that was asked for.
    void porzuc(const Potok& potok)
    {
        try {
            PQclear(odbierz(potok));
        } catch (const BladMagazynu&) {
        }
    }

    void porzucZawczasu()
    {
        if (!zawczasu_)
            return;
        auto z = std::move(*zawczasu_);
        zawczasu_.reset();
        porzuc(z.potok);
    }

    void sprawdz(PGresult* r, const std::string& sql)
    {
        const auto stan = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
        if (r && (stan == PGRES_COMMAND_OK || stan == PGRES_TUPLES_OK))
            return;
        const char* kod = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        const std::string_view k = kod ? kod : "";
        // A server that ended the session (shut down, or told to end it) loses it as surely.
        if (!r || PQstatus(pg_) != CONNECTION_OK || k.starts_with("08") || k.starts_with("57P"))
            throw BladMagazynu(Utracone);
        std::string powod = PQresultErrorMessage(r);
        while (!powod.empty() && (powod.back() == '\n' || powod.back() == ' '))
            powod.pop_back();
        if (k == "53100")
            throw BladMagazynu("Brak miejsca na dysku serwera; dane nie zostały zapisane.");
        if (kod && std::string_view(kod) == "55P03")
            throw BladMagazynu(KomunikatZajetosci);
        throw BladMagazynu("Błąd bazy danych: " + powod + " [" + sql.substr(0, 120) + "]");
    }

    static inline const std::string Utracone = "Utracono połączenie z serwerem bazy danych; dane nie zostały zapisane.";

    PGconn* pg_ = nullptr;
    std::unordered_map<std::string, std::string> nazwy_;
    std::vector<std::string> noweNazwy_;   // prepared in the pipeline being sent
    std::size_t oczekiwanych_ = 0;         // answers of preparations sent before a statement
    std::int64_t nazw_ = 0;
    std::int64_t rundy_ = 0;
    std::uint64_t zapisow_ = 1;

    bool wTransakcji_ = false;
    std::vector<Odlozone> kolejka_;
    std::vector<Odlozone> bezWycofania_;
    // Batches before this place in the queue take no more rows: a statement of its own stands
    // between them and what comes now.
    std::size_t bariera_ = 0;
    // For each table, the place in the queue of the last batch that wrote each row.
    std::unordered_map<std::string, std::unordered_map<std::int64_t, std::size_t>> dotkniete_;
    std::unordered_map<std::string, Wsadowy> wsadowe_;
    std::unordered_map<std::string, Rezerwa> rezerwy_;

    // A query sent ahead, its answer not read yet.
    struct Zawczasu {
        std::string sql;
        std::vector<std::string> wartosci;
        Potok potok;
    };
    std::optional<Zawczasu> zawczasu_;
};

}   // namespace

std::unique_ptr<Polaczenie> PolaczPostgreSQL(const std::string& adres)
{
    return std::make_unique<PolaczeniePG>(adres);
}
