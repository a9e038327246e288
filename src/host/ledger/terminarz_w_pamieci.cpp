#include "host/ledger/terminarz_w_pamieci.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "host/ledger/figury_wiersza.h"
#include "host/ledger/kwota.h"
#include "host/tables/pola.h"
#include "host/values/numery_kluczy.h"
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

// The documents of one year, each found by its key's number: short name, number and date. One
// object serves every year in turn, so that the memory of the year before is used again rather
// than given back and asked for anew.
class DokumentyRoku {
public:
    explicit DokumentyRoku(TypRozrachunku rozlTyp) : rozlTyp_(rozlTyp) {}

    // Starts the documents of another year; the lookup keeps the size the year before needed.
    void zacznij(int rok)
    {
        rok_ = rok;
        dokumenty_.clear();
        numery_.wyczysc();
    }
    void czytajDziennik(bool zaksiegowane)
    {
        auto t = ObszarRoboczy::zapytanie(zaksiegowane ? "FROM DZIENNIK WHERE ROZL_TYP={1}"
                                                       : "FROM WPISY WHERE ROZL_TYP={1}",
                                          {NumerTypu(rozlTyp_)}, Rok(rok_));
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
        auto t = ObszarRoboczy::zapytanie("FROM OBROTYD WHERE STAN={1}", {0}, Rok(rok_));
        t.czytajTylkoPola(SYMBOL, NAZWA_SKR, FAKTURA, DATA_FAKT, TERMIN, FORMA_P, TYP_FAKT, WALUTA, KURS, VAT,
                          WARTOSC_F, WARTOSC_Z, UWAGI);
        for (bool jest = t.idzNaPoczatek(); jest; jest = t.pomin(1)) {
            const std::string symbol = Przytnij(t[SYMBOL]);
            const bool rodzaj = rozlTyp_ == TypRozrachunku::Naleznosc ? TerminarzWPamieci::symbolSprzedazy(symbol)
                                                                      : TerminarzWPamieci::symbolZakupu(symbol);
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

    std::size_t otwartych() const
    {
        return static_cast<std::size_t>(
            std::ranges::count_if(dokumenty_, [](const Dokument& d) { return d.wartosc != d.zaplacono; }));
    }

    // Each unsettled document of the year, in the order first met.
    void dodajNierozliczone(std::vector<WierszTerminarza>& wynik, const Kontrahenci& kontrahenci) const
    {
        static const DaneKontrahenta Nieznany;
        for (std::uint32_t n = 0; n < dokumenty_.size(); ++n) {
            const Dokument& d = dokumenty_[n];
            if (d.wartosc == d.zaplacono)
                continue;
            WierszTerminarza& w = wynik.emplace_back();
            w.rok = rok_;
            const std::string_view klucz = numery_.klucz(n);
            w.nazwaSkr = KluczZCzesci::czesc(klucz, 0);
            w.numerDok = KluczZCzesci::czesc(klucz, 1);
            const auto k = kontrahenci.find(w.nazwaSkr);
            const DaneKontrahenta& dane = k != kontrahenci.end() ? k->second : Nieznany;
            w.nazwaPel = dane.nazwaPel;
            w.adres = dane.adres;
            w.kod = dane.kod;
            w.miasto = dane.miasto;
            w.nipKod = dane.nipKod;
            w.nip = dane.nip;
            w.data = Data::zNumeru(d.data);
            // The one conversion of the document's figures: its value at its rate; the VAT of a
            // journal row is booked in złoty, a stock document's in its own currency.
            w.wartoscR = Kwota(d.wartosc, d.waluta);
            w.kurs = d.kurs;
            w.brutto = w.wartoscR.wZlotych(d.kurs);
            w.vat = d.zDziennika ? Kwota::zl(d.vat) : Kwota(d.vat, d.waluta).wZlotych(d.kurs);
            w.formaP = d.formaP;
            w.terminP = d.terminP;
            w.wartoscZ = Kwota(d.zaplacono, d.waluta);
            w.uwagi = d.uwagi;
            w.notatki = d.notatki;
            w.typFakt = d.typFakt;
            w.wpisy = d.wpisy;
            w.dziennik = d.dziennik;
            w.obrotyd = d.obrotyd;
        }
    }

private:
    Dokument& dokument(const ObszarRoboczy& t, const PoleC& numer, const PoleD& data)
    {
        const int dzien = t[data].numer();
        klucz_.wyczysc();
        klucz_.czesc(t.wartosc(NAZWA_SKR.id).tekst()).czesc(t.wartosc(numer.id).tekst()).liczba(dzien);
        const auto [n, nowy] = numery_.numer(klucz_.widok());
        if (!nowy)
            return dokumenty_[n];
        Dokument& d = dokumenty_.emplace_back();
        d.data = dzien;
        return d;
    }

    int rok_ = 0;
    TypRozrachunku rozlTyp_;
    std::vector<Dokument> dokumenty_;   // in the order first met, by their keys' numbers
    NumeryKluczy numery_;
    KluczZCzesci klucz_;
};

bool jedenZ(std::string_view symbol, std::initializer_list<std::string_view> symbole)
{
    return std::ranges::any_of(symbole, [symbol](std::string_view s) { return symbol == s; });
}

}   // namespace

TerminarzWPamieci::TerminarzWPamieci(TypRozrachunku rozlTyp) : rozlTyp_(rozlTyp) {}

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
    const auto lata = Magazyn::biezacy().lata();
    std::vector<WierszTerminarza> wynik;
    DokumentyRoku r(rozlTyp_);
    for (std::size_t i = 0; i < lata.size(); ++i) {
        r.zacznij(lata[i]);
        r.czytajDziennik(true);
        r.czytajDziennik(false);
        r.czytajObroty();
        // Room for the rows to come as the years so far promise, so that the rows already made
        // move seldom.
        const std::size_t potrzeba = wynik.size() + r.otwartych();
        if (potrzeba > wynik.capacity())
            wynik.reserve(std::max(potrzeba, potrzeba * lata.size() / (i + 1)));
        r.dodajNierozliczone(wynik, kontrahenci);
    }
    return wynik;
}
