/*
 * Shows one journal record and the other rows of its document in a window built entirely by nowa.
 * One work area stays on the record and supplies the head fields, while a second walks the
 * document's rows and copies them to memory. The grid's functions share that copy, so the grid
 * does not go back to the table. A record that cannot be reached gives a null pointer instead of a
 * window.
 */
#include "host/registers/edycja_dziennika.h"

#include <vector>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/typy_dokumentow.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/windows/kontrolka.h"
#include "host/windows/pola.h"
#include "host/windows/przegladarka.h"
#include "host/windows/przycisk.h"

namespace {

struct WierszDokumentu {
    std::string opis;
    std::string konto;
    Liczba kwota;
    Liczba brutto;
};

}   // namespace

std::shared_ptr<EdycjaDziennika> EdycjaDziennika::nowa(const std::string& tytul, const ObszarRoboczy& obszar,
                                                       std::int64_t rekord, Okno* rodzic)
{
    // The move to the record is made in the area that drugi() gives, not in the caller's.
    auto r = obszar.drugi();
    if (!r.idzDo(rekord))
        return nullptr;
    auto okno = std::make_shared<EdycjaDziennika>();
    okno->init({620, 330}, tytul, rodzic);
    auto& o = okno->drawingArea();
    // Shared by reference with linia, so two calls before a step stand side by side. Positions
    // count from the bottom: the lines go from 295 down to 195 in steps of 25, above the grid,
    // whose top edge is at 45 + 125 = 170.
    int y = 295;
    auto linia = [&](int x, const std::string& etykieta, const std::string& wartosc, int szerokosc) {
        o.dodaj<Napis>(Pozycja{x, y}, etykieta);
        auto& p = o.dodaj<PoleTekstowe>(Pozycja{x + 110, y}, Rozmiar{szerokosc, 20});
        p.ustawEtykiete(etykieta);
        p.ustawDana(wartosc);
        p.tylkoDoOdczytu();
    };
    const std::string waluta = Przytnij(r[WALUTA]);
    linia(10, "Numer dokumentu", Przytnij(r[NUMER_DOK]), 180);
    linia(320, "Kontrahent", Przytnij(r[NAZWA_SKR]), 180);
    y -= 25;
    linia(10, "Data dokumentu", r[DATA].tekst(), 100);
    linia(320, "Termin płatności", r[TERMIN_P].pusta() ? "" : r[TERMIN_P].tekst(), 100);
    y -= 25;
    linia(10, "Forma płatności", Przytnij(r[FORMA_P]), 180);
    linia(320, "Waluta", waluta.empty() ? "PLN" : waluta, 60);
    y -= 25;
    linia(10, "Wartość", FunkcjeRozliczenia::wartoscRozrachunkuWWalucie(r).liczba().polski(2), 100);
    linia(320, "Zapłacono", FunkcjeRozliczenia::zaplaconoWWalucie(r).liczba().polski(2), 100);
    y -= 25;
    linia(10, "Transakcja",
          PoleTypuTransakcji::typTransakcji(static_cast<int>(r[TYP_FAKT].calkowita()),
                                            static_cast<int>(r[REJESTR].calkowita())),
          180);

    // Every row of the document in that table and year.
    auto wiersze = std::make_shared<std::vector<WierszDokumentu>>();
    // A further area is needed because r must stay on the document: the loop below compares each
    // row of q with it.
    auto q = r.drugi();
    // This order is searched by contractor, number and date, and the loop relies on it to keep the
    // rows of one document together: it starts at the first match and stops at the first row where
    // one of the three differs. Under another order rows could be missed. When nothing is found
    // the grid is empty.
    q.ustawPorzadek(2);
    if (q.szukaj({r[NAZWA_SKR], r[NUMER_DOK], r[DATA]}))
        for (; q && q[NAZWA_SKR] == r[NAZWA_SKR] && q[NUMER_DOK] == r[NUMER_DOK] && q[DATA] == r[DATA]; q.pomin())
            wiersze->push_back({Przytnij(q[OPIS]), Przytnij(q[KONTO]), q[KWOTA], q[BRUTTO]});
    auto& lista = o.dodaj<Przegladarka>(Pozycja{10, 45}, Rozmiar{600, 125});
    // Each function holds its own shared pointer to the rows, so they outlive this method for as
    // long as the grid can ask for them.
    lista.addColumn([wiersze](std::size_t i) { return Wartosc((*wiersze)[i].opis); }, 40, "Opis", Typ::Tekst);
    lista.addColumn([wiersze](std::size_t i) { return Wartosc((*wiersze)[i].konto); }, 12, "Konto", Typ::Tekst);
    lista.addColumn([wiersze](std::size_t i) { return Wartosc((*wiersze)[i].kwota); }, 13, "Kwota", Typ::Liczba);
    lista.addColumn([wiersze](std::size_t i) { return Wartosc((*wiersze)[i].brutto); }, 13, "Brutto", Typ::Liczba);
    lista.liczba = [wiersze] { return wiersze->size(); };
    lista.create();

    auto& zamknij = o.dodaj<Przycisk>(Pozycja{260, 10}, Rozmiar{100, 25}, "Zamknij", 9);
    zamknij.helplink("Naciśnij, aby zamknąć podgląd dokumentu.");
    // Captures a plain pointer: a shared one, held by a button inside the window, would make the
    // window keep itself alive.
    zamknij.activate = [w = okno.get()] { w->destroy(); };
    okno->show();
    lista.refreshAll();
    return okno;
}
