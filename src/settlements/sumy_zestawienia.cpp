#include "settlements/sumy_zestawienia.h"

#include <cstdint>
#include <functional>
#include <string_view>

#include "common/otwarty_dokument_magazynowy.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/waluta.h"
#include "host/tables/enumerator_rekordow.h"
#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/values/numery_kluczy.h"

namespace {

using F = FunkcjeRozliczenia;

std::string_view bezOdstepowNaKoncu(std::string_view t)
{
    const auto koniec = t.find_last_not_of(' ');
    return koniec == std::string_view::npos ? std::string_view() : t.substr(0, koniec + 1);
}

std::string_view kodWaluty(std::string_view kod)
{
    return Waluta::krajowa(kod) ? std::string_view() : bezOdstepowNaKoncu(kod);
}

// The rows of a statement, one by contractor and currency, each found by its key's number.
template <class Suma>
class Sumy {
public:
    Suma& wiersz(const ObszarRoboczy& r, int rok)
    {
        return wiersz(r.wartosc(NAZWA_SKR.id).tekst(), kodWaluty(r.wartosc(WALUTA.id).tekst()), rok);
    }
    // `waluta` as kodWaluty gives it.
    Suma& wiersz(std::string_view nazwaSkrPodana, std::string_view waluta, int rok)
    {
        const std::string_view nazwaSkr = bezOdstepowNaKoncu(nazwaSkrPodana);
        klucz_.wyczysc();
        const auto [n, nowy] = numery_.numer(klucz_.czesc(nazwaSkr).czesc(waluta).widok());
        if (!nowy)
            return wiersze_[n];
        Suma& s = wiersze_.emplace_back();
        s.rok = rok;
        s.nazwaSkr = nazwaSkr;
        s.waluta = waluta;
        return s;
    }
    std::vector<Suma> wynik() { return std::move(wiersze_); }
    // The place of a row in wynik().
    std::size_t miejsce(const Suma& s) const { return static_cast<std::size_t>(&s - wiersze_.data()); }

private:
    std::vector<Suma> wiersze_;   // by their keys' numbers
    NumeryKluczy numery_;
    KluczZCzesci klucz_;
};

std::vector<int> pola(std::vector<int> p, std::initializer_list<int> wlasne)
{
    p.insert(p.end(), wlasne);
    return p;
}

// A journal walk reads the row's key to the statement, its date and type, and its amounts. The
// rate is not among them: a walk over every row would read it for the few foreign ones that
// still owe something, so those read it afterwards by their record numbers (KursyWierszy).
std::vector<int> polaDziennika()
{
    return pola(F::polaKwot(), {NAZWA_SKR.id, WALUTA.id, DATA.id, ROZL_TYP.id});
}

// The rates of journal rows of one table, each asked by its year and record number, read
// together once the walk is over; dodaj gives a row's place in the answer.
class KursyWierszy {
public:
    std::size_t dodaj(const Rok& rok, std::int64_t rekord)
    {
        wiersze_.emplace_back(rok, rekord);
        return wiersze_.size() - 1;
    }
    std::vector<Liczba> czytaj(const char* tabela) const
    {
        std::vector<Liczba> kursy(wiersze_.size());
        // Each year's rows are asked together, in one read where a server answers.
        for (std::size_t od = 0; od < wiersze_.size();) {
            const Rok rok = wiersze_[od].first;
            std::size_t do_ = od;
            std::vector<std::int64_t> rekordy;
            for (; do_ < wiersze_.size() && wiersze_[do_].first == rok; ++do_)
                rekordy.push_back(wiersze_[do_].second);
            auto t = ObszarRoboczy::otworz(tabela, rok);
            t.czytajTylko({KURS.id});
            t.wczytajZawczasu(rekordy);
            for (std::size_t i = od; i < do_; ++i)
                if (t.idzDo(wiersze_[i].second))
                    kursy[i] = t[KURS];
            od = do_;
        }
        return kursy;
    }

private:
    std::vector<std::pair<Rok, std::int64_t>> wiersze_;
};

// What remains, in złoty: the value and the paid amount each converted at the rate, as the
// settlement functions convert them.
Liczba pozostaloWZlotych(const Liczba& wartosc, const Liczba& zaplacono, std::string_view waluta, const Liczba& kurs)
{
    // Most rows are in złoty, or have no rate, and stay as they are: a long walk spares them
    // reading the code again.
    if (kurs.zero() || Waluta::krajowa(waluta))
        return wartosc - zaplacono;
    return (Kwota(wartosc, waluta).wZlotych(kurs) - Kwota(zaplacono, waluta).wZlotych(kurs)).liczba();
}

// 1 January 2018: overpaid documents of the other side count only when dated after it.
const Data PoczatekNadplat = Data::zDnia(2018, 1, 1);

}   // namespace

