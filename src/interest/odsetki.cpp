#include "interest/odsetki.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "host/ledger/figury_wiersza.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/kwota.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/tables/enumerator_rekordow.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/dialogi.h"
#include "host/windows/okno_oczekiwania.h"
#include "host/windows/pola.h"
#include "host/windows/przegladarka.h"
#include "host/windows/przycisk.h"
#include "interest/kolory_pism.h"
#include "interest/wiersze_pism.h"

namespace {

constexpr const char* ZapytanieDziennika =
    "FROM DZIENNIK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}";
constexpr const char* ZapytanieZaplat =
    "FROM ZAPLATK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}";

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
KluczDokumentu kluczWRoku(const KluczDokumentu& k, Rok rok)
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
    d.naleznosci.push_back({FunkcjeRozliczenia::wartoscRozrachunkuWWalucie(q).liczba(), q[TERMIN_P]});
}

DokumentOdsetek czytajDokument(const KluczDokumentu& k)
{
    DokumentOdsetek d;
    for (auto q = XQL(ZapytanieDziennika, {k.rok, k.nazwaSkr, k.numerDok, k.dataDok}); q.XqlNext();)
        if (TypRozrachunkuZ(q[ROZL_TYP]) == TypRozrachunku::Naleznosc)
            dodajNaleznosc(d, q);
    if (!d.naleznosci.empty())
        for (auto q = XQL(ZapytanieZaplat, {k.rok, k.nazwaSkr, k.numerDok, k.dataDok}); q.XqlNext();)
            d.wplaty.push_back({q[DATA], q[KWOTA]});
    return d;
}

