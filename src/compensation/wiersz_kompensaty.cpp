/*
 * Turns ledger, stock and stored compensation records into uniform list rows, and totals the
 * amounts set on them. Loading reads both journal tables first, collecting the keys of the
 * contractor's receivables, and only then the stock documents, which are skipped when their key
 * was collected. Each list is finally sorted by due date. Rows loaded from open documents start
 * with no amount set, so the sums and currencies at the end reflect only what was entered or
 * matched later.
 */
#include "compensation/wiersz_kompensaty.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/ledger/waluta.h"
#include "host/tables/enumerator_rekordow.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

namespace {

using F = FunkcjeRozliczenia;

// The domestic currency is kept as an empty code and others are normalised, so that
// walutyRozliczen can compare codes as plain text.
std::string kodWaluty(std::string_view kod)
{
    return Waluta::krajowa(kod) ? std::string() : Wielkie(Przytnij(kod));
}

// The sales stock documents that are settled with their contractor before they are posted.
bool dokumentSprzedazy(const std::string& symbol)
{
    static const std::vector<std::string> symbole = {"WZ", "KWZ", "FA", "KFA", "WZ+", "FA+"};
    return std::find(symbole.begin(), symbole.end(), Przytnij(symbol)) != symbole.end();
}

// A seek by contractor matches every name that begins so; the lists hold one contractor only.
bool tegoKontrahenta(const ObszarRoboczy& rekord, std::string_view nazwaSkr)
{
    return Przytnij(rekord[NAZWA_SKR]) == Przytnij(nazwaSkr);
}

}   // namespace

// Multiplying by znak turns a correction's figures positive: a value of -120 with -20 paid and
// znak -1 is listed as 120 and 20. Posting multiplies by znak again to compare the row with the
// ledger.
WierszKompensaty utworzWierszTabeli(const ObszarRoboczy& rekord, Rok rok, int znak)
{
    return {.numerDok = rekord[NUMER_DOK],
            .rozlicz = Liczba(),
            .zaplacono = F::zaplaconoWWalucie(rekord).liczba() * znak,
            .wartosc = F::wartoscRozrachunkuWWalucie(rekord).liczba() * znak,
            .dataDok = rekord[DATA],
            .terminP = rekord[TERMIN_P],
            .nazwaSkr = rekord[NAZWA_SKR],
            .rok = rok,
            .znak = znak,
            .waluta = kodWaluty(rekord[WALUTA])};
}

// The year and the currency are not set here: the amounts are already in złoty, and the row does
// not point to a journal document.
WierszKompensaty utworzWierszTabeliZDokumentuMagazynowego(const ObszarRoboczy& rekord)
{
    // In złoty, converted once from the document's own currency.
    const Liczba kurs = rekord[KURS];
    const Liczba zaplacono = F::zaplaconoWWalucie(rekord).wZlotych(kurs).liczba();
    const Liczba wartosc = F::wartoscRozrachunkuWWalucie(rekord).wZlotych(kurs).liczba();
    WierszKompensaty w;
    w.numerDok = rekord[FAKTURA];
    w.zaplacono = zaplacono;
    w.wartosc = wartosc;
    w.dataDok = rekord[DATA_FAKT];
    w.terminP = rekord[TERMIN];
    w.nazwaSkr = rekord[NAZWA_SKR];
    return w;
}

WierszKompensaty utworzPustyWierszTabeli()
{
    return {};
}

// The contractor's name comes from the caller, as it is not read from the line.
WierszKompensaty utworzWierszTabeliZBazyDanych(const ObszarRoboczy& linia, const std::string& nazwaSkr)
{
    WierszKompensaty w;
    w.numerDok = linia[NUMER_DOK];
    w.rozlicz = linia[ROZLICZ];
    w.zaplacono = linia[DO_ROZL];
    w.wartosc = linia[WARTOSC_D];
    w.dataDok = linia[DATA_DOK];
    w.terminP = linia[TERMIN_P];
    w.nazwaSkr = nazwaSkr;
    w.waluta = kodWaluty(linia[WALUTA]);
    return w;
}

// An empty list gets one blank row, so it is never without a row afterwards. The stable sort keeps
// the loading order among equal due dates, which leaves journal rows ahead of stock rows.
void uporzadkuj(std::vector<WierszKompensaty>& lista)
{
    if (lista.empty())
        lista.push_back(utworzPustyWierszTabeli());
    std::stable_sort(lista.begin(), lista.end(),
                     [](const WierszKompensaty& a, const WierszKompensaty& b) { return a.terminP < b.terminP; });
}

