// PostgreSQL behind Polaczenie, through libpq. Statements are prepared once per connection
// under generated names; every value travels as a bound text parameter.

#include <libpq-fe.h>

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

class PolaczeniePG final : public Polaczenie {
public:
    explicit PolaczeniePG(const std::string& adres)
    {
        pg_ = PQconnectdb(adres.c_str());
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
        Wynik w{uruchom(sql, parametry)};
        const char* ile = PQcmdTuples(w.r);
        return (ile && *ile) ? std::stoll(ile) : 0;
    }

    void zapytaj(const std::string& sql, const ParametrySql& parametry,
                 const std::function<bool(const WierszSql&)>& wiersz) override
    {
        Wynik w{uruchom(sql, parametry)};
        const int n = PQntuples(w.r);
        for (int i = 0; i < n; ++i)
            if (!wiersz(WierszPG(w.r, i)))
                break;
    }

    std::int64_t wstaw(const std::string& sql, const ParametrySql& parametry) override
    {
        Wynik w{uruchom(sql + " RETURNING \"RECNO\"", parametry)};
        return std::stoll(PQgetvalue(w.r, 0, 0));
    }

    void wykonajSkrypt(const std::string& sql) override
    {
        Wynik w{PQexec(pg_, sql.c_str())};
        sprawdz(w.r, sql);
    }

    std::string znacznik(int n) const override { return "$" + std::to_string(n); }

    void ustawCzasOczekiwania(std::chrono::milliseconds czas) override
    {
        // Every lock wait of the session, the transaction lock's too, ends then with 55P03.
        wykonajSkrypt("SET lock_timeout = " + std::to_string(czas.count()));
    }

private:
    PGresult* uruchom(const std::string& sql, const ParametrySql& parametry)
    {
        auto it = nazwy_.find(sql);
        if (it == nazwy_.end()) {
            const std::string nazwa = "s" + std::to_string(nazwy_.size() + 1);
            Wynik p{PQprepare(pg_, nazwa.c_str(), sql.c_str(), 0, nullptr)};
            sprawdz(p.r, sql);
            it = nazwy_.emplace(sql, nazwa).first;
        }
        std::vector<std::string> teksty;
        teksty.reserve(parametry.size());
        for (const auto& p : parametry)
            teksty.push_back(std::holds_alternative<std::int64_t>(p) ? std::to_string(std::get<std::int64_t>(p))
                                                                     : std::get<std::string>(p));
        std::vector<const char*> wartosci;
        wartosci.reserve(teksty.size());
        for (const auto& t : teksty)
            wartosci.push_back(t.c_str());
        PGresult* r = PQexecPrepared(pg_, it->second.c_str(), static_cast<int>(wartosci.size()), wartosci.data(),
                                     nullptr, nullptr, 0);
        try {
            sprawdz(r, sql);
        } catch (...) {
            PQclear(r);
            throw;
        }
        return r;
    }

    void sprawdz(PGresult* r, const std::string& sql)
    {
        const auto stan = PQresultStatus(r);
        if (stan == PGRES_COMMAND_OK || stan == PGRES_TUPLES_OK)
            return;
        if (PQstatus(pg_) != CONNECTION_OK)
            throw BladMagazynu("Utracono połączenie z serwerem bazy danych; dane nie zostały zapisane.");
        const char* kod = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        std::string powod = PQresultErrorMessage(r);
        while (!powod.empty() && (powod.back() == '\n' || powod.back() == ' '))
            powod.pop_back();
        if (kod && std::string_view(kod) == "53100")
            throw BladMagazynu("Brak miejsca na dysku serwera; dane nie zostały zapisane.");
        if (kod && std::string_view(kod) == "55P03")
            throw BladMagazynu(KomunikatZajetosci);
        throw BladMagazynu("Błąd bazy danych: " + powod + " [" + sql.substr(0, 120) + "]");
    }

    PGconn* pg_ = nullptr;
    std::unordered_map<std::string, std::string> nazwy_;
};

}   // namespace

std::unique_ptr<Polaczenie> PolaczPostgreSQL(const std::string& adres)
{
    return std::make_unique<PolaczeniePG>(adres);
}