// The receivables of a year with their payments, read in one pass over each table.
PoKluczu<DokumentOdsetek> czytajDokumentyRoku(Rok rok)
{
    PoKluczu<DokumentOdsetek> dokumenty;
    {
        auto q = XQL("FROM DZIENNIK WHERE ROK={1} AND ROZL_TYP={2}", {rok, NumerTypu(TypRozrachunku::Naleznosc)});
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
    const Data od = o[OD];
    const Data do_ = o[DO];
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
PoKluczu<std::vector<ZapisanyOkres>> zapisaneRoku(Rok rok)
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
        odsetki.usunRekord(s.rekord);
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

std::vector<OkresOdsetek> Odsetki::nalicz(Rok nRok, const std::string& cNazwaSkr, const std::string& cNumerDok,
                                          const Data& dDataDok, std::optional<Data> dData, bool lPodglad)
{
    const auto klucz = kluczWRoku({cNazwaSkr, cNumerDok, dDataDok, nRok}, nRok);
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

void Odsetki::naliczIZapisz(Rok nRok, const std::vector<KluczDokumentu>& dokumenty, const Data& dData,
                            const std::function<void()>& poDokumencie)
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
        if (poDokumencie)
            poDokumencie();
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

// ---- the interest note ----

namespace {

constexpr int DniWsteczNoty = 1095;

Wartosc kwotaLubNic(const Liczba& l)
{
    return l.zero() ? Wartosc() : Wartosc(l);
}

Wartosc dataLubNic(const Data& d)
{
    return d.pusta() ? Wartosc() : Wartosc(d);
}

struct KluczNoty {
    std::string numerDok;
    Data data;
    bool operator==(const KluczNoty&) const = default;
};

// Whether a settlement row of year `rok` goes into the note: of the document asked for (when
// one is), unsettled when only those are wanted, due by the day and dated from the first day on.
bool doNoty(const ObszarRoboczy& r, Rok rok, const std::optional<KluczDokumentu>& dokument, bool lZaplacone,
            const Data& naDzien, const Data& odDnia)
{
    if (dokument && rok != dokument->rok)
        return false;
    // "Only unpaid" leaves out what is paid in full, an overpaid document included.
    if (lZaplacone && !FunkcjeRozliczenia::niedoplata(r))
        return false;
    const Data data = r[DATA];
    if (dokument && (PrzytnijPrawo(r[NUMER_DOK]) != PrzytnijPrawo(dokument->numerDok) || data != dokument->dataDok))
        return false;
    const Data termin = r[TERMIN_P];
    return termin <= naDzien && data >= odDnia;
}

}   // namespace

std::vector<WierszNoty> Odsetki::utworz(const std::string& cNazwaSkr, const std::optional<KluczDokumentu>& dokument,
                                        std::optional<Data> dData, bool lZaplacone, std::optional<Data> nData)
{
    OknoOczekiwania czekaj("Trwa generowanie noty odsetkowej dla kontrahenta " + Przytnij(cNazwaSkr));
    const Data naDzien = dData.value_or(Dzisiaj());
    const Data odDnia = nData.value_or(Dzisiaj() - DniWsteczNoty);
    const std::string nazwa = PrzytnijPrawo(cNazwaSkr);
    // The contractor's rows of both journal tables and its payments are read once each, and
    // every document of the note is reckoned from them, as nalicz reckons one by key: its
    // receivable rows of DZIENNIK, its payments in record order, its value over its settlement
    // rows of both tables in złoty at the rate of its first.
    struct Zebrany {
        DokumentOdsetek odsetek;
        std::vector<std::pair<std::int64_t, WplataDokumentu>> wplaty;
        Liczba wartosc;
        bool maWiersz = false;
        std::string waluta;
        Liczba kurs;
    };
    PoKluczu<Zebrany> zebrane;
    struct Kandydat {
        KluczDokumentu klucz;
        Data termin;
    };
    std::vector<Kandydat> kandydaci;
    std::vector<KluczNoty> wziete;
    const auto lata = [&dokument](EnumeratorRekordow& e) {
        if (dokument) {
            e.OdRoku = dokument->rok;
            e.DoRoku = dokument->rok;
        }
    };
    for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        const bool dziennik = std::string_view(tabela) == "DZIENNIK";
        EnumeratorRekordow e(tabela, 2);
        e.Zakres = std::vector<Wartosc>{nazwa};
        lata(e);
        e.TylkoPola = FunkcjeRozliczenia::polaNaRekordzie();
        e.TylkoPola.push_back(ROZL_TYP.id);
        e.Otworz();
        while (e.Nastepny()) {
            const auto& r = e.obszar();
            const std::string numer = PrzytnijPrawo(r[NUMER_DOK]);
            const Data data = r[DATA];
            const KluczDokumentu k{nazwa, numer, data, e.Rok()};
            const TypRozrachunku typ = TypRozrachunkuZ(r[ROZL_TYP]);
            if (typ != TypRozrachunku::Brak) {
                auto& z = zebrane[k];
                const auto f = FiguryWiersza::z(r);
                if (!z.maWiersz) {
                    z.maWiersz = true;
                    z.waluta = f.waluta;
                    z.kurs = f.kurs;
                }
                z.wartosc += f.wartosc;
                if (dziennik && typ == TypRozrachunku::Naleznosc)
                    dodajNaleznosc(z.odsetek, r);
            }
            if (!doNoty(r, e.Rok(), dokument, lZaplacone, naDzien, odDnia))
                continue;
            const KluczNoty klucz{numer, data};
            if (std::find(wziete.begin(), wziete.end(), klucz) != wziete.end())
                continue;
            wziete.push_back(klucz);
            kandydaci.push_back({k, r[TERMIN_P]});
        }
        e.Zamknij();
    }
    if (kandydaci.empty())
        return {};
    EnumeratorRekordow z("ZAPLATK", 3);
    z.Zakres = std::vector<Wartosc>{nazwa};
    lata(z);
    z.TylkoPola = {NUMER_DOK.id, DATA_DOK.id, DATA.id, KWOTA.id};
    z.Otworz();
    while (z.Nastepny()) {
        const auto& r = z.obszar();
        const auto d = zebrane.find({nazwa, PrzytnijPrawo(r[NUMER_DOK]), r[DATA_DOK], z.Rok()});
        if (d != zebrane.end())
            d->second.wplaty.emplace_back(r.rekord(), WplataDokumentu{r[DATA], r[KWOTA]});
    }
    z.Zamknij();

    const auto zasady = Zasady::czytaj();
    std::vector<DokumentNoty> dokumenty;
    for (const auto& [k, termin] : kandydaci) {
        DokumentOdsetek d;
        Kwota wartosc;
        if (auto it = zebrane.find(k); it != zebrane.end()) {
            auto& z = it->second;
            d = z.odsetek;
            if (!d.naleznosci.empty()) {
                std::sort(z.wplaty.begin(), z.wplaty.end(),
                          [](const auto& a, const auto& b) { return a.first < b.first; });
                for (const auto& w : z.wplaty)
                    d.wplaty.push_back(w.second);
            }
            wartosc = Kwota(z.wartosc, z.waluta).wZlotych(z.kurs);
        }
        DokumentNoty n{k.numerDok, k.dataDok, Liczba(), termin,
                       OkresyOdsetek(d, zasady.stawki, naDzien, zasady.odDniaRoboczego)};
        if (!n.okresy.empty())
            n.wartosc = wartosc.liczba();
        dokumenty.push_back(std::move(n));
    }
    return WierszeNoty(std::move(dokumenty));
}

std::shared_ptr<Odsetki> Odsetki::nowy(const std::string& cNazwaSkr, const std::optional<KluczDokumentu>& dokument,
                                       std::optional<Data> dData, std::optional<Data> nData, bool lZaplacone,
                                       Okno* rodzic)
{
    const Data naDzien = dData.value_or(Dzisiaj());
    const Data odDnia = nData.value_or(Dzisiaj() - DniWsteczNoty);
    auto wiersze = utworz(cNazwaSkr, dokument, naDzien, lZaplacone, odDnia);
    if (wiersze.empty()) {
        Niepowodzenie(dokument ? std::string("Tworzenie noty odsetkowej dla danego dokumentu jest zbędne.")
                               : "Kontrahent " + Przytnij(cNazwaSkr) + " nie zalega na dzień " + naDzien.tekst()
                                     + " z płatnościami.");
        return nullptr;
    }
    auto okno = std::make_shared<Odsetki>();
    okno->aArray_ = std::move(wiersze);
    okno->zbuduj("Nota odsetkowa", cNazwaSkr, rodzic);
    okno->zbudujOkno(naDzien, odDnia, rodzic);
    return okno;
}

void Odsetki::zbudujOkno(const Data& dData, const Data& nData, Okno* /*unused*/)
{
    auto& obszar = drawingArea();
    // It starts unticked whatever the note was built with.
    tylkoNiezaplacone_ = &obszar.dodaj<PoleZaznaczenia>(Pozycja{10, 428}, Rozmiar{420, 20},
                                                        "Generowanie noty odsetkowej tylko za niezapłacone faktury");
    tylkoNiezaplacone_->helplink("Zaznacz jeżeli odsetki mają być naliczane tylko od niezapłaconych faktur.");
    obszar.dodaj<Napis>(Pozycja{10, 400}, "Data początkowa");
    dataPoczatkowa_ = &obszar.dodaj<PoleDaty>(Pozycja{115, 400});
    dataPoczatkowa_->ustawEtykiete("Data początkowa");
    dataPoczatkowa_->helplink("Podaj od którego naliczać odsetki");
    dataPoczatkowa_->ustawDana(nData);
    obszar.dodaj<Napis>(Pozycja{250, 400}, "Data naliczenia");
    dataNaliczenia_ = &obszar.dodaj<PoleDaty>(Pozycja{350, 400});
    dataNaliczenia_->ustawEtykiete("Data naliczenia");
    dataNaliczenia_->helplink("Podaj na jaki dzień mają być naliczane odsetki");
    dataNaliczenia_->ustawDana(dData);

    auto& lista = dodajPrzegladarke({10, 50}, {760, 340});
    lista.Wiersze = 2;
    auto w = [this](std::size_t i) -> const WierszNoty& { return aArray_[i]; };
    lista.addColumn([w](std::size_t i) { return Wartosc(w(i).grupa > 0); }, 4, "Drukuj", Typ::Logiczna);
    lista.addColumn([w](std::size_t i) { return Wartosc(w(i).numerDok); }, 20, "Numer faktury", Typ::Tekst);
    lista.addColumn([w](std::size_t i) { return dataLubNic(w(i).data); }, 10, "Data\rfaktury", Typ::Data);
    lista.addColumn([w](std::size_t i) { return dataLubNic(w(i).termin); }, 10, "Termin\rpłatności", Typ::Data);
    lista.addColumn([w](std::size_t i) { return kwotaLubNic(w(i).wartosc); }, 10, "Kwota\rnależności", Typ::Liczba);
    lista.addColumn([w](std::size_t i) { return kwotaLubNic(w(i).kwota); }, 10, "Od kwoty", Typ::Liczba);
    lista.addColumn([w](std::size_t i) { return dataLubNic(w(i).od); }, 10, "Od", Typ::Data);
    lista.addColumn([w](std::size_t i) { return dataLubNic(w(i).do_); }, 10, "Do", Typ::Data);
    lista.addColumn([w](std::size_t i) { return kwotaLubNic(w(i).stawka); }, 8, "Stawka", Typ::Liczba).miejsca = 4;
    lista.addColumn([w](std::size_t i) { return kwotaLubNic(w(i).odsetki); }, 8, "Odsetki", Typ::Liczba);
    lista.liczba = [this] { return aArray_.size(); };
    if (!TabelaBezKoloru())
        lista.ColorBlock = [w](std::size_t i) -> std::optional<KoloryWiersza> {
            if (w(i).grupa < 0)
                return KolorAlarmu;
            return KolorWiersza(i, w(i).razem());
        };
    lista.itemSelected = [this] { swap(); };
    lista.create();
    // The mark and the number, where the total rows have their label, stay in sight.
    lista.zamrozKolumny(2);

    dodajPrzycisk("OK", 9, "Naciśnij, aby zamknąć notę odsetkową.", Klawisz::Esc, [this] { destroy(); });
    dodajPrzycisk("Zaznacz", 9, "Naciśnij, aby wyłączyć dokument z noty albo włączyć go ponownie.", Klawisz::F3,
                  [this] { swap(); });
    dodajPrzycisk("Drukuj", 4, "Naciśnij, aby wydrukować notę odsetkową.", Klawisz::F5, [this] { drukuj(); });
    auto& wyslijPrzycisk = dodajPrzycisk("Wyślij", 7, "Naciśnij, aby wysłać notę odsetkową pocztą elektroniczną.",
                                         Klawisz::F6, [this] { wyslij(); });
    rozmiescPrzyciski();
    auto& oblicz = drawingArea().dodaj<Przycisk>(Pozycja{drawingAreaCurrentSize().szerokosc - 210, 400},
                                                 Rozmiar{200, 25}, "Oblicz wg. nowych ustawień", 1);
    oblicz.helplink("Naciśnij jeżeli odsetki mają być naliczane wg wprowadzonych obok danych.");
    oblicz.activate = [this] { this->oblicz(); };
    oblicz.skrotKlawiszowy(Klawisz::F4);
    wysylkaTylkoZAdresem(wyslijPrzycisk);
    show();
    lista.refreshAll();
    // The note opens on its rows, for the arrows and Enter to walk and mark them.
    lista.setInputFocus();
}

void Odsetki::swap()
{
    auto& lista = przegladarka();
    const std::size_t i = lista.nPos();
    if (i >= aArray_.size())
        return;
    PrzelaczDokument(aArray_, aArray_[i].grupa);
    lista.refreshAll();
    lista.ustawWiersz(i);
    lista.setInputFocus();
}

void Odsetki::drukuj()
{
    (void)DrukujRozliczenieOdsetki(nazwaSkr(), aArray_, false);
}

void Odsetki::wyslij()
{
    pokazWynikWysylki(DrukujRozliczenieOdsetki(nazwaSkr(), aArray_, true), "Notę odsetkową");
}

void Odsetki::oblicz()
{
    // Interest is reckoned up to a day: an empty or unreadable "Data naliczenia" is refused, and
    // the note stays as it is. An empty start takes documents of any date, as the hub's dates
    // do. The new note covers all of the contractor's documents.
    for (auto* pole : {dataPoczatkowa_, dataNaliczenia_}) {
        std::string powod;
        if (!pole->poprawna(powod)) {
            Niepowodzenie(powod);
            pole->setInputFocus();
            return;
        }
    }
    if (dataNaliczenia_->pobierzDana().pusta()) {
        Niepowodzenie("Nie można utworzyć odsetek dla tak zdefiniowanych dat.");
        dataNaliczenia_->setInputFocus();
        return;
    }
    const Data dData = dataNaliczenia_->pobierzDana();
    const Data nData = dataPoczatkowa_->pobierzDana();
    const bool lZaplacone = tylkoNiezaplacone_->pobierzDana();
    const std::string nazwa = nazwaSkr();
    Okno* rodzic = this->rodzic();
    auto trzymaj = std::static_pointer_cast<Odsetki>(shared_from_this());
    destroy();
    nowy(nazwa, std::nullopt, dData, nData, lZaplacone, rodzic);
}

const OpisKlasy* ODSETKI()
{
    // Opened from the menu, the note asks for no contractor of its own; it is opened with one by
    // the windows that know it.
    static const OpisKlasy opis{
        "Odsetki",
        nullptr,
        [] { return std::shared_ptr<Obiekt>(); },
        {},
        "Nota odsetkowa jest dla kontrahenta: otwiera się z okna Rozrachunki → Rozrachunki z kontrahentami (Odsetki), "
        "z terminarza należności albo z okna Odsetki → Odsetki od należności."};
    return &opis;
}
