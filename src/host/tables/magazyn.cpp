#include "host/tables/magazyn.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "host/tables/blokady.h"
#include "host/tables/opis_tabeli.h"
#include "host/values/tekst.h"

namespace fs = std::filesystem;

namespace {

std::uint64_t licznikPokolen = 0;

std::unique_ptr<Magazyn>& instancja()
{
    static std::unique_ptr<Magazyn> m;
    return m;
}

bool jestAdresemPG(std::string_view miejsce)
{
    return miejsce.starts_with("postgresql://") || miejsce.starts_with("postgres://")
           || miejsce.find("dbname=") != std::string_view::npos;
}

std::chrono::milliseconds czasOczekiwaniaWszystkich{std::chrono::seconds(10)};

// The attached year file never exceeds SQLite's limit of ten attached databases.
constexpr std::size_t MaksDolaczonych = 10;

std::uint32_t kluczTabeli(std::string_view nazwa)
{
    std::uint32_t h = 2166136261U;
    for (char c : nazwa)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619U;
    // Keys below 256 are reserved (the transaction's own lock).
    return (h & 0x7fffff00U) | 0x100U;
}

std::string typSql(const OpisPola& p, Silnik s)
{
    const bool pg = s == Silnik::PostgreSQL;
    switch (p.typ) {
    case Typ::Tekst:
    case Typ::Memo:
        return pg ? "text NOT NULL DEFAULT '' COLLATE \"pl-x-icu\"" : "TEXT NOT NULL DEFAULT '' COLLATE PL";
    case Typ::Liczba:
        return pg ? "numeric(" + std::to_string(std::max(p.szerokosc, p.miejsca + 1)) + "," + std::to_string(p.miejsca)
                        + ") NOT NULL DEFAULT 0"
                  : "INTEGER NOT NULL DEFAULT 0";
    case Typ::Data:
        return pg ? "date NOT NULL DEFAULT '-infinity'" : "TEXT NOT NULL DEFAULT ''";
    case Typ::Logiczna:
        return pg ? "boolean NOT NULL DEFAULT false" : "INTEGER NOT NULL DEFAULT 0";
    }
    return "TEXT";
}

// The DDL of one table as its storage spells it. In table files a year's tables live in that
// year's attached file, named by its schema; in the main database the schema is empty.
class DdlTabeli {
public:
    DdlTabeli(const OpisTabeli& t, const std::string& schemat, Silnik silnik)
        : t_(t), schemat_(schemat), silnik_(silnik), pg_(silnik == Silnik::PostgreSQL), nazwa_(Kolumna(t.nazwa)),
          pelna_(schemat.empty() ? nazwa_ : fmt::format("{}.{}", schemat, nazwa_))
    {}

    std::string utworzenie() const
    {
        std::string ddl = fmt::format("CREATE TABLE IF NOT EXISTS {} (\"RECNO\" {}", pelna_,
                                      pg_ ? "bigserial PRIMARY KEY" : "INTEGER PRIMARY KEY");
        for (const auto& pole : t_.pola)
            ddl += fmt::format(", {} {}", Kolumna(pole.nazwa), typSql(pole, silnik_));
        ddl += ");\n";
        return ddl;
    }

    // Lists the stored columns of the table named by its one parameter, in capitals.
    std::string zapytanieOKolumny() const
    {
        if (pg_)
            return fmt::format(
                "SELECT column_name FROM information_schema.columns WHERE table_schema = {} AND table_name = $1",
                schemat_.empty() ? std::string("current_schema()") : fmt::format("'{}'", schemat_));
        return fmt::format("SELECT name FROM pragma_table_info(?1{}",
                           schemat_.empty() ? std::string(")") : fmt::format(", '{}')", schemat_));
    }

    // Adds each declared field that is not among the stored columns `sa`.
    std::string brakujacePola(const std::set<std::string>& sa) const
    {
        std::string ddl;
        for (const auto& pole : t_.pola)
            if (!sa.contains(Wielkie(pole.nazwa)))
                ddl += fmt::format("ALTER TABLE {} ADD COLUMN {} {};\n", pelna_, Kolumna(pole.nazwa),
                                   typSql(pole, silnik_));
        return ddl;
    }

