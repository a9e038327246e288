/*
 * Writes, reads back and deletes a stored compensation as one header and its lines, tied together
 * by the number alone. Reading and deleting look for the header first and stop when there is none,
 * so lines without a header are not reached. Writing opens no transaction of its own, while
 * deleting does.
 */
#include "compensation/dokument_kompensaty.h"

#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"

namespace {

void zapiszWierszTabeli(ObszarRoboczy& linie, int numer, int typ, const WierszKompensaty& w)
{
    linie.RecAppend();
    linie.ustaw(NUMER, numer);
    linie.ustaw(TYP, typ);
    linie.ustaw(NUMER_DOK, w.numerDok);
    linie.ustaw(ROZLICZ, w.rozlicz);
    // DO_ROZL is filled from zaplacono, not from doRozliczenia().
    linie.ustaw(DO_ROZL, w.zaplacono);
    linie.ustaw(WARTOSC_D, w.wartosc);
    linie.ustaw(DATA_DOK, w.dataDok);
    linie.ustaw(TERMIN_P, w.terminP);
    linie.ustaw(WALUTA, w.waluta);
    linie.RecUnlock();
}

}   // namespace

void zapiszKompensate(const DokumentKompensaty& d)
{
    auto naglowek = OtworzZbior("Kompens");
    naglowek.RecAppend();
    naglowek.ustaw(NUMER, d.numer);
    naglowek.ustaw(NAZWA_SKR, d.nazwaSkr);
    naglowek.ustaw(DATA_DOK, d.data);
    // Taken from the receivables alone, so the two sides have to balance before this is called.
    naglowek.ustaw(WARTOSC, d.wartosc());
    naglowek.ustaw(WALUTA, d.waluta);
    naglowek.RecUnlock();
    naglowek.ZamknijZbior();

    auto linie = OtworzZbior("KompensP");
    for (const auto& w : d.listy.naleznosci)
        zapiszWierszTabeli(linie, d.numer, 0, w);
    for (const auto& w : d.listy.zobowiazania)
        zapiszWierszTabeli(linie, d.numer, 1, w);
    linie.ZamknijZbior();
}

std::optional<DokumentKompensaty> wczytajKompensate(int numer)
{
    DokumentKompensaty d;
    {
        auto naglowek = OtworzZbior("Kompens");
        naglowek.ustawPorzadek(1);
        if (!naglowek.szukaj({numer}))
            return std::nullopt;
        d.numer = numer;
        d.nazwaSkr = Przytnij(naglowek[NAZWA_SKR]);
        d.data = naglowek[DATA_DOK];
        d.waluta = Przytnij(naglowek[WALUTA]);
    }
    auto linie = OtworzZbior("KompensP");
    linie.ustawPorzadek(1);
    // Order 1 has to keep the lines of one number together: the loop starts at the first and ends
    // at the first line of another number or at the end of the table.
    if (linie.szukaj({numer}))
        for (; !linie.eof() && linie[NUMER] == numer; linie.pomin()) {
            const auto typ = linie[TYP];
            // A line with any other TYP is passed over and appears in neither list.
            if (typ == 0)
                d.listy.naleznosci.push_back(utworzWierszTabeliZBazyDanych(linie, d.nazwaSkr));
            else if (typ == 1)
                d.listy.zobowiazania.push_back(utworzWierszTabeliZBazyDanych(linie, d.nazwaSkr));
        }
    uporzadkuj(d.listy.zobowiazania);
    uporzadkuj(d.listy.naleznosci);
    return d;
}

bool usunKompensate(int numer)
{
    // It covers the header and the lines together; the return for an unknown number leaves before
    // anything is deleted or committed.
    Transakcja transakcja;
    auto naglowek = OtworzZbior("Kompens");
    naglowek.ustawPorzadek(1);
    if (!naglowek.szukaj({numer}))
        return false;
    // A record another workstation holds is not deleted under it; the whole delete then fails.
    naglowek.ForceRecLock();
    naglowek.UsunRekord();
    auto linie = OtworzZbior("KompensP");
    while (linie.szukaj({numer})) {
        linie.ForceRecLock();
        linie.UsunRekord();
    }
    linie.ZamknijZbior();
    naglowek.ZamknijZbior();
    // Reached only after the header and the lines found have been deleted.
    transakcja.zatwierdz();
    return true;
}
