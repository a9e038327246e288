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

// One document of a year while its rows are summed.
struct Dokument {
    WierszTerminarza wiersz;   // the fields of its first row, and the counts
    Liczba wartosc;            // in the document's currency
    Liczba zaplacono;
    std::string waluta;
    Liczba kurs;
    bool zDziennika = false;   // has journal rows, whose figures then stand
};

std::string kluczMapy(const std::string& nazwaSkr, const std::string& numer, const Data& data)
{
    std::string k;
    k.reserve(nazwaSkr.size() + numer.size() + 12);
    k += nazwaSkr;
    k += '\x1f';
    k += numer;
    k += '\x1f';
    k += std::to_string(data.numer());
    return k;
}

class Rok {
public:
    Rok(int rok, int rozlTyp) : rok_(rok), rozlTyp_(rozlTyp) {}

    void czytajDziennik(bool zaksiegowane)
    {
        auto t = ObszarRoboczy::zapytanie(
            zaksiegowane ? "FROM DZIENNIK WHERE ROZL_TYP={1}" : "FROM WPISY WHERE ROZL_TYP={1}", {rozlTyp_}, rok_);
        t.czytajTylkoPola(NAZWA_SKR, NUMER_DOK, DATA, BRUTTO, WARTOSC_R, WARTOSC_Z, VAT, WALUTA, KURS, TERMIN_P,
                          FORMA_P, TYP_FAKT, UWAGI, NOTATKI);
        for (bool jest = t.idzNaPoczatek(); jest; jest = t.pomin(1)) {
            const auto f = FiguryWiersza::z(t);
            Dokument& d = dokument(t[NAZWA_SKR], t[NUMER_DOK], t[DATA]);
            if (!d.zDziennika) {
                d.zDziennika = true;
                d.waluta = f.waluta;
                d.kurs = f.kurs;
                d.wiersz.terminP = f.termin;
                d.wiersz.formaP = t[FORMA_P];
                d.wiersz.typFakt = static_cast<int>(t[TYP_FAKT].calkowita());
                d.wiersz.uwagi = t[UWAGI];
                d.wiersz.notatki = t[NOTATKI];
            }
            d.wartosc += f.wartosc;
            d.zaplacono += f.zaplacono;
            d.wiersz.vat += t[VAT];
            ++(zaksiegowane ? d.wiersz.dziennik : d.wiersz.wpisy);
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
            Dokument& d = dokument(t[NAZWA_SKR], t[FAKTURA], t[DATA_FAKT]);
            ++d.wiersz.obrotyd;
            if (d.zDziennika)
                continue;
            const auto f = FiguryWiersza::z(t);
            if (d.wiersz.obrotyd == 1) {
                d.waluta = f.waluta;
                d.kurs = f.kurs;
                d.wiersz.terminP = f.termin;
                d.wiersz.formaP = t[FORMA_P];
                d.wiersz.typFakt = static_cast<int>(t[TYP_FAKT].calkowita());
                d.wiersz.uwagi = t[UWAGI];
            }
            d.wartosc += f.wartosc;
            d.zaplacono += f.zaplacono;
            d.wiersz.vat += t[VAT];
        }
    }

    void dodajNierozliczone(std::vector<WierszTerminarza>& wynik,
                            const std::unordered_map<std::string, Kontrahent>& kontrahenci)
    {
        for (auto& d : dokumenty_) {
            if (d.wartosc == d.zaplacono)
                continue;
            WierszTerminarza& w = d.wiersz;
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
    Dokument& dokument(const std::string& nazwaSkr, const std::string& numer, const Data& data)
    {
        const auto [pozycja, nowy] = indeks_.try_emplace(kluczMapy(nazwaSkr, numer, data), dokumenty_.size());
        if (nowy) {
            Dokument d;
            d.wiersz.rok = rok_;
            d.wiersz.nazwaSkr = nazwaSkr;
            d.wiersz.numerDok = numer;
            d.wiersz.data = data;
            dokumenty_.push_back(std::move(d));
        }
        return dokumenty_[pozycja->second];
    }

    int rok_;
    int rozlTyp_;
    std::vector<Dokument> dokumenty_;   // in the order first met
    std::unordered_map<std::string, std::size_t> indeks_;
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
    for (int rok : Magazyn::biezacy().lata()) {
        Rok r(rok, rozlTyp_);
        r.czytajDziennik(true);
        r.czytajDziennik(false);
        r.czytajObroty();
        r.dodajNierozliczone(wynik, klienci);
    }
    return wynik;
}
