#include "payments/rozliczenie_wszystkich.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/rozrachunek_dokumentu.h"
#include "host/ledger/waluta.h"
#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "payments/nowa_zaplata.h"
#include "payments/zapis_zaplat.h"

namespace {

constexpr int PorzadekDziennika = 2;   // NAZWA_SKR+NUMER_DOK+DATA
constexpr int PorzadekZaplat = 3;      // NAZWA_SKR+NUMER_DOK+DATA_DOK+DATA

// One document as its year's tables give it: what its full settlement needs.
struct RozliczanyDokument {
    struct Wiersz {
        bool wpis = false;   // in WPISY, else in DZIENNIK
        std::int64_t rekord = 0;
        Liczba wartosc;   // in the document's currency
        Liczba zaplacono;
    };
    KluczDokumentu klucz;        // its texts without trailing blanks, as they are stored
    bool zaksiegowany = false;   // DZIENNIK has a row of its key
    std::int64_t pierwszy = 0;   // the first of them by record number
    // The payment form, currency and rate of that row, the first by record number.
    std::string forma{};
    std::string waluta{};
    Liczba kurs{};
    std::optional<TypRozrachunku> rozlTyp{};   // of its settlement rows: Brak when they differ
    // Its settlement rows, those of DZIENNIK first, each table's by record number: the order
    // in which the paid amount is spread over them.
    std::vector<Wiersz> wiersze{};
    Liczba zaplacono{};   // the sum of its payments

    // Its value and paid amount rest on stock documents, which settling it alone reads.
    bool magazynowy() const { return zaksiegowany && wiersze.empty(); }
};

std::string_view bezSpacjiNaKoncu(std::string_view tekst)
{
    while (!tekst.empty() && tekst.back() == ' ')
        tekst.remove_suffix(1);
    return tekst;
}

// The documents of one year, each once, found by key. A row of a walk is looked up through one
// text kept for the purpose, so that a walk over every row allocates nothing.
class DokumentyRoku {
public:
    explicit DokumentyRoku(const std::vector<KluczDokumentu>& klucze)
    {
        dokumenty_.reserve(klucze.size());
        kolejnosc_.reserve(klucze.size());
        for (const auto& k : klucze) {
            const auto [it, nowy] = mapa_.try_emplace(klucz(k.nazwaSkr, k.numerDok, k.dataDok), dokumenty_.size());
            if (nowy)
                dokumenty_.push_back(
                    {.klucz = {PrzytnijPrawo(k.nazwaSkr), PrzytnijPrawo(k.numerDok), k.dataDok, k.rok}});
            kolejnosc_.push_back(it->second);
        }
    }

    std::vector<RozliczanyDokument>& wszystkie() { return dokumenty_; }

    // The document of the current row of a walk, or nullptr.
    RozliczanyDokument* znajdz(const ObszarRoboczy& t, const PoleD& data)
    {
        const auto it = mapa_.find(klucz(t.wartosc(NAZWA_SKR.id).tekst(), t.wartosc(NUMER_DOK.id).tekst(), t[data]));
        return it == mapa_.end() ? nullptr : &dokumenty_[it->second];
    }

    // In the order of the keys given; a key given twice comes twice.
    template <class Krok>
    void wKolejnosci(Krok krok)
    {
        for (const auto i : kolejnosc_)
            krok(dokumenty_[i]);
    }

private:
    const std::string& klucz(std::string_view nazwaSkr, std::string_view numerDok, const Data& data)
    {
        bufor_.assign(bezSpacjiNaKoncu(nazwaSkr));
        bufor_ += '\x1f';
        bufor_ += bezSpacjiNaKoncu(numerDok);
        bufor_ += '\x1f';
        const int dzien = data.numer();
        bufor_.append(reinterpret_cast<const char*>(&dzien), sizeof dzien);
        return bufor_;
    }