    // The index of order i + 1: its fields, then RECNO, so that ties go by record number. An
    // order without fields sorts by record number alone, which the table's key (and in SQL
    // storage the year's index) already gives: it has no index of its own, and the one that
    // data made earlier may still carry is dropped, as every row written paid for it.
    std::string indeksyPorzadku(std::size_t i, bool rokNaPoczatku) const
    {
        const std::string numer = std::to_string(i + 1);
        const std::string pola = polaPorzadku(t_.porzadki[i]);
        const std::string indeks = fmt::format("\"{}_P{}\"", Wielkie(t_.nazwa), numer);
        if (pola.empty())
            return fmt::format("DROP INDEX IF EXISTS {};\n",
                               schemat_.empty() ? indeks : fmt::format("{}.{}", schemat_, indeks));
        std::string ddl;
        // A table read every year at once is ordered without ROK too.
        if (rokNaPoczatku && t_.wszystkieLata)
            ddl += fmt::format("CREATE INDEX IF NOT EXISTS \"{}_W{}\" ON {} ({}\"RECNO\");\n", Wielkie(t_.nazwa), numer,
                               pelna_, pola);
        const std::string kolumny = fmt::format("{}{}\"RECNO\"", rokNaPoczatku ? "\"ROK\", " : "", pola);
        // PostgreSQL puts an index beside its table; SQLite names the attached file on the index.
        if (pg_)
            ddl += fmt::format("CREATE INDEX IF NOT EXISTS {} ON {} ({});\n", indeks, pelna_, kolumny);
        else
            ddl += fmt::format("CREATE INDEX IF NOT EXISTS {} ON {} ({});\n",
                               schemat_.empty() ? indeks : fmt::format("{}.{}", schemat_, indeks), nazwa_, kolumny);
        return ddl;
    }

    // A yearly table in SQL storage is also read a whole year at a time in record order.
    std::string indeksRoku() const
    {
        return fmt::format("CREATE INDEX IF NOT EXISTS \"{}_ROK\" ON {} (\"ROK\", \"RECNO\");\n", Wielkie(t_.nazwa),
                           nazwa_);
    }

private:
    // An order's fields as an index lists them, each followed by a comma.
    static std::string polaPorzadku(const OpisPorzadku& porzadek)
    {
        std::string pola;
        for (const auto& pole : porzadek.pola)
            pola += fmt::format("{}, ", Kolumna(pole));
        return pola;
    }

    const OpisTabeli& t_;
    std::string schemat_;
    Silnik silnik_;
    bool pg_;
    std::string nazwa_;
    std::string pelna_;
};

}   // namespace

std::string Kolumna(std::string_view nazwa)
{
    std::string k = "\"";
    k += Wielkie(nazwa);
    k += '"';
    return k;
}

Magazyn& Magazyn::otworz(const std::string& miejsce, std::optional<RodzajMagazynu> nowy, int rokKsiegowy)
{
    zamknij();
    std::unique_ptr<Magazyn> m(new Magazyn);
    m->rok_ = rokKsiegowy;
    if (jestAdresemPG(miejsce)) {
        if (nowy == RodzajMagazynu::PlikiTabel)
            throw BladMagazynu("Dane na serwerze PostgreSQL są zawsze bazą SQL; plików tabel nie można tam utworzyć.");
        m->adres_ = miejsce;
        m->katalog_ = AdresBezHasla(miejsce);
        m->glowne_ = PolaczPostgreSQL(miejsce);
        m->rodzaj_ = RodzajMagazynu::BazaSQL;
        m->blokady_ = Blokady::naPostgreSQL(*m->glowne_);
        m->prefiksKluczy_ = m->glowne_->jednaWartosc("SELECT current_schema()").value_or("") + ".";
    } else {
        fs::path katalog = fs::absolute(miejsce);
        std::error_code blad;
        const bool istnieje = fs::exists(katalog / "firma.db", blad);
        if (!istnieje) {
            fs::create_directories(katalog, blad);
            if (blad)
                throw BladMagazynu("Nie można utworzyć katalogu danych " + katalog.string() + ": " + blad.message());
        }
        if (::access(katalog.c_str(), W_OK) != 0)
            throw BladMagazynu("Katalog danych " + katalog.string() + " nie pozwala na zapis.");
        m->katalog_ = katalog.string();
        m->rodzaj_ = nowy.value_or(RodzajMagazynu::BazaSQL);
        if (istnieje) {
            // Existing data says itself which storage it is.
            auto probna = PolaczSQLite((katalog / "firma.db").string(), false, Kronika::Bez);
            std::optional<std::string> rodzaj;
            try {
                rodzaj = probna->jednaWartosc(R"(SELECT "WARTOSC" FROM "ROZ_META" WHERE "KLUCZ"='rodzaj')");
            } catch (const BladMagazynu&) {
                throw BladMagazynu("Plik " + (katalog / "firma.db").string()
                                   + " nie zawiera danych firmy albo jest uszkodzony.");
            }
            m->rodzaj_ = (rodzaj && *rodzaj == "pliki") ? RodzajMagazynu::PlikiTabel : RodzajMagazynu::BazaSQL;
        }
        m->glowne_ = PolaczSQLite((katalog / "firma.db").string(), true,
                                  m->rodzaj_ == RodzajMagazynu::PlikiTabel ? Kronika::Zwrotna : Kronika::Wal);
        m->blokady_ = Blokady::naPliku((katalog / "firma.lck").string());
    }
    m->glowne_->ustawCzasOczekiwania(czasOczekiwaniaWszystkich);
    m->przygotujSchemat();
    m->dodajRok(rokKsiegowy);
    instancja() = std::move(m);
    ++licznikPokolen;
    return *instancja();
}

