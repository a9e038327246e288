/*
 * Finds a settlement's source document by its key and shows it in a read-only window. Both entry
 * points query the key's year, turn the row into labelled lines and give them to one common
 * builder, which adds a list only when it gets journal rows. When nothing matches, a message names
 * the whole key and the caller gets null.
 */
#include "host/registers/podglad_dokumentu.h"

#include <string>
#include <vector>

#include "host/ledger/typ_rozrachunku.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"
#include "host/windows/kontrolka.h"
#include "host/windows/okno_podgladu.h"
#include "host/windows/pola.h"
#include "host/windows/przegladarka.h"
#include "host/windows/przycisk.h"

namespace {

using Linia = PozycjaPodgladu;

// A journal row as the preview lists it.
struct WierszKsiegowy {
    // The rows are filled by position, so the order of these fields must stay the order of the
    // values that ksiegowy puts in the braces.
    std::string opis;
    std::string konto;
    Liczba netto, vat, brutto, wartoscR, wartoscZ;
};

std::string kwota(const Liczba& l)
{
    return l.polski(2, true);
}

std::string waluta(const std::string& kod)
{
    // A blank currency code stands for the home currency and is shown as PLN.
    return Przytnij(kod).empty() ? std::string("PLN") : Przytnij(kod);
}

std::string rodzaj(TypRozrachunku t)
{
    return t == TypRozrachunku::Naleznosc      ? "należność"
           : t == TypRozrachunku::Zobowiazanie ? "zobowiązanie"
                                               : "bez rozrachunku";
}

// The window: the document's header as labelled read-only fields and, for a journal document,
// its rows in a list.
std::shared_ptr<PodgladDokumentu> pokaz(const std::string& tytul, const std::vector<Linia>& linie,
                                        std::vector<WierszKsiegowy> wiersze, Okno* rodzic)
{
    auto okno = std::make_shared<PodgladDokumentu>();
    const int lista = wiersze.empty() ? 0 : 160;
    // The window takes 45 for the bottom strip, 25 for each line and 160 for the list. A journal
    // document with its 9 lines is 45 + 225 + 160 = 430 high; a stock document with 12 lines and
    // no list is 345.
    const int wysokosc = 45 + static_cast<int>(linie.size()) * 25 + lista;
    okno->init({wiersze.empty() ? 480 : 700, wysokosc}, tytul, rodzic);
    auto& obszar = okno->drawingArea();
    DodajPozycjePodgladu(obszar, linie, Pozycja{10, wysokosc - 30}, 150, Rozmiar{320, 20});
    if (!wiersze.empty()) {
        // The list asks for its cells after this function has returned, so the rows move into a
        // vector that the column and count functions own together. From here on wiersze is moved
        // from, and its emptiness must not be tested again.
        auto dane = std::make_shared<std::vector<WierszKsiegowy>>(std::move(wiersze));
        // The list is 150 high and starts at 45, which leaves the strip under it to the close
        // button.
        auto& p = obszar.dodaj<Przegladarka>(Pozycja{10, 45}, Rozmiar{680, lista - 10});
        p.Wiersze = 2;
        // Turns a getter of one field into the function of a row index that a column needs. Each
        // column keeps its own share of the rows.
        const auto kolumna = [dane](auto pole) {
            return [dane, pole](std::size_t i) { return Wartosc(pole((*dane)[i])); };
        };
        p.addColumn(kolumna([](const WierszKsiegowy& w) { return w.opis; }), 20, "Opis", Typ::Tekst);
        p.addColumn(kolumna([](const WierszKsiegowy& w) { return w.konto; }), 8, "Konto", Typ::Tekst);
        p.addColumn(kolumna([](const WierszKsiegowy& w) { return w.netto; }), 12, "Netto", Typ::Liczba);
        p.addColumn(kolumna([](const WierszKsiegowy& w) { return w.vat; }), 11, "VAT", Typ::Liczba);
        p.addColumn(kolumna([](const WierszKsiegowy& w) { return w.brutto; }), 12, "Brutto", Typ::Liczba);
        p.addColumn(kolumna([](const WierszKsiegowy& w) { return w.wartoscR; }), 12, "Wartość\rrozrachunku",
                    Typ::Liczba);
        p.addColumn(kolumna([](const WierszKsiegowy& w) { return w.wartoscZ; }), 12, "Zapłacono", Typ::Liczba);
        p.liczba = [dane] { return dane->size(); };
        p.create();
        p.przeskalujProporcjonalnie();
    }
    // The button is centred by the width the drawing area really has: 700 gives x = 300.
    const int szerokosc = okno->drawingAreaCurrentSize().szerokosc;
    DodajZamknij(*okno, Pozycja{(szerokosc - 100) / 2, 8});
    okno->show();
    return okno;
}

}   // namespace

