#include "settlements/pozycje_salda.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <tuple>

#include "common/otwarty_dokument_magazynowy.h"
#include "host/ledger/funkcje_rozliczenia.h"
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

// A foreign amount in złoty at the document's rate; a rate of 0 leaves it as it is.
// The payments of the document dated after the day, in its currency.
Liczba zaplaconoPoDniu(const KluczDokumentu& k, const Data& naDzien)
{
    Liczba suma;
    auto q = ObszarRoboczy::zapytanie("FROM ZAPLATK WHERE NAZWA_SKR={1} AND NUMER_DOK={2} AND DATA_DOK={3}",
                                      {Wartosc(k.nazwaSkr), Wartosc(k.numerDok), Wartosc(k.dataDok)}, Rok(k.rok));
    while (q.XqlNext())
        if (q[DATA] > naDzien)
            suma += q[KWOTA];
    return suma;
}

// What a receivable (+) or payable (−) journal row leaves open on the day, in złoty; the
// payments after the day do not count yet.
Liczba otwartaKwota(const ObszarRoboczy& r, TypRozrachunku typ, const KluczDokumentu& k, const Data& naDzien)
{
    const Kwota wWalucie = F::wartoscRozrachunkuDokumentuWWalucie(k) - F::zaplaconoZaDokumentWWalucie(k)
                           + Kwota(zaplaconoPoDniu(k, naDzien), r[WALUTA]);
    const Liczba wZl = wWalucie.wZlotych(r[KURS]).liczba();
    return typ == TypRozrachunku::Zobowiazanie ? -wZl : wZl;
}

// A receivable of the journal by its key and year, so that a stock invoice of the same key is
// known for the document it is.
using Naleznosci = std::set<std::tuple<std::string, std::string, int, int>>;

std::tuple<std::string, std::string, int, int> klucz(std::string_view nazwaSkr, std::string_view numer,
                                                     const Data& data, int rok)
{
    return {PrzytnijPrawo(nazwaSkr), PrzytnijPrawo(numer), data.numer(), rok};
}

// The contractor's documents in DZIENNIK and WPISY dated by the day that are open on it, each
// once however many rows it has.
void dodajDokumenty(const std::string& nazwaSkr, const Data& naDzien, std::vector<PozycjaSalda>& pozycje,
                    Naleznosci& naleznosci)
{
    for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        EnumeratorRekordow e(tabela, 2);
        e.Zakres = std::vector<Wartosc>{Wartosc(nazwaSkr)};
        e.Otworz();
        while (e.Nastepny()) {
            const auto& r = e.obszar();
            const TypRozrachunku typ = TypRozrachunkuZ(r[ROZL_TYP]);
            if ((typ != TypRozrachunku::Naleznosc && typ != TypRozrachunku::Zobowiazanie)
                || !tegoKontrahenta(r, nazwaSkr))
                continue;
            const KluczDokumentu k{r[NAZWA_SKR], r[NUMER_DOK], r[DATA], e.Rok()};
            if (typ == TypRozrachunku::Naleznosc)
                naleznosci.insert(klucz(k.nazwaSkr, k.numerDok, k.dataDok, k.rok));
            if (r[DATA] > naDzien)
                continue;
            const Liczba kwota = otwartaKwota(r, typ, k, naDzien);
            if (Zaokraglij(kwota).zero())
                continue;
            PozycjaSalda p{Przytnij(k.numerDok), k.dataDok, kwota};
            if (std::find(pozycje.begin(), pozycje.end(), p) == pozycje.end())
                pozycje.push_back(std::move(p));
        }
        e.Zamknij();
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
        if (naleznosci.contains(klucz(r[NAZWA_SKR], r[FAKTURA], r[DATA_FAKT], e.Rok())))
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