std::uint64_t Magazyn::pokolenie()
{
    return licznikPokolen;
}

bool Magazyn::otwarty()
{
    return instancja() != nullptr;
}

Magazyn& Magazyn::biezacy()
{
    if (!instancja())
        throw BladMagazynu("Nie otwarto danych firmy.");
    return *instancja();
}

void Magazyn::porzuc()
{
    ++licznikPokolen;
    (void)instancja().release();
}

void Magazyn::zamknij()
{
    ++licznikPokolen;
    instancja().reset();
}

Magazyn::~Magazyn()
{
    blokady_.reset();
    glowne_.reset();
}

Silnik Magazyn::silnik() const
{
    return glowne_->silnik();
}

void Magazyn::ustawRokKsiegowy(int rok)
{
    dodajRok(rok);
    rok_ = rok;
}

void Magazyn::przygotujSchemat()
{
    auto& p = *glowne_;
    const bool pg = p.silnik() == Silnik::PostgreSQL;
    if (pg) {
        if (!p.jednaWartosc("SELECT 1 FROM pg_collation WHERE collname = 'pl-x-icu'"))
            throw BladMagazynu("Serwer PostgreSQL nie ma polskiego porządku alfabetycznego (ICU).");
    }
    p.wykonajSkrypt(R"(CREATE TABLE IF NOT EXISTS "ROZ_META" ("KLUCZ" )" + std::string(pg ? "text" : "TEXT")
                    + " PRIMARY KEY, \"WARTOSC\" " + (pg ? "text" : "TEXT") + " NOT NULL)");
    auto wersja = p.jednaWartosc(R"(SELECT "WARTOSC" FROM "ROZ_META" WHERE "KLUCZ"='wersja')");
    nowe_ = !wersja;
    if (wersja && std::stoi(*wersja) > WersjaFormatu)
        throw BladMagazynu("Dane firmy zapisano nowszą wersją programu (format " + *wersja
                           + "); ta wersja ich nie otworzy.");
    const std::string wstaw = pg ? "INSERT INTO \"ROZ_META\" VALUES ($1, $2) ON CONFLICT DO NOTHING"
                                 : "INSERT OR IGNORE INTO \"ROZ_META\" VALUES (?1, ?2)";
    p.wykonaj(wstaw, {std::string("wersja"), std::to_string(WersjaFormatu)});
    p.wykonaj(wstaw, {std::string("rodzaj"), std::string(sql() ? "sql" : "pliki")});
    p.wykonajSkrypt(std::string(R"(CREATE TABLE IF NOT EXISTS "ROZ_LATA" ("ROK" )") + (pg ? "integer" : "INTEGER")
                    + " PRIMARY KEY)");
    for (const auto& t : DefinicjeTabel()) {
        if (t.tymczasowa || (t.roczna && !sql()))
            continue;
        utworzTabele(t, "", t.roczna);
    }
    // The years with data are registered in the main database on both storages.
    lata_.clear();
    p.zapytaj(R"(SELECT "ROK" FROM "ROZ_LATA" ORDER BY 1)", {}, [&](const WierszSql& w) {
        lata_.push_back(static_cast<int>(w.calkowita(0)));
        return true;
    });
}

