#include "host/ledger/terminarz_w_pamieci.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "host/ledger/figury_wiersza.h"
#include "host/ledger/kursy.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

namespace {

struct DaneKontrahenta {
    std::string nazwaPel;
    std::string adres;
    std::string kod;
    std::string miasto;
    std::string nipKod;
    std::string nip;
};

using Kontrahenci = std::unordered_map<std::string, DaneKontrahenta>;

Kontrahenci czytajKontrahentow()
{
    Kontrahenci mapa;
    auto k = OtworzZbior("KLIENT");
    k.ustawPorzadek(0);
    k.czytajTylkoPola(NAZWA_SKR, NAZWA_PEL, ADRES, KOD, MIASTO, NIP_KOD, NIP);
    for (bool jest = k.idzNaPoczatek(); jest; jest = k.pomin(1))
        mapa.try_emplace(k[NAZWA_SKR], DaneKontrahenta{k[NAZWA_PEL], k[ADRES], k[KOD], k[MIASTO], k[NIP_KOD], k[NIP]});
    return mapa;
}

// One document of a year while its rows are summed: its key, numbers and the fields of its
// first row.
struct Dokument {
    std::size_t skrot = 0;
    std::string nazwaSkr;
    std::string numer;
    int data = 0;
    Liczba wartosc;   // in the document's currency
    Liczba zaplacono;
    Liczba vat;
    std::string waluta;
    Liczba kurs;
    Data terminP;
    std::string formaP;
    std::string uwagi;
    std::string notatki;
    int typFakt = 0;
    int wpisy = 0;
    int dziennik = 0;
    int obrotyd = 0;
    bool zDziennika = false;   // has journal rows, whose figures then stand

    void pierwszyWiersz(const ObszarRoboczy& t, const FiguryWiersza& f)
    {
        waluta = f.waluta;
        kurs = f.kurs;
        terminP = f.termin;
        formaP = t.wartosc(FORMA_P.id).tekst();
        typFakt = static_cast<int>(t[TYP_FAKT].calkowita());
        uwagi = t.wartosc(UWAGI.id).tekst();
    }
};

// The documents of one year, found by key in a table of open addressing over the list of
// documents itself: one probe of a small array per row, no allocation for a lookup.
class Rok {
public:
    // `oczekiwane`: about how many documents to expect (the year before had so many), so that
    // the lookup does not grow step by step.
    Rok(int rok, int rozlTyp, std::size_t oczekiwane) : rok_(rok), rozlTyp_(rozlTyp)
    {
        dokumenty_.reserve(oczekiwane);
        std::size_t n = 1024;
        while (n < 2 * oczekiwane)
            n *= 2;
        miejsca_.assign(n, Puste);
    }
    std::size_t dokumentow() const { return dokumenty_.size(); }

    void czytajDziennik(bool zaksiegowane)
    {
        auto t = ObszarRoboczy::zapytanie(
            zaksiegowane ? "FROM DZIENNIK WHERE ROZL_TYP={1}" : "FROM WPISY WHERE ROZL_TYP={1}", {rozlTyp_}, rok_);
        t.czytajTylkoPola(NAZWA_SKR, NUMER_DOK, DATA, BRUTTO, WARTOSC_R, WARTOSC_Z, VAT, WALUTA, KURS, TERMIN_P,
                          FORMA_P, TYP_FAKT, UWAGI, NOTATKI);
        for (bool jest = t.idzNaPoczatek(); jest; jest = t.pomin(1)) {
            const auto f = FiguryWiersza::z(t);
            Dokument& d = dokument(t, NUMER_DOK, DATA);
            if (!d.zDziennika) {
                d.zDziennika = true;
                d.pierwszyWiersz(t, f);
                d.notatki = t.wartosc(NOTATKI.id).tekst();
            }
            d.wartosc += f.wartosc;
            d.zaplacono += f.zaplacono;
            d.vat += t[VAT];
            ++(zaksiegowane ? d.dziennik : d.wpisy);
        }
    }

    // Unposted invoiced stock documents of the schedule's kinds. A key that journal rows have
    // keeps their figures; the stock document only adds to the count of what the row rests on.
    void czytajObroty()
    {
        auto t = ObszarRoboczy::zapytanie("FROM OBROTYD WHERE STAN={1}", {0}, rok_);
        t.czytajTylkoPola(SYMBOL, NAZWA_SKR, FAKTURA, DATA_FAKT, TERMIN, FORMA_P, TYP_FAKT, WALUTA, KURS, VAT,
                          WARTOSC_F, WARTOSC_Z, UWAGI);
        for (bool jest = t.idzNaPoczatek(); jest; jest = t.pomin(1)) {
            const std::string symbol = Przytnij(t[SYMBOL]);
            const bool rodzaj =
                rozlTyp_ == 1 ? TerminarzWPamieci::symbolSprzedazy(symbol) : TerminarzWPamieci::symbolZakupu(symbol);
            if (!rodzaj || Przytnij(t[FAKTURA]).empty())
                continue;
            Dokument& d = dokument(t, FAKTURA, DATA_FAKT);
            ++d.obrotyd;
            if (d.zDziennika)
                continue;
            const auto f = FiguryWiersza::z(t);
            if (d.obrotyd == 1)
                d.pierwszyWiersz(t, f);
            d.wartosc += f.wartosc;
            d.zaplacono += f.zaplacono;
            d.vat += t[VAT];
        }
    }

