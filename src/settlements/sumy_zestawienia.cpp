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

// A journal walk reads the row's key to the statement, its date and type, and its amounts with
// the rate that turns them into złoty.
std::vector<int> polaDziennika()
{
    return pola(F::polaKwot(), {NAZWA_SKR.id, WALUTA.id, DATA.id, ROZL_TYP.id, KURS.id});
}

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
    std::uint32_t kurs = 0;   // of its first row, as by key: its place in the year's rates, 0 for none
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
        // The rates of the year's foreign documents; the first stands for none.
        std::vector<Liczba> kursy(1);
        // A document is its rows of the year in DZIENNIK and WPISY together, counted once, by
        // what the whole of it is: a part paid on one row and owed on another is one debt.
        for (const char* tabela : {"DZIENNIK", "WPISY"}) {
            EnumeratorRekordow e(tabela);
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
                    if (const Liczba kurs = w[KURS]; !kurs.zero() && Waluta::obca(d.waluta)) {
                        d.kurs = static_cast<std::uint32_t>(kursy.size());
                        kursy.push_back(kurs);
                    }
                }
                d.wartosc += k.wartosc.liczba();
                d.zaplacono += k.zaplacono.liczba();
            }
            e.Zamknij();
        }
        const int poczatekNadplat = PoczatekNadplat.numer();
        const auto& dokumenty = rok.dokumenty();
        for (std::size_t n = 0; n < dokumenty.size(); ++n) {
            const auto& d = dokumenty[n];
            const Kwota wartosc(d.wartosc, d.waluta);
            const KwotyRozrachunku k{wartosc, wartosc.wTejWalucie(d.zaplacono)};
            if ((d.typ == rozlTyp && k.niedoplata()) || (d.typ == drugi && k.nadplata() && d.data > poczatekNadplat))
                dodaj(rok.nazwaSkr(n), d.waluta, d.wartosc, d.zaplacono,
                      pozostaloWZlotych(d.wartosc, d.zaplacono, d.waluta, kursy[d.kurs]), r);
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
    for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        EnumeratorRekordow e(tabela);
        if (od)
            e.OdRoku = Rok(od->rok() - 1);
        if (do_)
            e.DoRoku = Rok(do_->rok() + 1);
        e.TylkoPola = polaDziennika();
        e.Otworz();
        while (e.Nastepny()) {
            const auto& r = e.obszar();
            const TypRozrachunku typ = TypRozrachunkuZ(r[ROZL_TYP]);
            if (typ == TypRozrachunku::Brak || (od && r[DATA] < *od) || (do_ && r[DATA] > *do_))
                continue;
            auto& s = sumy.wiersz(r, e.Rok().numer());
            if (typ == TypRozrachunku::Naleznosc || typ == TypRozrachunku::Zobowiazanie) {
                const auto k = F::kwotyWWalucie(r);
                (typ == TypRozrachunku::Naleznosc ? s.nWartosc : s.zWartosc) += k.wartosc.liczba();
                (typ == TypRozrachunku::Naleznosc ? s.nZaplacono : s.zZaplacono) += k.zaplacono.liczba();
                // A home row's remainder is its own; the group's is reckoned once, below.
                if (!k.wartosc.krajowa())
                    (typ == TypRozrachunku::Naleznosc ? s.nPozostaloZl : s.zPozostaloZl) +=
                        (k.wartosc.wZlotych(r[KURS]) - k.zaplacono.wZlotych(r[KURS])).liczba();
            }
        }
        e.Zamknij();
    }
    auto wynik = sumy.wynik();
    for (auto& s : wynik)
        if (Waluta::krajowa(s.waluta)) {
            s.nPozostaloZl = s.nWartosc - s.nZaplacono;
            s.zPozostaloZl = s.zWartosc - s.zZaplacono;
        }
    return wynik;
}
