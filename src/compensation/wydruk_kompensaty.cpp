/*
 * Builds two printouts as Wydruk values: the statement for one compensation and the list of the
 * register's rows. The statement takes its parties from the firm's data and the KLIENT table, and
 * its figures from the loaded document, whose two lists go through one helper. Columns are
 * described before the rows, and the cells of each row and total must follow the same order and
 * number. The builders only return the Wydruk; the two Drukuj functions call its preview.
 */
#include "compensation/wydruk_kompensaty.h"

#include <map>

#include "compensation/numeracja_kompensat.h"
#include "host/ledger/waluta.h"
#include "host/registers/firma.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"

namespace {

// A blank text adds no line, so a missing part of an address leaves no gap in the party's block.
void dopisz(std::vector<std::string>& linie, const std::string& tekst)
{
    if (!Przytnij(tekst).empty())
        linie.push_back(Przytnij(tekst));
}

StronaWydruku firma()
{
    StronaWydruku s{"Firma", {}};
    // The address as every letter of the firm writes it: the street as entered ("ul. Długa"),
    // then the house and flat numbers.
    const DaneFirmy f = oFirma();
    dopisz(s.linie, f.nazwa);
    dopisz(s.linie, f.adresUlica());
    dopisz(s.linie, f.adresMiejscowosc());
    if (!Przytnij(f.nip).empty())
        s.linie.push_back("NIP: " + Przytnij(f.nip));
    return s;
}

// Only the short name comes from the compensation. The full name, address and tax number are read
// from KLIENT at printing, so a later change there shows on a reprint.
StronaWydruku kontrahent(const std::string& nazwaSkr)
{
    StronaWydruku s{"Kontrahent", {}};
    auto k = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {nazwaSkr});
    // Without a KLIENT row the short name alone stands for the party.
    if (!k) {
        s.linie.push_back(nazwaSkr);
        return s;
    }
    dopisz(s.linie, Przytnij(k[NAZWA_PEL]).empty() ? nazwaSkr : k[NAZWA_PEL]);
    dopisz(s.linie, k[ADRES]);
    // With both fields blank the joined text is one space, which dopisz drops; with one blank, its
    // trimming removes the spare space.
    dopisz(s.linie, Przytnij(k[KOD]) + " " + Przytnij(k[MIASTO]));
    // The code and number are joined without a space: "PL" and "123" print as "PL123". A code
    // without a number prints nothing.
    if (!Przytnij(k[NIP]).empty())
        s.linie.push_back("NIP: " + Przytnij(k[NIP_KOD]) + Przytnij(k[NIP]));
    return s;
}

std::string kwota(const Liczba& x)
{
    return x.polski();
}

void dodajListe(Wydruk& w, const std::string& tytul, const std::string& razem,
                const std::vector<WierszKompensaty>& lista)
{
    w.dodajNaglowek(tytul);
    for (const auto& r : lista) {
        if (r.pusty())
            continue;
        w.dodajWiersz({r.numerDok, r.dataDok.tekst(), r.terminP.tekst(), kwota(r.wartosc), kwota(r.doRozliczenia()),
                       kwota(r.rozlicz), nazwaWaluty(r.waluta)});
    }
    // Blank cells keep the sum under "Rozlicz", the sixth of the seven columns.
    w.dodajSume({razem, "", "", "", "", kwota(sumaRozliczen(lista)), ""});
}

}   // namespace

Wydruk wydrukKompensaty(const DokumentKompensaty& d)
{
    Wydruk w("Kompensata nr " + pelenNumer(d.numer));
    // The firm is named among the parties.
    w.firma.clear();
    const std::string waluta = nazwaWaluty(d.waluta);
    w.strony = {firma(), kontrahent(d.nazwaSkr)};
    w.akapity = {"Data dokumentu: " + d.data.tekst(),
                 "Strony oświadczają, że dokonują wzajemnego potrącenia wymienionych niżej należności firmy od "
                 "kontrahenta i jej zobowiązań wobec kontrahenta, w kwotach podanych w kolumnie „Rozlicz”. Waluta "
                 "kompensaty: "
                     + waluta + "."};
    w.kolumny = {{"Numer dokumentu", 22, false, Zawijanie::NaDwieLinie},
                 {"Data\rdokumentu", 10, false},
                 {"Termin\rzapłaty", 10, false},
                 {"Wartość", 13, true},
                 {"Do\rrozliczenia", 13, true},
                 {"Rozlicz", 13, true},
                 {"Waluta", 6, false}};
    dodajListe(w, "Należności firmy (zobowiązania kontrahenta)", "Razem należności", d.listy.naleznosci);
    dodajListe(w, "Zobowiązania firmy (należności kontrahenta)", "Razem zobowiązania", d.listy.zobowiazania);
    w.akapityPo = {"Kwota kompensaty: " + kwota(d.wartosc()) + " " + waluta + ".",
                   "Po dokonaniu kompensaty należności i zobowiązania wymienione powyżej wygasają do wysokości kwoty "
                   "kompensaty. Pozostałe kwoty pozostają do zapłaty w terminach wynikających z dokumentów."};
    w.podpisy = {"podpis i pieczęć firmy", "podpis i pieczęć kontrahenta"};
    return w;
}

void DrukujRozliczenieKompensata(int numer)
{
    if (const auto d = wczytajKompensate(numer))
        wydrukKompensaty(*d).podglad();
}

Wydruk wydrukZestawieniaKompensat(const ObszarRoboczy& lista)
{
    Wydruk w("Kompensaty");
    w.kolumny = {{"Numer\rdokumentu", 12, true},
                 {"Kontrahent", 30, false, Zawijanie::Tak},
                 {"Data\rdokumentu", 10, false},
                 {"Wartość\rkompensaty", 15, true},
                 {"Waluta", 6, false}};
    // The rows the list shows, in its order and under its filter; totals per currency, the home
    // one first.
    std::map<std::string, Liczba> sumy;
    lista.przejdzWiersze([&w, &sumy](const ObszarRoboczy& k) {
        const std::string waluta = nazwaWaluty(k[WALUTA]);
        // The home currency is keyed by "" because the map is walked in key order: "" comes before
        // "EUR", while "PLN" would come after it. Rows stored with "" and with the home code share
        // one total.
        sumy[waluta == Waluta::KodKrajowy ? std::string() : waluta] += k[WARTOSC];
        w.dodajWiersz({pelenNumer(static_cast<int>(k[NUMER].calkowita())), Przytnij(k[NAZWA_SKR]), k[DATA_DOK].tekst(),
                       kwota(k[WARTOSC]), waluta});
    });
    // nazwaWaluty turns the key "" back into "PLN". A list without rows prints no total.
    for (const auto& [waluta, suma] : sumy)
        w.dodajSume({"Razem", "", "", kwota(suma), nazwaWaluty(waluta)});
    return w;
}

void DrukujRozliczenieZestawienieKompensat(const ObszarRoboczy& lista)
{
    wydrukZestawieniaKompensat(lista).podglad();
}
