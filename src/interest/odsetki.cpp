#include "interest/odsetki.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"

namespace {

constexpr const char* ZapytanieDziennika =
    "FROM DZIENNIK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}";
constexpr const char* ZapytanieZaplat =
    "FROM ZAPLATK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}";

constexpr int Naleznosc = 1;   // ROZL_TYP of a receivable

// What every document's reckoning shares: the rate table and the working-day rule.
struct Zasady {
    std::vector<StawkaOdsetek> stawki;
    bool odDniaRoboczego = false;

    static Zasady czytaj()
    {
        Zasady z;
        for (auto s = OtworzZbior("STODST"); s; s.pomin())
            z.stawki.push_back({s[DATA], s[STAWKA]});
        const auto ustawienia = OtworzZbior("USTAWIENIA");
        z.odDniaRoboczego = ustawienia && ustawienia[SNUO] == 1;
        return z;
    }
};

// Keys as stored: without trailing blanks, and with the year they are looked up in.
KluczDokumentu kluczWRoku(const KluczDokumentu& k, int rok)
{
    return {PrzytnijPrawo(k.nazwaSkr), PrzytnijPrawo(k.numerDok), k.dataDok, rok};
}

struct HashKlucza {
    std::size_t operator()(const KluczDokumentu& k) const
    {
        const std::hash<std::string> h;
        return h(k.nazwaSkr) * 31 + h(k.numerDok) * 17 + static_cast<std::size_t>(k.dataDok.numer());
    }
};
template <class T>
using PoKluczu = std::unordered_map<KluczDokumentu, T, HashKlucza>;

// A receivable row of the journal, the current record of `q`. Its value is in the document's
// currency, in which its payments are made; the first row names the currency and the rate, as
// the settlement functions take them.
void dodajNaleznosc(DokumentOdsetek& d, const ObszarRoboczy& q)
{
    if (d.naleznosci.empty()) {
        d.waluta = q[WALUTA];
        d.kurs = q[KURS];
    }
    d.naleznosci.push_back({FunkcjeRozliczenia::wartoscRozrachunkuWWalucie(q), q[TERMIN_P]});
}

DokumentOdsetek czytajDokument(const KluczDokumentu& k)
{
    DokumentOdsetek d;
    for (auto q = XQL(ZapytanieDziennika, {k.rok, k.nazwaSkr, k.numerDok, k.dataDok}); q.XqlNext();)
        if (q[ROZL_TYP] == Naleznosc)
            dodajNaleznosc(d, q);
    if (!d.naleznosci.empty())
        for (auto q = XQL(ZapytanieZaplat, {k.rok, k.nazwaSkr, k.numerDok, k.dataDok}); q.XqlNext();)
            d.wplaty.push_back({q[DATA], q[KWOTA]});
    return d;
}

// The receivables of a year with their payments, read in one pass over each table.
PoKluczu<DokumentOdsetek> czytajDokumentyRoku(int rok)
{
    PoKluczu<DokumentOdsetek> dokumenty;
    {
        auto q = XQL("FROM DZIENNIK WHERE ROK={1} AND ROZL_TYP={2}", {rok, Naleznosc});
        auto pola = FunkcjeRozliczenia::polaNaRekordzie();
        pola.insert(pola.end(), {NAZWA_SKR.id, NUMER_DOK.id, DATA.id, TERMIN_P.id, WALUTA.id, KURS.id});
        q.czytajTylko(pola);
        // Narrowing the fields leaves the query's first-row state, so the walk starts afresh.
        for (q.idzNaPoczatek(); q; q.pomin())
            dodajNaleznosc(dokumenty[{q[NAZWA_SKR], q[NUMER_DOK], q[DATA], rok}], q);
    }
    auto q = XQL("FROM ZAPLATK WHERE ROK={1}", {rok});
    q.czytajTylkoPola(NAZWA_SKR, NUMER_DOK, DATA_DOK, DATA, KWOTA);
    for (q.idzNaPoczatek(); q; q.pomin())
        if (auto d = dokumenty.find({q[NAZWA_SKR], q[NUMER_DOK], q[DATA_DOK], rok}); d != dokumenty.end())
            d->second.wplaty.push_back({q[DATA], q[KWOTA]});
    return dokumenty;
}

// A stored period and the record that holds it.
struct ZapisanyOkres {
    std::int64_t rekord;
    OkresOdsetek okres;
};

ZapisanyOkres zapisanyOkres(const ObszarRoboczy& o)
{
    const Data od = o[OD], do_ = o[DO];
    const int dni = od.pusta() || do_.pusta() ? 0 : do_ - od + 1;
    return {o.rekord(), {od, do_, dni, o[KWOTA], o[STAWKA], o[ODSETKI_ODSETKI]}};
}

// The document's stored periods, found by a seek in the table's order 1, in record order.
std::vector<ZapisanyOkres> zapisaneOkresy(ObszarRoboczy& odsetki, const KluczDokumentu& k)
{
    std::vector<ZapisanyOkres> z;
    if (odsetki.szukaj({k.nazwaSkr, k.numerDok, k.dataDok}))
        for (; odsetki && odsetki[NAZWA_SKR] == k.nazwaSkr && odsetki[NUMER_DOK] == k.numerDok
               && odsetki[DATA_DOK] == k.dataDok;
             odsetki.pomin())
            z.push_back(zapisanyOkres(odsetki));
    std::sort(z.begin(), z.end(), [](const auto& a, const auto& b) { return a.rekord < b.rekord; });
    return z;
}

// Every stored period of a year by document, in record order.
PoKluczu<std::vector<ZapisanyOkres>> zapisaneRoku(int rok)
{
    PoKluczu<std::vector<ZapisanyOkres>> z;
    for (auto q = XQL("FROM ODSETKI WHERE ROK={1}", {rok}); q.XqlNext();)
        z[{q[NAZWA_SKR], q[NUMER_DOK], q[DATA_DOK], rok}].push_back(zapisanyOkres(q));
    return z;
}

// Makes `nowe` the document's stored periods, in their order. When they are stored as they are
// already, nothing is written; else the old rows go and the new ones are appended.
void zastap(ObszarRoboczy& odsetki, const KluczDokumentu& k, const std::vector<ZapisanyOkres>& stare,
            const std::vector<OkresOdsetek>& nowe)
{
    if (std::equal(stare.begin(), stare.end(), nowe.begin(), nowe.end(),
                   [](const ZapisanyOkres& s, const OkresOdsetek& n) { return s.okres == n; }))
        return;
    for (const auto& s : stare)
        if (odsetki.idzDo(s.rekord))
            odsetki.UsunRekord();
    for (const auto& o : nowe) {
        odsetki.RecAppend();
        odsetki.ustaw(NAZWA_SKR, k.nazwaSkr);
        odsetki.ustaw(NUMER_DOK, k.numerDok);
        odsetki.ustaw(DATA_DOK, k.dataDok);
        odsetki.ustaw(KWOTA, o.kwota);
        odsetki.ustaw(OD, o.od);
        odsetki.ustaw(DO, o.do_);
        odsetki.ustaw(STAWKA, o.stawka);
        odsetki.ustaw(ODSETKI_ODSETKI, o.odsetki);
        odsetki.RecUnlock();
    }
}

}   // namespace

