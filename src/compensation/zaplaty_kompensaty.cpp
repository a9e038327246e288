#include "compensation/zaplaty_kompensaty.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "payments/zapis_zaplat.h"

namespace {

constexpr int PorzadekDziennika = 2;   // NAZWA_SKR+NUMER_DOK+DATA

// The rows of both lists in their order, receivables first.
std::vector<const WierszKompensaty*> wKolejnosci(const ListyKompensaty& listy)
{
    std::vector<const WierszKompensaty*> wiersze;
    for (const auto* lista : {&listy.naleznosci, &listy.zobowiazania})
        for (const auto& w : *lista)
            wiersze.push_back(&w);
    return wiersze;
}

bool moznaSzukac(const WierszKompensaty& w, const std::vector<int>& lata)
{
    return !Przytnij(w.numerDok).empty() && w.rok && std::find(lata.begin(), lata.end(), w.rok->numer()) != lata.end();
}

// The first journal row of a posted document: its record number (0: none).
struct Pierwszy {
    std::int64_t rekord = 0;
};

// A key as a text: the name and number as stored, and the day unless the row has no date, whose
// document is then any of that name and number.
std::string tekstKlucza(std::string_view nazwaSkr, std::string_view numerDok, const Data* data)
{
    std::string k(PrzytnijPrawo(nazwaSkr));
    k += '\x1f';
    k += PrzytnijPrawo(numerDok);
    if (data) {
        k += '\x1f';
        k += std::to_string(data->numer());
    }
    return k;
}

// For each of one year's rows, the first journal row of its posted document, as the posted-
// document cursor finds it: by name, number and date, or by name and number alone for a row
// without a date.
std::vector<Pierwszy> pierwszeWiersze(ObszarRoboczy& dziennik, const std::vector<const WierszKompensaty*>& wiersze)
{
    std::vector<std::vector<Wartosc>> zDniem;
    std::vector<std::vector<Wartosc>> bezDnia;
    for (const auto* w : wiersze) {
        const std::string nazwa = PrzytnijPrawo(w->nazwaSkr);
        const std::string numer = PrzytnijPrawo(w->numerDok);
        if (w->dataDok.pusta())
            bezDnia.push_back({nazwa, numer});
        else
            zDniem.push_back({nazwa, numer, w->dataDok});
    }
    std::unordered_map<std::string, Pierwszy> znalezione;
    const auto zapamietaj = [&](std::string klucz) {
        auto& p = znalezione[std::move(klucz)];
        if (p.rekord == 0 || dziennik.rekord() < p.rekord)
            p = {dziennik.rekord()};
    };
    dziennik.ustawPorzadek(PorzadekDziennika);
    dziennik.czytajTylkoPola(NAZWA_SKR, NUMER_DOK, DATA);
    dziennik.wierszeKluczy(zDniem, [&] {
        const Data data = dziennik[DATA];
        zapamietaj(tekstKlucza(dziennik[NAZWA_SKR], dziennik[NUMER_DOK], &data));
    });
    dziennik.wierszeKluczy(bezDnia,
                           [&] { zapamietaj(tekstKlucza(dziennik[NAZWA_SKR], dziennik[NUMER_DOK], nullptr)); });
    std::vector<Pierwszy> wynik;
    wynik.reserve(wiersze.size());
    for (const auto* w : wiersze) {
        const auto it =
            znalezione.find(tekstKlucza(w->nazwaSkr, w->numerDok, w->dataDok.pusta() ? nullptr : &w->dataDok));
        wynik.push_back(it == znalezione.end() ? Pierwszy{} : it->second);
    }
    return wynik;
}

// The rows that can be sought, by year.
std::map<Rok, std::vector<const WierszKompensaty*>> wgLat(const std::vector<const WierszKompensaty*>& wiersze)
{
    const auto lata = Magazyn::biezacy().lata();
    std::map<Rok, std::vector<const WierszKompensaty*>> wynik;
    for (const auto* w : wiersze)
        if (moznaSzukac(*w, lata))
            wynik[*w->rok].push_back(w);
    return wynik;
}

}   // namespace

const WierszKompensaty* PierwszyNiezaksiegowany(const ListyKompensaty& listy, const std::function<void()>& krok)
{
    const auto wiersze = wKolejnosci(listy);
    std::unordered_map<const WierszKompensaty*, bool> zaksiegowany;
    for (const auto& [rok, roku] : wgLat(wiersze)) {
        auto dziennik = ObszarRoboczy::otworz("DZIENNIK", rok);
        const auto pierwsze = pierwszeWiersze(dziennik, roku);
        for (std::size_t i = 0; i < roku.size(); ++i)
            zaksiegowany[roku[i]] = pierwsze[i].rekord != 0;
    }
    for (const auto* w : wiersze) {
        if (!zaksiegowany[w])
            return w;
        if (krok)
            krok();
    }
    return nullptr;
}

void ZaplacWierszeKompensaty(const ListyKompensaty& listy, const Data& data, const std::string& uwagi,
                             const std::function<void()>& krok)
{
    const auto wiersze = wKolejnosci(listy);
    // The payment keeps the empty form, currency and rate of a new payment row: it moves no
    // money, and its amount is in the document's currency as every KWOTA is.
    std::vector<ZaplataDokumentu> zaplaty;
    for (const auto* w : wiersze) {
        if (!w->rozlicz.zero())
            zaplaty.push_back({{w->nazwaSkr, w->numerDok, w->dataDok, *w->rok},
                               {.data = data, .kwota = w->rozlicz * w->znak, .uwagi = uwagi}});
        if (krok)
            krok();
    }
    // The one writer of payments, in the caller's transaction: the paid amounts follow from them.
    ZapisZaplat::dopisz(zaplaty);
}