    void dodajNierozliczone(std::vector<WierszTerminarza>& wynik, const Kontrahenci& kontrahenci)
    {
        for (auto& d : dokumenty_) {
            if (d.wartosc == d.zaplacono)
                continue;
            WierszTerminarza& w = wynik.emplace_back();
            w.rok = rok_;
            w.numerDok = std::move(d.numer);
            w.nazwaSkr = std::move(d.nazwaSkr);
            if (const auto k = kontrahenci.find(w.nazwaSkr); k != kontrahenci.end()) {
                w.nazwaPel = k->second.nazwaPel;
                w.adres = k->second.adres;
                w.kod = k->second.kod;
                w.miasto = k->second.miasto;
                w.nipKod = k->second.nipKod;
                w.nip = k->second.nip;
            }
            w.data = Data::zNumeru(d.data);
            w.brutto = Kursy::przelicz(d.wartosc, d.kurs, d.waluta);
            w.vat = d.vat;
            w.formaP = std::move(d.formaP);
            w.terminP = d.terminP;
            w.wartoscZ = Kursy::przelicz(d.zaplacono, d.kurs, d.waluta);
            w.uwagi = std::move(d.uwagi);
            w.notatki = std::move(d.notatki);
            w.typFakt = d.typFakt;
            w.wpisy = d.wpisy;
            w.dziennik = d.dziennik;
            w.obrotyd = d.obrotyd;
        }
    }

private:
    static constexpr std::uint32_t Puste = 0xFFFFFFFFU;

    Dokument& dokument(const ObszarRoboczy& t, const PoleC& numer, const PoleD& data)
    {
        const std::string& nazwaSkr = t.wartosc(NAZWA_SKR.id).tekst();
        const std::string& numerDok = t.wartosc(numer.id).tekst();
        const int dzien = t[data].numer();
        const std::hash<std::string_view> h;
        const std::size_t skrot = h(nazwaSkr) ^ (h(numerDok) * 0x9E3779B97F4A7C15ULL) ^ static_cast<std::size_t>(dzien);
        const std::size_t maska = miejsca_.size() - 1;
        std::size_t i = skrot & maska;
        for (; miejsca_[i] != Puste; i = (i + 1) & maska) {
            Dokument& d = dokumenty_[miejsca_[i]];
            if (d.skrot == skrot && d.data == dzien && d.numer == numerDok && d.nazwaSkr == nazwaSkr)
                return d;
        }
        miejsca_[i] = static_cast<std::uint32_t>(dokumenty_.size());
        Dokument& d = dokumenty_.emplace_back();
        d.skrot = skrot;
        d.nazwaSkr = nazwaSkr;
        d.numer = numerDok;
        d.data = dzien;
        if (2 * dokumenty_.size() > miejsca_.size())
            powieksz();
        return dokumenty_.back();
    }

    void powieksz()
    {
        miejsca_.assign(2 * miejsca_.size(), Puste);
        const std::size_t maska = miejsca_.size() - 1;
        for (std::size_t n = 0; n < dokumenty_.size(); ++n) {
            std::size_t i = dokumenty_[n].skrot & maska;
            while (miejsca_[i] != Puste)
                i = (i + 1) & maska;
            miejsca_[i] = static_cast<std::uint32_t>(n);
        }
    }

    int rok_;
    int rozlTyp_;
    std::vector<Dokument> dokumenty_;      // in the order first met
    std::vector<std::uint32_t> miejsca_;   // a power of two, at most half full
};

bool jedenZ(std::string_view symbol, std::initializer_list<std::string_view> symbole)
{
    return std::ranges::any_of(symbole, [symbol](std::string_view s) { return symbol == s; });
}

}   // namespace

TerminarzWPamieci::TerminarzWPamieci(int rozlTyp) : rozlTyp_(rozlTyp) {}

bool TerminarzWPamieci::symbolSprzedazy(std::string_view symbol)
{
    return jedenZ(symbol, {"WZ", "KWZ", "FA", "KFA", "WZ+", "FA+"});
}

bool TerminarzWPamieci::symbolZakupu(std::string_view symbol)
{
    return jedenZ(symbol, {"PZ", "KPZ", "RR", "KRR"});
}

std::vector<WierszTerminarza> TerminarzWPamieci::zbuduj() const
{
    const Kontrahenci kontrahenci = czytajKontrahentow();
    std::vector<WierszTerminarza> wynik;
    std::size_t oczekiwane = 0;
    for (int rok : Magazyn::biezacy().lata()) {
        Rok r(rok, rozlTyp_, oczekiwane);
        r.czytajDziennik(true);
        r.czytajDziennik(false);
        r.czytajObroty();
        r.dodajNierozliczone(wynik, kontrahenci);
        oczekiwane = r.dokumentow();
    }
    return wynik;
}