namespace {

// One settled document of a year while its rows are summed: its type, its currency and date
// from its first row (the contractor is a part of its key), its value and paid amount in that
// currency.
struct DokumentRoku {
    TypRozrachunku typ = TypRozrachunku::Brak;   // Brak until its first row is met
    int data = 0;
    std::string waluta;
    std::uint32_t pierwszy = 0;   // a foreign document's first row: its place in the year's list, 0 for none
    Liczba wartosc;
    Liczba zaplacono;
};

// The documents of one year of the statement's two settlement types, each found by its key:
// type, contractor, number and date, whatever table holds its rows.
class DokumentyRoku {
public:
    void zacznij()
    {
        dokumenty_.clear();
        numery_.wyczysc();
    }
    DokumentRoku& dokument(TypRozrachunku typ, std::string_view nazwaSkr, std::string_view numer, const Data& data)
    {
        const auto [n, nowy] = numery_.numer(klucz(typ, nazwaSkr, numer, data));
        if (!nowy)
            return dokumenty_[n];
        return dokumenty_.emplace_back();
    }
    bool jest(TypRozrachunku typ, std::string_view nazwaSkr, std::string_view numer, const Data& data)
    {
        return numery_.znajdz(klucz(typ, nazwaSkr, numer, data)).has_value();
    }
    std::vector<DokumentRoku>& dokumenty() { return dokumenty_; }
    // The contractor of the n-th document, a part of its key.
    std::string_view nazwaSkr(std::size_t n) const
    {
        return KluczZCzesci::czesc(numery_.klucz(static_cast<std::uint32_t>(n)), 1);
    }

private:
    std::string_view klucz(TypRozrachunku typ, std::string_view nazwaSkr, std::string_view numer, const Data& data)
    {
        klucz_.wyczysc();
        return klucz_.liczba(NumerTypu(typ))
            .czesc(bezOdstepowNaKoncu(nazwaSkr))
            .czesc(bezOdstepowNaKoncu(numer))
            .liczba(data.numer())
            .widok();
    }

    std::vector<DokumentRoku> dokumenty_;   // by their keys' numbers
    NumeryKluczy numery_;
    KluczZCzesci klucz_;
};

}   // namespace

std::vector<SumaOtwartych> SumyOtwartych(TypRozrachunku rozlTyp)
{
    const TypRozrachunku drugi =
        rozlTyp == TypRozrachunku::Naleznosc ? TypRozrachunku::Zobowiazanie : TypRozrachunku::Naleznosc;
    Sumy<SumaOtwartych> sumy;
    const auto dodaj = [&sumy](std::string_view nazwaSkr, std::string_view waluta, const Liczba& wartosc,
                               const Liczba& zaplacono, const Liczba& pozostaloZl, int rok) {
        auto& s = sumy.wiersz(nazwaSkr, waluta, rok);
        s.rok = rok;
        s.wartosc += wartosc;
        s.zaplacono += zaplacono;
        s.pozostaloZl += pozostaloZl;
    };
    DokumentyRoku rok;
    for (const int r : Magazyn::biezacy().lata()) {
        rok.zacznij();
        // The first rows of the year's foreign documents, by table and record number, whose
        // rate is the document's (as by key); the first place stands for none.
        std::vector<std::pair<std::size_t, std::int64_t>> pierwsze(1);
        // A document is its rows of the year in DZIENNIK and WPISY together, counted once, by
        // what the whole of it is: a part paid on one row and owed on another is one debt.
        const char* const tabele[] = {"DZIENNIK", "WPISY"};
        for (std::size_t t = 0; t < 2; ++t) {
            EnumeratorRekordow e(tabele[t]);
            e.OdRoku = Rok(r);
            e.DoRoku = Rok(r);
            e.TylkoPola = pola(polaDziennika(), {NUMER_DOK.id});
            e.Otworz();
            while (e.Nastepny()) {
                const auto& w = e.obszar();
                const TypRozrachunku typ = TypRozrachunkuZ(w[ROZL_TYP]);
                if (typ != rozlTyp && typ != drugi)
                    continue;
                const auto k = F::kwotyWWalucie(w);
                auto& d = rok.dokument(typ, w.wartosc(NAZWA_SKR.id).tekst(), w.wartosc(NUMER_DOK.id).tekst(), w[DATA]);
                if (d.typ == TypRozrachunku::Brak) {
                    d.typ = typ;
                    d.waluta = kodWaluty(w.wartosc(WALUTA.id).tekst());
                    d.data = w[DATA].numer();
                    if (!k.wartosc.krajowa()) {
                        d.pierwszy = static_cast<std::uint32_t>(pierwsze.size());
                        pierwsze.emplace_back(t, w.rekord());
                    }
                }
                d.wartosc += k.wartosc.liczba();
                d.zaplacono += k.zaplacono.liczba();
            }
            e.Zamknij();
        }
        const int poczatekNadplat = PoczatekNadplat.numer();
        const auto& dokumenty = rok.dokumenty();
        std::vector<std::size_t> wziete;
        KursyWierszy kursyTabel[2];
        std::vector<std::size_t> kursDokumentu(dokumenty.size());
        for (std::size_t n = 0; n < dokumenty.size(); ++n) {
            const auto& d = dokumenty[n];
            const Kwota wartosc(d.wartosc, d.waluta);
            const KwotyRozrachunku k{wartosc, wartosc.wTejWalucie(d.zaplacono)};
            if ((d.typ == rozlTyp && k.niedoplata()) || (d.typ == drugi && k.nadplata() && d.data > poczatekNadplat)) {
                wziete.push_back(n);
                if (d.pierwszy != 0) {
                    const auto& [t, rekord] = pierwsze[d.pierwszy];
                    kursDokumentu[n] = kursyTabel[t].dodaj(Rok(r), rekord);
                }
            }
        }
        const std::vector<Liczba> kursy[2] = {kursyTabel[0].czytaj(tabele[0]), kursyTabel[1].czytaj(tabele[1])};
        for (const std::size_t n : wziete) {
            const auto& d = dokumenty[n];
            const Liczba kurs = d.pierwszy == 0 ? Liczba() : kursy[pierwsze[d.pierwszy].first][kursDokumentu[n]];
            dodaj(rok.nazwaSkr(n), d.waluta, d.wartosc, d.zaplacono,
                  pozostaloWZlotych(d.wartosc, d.zaplacono, d.waluta, kurs), r);
        }
        // An unposted stock invoice counts only for a key that no journal document of its side
        // has in its year: the journal's figures of that key stand, as they do everywhere else.
        EnumeratorRekordow e("OBROTYD");
        e.OdRoku = Rok(r);
        e.DoRoku = Rok(r);
        e.TylkoPola = pola(F::polaNaRekordzie(), {SYMBOL.id, STAN.id, FAKTURA.id, DATA_FAKT.id});
        e.Otworz();
        while (e.Nastepny()) {
            const auto& w = e.obszar();
            if (!OtwartyDokumentMagazynowy(w, rozlTyp)
                || rok.jest(rozlTyp, w.wartosc(NAZWA_SKR.id).tekst(), w.wartosc(FAKTURA.id).tekst(), w[DATA_FAKT]))
                continue;
            const auto k = F::kwotyWWalucie(w);
            dodaj(w.wartosc(NAZWA_SKR.id).tekst(), kodWaluty(w.wartosc(WALUTA.id).tekst()), k.wartosc.liczba(),
                  k.zaplacono.liczba(), F::doZaplaty(w).liczba(), w[DATA_FAKT].rok());
        }
        e.Zamknij();
    }
    return sumy.wynik();
}