void Magazyn::utworzTabele(const OpisTabeli& t, const std::string& schemat, bool zRokiem)
{
    auto& p = *glowne_;
    const DdlTabeli tabela(t, schemat, p.silnik());
    p.wykonajSkrypt(tabela.utworzenie());
    // Data made before a field was declared gets it, with the field's empty value.
    std::set<std::string> sa;
    p.zapytaj(tabela.zapytanieOKolumny(), {Wielkie(t.nazwa)}, [&](const WierszSql& w) {
        sa.insert(Wielkie(w.tekst(0)));
        return true;
    });
    std::string ddl = tabela.brakujacePola(sa);
    // In SQL storage a yearly table's rows of one year are read together: ROK leads.
    const bool rokNaPoczatku = zRokiem && sql();
    for (std::size_t i = 0; i < t.porzadki.size(); ++i)
        ddl += tabela.indeksyPorzadku(i, rokNaPoczatku);
    if (rokNaPoczatku)
        ddl += tabela.indeksRoku();
    if (!ddl.empty())
        p.wykonajSkrypt(ddl);
}

std::vector<int> Magazyn::lata()
{
    auto wynik = lata_;
    if (std::find(wynik.begin(), wynik.end(), rok_) == wynik.end()) {
        wynik.push_back(rok_);
        std::sort(wynik.begin(), wynik.end());
    }
    return wynik;
}

void Magazyn::dodajRok(int rok)
{
    if (rok < 1900 || rok > 2999)
        throw BladMagazynu("Niepoprawny rok księgowy " + std::to_string(rok) + ".");
    if (std::find(lata_.begin(), lata_.end(), rok) != lata_.end())
        return;
    glowne_->wykonaj(silnik() == Silnik::PostgreSQL ? "INSERT INTO \"ROZ_LATA\" VALUES ($1) ON CONFLICT DO NOTHING"
                                                    : "INSERT OR IGNORE INTO \"ROZ_LATA\" VALUES (?1)",
                     {static_cast<std::int64_t>(rok)});
    if (!sql())
        schematRoku(rok);
    lata_.push_back(rok);
    std::sort(lata_.begin(), lata_.end());
}

std::string Magazyn::schematRoku(int rok)
{
    std::string schemat = "r" + std::to_string(rok);
    auto it = std::find(dolaczone_.begin(), dolaczone_.end(), rok);
    if (it != dolaczone_.end()) {
        dolaczone_.erase(it);
        dolaczone_.push_back(rok);
        return schemat;
    }
    if (dolaczone_.size() >= MaksDolaczonych) {
        // Let go of the year used longest ago. Inside a transaction a year that it touched
        // stays attached until the end, so take the first one that can go.
        bool zwolniony = false;
        for (auto it = dolaczone_.begin(); it != dolaczone_.end() && !zwolniony; ++it) {
            try {
                glowne_->wykonajSkrypt("DETACH DATABASE r" + std::to_string(*it));
                ++dolaczen_;
                dolaczone_.erase(it);
                zwolniony = true;
            } catch (const BladMagazynu&) {
                if (glebokosc_ == 0)
                    throw;
            }
        }
        if (!zwolniony)
            throw BladMagazynu("Jedna operacja nie może objąć więcej niż " + std::to_string(MaksDolaczonych)
                               + " lat naraz.");
    }
    const auto katalogRoku = fs::path(katalog_) / std::to_string(rok);
    const auto plik = katalogRoku / "rok.db";
    std::error_code blad;
    const bool nowy = !fs::exists(plik, blad);
    if (nowy) {
        fs::create_directories(katalogRoku, blad);
        if (blad)
            throw BladMagazynu("Nie można utworzyć katalogu roku " + std::to_string(rok) + ": " + blad.message());
    }
    glowne_->wykonaj("ATTACH DATABASE ?1 AS " + schemat, {plik.string()});
    ++dolaczen_;
    // An attached file has the engine's page cache of 2 MiB, not the company file's. A batch that
    // rewrites a good part of a year (settle-all of ten thousand documents changes some 6 MiB of
    // each year's pages) overflows it, and each overflow writes pages into the file and syncs its
    // journal in the middle of the transaction. 8 MiB holds that, for ten years at most 80 MiB.
    glowne_->wykonajSkrypt("PRAGMA " + schemat + ".cache_size=-8192; " + KronikaZwrotna(schemat));
    dolaczone_.push_back(rok);
    // A year's tables are made with its file, also when it is only read.
    for (const auto& t : DefinicjeTabel())
        if (t.roczna && !t.tymczasowa)
            utworzTabele(t, schemat, true);
    return schemat;
}

