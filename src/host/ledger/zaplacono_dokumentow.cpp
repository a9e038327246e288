// FunkcjeRozliczenia::aktualizujZaplacono of many documents: what the one-document form does for
// each, with each year's rows read together. A year's settlement rows of DZIENNIK and WPISY and
// its payments are sought a few thousand keys at a time, the changed rows locked all at once and
// their WARTOSC_Z written one field each, where the one-document form asks a dozen statements of
// every document. A key that no settlement row has (one that rests on stock documents) is brought
// up to date alone, as before.

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>

#include "host/ledger/figury_wiersza.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/rozrachunek_dokumentu.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"

namespace {

constexpr int PorzadekDziennika = 2;   // NAZWA_SKR+NUMER_DOK+DATA
constexpr int PorzadekZaplat = 3;      // NAZWA_SKR+NUMER_DOK+DATA_DOK+DATA
constexpr std::size_t RekordowNaRaz = 512;

// One document of a year, its rows in the order the paid amount is spread over them.
struct Dokument {
    struct Wiersz {
        bool wpis = false;   // in WPISY, else in DZIENNIK
        std::int64_t rekord = 0;
        Liczba wartosc;
        Liczba zaplacono;
    };
    KluczDokumentu klucz;
    std::vector<Wiersz> wiersze{};
    Liczba zaplaty{};
};

class DokumentyRoku {
public:
    explicit DokumentyRoku(const std::vector<KluczDokumentu>& klucze)
    {
        for (const auto& k : klucze) {
            const KluczDokumentu n{PrzytnijPrawo(k.nazwaSkr), PrzytnijPrawo(k.numerDok), k.dataDok, k.rok};
            if (mapa_.try_emplace(TekstKluczaDokumentu(n.nazwaSkr, n.numerDok, n.dataDok), dokumenty_.size()).second)
                dokumenty_.push_back({n});
        }
    }

    std::vector<Dokument>& wszystkie() { return dokumenty_; }

    Dokument* znajdz(const ObszarRoboczy& t, const PoleD& data)
    {
        const auto it = mapa_.find(TekstKluczaDokumentu(t[NAZWA_SKR], t[NUMER_DOK], t[data]));
        return it == mapa_.end() ? nullptr : &dokumenty_[it->second];
    }

    std::vector<std::vector<Wartosc>> klucze() const
    {
        std::vector<std::vector<Wartosc>> k;
        k.reserve(dokumenty_.size());
        for (const auto& d : dokumenty_)
            k.push_back({d.klucz.nazwaSkr, d.klucz.numerDok, d.klucz.dataDok});
        return k;
    }

private:
    std::vector<Dokument> dokumenty_;
    std::unordered_map<std::string, std::size_t> mapa_;
};

void czytajWiersze(ObszarRoboczy& t, bool wpis, DokumentyRoku& dokumenty)
{
    auto pola = FunkcjeRozliczenia::polaNaRekordzie();
    pola.push_back(ROZL_TYP.id);
    t.ustawPorzadek(PorzadekDziennika);
    t.czytajTylko(pola);
    t.wierszeKluczy(dokumenty.klucze(), [&] {
        if (t[ROZL_TYP].zero())
            return;
        if (auto* d = dokumenty.znajdz(t, DATA)) {
            const auto f = FiguryWiersza::z(t);
            d->wiersze.push_back({wpis, t.rekord(), f.wartosc, f.zaplacono});
        }
    });
}

// Writes the parts that changed into one table: a few hundred rows locked together, then a
// field each. A server holds only so many locks at once, so a long run goes in parts.
void zapiszCzesci(ObszarRoboczy& t, const std::vector<std::pair<std::int64_t, Liczba>>& zmiany)
{
    t.czytajTylko({});
    for (std::size_t od = 0; od < zmiany.size(); od += RekordowNaRaz) {
        const auto koniec = std::min(zmiany.size(), od + RekordowNaRaz);
        std::vector<std::int64_t> rekordy;
        for (std::size_t i = od; i < koniec; ++i)
            rekordy.push_back(zmiany[i].first);
        t.ForceRecLock(rekordy);
        for (std::size_t i = od; i < koniec; ++i)
            t.zapiszPole(zmiany[i].first, WARTOSC_Z, zmiany[i].second);
        t.odblokujRekordy(rekordy);
    }
}

void aktualizujRok(Rok rok, const std::vector<KluczDokumentu>& klucze, std::vector<KluczDokumentu>& osobno)
{
    DokumentyRoku dokumenty(klucze);
    auto dziennik = ObszarRoboczy::otworz("DZIENNIK", rok);
    auto wpisy = ObszarRoboczy::otworz("WPISY", rok);
    czytajWiersze(dziennik, false, dokumenty);
    czytajWiersze(wpisy, true, dokumenty);
    auto zaplaty = ObszarRoboczy::otworz("ZAPLATK", rok);
    zaplaty.ustawPorzadek(PorzadekZaplat);
    zaplaty.czytajTylkoPola(NAZWA_SKR, NUMER_DOK, DATA_DOK, KWOTA);
    zaplaty.wierszeKluczy(dokumenty.klucze(), [&] {
        if (auto* d = dokumenty.znajdz(zaplaty, DATA_DOK))
            d->zaplaty += zaplaty[KWOTA];
    });
    zaplaty.ZamknijZbior();

    std::vector<std::pair<std::int64_t, Liczba>> zmianyDziennika;
    std::vector<std::pair<std::int64_t, Liczba>> zmianyWpisow;
    for (auto& d : dokumenty.wszystkie()) {
        if (d.wiersze.empty()) {
            // Rests on stock documents, or on nothing: the one-document form knows which.
            if (!d.klucz.numerDok.empty())
                osobno.push_back(d.klucz);
            continue;
        }
        // DZIENNIK's rows first, each table's by record number, as the one-document form reads them.
        std::sort(d.wiersze.begin(), d.wiersze.end(), [](const auto& a, const auto& b) {
            return std::pair(a.wpis, a.rekord) < std::pair(b.wpis, b.rekord);
        });
        std::vector<Liczba> wartosci;
        for (const auto& w : d.wiersze)
            wartosci.push_back(w.wartosc);
        const auto czesci = RozlozZaplacono(d.zaplaty, wartosci);
        for (std::size_t i = 0; i < d.wiersze.size(); ++i)
            if (czesci[i] != d.wiersze[i].zaplacono)
                (d.wiersze[i].wpis ? zmianyWpisow : zmianyDziennika).emplace_back(d.wiersze[i].rekord, czesci[i]);
    }
    zapiszCzesci(dziennik, zmianyDziennika);
    zapiszCzesci(wpisy, zmianyWpisow);
}

}   // namespace

void FunkcjeRozliczenia::aktualizujZaplacono(const std::vector<KluczDokumentu>& klucze)
{
    Transakcja transakcja;
    std::map<Rok, std::vector<KluczDokumentu>> wgLat;
    for (const auto& k : klucze)
        wgLat[k.rok].push_back(k);
    const auto lata = Magazyn::biezacy().lata();
    std::vector<KluczDokumentu> osobno;
    for (const auto& [rok, kluczeRoku] : wgLat) {
        // A year that has no data has no documents; asking for it must not make its tables.
        if (std::find(lata.begin(), lata.end(), rok.numer()) == lata.end())
            continue;
        aktualizujRok(rok, kluczeRoku, osobno);
    }
    for (const auto& k : osobno)
        aktualizujZaplacono(k);
    transakcja.zatwierdz();
}
