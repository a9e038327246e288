/*
 * Lists the payments of one document from a vector in memory, which the browser's callbacks read
 * by row index. When the key changes or a load is forced, aktualizuj replaces the vector with the
 * result of wierszeDokumentu and then refreshes the browser. The vector starts with one blank row
 * and gets at least one row from every load, so there is always a row to stand on.
 */
#include "payment_lists/przegladarka_zaplat.h"

#include "common/kolory_wierszy.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/zegar.h"
#include "host/windows/kontrolka.h"
#include "host/windows/przegladarka.h"

PrzegladarkaZaplat::PrzegladarkaZaplat(ObszarRysowania& obszar, Pozycja pozycja, Rozmiar rozmiar)
    : aArray_{pustyWiersz()}, dDataDok_(Dzisiaj())
{
    auto& p = obszar.dodaj<Przegladarka>(pozycja, rozmiar);
    przegladarka_ = &p;
    // The callbacks read aArray_ through this, so a replaced vector is seen without setting up the
    // columns again.
    p.liczba = [this] { return aArray_.size(); };
    p.addColumn([](std::size_t i) { return Wartosc(std::to_string(i + 1)); }, 5, "Lp", Typ::Tekst);
    p.addColumn([this](std::size_t i) { return Wartosc(aArray_.at(i).data); }, 20, "Data", Typ::Tekst);
    p.addColumn([this](std::size_t i) { return Wartosc(aArray_.at(i).kwota); }, 30, "Kwota", Typ::Liczba);
    p.addColumn([this](std::size_t i) { return Wartosc(aArray_.at(i).waluta); }, 30, "Waluta", Typ::Tekst);
    p.addColumn([this](std::size_t i) { return Wartosc(aArray_.at(i).uwagi); }, 80, "Uwagi", Typ::Tekst);
    if (!TabelaBezKoloru())
        p.ColorBlock = [this](std::size_t i) {
            // Row indexes start at 0 but the colour rule receives them from 1; with 4 rows, index
            // 3 is passed as 4 and as the last.
            return KolorWiersza(PanelListy::ZaplatyDokumentu, {.indeks = i + 1, .ostatni = i + 1 == aArray_.size()});
        };
    p.create();
    // The total row's label is in the second column: both stay in sight.
    p.zamrozKolumny(2);
    p.przeskalujProporcjonalnie(5);
}

WierszZaplaty PrzegladarkaZaplat::utworzWiersz(const ObszarRoboczy& z)
{
    return {z[DATA].tekst(), z[KWOTA], z[WALUTA], z[UWAGI], z.rekord()};
}

std::vector<WierszZaplaty> PrzegladarkaZaplat::wierszeDokumentu(const KluczDokumentu& k)
{
    if (k.nazwaSkr.empty())
        return {pustyWiersz()};
    std::vector<WierszZaplaty> wiersze;
    Liczba suma;
    auto q = XQL("FROM ZAPLATK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}",
                 {k.rok, k.nazwaSkr, k.numerDok, k.dataDok});
    while (q.XqlNext()) {
        wiersze.push_back(utworzWiersz(q));
        suma += q[KWOTA];
    }
    // Added even when the query finds nothing, so such a document shows a total row alone.
    wiersze.push_back({.data = EtykietaSumy, .kwota = suma});
    return wiersze;
}

PrzegladarkaZaplat& PrzegladarkaZaplat::aktualizuj(std::optional<Rok> rok, const std::string& nazwaSkr,
                                                   const std::string& numerDok, const Data& dataDok, bool wymus)
{
    // The year takes no part: the same key of another year counts as the one shown.
    if (!wymus && nazwaSkr == cNazwaSkr_ && numerDok == cNumerDok_ && dataDok == dDataDok_)
        return *this;
    cNazwaSkr_ = nazwaSkr;
    cNumerDok_ = numerDok;
    dDataDok_ = dataDok;
    // Read before the rows are replaced, to return the cursor to the same index. If index 5 was
    // current and only 4 rows remain, the cursor goes to the first row.
    const std::size_t bylo = przegladarka_->nPos();
    aArray_ = rok ? wierszeDokumentu({nazwaSkr, numerDok, dataDok, *rok}) : std::vector{pustyWiersz()};
    przegladarka_->refreshAll();
    przegladarka_->ustawWiersz(bylo < aArray_.size() ? bylo : 0);
    return *this;
}

std::size_t PrzegladarkaZaplat::numerWiersza() const
{
    // nPos counts from 0, so the first row gives 1.
    return przegladarka_->nPos() + 1;
}

const OpisKlasy* PRZEGLADARKAZAPLAT()
{
    static const OpisKlasy opis{
        "PrzegladarkaZaplat",
        nullptr,
        [] { return std::shared_ptr<Obiekt>(); },
        {},
        "Lista zapłat dokumentu jest częścią okna Zapłaty → Zestawienie zapłat dla dokumentów."};
    return &opis;
}
