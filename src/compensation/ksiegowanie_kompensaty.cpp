#include "compensation/ksiegowanie_kompensaty.h"

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "compensation/numeracja_kompensat.h"
#include "compensation/zaplaty_kompensaty.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"

namespace {

WynikKsiegowania odmowa(Odmowa powod, std::string komunikat)
{
    return {powod, std::move(komunikat)};
}

WynikKsiegowania niezaksiegowany(const WierszKompensaty& w)
{
    return odmowa(Odmowa::Niezaksiegowany,
                  "Nie można obecnie wprowadzić kompensaty, ponieważ nie można automatycznie wprowadzić zapłaty za "
                  "dokument "
                      + Przytnij(w.numerDok)
                      + ". Dokument nie jest zaksięgowany.\r\n\r\nZaksięguj dokument i spróbuj "
                        "ponownie.");
}

// What remains now of each row's document, over its settlement rows, in its currency: the
// figure that its rows in the lists were built from when they were loaded. Each year's journal
// tables are sought for all its documents together, a few thousand keys a query, where one seek
// a document cost two queries of each.
std::vector<Liczba> pozostaloTeraz(const std::vector<const WierszKompensaty*>& wiersze)
{
    constexpr int PorzadekKlucza = 2;   // NAZWA_SKR+NUMER_DOK+DATA
    std::map<Rok, std::vector<std::size_t>> wgLat;
    for (std::size_t i = 0; i < wiersze.size(); ++i)
        wgLat[*wiersze[i]->rok].push_back(i);
    std::vector<Liczba> reszty(wiersze.size());
    auto pola = FunkcjeRozliczenia::polaNaRekordzie();
    pola.push_back(ROZL_TYP.id);
    for (const auto& [rok, indeksy] : wgLat) {
        std::unordered_map<std::string, std::size_t> gdzie;
        std::vector<std::vector<Wartosc>> klucze;
        for (const std::size_t i : indeksy) {
            const auto& w = *wiersze[i];
            if (gdzie.try_emplace(TekstKluczaDokumentu(w.nazwaSkr, w.numerDok, w.dataDok), i).second)
                klucze.push_back({PrzytnijPrawo(w.nazwaSkr), PrzytnijPrawo(w.numerDok), w.dataDok});
        }
        for (const char* tabela : {"DZIENNIK", "WPISY"}) {
            auto t = ObszarRoboczy::otworz(tabela, rok);
            t.ustawPorzadek(PorzadekKlucza);
            t.czytajTylko(pola);
            t.wierszeKluczy(klucze, [&] {
                const TypRozrachunku typ = TypRozrachunkuZ(t[ROZL_TYP]);
                if (typ != TypRozrachunku::Naleznosc && typ != TypRozrachunku::Zobowiazanie)
                    return;
                if (const auto it = gdzie.find(TekstKluczaDokumentu(t[NAZWA_SKR], t[NUMER_DOK], t[DATA]));
                    it != gdzie.end())
                    reszty[it->second] +=
                        (FunkcjeRozliczenia::wartoscRozrachunkuWWalucie(t) - FunkcjeRozliczenia::zaplaconoWWalucie(t))
                            .liczba();
            });
        }
    }
    return reszty;
}

// The first document given an amount whose remainder is no longer what its rows show: another
// workstation paid or netted it since the lists were loaded, and the amounts were set on
// figures that no longer hold.
const WierszKompensaty* zmienionyDokument(const ListyKompensaty& listy, Liczba& pokazane, Liczba& teraz)
{
    using Klucz = std::tuple<int, std::string, std::string, int>;
    struct Dokument {
        const WierszKompensaty* wiersz = nullptr;   // its first row given an amount
        Liczba reszta;                              // over all its rows: a document's rows may stand in both lists
    };
    std::map<Klucz, Dokument> dokumenty;
    std::vector<Dokument*> wKolejnosci;
    for (const auto* lista : {&listy.naleznosci, &listy.zobowiazania})
        for (const auto& w : *lista) {
            if (!w.ksiegowy())
                continue;
            auto& d = dokumenty[Klucz{w.rok->numer(), Przytnij(w.nazwaSkr), Przytnij(w.numerDok), w.dataDok.numer()}];
            d.reszta += w.doRozliczenia() * w.znak;
            if (!d.wiersz && !w.rozlicz.zero()) {
                d.wiersz = &w;
                wKolejnosci.push_back(&d);
            }
        }
    std::vector<const WierszKompensaty*> wiersze;
    wiersze.reserve(wKolejnosci.size());
    for (const auto* d : wKolejnosci)
        wiersze.push_back(d->wiersz);
    const auto reszty = pozostaloTeraz(wiersze);
    for (std::size_t i = 0; i < wKolejnosci.size(); ++i)
        if (const auto* d = wKolejnosci[i]; reszty[i] != d->reszta) {
            pokazane = d->reszta * d->wiersz->znak;
            teraz = reszty[i] * d->wiersz->znak;
            return d->wiersz;
        }
    return nullptr;
}

std::string listaWalut(const std::vector<std::string>& waluty)
{
    std::string tekst;
    for (const auto& w : waluty)
        tekst += (tekst.empty() ? "" : ", ") + nazwaWaluty(w);
    return tekst;
}

}   // namespace