ListyKompensaty wczytajOtwarteDokumenty(std::string_view nazwaSkr)
{
    ListyKompensaty listy;
    // The receivables of the journal by key and year: a stock invoice of such a key is that
    // document, listed already by its journal rows.
    std::set<std::tuple<std::string, std::string, int, int>> naleznosci;
    // The accounting year is part of the key, so the same number and date found under another year
    // does not hide a stock invoice.
    const auto klucz = [](std::string_view nazwa, std::string_view numer, const Data& data, int rok) {
        return std::tuple{PrzytnijPrawo(nazwa), PrzytnijPrawo(numer), data.numer(), rok};
    };
    for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        EnumeratorRekordow e(tabela, 2);
        e.Zakres = std::vector<Wartosc>{Wartosc(std::string(nazwaSkr))};
        e.Otworz();
        while (e.Nastepny()) {
            const auto& r = e.obszar();
            const auto typ = TypRozrachunkuZ(r[ROZL_TYP]);
            // Recorded before the test for open documents, so a receivable already settled in the
            // journal also keeps its stock invoice off the list.
            if (typ == TypRozrachunku::Naleznosc && tegoKontrahenta(r, nazwaSkr))
                naleznosci.insert(klucz(r[NAZWA_SKR], r[NUMER_DOK], r[DATA], e.Rok().numer()));
            if ((typ != TypRozrachunku::Naleznosc && typ != TypRozrachunku::Zobowiazanie)
                || !tegoKontrahenta(r, nazwaSkr) || !F::nieRozliczony(r))
                continue;
            // A correction of a receivable is owed to the contractor, and of a payable by it.
            const bool korekta = r[BRUTTO].znak() < 0;
            // The comparison swaps sides for a correction: a receivable with BRUTTO -50 gives true
            // != true, so it goes to the payables with znak -1. A payable of -50 gives false !=
            // true and goes to the receivables. A BRUTTO of zero counts as no correction.
            const bool naleznosc = (typ == TypRozrachunku::Naleznosc) != korekta;
            (naleznosc ? listy.naleznosci : listy.zobowiazania)
                .push_back(utworzWierszTabeli(r, e.Rok(), korekta ? -1 : 1));
        }
        e.Zamknij();
    }

    EnumeratorRekordow magazyn("OBROTYD", 10);
    magazyn.Zakres = std::vector<Wartosc>{Wartosc(std::string(nazwaSkr))};
    magazyn.Otworz();
    while (magazyn.Nastepny()) {
        const auto& r = magazyn.obszar();
        if (dokumentSprzedazy(r[SYMBOL]) && r[STAN].zero() && !Przytnij(r[FAKTURA]).empty()
            && tegoKontrahenta(r, nazwaSkr) && F::nieRozliczony(r)
            && !naleznosci.contains(klucz(r[NAZWA_SKR], r[FAKTURA], r[DATA_FAKT], magazyn.Rok().numer())))
            listy.naleznosci.push_back(utworzWierszTabeliZDokumentuMagazynowego(r));
    }
    magazyn.Zamknij();

    uporzadkuj(listy.zobowiazania);
    uporzadkuj(listy.naleznosci);
    return listy;
}

// Adds amounts regardless of currency, so the total means something only when walutyRozliczen
// returns at most one code; posting checks that first.
Liczba sumaRozliczen(const std::vector<WierszKompensaty>& lista)
{
    Liczba suma;
    for (const auto& w : lista)
        suma += w.rozlicz;
    return suma;
}

// Rows with a zero amount do not count: EUR 100, złoty 0 and EUR 50 give just EUR. Domestic
// amounts contribute an empty string, which still counts as one currency. An empty result means no
// amount is set.
std::vector<std::string> walutyRozliczen(const ListyKompensaty& listy)
{
    std::vector<std::string> waluty;
    for (const auto* lista : {&listy.naleznosci, &listy.zobowiazania})
        for (const auto& w : *lista)
            if (!w.rozlicz.zero() && std::find(waluty.begin(), waluty.end(), w.waluta) == waluty.end())
                waluty.push_back(w.waluta);
    return waluty;
}

// Gives the domestic currency a readable code for messages, where the rows hold an empty one.
std::string nazwaWaluty(std::string_view kod)
{
    return Waluta::krajowa(kod) ? std::string(Waluta::KodKrajowy) : Wielkie(Przytnij(kod));
}
