#include "host/ledger/terminarz_w_pamieci.h"

#include <unordered_map>

#include "host/ledger/figury_wiersza.h"
#include "host/ledger/kursy.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

namespace {

struct Kontrahent {
    std::string nazwaPel;
    std::string adres;
    std::string kod;
    std::string miasto;
    std::string nipKod;
    std::string nip;
};

std::unordered_map<std::string, Kontrahent> kontrahenci()
{
    std::unordered_map<std::string, Kontrahent> mapa;
    auto k = OtworzZbior("KLIENT");
    k.ustawPorzadek(0);
    k.czytajTylkoPola(NAZWA_SKR, NAZWA_PEL, ADRES, KOD, MIASTO, NIP_KOD, NIP);
    for (bool jest = k.idzNaPoczatek(); jest; jest = k.pomin(1))
        mapa.try_emplace(k[NAZWA_SKR], Kontrahent{k[NAZWA_PEL], k[ADRES], k[KOD], k[MIASTO], k[NIP_KOD], k[NIP]});
    return mapa;
}

// The key of a document within one year. Its texts are mostly short enough to need no memory of
// their own, so a lookup costs no allocation.
struct KluczRoku {
    std::string nazwaSkr;
    std::string numer;
    int data = 0;
    friend bool operator==(const KluczRoku&, const KluczRoku&) = default;
};

struct SkrotKlucza {
    std::size_t operator()(const KluczRoku& k) const noexcept
    {
        const std::hash<std::string_view> h;
        return h(k.nazwaSkr) ^ (h(k.numer) * 31) ^ (static_cast<std::size_t>(k.data) * 1000003);
    }
};

// One document of a year while its rows are summed: numbers and the fields of its first row.
struct Dokument {
    const KluczRoku* klucz = nullptr;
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

class Rok {
public:
    // `oczekiwane`: about how many documents to expect (the year before had so many), so that
    // the lookup does not grow step by step.
    Rok(int rok, int rozlTyp, std::size_t oczekiwane) : rok_(rok), rozlTyp_(rozlTyp)
    {
        indeks_.reserve(oczekiwane);
        dokumenty_.reserve(oczekiwane);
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

    void dodajNierozliczone(std::vector<WierszTerminarza>& wynik,
                            const std::unordered_map<std::string, Kontrahent>& kontrahenci)
    {
        for (auto& d : dokumenty_) {
            if (d.wartosc == d.zaplacono)
                continue;
            WierszTerminarza w;
            w.rok = rok_;
            w.numerDok = d.klucz->numer;
            w.nazwaSkr = d.klucz->nazwaSkr;
            w.data = Data::zNumeru(d.klucz->data);
            w.vat = d.vat;
            w.formaP = std::move(d.formaP);
            w.terminP = d.terminP;
            w.uwagi = std::move(d.uwagi);
            w.notatki = std::move(d.notatki);
            w.typFakt = d.typFakt;
            w.wpisy = d.wpisy;
            w.dziennik = d.dziennik;
            w.obrotyd = d.obrotyd;
            w.brutto = Kursy::przelicz(d.wartosc, d.kurs, d.waluta);
            w.wartoscZ = Kursy::przelicz(d.zaplacono, d.kurs, d.waluta);
            if (const auto k = kontrahenci.find(w.nazwaSkr); k != kontrahenci.end()) {
                w.nazwaPel = k->second.nazwaPel;
                w.adres = k->second.adres;
                w.kod = k->second.kod;
                w.miasto = k->second.miasto;
                w.nipKod = k->second.nipKod;
                w.nip = k->second.nip;
            }
            wynik.push_back(std::move(w));
        }
    }

private:
    Dokument& dokument(const ObszarRoboczy& t, const PoleC& numer, const PoleD& data)
    {
        KluczRoku klucz{t.wartosc(NAZWA_SKR.id).tekst(), t.wartosc(numer.id).tekst(), t[data].numer()};
        const auto [pozycja, nowy] = indeks_.try_emplace(std::move(klucz), dokumenty_.size());
        if (nowy) {
            dokumenty_.emplace_back();
            dokumenty_.back().klucz = &pozycja->first;
        }
        return dokumenty_[pozycja->second];
    }

    int rok_;
    int rozlTyp_;
    std::vector<Dokument> dokumenty_;                                  // in the order first met
    std::unordered_map<KluczRoku, std::size_t, SkrotKlucza> indeks_;   // its keys stay where they are
};

bool jedenZ(std::string_view symbol, std::initializer_list<std::string_view> symbole)
{
    for (auto s : symbole)
        if (symbol == s)
            return true;
    return false;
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
    const auto klienci = kontrahenci();
    std::vector<WierszTerminarza> wynik;
    std::size_t oczekiwane = 0;
    for (int rok : Magazyn::biezacy().lata()) {
        Rok r(rok, rozlTyp_, oczekiwane);
        r.czytajDziennik(true);
        r.czytajDziennik(false);
        r.czytajObroty();
        r.dodajNierozliczone(wynik, klienci);
        oczekiwane = r.dokumentow();
    }
    return wynik;
}