Magazyn::Cel Magazyn::rozwiaz(std::string_view nazwaLubSciezka) const
{
    std::string tekst(nazwaLubSciezka);
    std::replace(tekst.begin(), tekst.end(), '\\', '/');
    Cel cel;
    const auto ukosnik = tekst.find_last_of('/');
    if (ukosnik != std::string::npos) {
        std::string korzen = katalog_;
        std::replace(korzen.begin(), korzen.end(), '\\', '/');
        auto zwin = [](const std::string& s) {
            std::string w;
            for (char c : s)
                if (!(c == '/' && !w.empty() && w.back() == '/'))
                    w += c;
            while (!w.empty() && w.back() == '/')
                w.pop_back();
            return w;
        };
        const std::string sciezka = zwin(tekst.substr(0, ukosnik));
        korzen = zwin(korzen);
        // The only path that names a table is <root>/<four-digit year>/<table>.
        if (!sciezka.starts_with(korzen + "/") || sciezka.size() != korzen.size() + 5)
            throw BladMagazynu("Ścieżka " + std::string(nazwaLubSciezka) + " nie wskazuje roku w katalogu danych.");
        const std::string rok = sciezka.substr(korzen.size() + 1);
        if (!std::all_of(rok.begin(), rok.end(), ::isdigit))
            throw BladMagazynu("Ścieżka " + std::string(nazwaLubSciezka) + " nie wskazuje roku w katalogu danych.");
        cel.rok = std::stoi(rok);
        tekst = tekst.substr(ukosnik + 1);
    }
    cel.tabela = ZnajdzDefinicje(tekst);
    if (!cel.tabela || cel.tabela->tymczasowa)
        throw BladMagazynu("Nieznana tabela " + tekst + ".");
    if (cel.rok && !cel.tabela->roczna)
        throw BladMagazynu("Tabela " + tekst + " nie jest tabelą roczną.");
    return cel;
}

Lokalizacja Magazyn::lokalizacja(const OpisTabeli& t, std::optional<int> rok)
{
    Lokalizacja l;
    l.polaczenie = glowne_.get();
    const std::string nazwa = Kolumna(t.nazwa);
    if (!t.roczna) {
        l.nazwaSql = nazwa;
        l.klucz = kluczTabeli(prefiksKluczy_ + nazwa);
        return l;
    }
    const int r = rok.value_or(rok_);
    if (r < 1900 || r > 2999)
        throw BladMagazynu("Niepoprawny rok " + std::to_string(r) + ".");
    l.rokDopisania = r;
    if (sql()) {
        l.nazwaSql = nazwa;
        // A table read every year at once spans all years when no year is named.
        if (rok || !t.wszystkieLata)
            l.rok = r;
        l.klucz = kluczTabeli(prefiksKluczy_ + nazwa);
    } else {
        l.nazwaSql = schematRoku(r) + "." + nazwa;
        l.rokPliku = r;
        l.klucz = kluczTabeli(l.nazwaSql);
    }
    return l;
}

void Magazyn::zapewnij(const Lokalizacja& l)
{
    if (l.rokPliku)
        schematRoku(*l.rokPliku);
}

std::chrono::milliseconds Magazyn::czasOczekiwania()
{
    return czasOczekiwaniaWszystkich;
}

void Magazyn::ustawCzasOczekiwania(std::chrono::milliseconds czas)
{
    czasOczekiwaniaWszystkich = czas;
    if (instancja())
        instancja()->glowne_->ustawCzasOczekiwania(czas);
}