std::vector<OkresOdsetek> Odsetki::nalicz(int nRok, const std::string& cNazwaSkr, const std::string& cNumerDok,
                                          const Data& dDataDok, std::optional<Data> dData, bool lPodglad)
{
    const auto klucz = kluczWRoku({cNazwaSkr, cNumerDok, dDataDok, 0}, nRok);
    const auto zasady = Zasady::czytaj();
    auto okresy =
        OkresyOdsetek(czytajDokument(klucz), zasady.stawki, dData.value_or(Dzisiaj()), zasady.odDniaRoboczego);
    if (lPodglad)
        return okresy;
    Transakcja transakcja;
    auto odsetki = ObszarRoboczy::otworz("ODSETKI", nRok);
    zastap(odsetki, klucz, zapisaneOkresy(odsetki, klucz), okresy);
    odsetki.ZamknijZbior();
    transakcja.zatwierdz();
    return okresy;
}

void Odsetki::naliczIZapisz(int nRok, const std::vector<KluczDokumentu>& dokumenty, const Data& dData)
{
    Transakcja transakcja;
    const auto zasady = Zasady::czytaj();
    const auto wRoku = czytajDokumentyRoku(nRok);
    const auto zapisane = zapisaneRoku(nRok);
    const DokumentOdsetek zaden;
    const std::vector<ZapisanyOkres> brak;
    auto odsetki = ObszarRoboczy::otworz("ODSETKI", nRok);
    // A document listed once per journal row is reckoned once.
    std::unordered_set<KluczDokumentu, HashKlucza> policzone;
    for (const auto& dokument : dokumenty) {
        const auto klucz = kluczWRoku(dokument, nRok);
        if (!policzone.insert(klucz).second)
            continue;
        const auto d = wRoku.find(klucz);
        const auto z = zapisane.find(klucz);
        zastap(odsetki, klucz, z == zapisane.end() ? brak : z->second,
               OkresyOdsetek(d == wRoku.end() ? zaden : d->second, zasady.stawki, dData, zasady.odDniaRoboczego));
    }
    odsetki.ZamknijZbior();
    transakcja.zatwierdz();
}