    std::vector<RozliczanyDokument> dokumenty_;
    std::vector<std::size_t> kolejnosc_;
    std::unordered_map<std::string, std::size_t> mapa_;
    std::string bufor_;
};

// A table is read key by key when it holds many rows for each document sought, and walked
// whole otherwise: reading the rows of one key costs about as much as a dozen rows of a walk.
constexpr std::int64_t WierszyNaDokument = 12;

// Calls `krok(dokument, t)` with `t` standing on each row that has the key of one of the
// documents that `czytac` accepts, in no order to rely on. By the keys in `porzadek`, whose
// first fields are the key, or in one walk.
template <class Czytac, class Krok>
void wierszeDokumentow(ObszarRoboczy& t, int porzadek, const PoleD& data, const std::vector<int>& pola,
                       DokumentyRoku& dokumenty, Czytac czytac, Krok krok)
{
    auto& wszystkie = dokumenty.wszystkie();
    const auto ile = static_cast<std::int64_t>(std::count_if(wszystkie.begin(), wszystkie.end(), czytac));
    if (ile == 0)
        return;
    const bool poKluczu = t.policz(WierszyNaDokument * ile + 1) > WierszyNaDokument * ile;
    t.ustawPorzadek(poKluczu ? porzadek : 0);
    t.czytajTylko(pola);
    if (poKluczu) {
        std::vector<std::vector<Wartosc>> klucze;
        klucze.reserve(static_cast<std::size_t>(ile));
        for (auto& d : wszystkie)
            if (czytac(d))
                klucze.push_back({d.klucz.nazwaSkr, d.klucz.numerDok, d.klucz.dataDok});
        t.wierszeKluczy(klucze, [&] {
            if (auto* d = dokumenty.znajdz(t, data); d && czytac(*d))
                krok(*d, t);
        });
        return;
    }
    for (bool jest = t.idzNaPoczatek(); jest; jest = t.pomin())
        if (auto* d = dokumenty.znajdz(t, data); d && czytac(*d))
            krok(*d, t);
}

// What the documents' full settlement needs from their year: DZIENNIK first, for it tells which
// are posted, then the settlement rows of WPISY and the payments of the posted ones.
void czytajRok(DokumentyRoku& dokumenty, Rok rok)
{
    auto pola = FunkcjeRozliczenia::polaNaRekordzie();
    pola.push_back(ROZL_TYP.id);
    pola.push_back(FORMA_P.id);
    const auto kazdy = [](const RozliczanyDokument&) { return true; };
    const auto zaksiegowany = [](const RozliczanyDokument& d) { return d.zaksiegowany; };
    const auto dolacz = [](RozliczanyDokument& d, const ObszarRoboczy& t, bool wpis) {
        if (t[ROZL_TYP].zero())
            return;
        d.wiersze.push_back({wpis, t.rekord(), FunkcjeRozliczenia::wartoscRozrachunkuWWalucie(t).liczba(),
                             FunkcjeRozliczenia::zaplaconoWWalucie(t).liczba()});
        const TypRozrachunku typ = TypRozrachunkuZ(t[ROZL_TYP]);
        d.rozlTyp = !d.rozlTyp || *d.rozlTyp == typ ? typ : TypRozrachunku::Brak;
    };

    auto dziennik = ObszarRoboczy::otworz("DZIENNIK", rok);
    wierszeDokumentow(dziennik, PorzadekDziennika, DATA, pola, dokumenty, kazdy,
                      [&](RozliczanyDokument& d, const ObszarRoboczy& t) {
                          // Posted by a row of any settlement type; the first by record number
                          // gives the payment its form, currency and rate.
                          if (!d.zaksiegowany || t.rekord() < d.pierwszy) {
                              d.zaksiegowany = true;
                              d.pierwszy = t.rekord();
                              d.forma = t[FORMA_P];
                              d.waluta = t[WALUTA];
                              d.kurs = t[KURS];
                          }
                          dolacz(d, t, false);
                      });
    dziennik.ZamknijZbior();

    auto wpisy = ObszarRoboczy::otworz("WPISY", rok);
    wierszeDokumentow(wpisy, PorzadekDziennika, DATA, pola, dokumenty, zaksiegowany,
                      [&](RozliczanyDokument& d, const ObszarRoboczy& t) { dolacz(d, t, true); });
    wpisy.ZamknijZbior();

    auto zaplaty = ObszarRoboczy::otworz("ZAPLATK", rok);
    wierszeDokumentow(zaplaty, PorzadekZaplat, DATA_DOK, {NAZWA_SKR.id, NUMER_DOK.id, DATA_DOK.id, KWOTA.id}, dokumenty,
                      zaksiegowany, [](RozliczanyDokument& d, const ObszarRoboczy& t) { d.zaplacono += t[KWOTA]; });

    // The paid amount is spread over the rows in their order: those of DZIENNIK first.
    for (auto& d : dokumenty.wszystkie())
        std::sort(d.wiersze.begin(), d.wiersze.end(), [](const auto& a, const auto& b) {
            return std::pair(a.wpis, a.rekord) < std::pair(b.wpis, b.rekord);
        });
}

// Pays the documents of one year that their rows describe, in the order given, with the
// journal tables held whole, and adds them to `wynik`. The others are added to `osobno`.
void zaplacRok(DokumentyRoku& dokumenty, Rok rok, RozliczenieWszystkich::Wynik& wynik,
               std::vector<KluczDokumentu>& osobno)
{
    auto dziennik = ObszarRoboczy::otworz("DZIENNIK", rok);
    auto wpisy = ObszarRoboczy::otworz("WPISY", rok);
    dziennik.ForceFileLock();
    wpisy.ForceFileLock();
    auto zaplaty = ObszarRoboczy::otworz("ZAPLATK", rok);
    dokumenty.wKolejnosci([&](RozliczanyDokument& d) {
        if (!d.zaksiegowany)
            return;
        if (d.magazynowy()) {
            osobno.push_back(d.klucz);
            return;
        }
        std::vector<Liczba> wartosci;
        Liczba wartosc;
        for (const auto& w : d.wiersze) {
            wartosci.push_back(w.wartosc);
            wartosc += w.wartosc;
        }
        // An overpaid document gets a negative payment that brings it back to its value.
        const Liczba kwota = wartosc - d.zaplacono;
        if (kwota.zero())
            return;
        Zaplata zaplata{.data = Dzisiaj(), .kwota = kwota, .forma = d.forma};
        // A home-currency document's payment names no currency and no rate.
        if (Waluta::obca(d.waluta)) {
            zaplata.waluta = d.waluta;
            zaplata.kurs = d.kurs;
        }
        ZapisZaplat::dopiszWiersz(zaplaty, d.klucz, zaplata);
        d.zaplacono += kwota;
        const auto czesci = RozlozZaplacono(d.zaplacono, wartosci);
        for (std::size_t i = 0; i < d.wiersze.size(); ++i) {
            auto& w = d.wiersze[i];
            if (czesci[i] == w.zaplacono)
                continue;
            (w.wpis ? wpisy : dziennik).zapiszPole(w.rekord, WARTOSC_Z, czesci[i]);
            w.zaplacono = czesci[i];
        }
        ++wynik.zaplacone;
        wynik.rozliczone.emplace_back(d.klucz, d.rozlTyp.value_or(TypRozrachunku::Brak));
    });
}

}   // namespace

RozliczenieWszystkich::Wynik RozliczenieWszystkich::wykonaj(const std::vector<KluczDokumentu>& klucze)
{
    std::map<Rok, std::vector<KluczDokumentu>> wgLat;
    std::vector<KluczDokumentu> osobno;
    for (const auto& k : klucze) {
        const KluczDokumentu& klucz = k;
        // A key without a date names the rows of no date, but is posted by a row of any.
        (k.dataDok.pusta() ? osobno : wgLat[klucz.rok]).push_back(klucz);
    }
    const auto lata = Magazyn::biezacy().lata();
    Wynik wynik;
    Transakcja transakcja;
    for (auto& [rok, kluczeRoku] : wgLat) {
        // A year that has no data has no documents; asking for it must not make its tables.
        if (std::find(lata.begin(), lata.end(), rok.numer()) == lata.end())
            continue;
        DokumentyRoku dokumenty(kluczeRoku);
        czytajRok(dokumenty, rok);
        zaplacRok(dokumenty, rok, wynik, osobno);
    }
    for (const auto& k : osobno)
        if (NowaZaplata::rozlicz(k)) {
            ++wynik.zaplacone;
            wynik.osobno = true;
        }
    transakcja.zatwierdz();
    return wynik;
}