std::shared_ptr<PodgladDokumentu> PodgladDokumentu::ksiegowy(const KluczDokumentu& klucz, Okno* rodzic)
{
    const Rok rok = klucz.rok;
    // The first table with a row ends the search, so a document standing in both is shown as
    // posted, and rows of the two are never mixed. The table name comes from this fixed list; the
    // key's values go in as parameters.
    for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        auto q = ObszarRoboczy::zapytanie(
            std::string("FROM ") + tabela + " WHERE NAZWA_SKR={1} AND NUMER_DOK={2} AND DATA={3}",
            {Wartosc(klucz.nazwaSkr), Wartosc(klucz.numerDok), Wartosc(klucz.dataDok)}, rok);
        std::vector<Linia> linie;
        std::vector<WierszKsiegowy> wiersze;
        while (q.XqlNext()) {
            // A document can have several rows. The header lines are taken from the first one
            // only, and each row, the first included, goes to the list. A blank currency is shown
            // without a rate, because the rate says nothing about the home currency.
            if (linie.empty())
                linie = {{"Numer dokumentu", q[NUMER_DOK]},
                         {"Kontrahent", q[NAZWA_SKR]},
                         {"Data dokumentu", q[DATA].tekst()},
                         {"Rok księgowy", std::to_string(rok.numer())},
                         {"Termin płatności", q[TERMIN_P].tekst()},
                         {"Forma płatności", q[FORMA_P]},
                         {"Rozrachunek", rodzaj(TypRozrachunkuZ(q[ROZL_TYP]))},
                         {"Waluta i kurs",
                          waluta(q[WALUTA]) + (Przytnij(q[WALUTA]).empty() ? "" : " " + q[KURS].polski(4, false))},
                         {"Stan", std::string(tabela) == "DZIENNIK" ? "zaksięgowany" : "wprowadzony, niezaksięgowany"}};
            wiersze.push_back({q[OPIS], q[KONTO], q[NETTO], q[VAT], q[BRUTTO], q[WARTOSC_R], q[WARTOSC_Z]});
        }
        // Lines exist only if the query gave a row, so they serve as the sign that the document
        // was found.
        if (!linie.empty())
            return pokaz("Dokument księgowy " + Przytnij(klucz.numerDok), linie, std::move(wiersze), rodzic);
    }
    Niepowodzenie("Nie znaleziono dokumentu " + Przytnij(klucz.numerDok) + " kontrahenta " + Przytnij(klucz.nazwaSkr)
                  + " z dnia " + klucz.dataDok.tekst() + " w roku " + std::to_string(rok.numer()) + ".");
    return nullptr;
}

std::shared_ptr<PodgladDokumentu> PodgladDokumentu::magazynowy(const KluczDokumentu& klucz, Okno* rodzic)
{
    const Rok rok = klucz.rok;
    // The key's number is compared with the invoice number FAKTURA, not with the stock document's
    // own NUMER, which is only displayed.
    auto q = ObszarRoboczy::zapytanie("FROM OBROTYD WHERE NAZWA_SKR={1} AND FAKTURA={2} AND DATA_FAKT={3}",
                                      {Wartosc(klucz.nazwaSkr), Wartosc(klucz.numerDok), Wartosc(klucz.dataDok)}, rok);
    // Only the first matching row is read; all the values shown are document totals or header
    // fields of that row.
    if (!q.XqlNext()) {
        Niepowodzenie("Nie znaleziono dokumentu magazynowego z fakturą " + Przytnij(klucz.numerDok) + " kontrahenta "
                      + Przytnij(klucz.nazwaSkr) + " z dnia " + klucz.dataDok.tekst() + " w roku "
                      + std::to_string(rok.numer()) + ".");
        return nullptr;
    }
    // The same q stays on its row until the window's title is built below. A zero in STAN is shown
    // as not posted, any other value as posted.
    const std::vector<Linia> linie = {
        {"Dokument", Przytnij(q[SYMBOL]) + " " + q[NUMER].polski(0, false) + "/" + std::to_string(rok.numer())},
        {"Data dokumentu", q[DATA].tekst()},
        {"Kontrahent", q[NAZWA_SKR]},
        {"Faktura", q[FAKTURA]},
        {"Data faktury", q[DATA_FAKT].tekst()},
        {"Termin płatności", q[TERMIN].tekst()},
        {"Forma płatności", q[FORMA_P]},
        {"Waluta i kurs", waluta(q[WALUTA]) + (Przytnij(q[WALUTA]).empty() ? "" : " " + q[KURS].polski(4, false))},
        {"Wartość faktury", kwota(q[WARTOSC_F])},
        {"W tym VAT", kwota(q[VAT])},
        {"Zapłacono", kwota(q[WARTOSC_Z])},
        {"Stan", q[STAN].zero() ? "niezaksięgowany" : "zaksięgowany"},
    };
    // The empty row list makes the builder choose the narrow window without a list.
    return pokaz("Dokument magazynowy " + Przytnij(q[SYMBOL]) + " " + q[NUMER].polski(0, false), linie, {}, rodzic);
}