std::vector<SumaRozrachunkow> SumyRozrachunkow(std::optional<Data> od, std::optional<Data> do_)
{
    Sumy<SumaRozrachunkow> sumy;
    // A foreign row that still owes something: its remainder in złoty waits for its rate.
    struct Obcy {
        std::size_t wiersz;   // the statement's row
        bool naleznosc;
        Kwota wartosc;
        Kwota zaplacono;
        std::size_t kurs;
    };
    std::vector<std::pair<std::vector<Obcy>, std::vector<Liczba>>> obce;
    for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        EnumeratorRekordow e(tabela);
        if (od)
            e.OdRoku = Rok(od->rok() - 1);
        if (do_)
            e.DoRoku = Rok(do_->rok() + 1);
        e.TylkoPola = polaDziennika();
        e.Otworz();
        KursyWierszy kursy;
        std::vector<Obcy> obceTabeli;
        while (e.Nastepny()) {
            const auto& r = e.obszar();
            const TypRozrachunku typ = TypRozrachunkuZ(r[ROZL_TYP]);
            if (typ == TypRozrachunku::Brak || (od && r[DATA] < *od) || (do_ && r[DATA] > *do_))
                continue;
            auto& s = sumy.wiersz(r, e.Rok().numer());
            if (typ == TypRozrachunku::Naleznosc || typ == TypRozrachunku::Zobowiazanie) {
                const auto k = F::kwotyWWalucie(r);
                const bool naleznosc = typ == TypRozrachunku::Naleznosc;
                (naleznosc ? s.nWartosc : s.zWartosc) += k.wartosc.liczba();
                (naleznosc ? s.nZaplacono : s.zZaplacono) += k.zaplacono.liczba();
                // A home row's remainder is its own, and a settled row leaves none at any rate;
                // the group's is reckoned once, below.
                if (!k.wartosc.krajowa() && k.wartosc != k.zaplacono)
                    obceTabeli.push_back(
                        {sumy.miejsce(s), naleznosc, k.wartosc, k.zaplacono, kursy.dodaj(e.Rok(), r.rekord())});
            }
        }
        e.Zamknij();
        if (!obceTabeli.empty())
            obce.emplace_back(std::move(obceTabeli), kursy.czytaj(tabela));
    }
    auto wynik = sumy.wynik();
    for (auto& s : wynik)
        if (Waluta::krajowa(s.waluta)) {
            s.nPozostaloZl = s.nWartosc - s.nZaplacono;
            s.zPozostaloZl = s.zWartosc - s.zZaplacono;
        }
    for (const auto& [wiersze, kursy] : obce)
        for (const auto& o : wiersze) {
            auto& s = wynik[o.wiersz];
            const Liczba& kurs = kursy[o.kurs];
            (o.naleznosc ? s.nPozostaloZl : s.zPozostaloZl) +=
                (o.wartosc.wZlotych(kurs) - o.zaplacono.wZlotych(kurs)).liczba();
        }
    return wynik;
}