// One transaction at a time among all workstations, so a check made inside it still holds at
// the commit. Each storage waits for it czasOczekiwania() (the engine's own lock wait on SQL
// storage, the lock file's on table files) and then gives up with KomunikatZajetosci.
void Magazyn::poczatekTransakcji()
{
    auto& p = *glowne_;
    if (glebokosc_ == 0) {
        if (p.silnik() == Silnik::PostgreSQL) {
            // BEGIN goes with the lock's statement, in one round trip.
            p.zacznijTransakcje();
            try {
                // The firm's own lock: another firm's schema on the same server writes apart.
                const auto firma = static_cast<std::int64_t>(kluczTabeli(prefiksKluczy_) & 0x7fffffffU);
                p.jednaWartosc("SELECT pg_advisory_xact_lock(1, $1::int4)", {firma});
            } catch (...) {
                // The lock's wait ran out, and the transaction with it.
                try {
                    p.wycofajTransakcje();
                } catch (...) {
                }
                throw;
            }
        } else if (sql()) {
            p.wykonajSkrypt("BEGIN IMMEDIATE");
        } else {
            // Table files: BEGIN IMMEDIATE would lock every attached year file until the end, and
            // a firm has more years than fit attached; so the transaction is made exclusive by
            // the lock file and each year file is locked when it is first touched.
            const auto koniec = std::chrono::steady_clock::now() + czasOczekiwaniaWszystkich;
            while (!blokady_->zablokujTransakcje()) {
                if (std::chrono::steady_clock::now() >= koniec)
                    throw BladMagazynu(KomunikatZajetosci);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            try {
                p.wykonajSkrypt("BEGIN");
            } catch (...) {
                blokady_->odblokujTransakcje();
                throw;
            }
        }
    } else {
        p.punktZapisu(glebokosc_);
    }
    ++glebokosc_;
}

// At the end of the outermost transaction, whatever way it ends, table files let go of the
// lock that makes it the only one among the workstations.
struct Magazyn::ZwolnienieTransakcji {
    Magazyn& m;
    ~ZwolnienieTransakcji()
    {
        if (!m.sql())
            m.blokady_->odblokujTransakcje();
    }
};

void Magazyn::zatwierdzTransakcje()
{
    if (glebokosc_ == 0)
        return;
    --glebokosc_;
    if (glebokosc_ == 0) {
        const ZwolnienieTransakcji zwolnij{*this};
        try {
            glowne_->zatwierdzTransakcje();
        } catch (...) {
            // A commit that failed leaves the transaction to be rolled back.
            try {
                glowne_->wycofajTransakcje();
                odlaczLata();
            } catch (...) {
            }
            throw;
        }
    } else
        glowne_->zwolnijPunkt(glebokosc_);
}

void Magazyn::wycofajTransakcje()
{
    if (glebokosc_ == 0)
        return;
    --glebokosc_;
    if (glebokosc_ == 0) {
        const ZwolnienieTransakcji zwolnij{*this};
        glowne_->wycofajTransakcje();
        odlaczLata();
    } else
        glowne_->wycofajDoPunktu(glebokosc_);
}

// A year file attached inside a transaction that was rolled back lost its new tables with it:
// attach afresh, so that they are made again.
void Magazyn::odlaczLata()
{
    ++dolaczen_;
    for (int rok : dolaczone_)
        glowne_->wykonajSkrypt("DETACH DATABASE r" + std::to_string(rok));
    dolaczone_.clear();
}

std::optional<Magazyn::WersjaDanych> Magazyn::wersjaDanych()
{
    const auto wlasne = glowne_->zmianyWlasne();
    if (!wlasne)
        return std::nullopt;
    // The engine's data version of a file changes when another connection commits into it; a
    // year file attached anew starts a count of its own, so the attachments count too.
    WersjaDanych w{
        fmt::format("{}/{}/{}", pokolenie(), dolaczen_, glowne_->jednaWartosc("PRAGMA main.data_version").value_or("")),
        *wlasne};
    auto lata = dolaczone_;
    std::sort(lata.begin(), lata.end());
    for (int rok : lata)
        w.obce += fmt::format("/{}:{}", rok,
                              glowne_->jednaWartosc("PRAGMA r" + std::to_string(rok) + ".data_version").value_or(""));
    return w;
}

int RokKsiegowy()
{
    return Magazyn::biezacy().rokKsiegowy();
}
Rok BiezacyRokKsiegowy()
{
    return Rok(RokKsiegowy());
}
Rok RokLubBiezacy(int rok)
{
    return rok != 0 ? Rok(rok) : BiezacyRokKsiegowy();
}
std::string KatalogKorzenia()
{
    return Magazyn::biezacy().katalogKorzenia();
}

bool XDLISSQLTABLE(std::string_view tabela)
{
    const auto* t = ZnajdzDefinicje(tabela);
    return t && Magazyn::biezacy().sql();
}

int XDLLENGTH(std::string_view tabela, std::string_view pole)
{
    const auto* t = ZnajdzDefinicje(tabela);
    if (!t)
        throw BladMagazynu("Nieznana tabela " + std::string(tabela) + ".");
    const int i = t->indeksPola(pole);
    if (i < 0)
        throw BladMagazynu("Tabela " + std::string(tabela) + " nie ma pola " + std::string(pole) + ".");
    return t->pola[static_cast<std::size_t>(i)].szerokosc;
}