bool moznaWprowadzicDokument(const WierszKompensaty& w)
{
    if (Przytnij(w.numerDok).empty() || !w.rok)
        return false;
    return static_cast<bool>(XQLDOKUMENTKSIEGOWY(*w.rok, w.nazwaSkr, w.numerDok, w.dataDok));
}

WynikKsiegowania zaksiegujKompensate(const DokumentKompensaty& d, const std::function<void()>& krok)
{
    auto zrob = [&] {
        if (krok)
            krok();
    };
    Transakcja transakcja;
    if (d.numer == 0)
        return odmowa(Odmowa::NumerZerowy, "Proszę wprowadzić dodatni numer dokumentu.");
    if (!numerWolny(d.numer))
        return odmowa(Odmowa::NumerZajety, "Kompensata o numerze " + pelenNumer(d.numer) + " została już wprowadzona.");
    if (d.data.pusta())
        return odmowa(Odmowa::BrakDaty, "Proszę podać datę dokumentu kompensaty.");
    // 100 EUR netted against 100 zł would settle neither.
    const auto waluty = walutyRozliczen(d.listy);
    if (waluty.size() > 1)
        return odmowa(Odmowa::RozneWaluty, "Nie można wprowadzić kompensaty, ponieważ kompensowane kwoty są w różnych "
                                           "walutach ("
                                               + listaWalut(waluty)
                                               + "). Kompensować można tylko dokumenty w jednej walucie.");
    const Liczba naleznosci = sumaRozliczen(d.listy.naleznosci);
    const Liczba zobowiazania = sumaRozliczen(d.listy.zobowiazania);
    if (naleznosci != zobowiazania)
        return odmowa(Odmowa::RozneSumy, "Kwota razem należności nie odpowiada kwocie razem zobowiązań. Różnica wynosi "
                                             + (naleznosci - zobowiazania).polski(2, false) + " "
                                             + Kwota({}, waluty.empty() ? std::string() : waluty.front()).symbol()
                                             + ".");
    if (zobowiazania.zero())
        return odmowa(Odmowa::ZeroweSumy, "Proszę wprowadzić wartość rozliczeń dla kompensowanych dokumentów.");
    for (const auto* lista : {&d.listy.naleznosci, &d.listy.zobowiazania})
        for (const auto& w : *lista)
            if (!w.kwotaWStroneReszty())
                return odmowa(Odmowa::InnyZnak, "Nie można wprowadzić kompensaty, ponieważ kwota rozliczenia dokumentu "
                                                    + Przytnij(w.numerDok)
                                                    + " ma inny znak niż kwota pozostała do rozliczenia.");

    if (const auto* w = PierwszyNiezaksiegowany(d.listy, zrob))
        return niezaksiegowany(*w);

    Liczba pokazane;
    Liczba teraz;
    if (const auto* w = zmienionyDokument(d.listy, pokazane, teraz))
        return odmowa(Odmowa::Zmieniony, "Nie można wprowadzić kompensaty, ponieważ dokument " + Przytnij(w->numerDok)
                                             + " został w międzyczasie zmieniony na innym stanowisku: do rozliczenia "
                                               "pozostało "
                                             + Kwota(teraz, w->waluta).tekst() + ", a nie "
                                             + Kwota(pokazane, w->waluta).tekst()
                                             + ".\r\n\r\nDokumenty kontrahenta zostały wczytane ponownie; ustal "
                                               "kwoty rozliczeń jeszcze raz.");

    // Each settled row gets a payment of its amount in the document's currency, as every KWOTA
    // is; a row the compensation does not settle pays nothing. The paid amounts follow from the
    // payments by the ledger's rule, as after any other payment.
    const std::string uwagi = "Kompensata " + pelenNumer(d.numer);
    ZaplacWierszeKompensaty(d.listy, d.data, uwagi, zrob);

    DokumentKompensaty zapisany = d;
    zapisany.waluta = waluty.empty() ? std::string() : waluty.front();
    zapiszKompensate(zapisany);
    transakcja.zatwierdz();
    return {};
}
