#include "settlements/pozycje_salda.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

#include "common/otwarty_dokument_magazynowy.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/kwota.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/ledger/waluta.h"
#include "host/tables/enumerator_rekordow.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

namespace {

using F = FunkcjeRozliczenia;

bool tegoKontrahenta(const ObszarRoboczy& r, const std::string& nazwaSkr)
{
    return PrzytnijPrawo(r[NAZWA_SKR]) == nazwaSkr;
}

// A receivable of the journal by its key and year, so that a stock invoice of the same key is
// known for the document it is.
using Naleznosci = std::set<std::tuple<std::string, std::string, int, int>>;

std::tuple<std::string, std::string, int, int> klucz(std::string_view nazwaSkr, std::string_view numer,
                                                     const Data& data, int rok)
{
    return {PrzytnijPrawo(nazwaSkr), PrzytnijPrawo(numer), data.numer(), rok};
}

// A document's figures by key and year, in its currency: its value over its settlement rows of
// both tables (the first of which names the currency), its payments, and those of them dated
// after the day, which do not count yet.
struct FiguryKlucza {
    Liczba wartosc;
    std::string waluta;
    bool maWiersz = false;
    Liczba zaplacono;
    Liczba poDniu;
};

// A settlement row of the contractor, as the listing needs it.
struct WierszDokumentu {
    TypRozrachunku typ;
    KluczDokumentu klucz;
    std::string waluta;
    Liczba kurs;
};

// The contractor's documents in DZIENNIK and WPISY dated by the day that are open on it, each
// once however many rows it has. Its rows of both tables and its payments are read once each,
// and every document's figures come from them, as the settlement functions give them by key.
void dodajDokumenty(const std::string& nazwaSkr, const Data& naDzien, std::vector<PozycjaSalda>& pozycje,
                    Naleznosci& naleznosci)
{
    std::map<std::tuple<std::string, std::string, int, int>, FiguryKlucza> figury;
    std::vector<WierszDokumentu> wiersze;
    for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        EnumeratorRekordow e(tabela, 2);
        e.Zakres = std::vector<Wartosc>{Wartosc(nazwaSkr)};
        e.Otworz();
        while (e.Nastepny()) {
            const auto& r = e.obszar();
            const TypRozrachunku typ = TypRozrachunkuZ(r[ROZL_TYP]);
            if (typ == TypRozrachunku::Brak)
                continue;
            const KluczDokumentu k{PrzytnijPrawo(r[NAZWA_SKR]), PrzytnijPrawo(r[NUMER_DOK]), r[DATA], e.Rok()};
            auto& f = figury[klucz(k.nazwaSkr, k.numerDok, k.dataDok, k.rok.numer())];
            if (!f.maWiersz) {
                f.maWiersz = true;
                f.waluta = r[WALUTA];
            }
            f.wartosc += F::wartoscRozrachunkuWWalucie(r).liczba();
            if (typ == TypRozrachunku::Naleznosc || typ == TypRozrachunku::Zobowiazanie)
                wiersze.push_back({typ, k, r[WALUTA], r[KURS]});
        }
        e.Zamknij();
    }
    EnumeratorRekordow z("ZAPLATK", 3);
    z.Zakres = std::vector<Wartosc>{Wartosc(nazwaSkr)};
    z.TylkoPola = {NUMER_DOK.id, DATA_DOK.id, DATA.id, KWOTA.id};
    z.Otworz();
    while (z.Nastepny()) {
        const auto& r = z.obszar();
        const auto f = figury.find(klucz(nazwaSkr, r[NUMER_DOK], r[DATA_DOK], z.Rok().numer()));
        if (f == figury.end())
            continue;
        f->second.zaplacono += r[KWOTA];
        if (r[DATA] > naDzien)
            f->second.poDniu += r[KWOTA];
    }
    z.Zamknij();

    for (const auto& w : wiersze) {
        const auto& k = w.klucz;
        if (w.typ == TypRozrachunku::Naleznosc)
            naleznosci.insert(klucz(k.nazwaSkr, k.numerDok, k.dataDok, k.rok.numer()));
        if (k.dataDok > naDzien)
            continue;
        // What the row leaves open on the day, in złoty: a receivable (+) or a payable (−).
        const auto& f = figury.at(klucz(k.nazwaSkr, k.numerDok, k.dataDok, k.rok.numer()));
        const Kwota wWalucie = Kwota(f.wartosc, f.waluta) - Kwota(f.zaplacono, f.waluta) + Kwota(f.poDniu, w.waluta);
        const Liczba wZl = wWalucie.wZlotych(w.kurs).liczba();
        const Liczba kwota = w.typ == TypRozrachunku::Zobowiazanie ? -wZl : wZl;
        if (Zaokraglij(kwota).zero())
            continue;
        PozycjaSalda p{Przytnij(k.numerDok), k.dataDok, kwota};
        if (std::find(pozycje.begin(), pozycje.end(), p) == pozycje.end())
            pozycje.push_back(std::move(p));
    }
}

// The contractor's open stock documents invoiced by the day, but for those whose key is a
// receivable of the journal in the same year: that document is already listed, by its journal
// figures.
void dodajDokumentyMagazynowe(const std::string& nazwaSkr, const Data& naDzien, std::vector<PozycjaSalda>& pozycje,
                              const Naleznosci& naleznosci)
{
    EnumeratorRekordow e("OBROTYD", 10);
    e.Zakres = std::vector<Wartosc>{Wartosc(nazwaSkr)};
    e.Otworz();
    while (e.Nastepny()) {
        const auto& r = e.obszar();
        if (!tegoKontrahenta(r, nazwaSkr) || !OtwartyDokumentMagazynowy(r, TypRozrachunku::Naleznosc)
            || r[DATA_FAKT] > naDzien)
            continue;
        if (naleznosci.contains(klucz(r[NAZWA_SKR], r[FAKTURA], r[DATA_FAKT], e.Rok().numer())))
            continue;
        const Kwota kwota = F::wartoscRozrachunkuWWalucie(r) - F::zaplaconoWWalucie(r);
        pozycje.push_back({Przytnij(r[FAKTURA]), r[DATA_FAKT], kwota.wZlotych(r[KURS]).liczba()});
    }
    e.Zamknij();
}

}   // namespace

std::vector<PozycjaSalda> PozycjeSalda(const std::string& nazwaSkrPodana, const Data& naDzien)
{
    const std::string nazwaSkr = PrzytnijPrawo(nazwaSkrPodana);
    std::vector<PozycjaSalda> pozycje;
    if (!nazwaSkr.empty()) {
        Naleznosci naleznosci;
        dodajDokumenty(nazwaSkr, naDzien, pozycje, naleznosci);
        dodajDokumentyMagazynowe(nazwaSkr, naDzien, pozycje, naleznosci);
    }
    if (pozycje.empty())
        pozycje.push_back({});
    std::stable_sort(pozycje.begin(), pozycje.end(),
                     [](const PozycjaSalda& a, const PozycjaSalda& b) { return a.data < b.data; });
    return pozycje;
}

Liczba SaldoPozycji(const std::vector<PozycjaSalda>& pozycje)
{
    Liczba suma;
    for (const auto& p : pozycje)
        suma += p.kwota;
    return suma;
}
