/*
 * Keeps the periods of one document as ready-made rows in aArray_ and lets a host list draw them
 * through column functions that read that vector by row index. Both aktualizuj and odswiez end in
 * wczytaj, which rebuilds the rows from ODSETKI, appends the total and refreshes the list. The
 * vector holds at least one row after construction and after each reload. The column functions
 * capture this, so the object must stay where it is while the list can still draw.
 */
#include "interest/przegladarka_odsetek.h"

#include "host/print/drukuj_rozliczenie.h"
#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/kontrolka.h"
#include "host/windows/przegladarka.h"
#include "interest/kolory_pism.h"

PrzegladarkaOdsetek::PrzegladarkaOdsetek(ObszarRysowania& obszar, Pozycja pozycja, Rozmiar rozmiar)
    : aArray_{pustyWiersz()}, dDataDok_(Dzisiaj())
{
    auto& lista = obszar.dodaj<Przegladarka>(pozycja, rozmiar);
    lista_ = &lista;
    // The last row is the total or the blank row, so it gets no ordinal: two periods and their
    // total show 1, 2 and an empty cell.
    const auto ostatni = [this](std::size_t i) { return i + 1 == aArray_.size(); };
    lista
        .addColumn([ostatni](std::size_t i) { return ostatni(i) ? Wartosc() : Wartosc(static_cast<long long>(i + 1)); },
                   3, "Lp", Typ::Liczba)
        .miejsca = 0;
    lista.addColumn([this](std::size_t i) { return Wartosc(aArray_[i].kwota); }, 13, "Kwota", Typ::Liczba);
    lista.addColumn([this](std::size_t i) { return Wartosc(aArray_[i].od); }, 10, "Od", Typ::Data);
    lista.addColumn([this](std::size_t i) { return Wartosc(aArray_[i].do_); }, 10, "Do", Typ::Data);
    lista.addColumn([this](std::size_t i) { return Wartosc(aArray_[i].dni); }, 10, "Ilość dni", Typ::Liczba);
    lista.addColumn([this](std::size_t i) { return Wartosc(aArray_[i].stawka); }, 8, "Stawka", Typ::Liczba);
    lista.addColumn([this](std::size_t i) { return Wartosc(aArray_[i].odsetki); }, 13, "Odsetki", Typ::Liczba);
    lista.liczba = [this] { return aArray_.size(); };
    if (!TabelaBezKoloru())
        lista.ColorBlock = [ostatni](std::size_t i) { return KolorWiersza(i, ostatni(i)); };
    lista.create();
    lista.zamrozPierwszaKolumne();
}

WierszOkresu PrzegladarkaOdsetek::pustyWiersz()
{
    return {};
}

WierszOkresu PrzegladarkaOdsetek::utworzWiersz(const Liczba& kwota, const Data& od, const Data& do_,
                                               const Liczba& stawka, const Liczba& odsetki)
{
    // Both end days count, hence the + 1: from the 1st to the 31st of one month is 30 + 1 = 31
    // days. If either date is empty there is no span, and the cell stays blank.
    const std::string dni = od.pusta() || do_.pusta() ? "" : std::to_string(do_ - od + 1);
    return {kwota.polski(2), od.pusta() ? "" : od.tekst(), do_.pusta() ? "" : do_.tekst(), dni, stawka.polski(4),
            odsetki};
}

WierszOkresu PrzegladarkaOdsetek::utworzWiersz(const ObszarRoboczy& o)
{
    return utworzWiersz(o[KWOTA], o[OD], o[DO], o[STAWKA], o[ODSETKI_ODSETKI]);
}

bool PrzegladarkaOdsetek::aktualizuj(const std::string& cNazwaSkr, const std::string& cNumerDok, const Data& dDataDok)
{
    // The key starts as two empty strings and today's date, so asking for exactly that also
    // returns false and leaves the blank row in place.
    if (cNazwaSkr == cNazwaSkr_ && cNumerDok == cNumerDok_ && dDataDok == dDataDok_)
        return false;
    cNazwaSkr_ = cNazwaSkr;
    cNumerDok_ = cNumerDok;
    dDataDok_ = dDataDok;
    wczytaj();
    return true;
}

void PrzegladarkaOdsetek::odswiez()
{
    wczytaj();
}

void PrzegladarkaOdsetek::wczytaj()
{
    // Read before the rows are cleared, so that a reload can put the cursor back on the same row.
    const std::size_t pozycja = lista_->nPos();
    aArray_.clear();
    // A blank contractor skips the query and falls through to the blank row below.
    if (!Przytnij(cNazwaSkr_).empty()) {
        Data od;
        Data do_;
        Liczba suma;
        for (auto q = XQL("FROM ODSETKI WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}",
                          {RokKsiegowy(), PrzytnijPrawo(cNazwaSkr_), PrzytnijPrawo(cNumerDok_), dDataDok_});
             q.XqlNext();) {
            // The total's span starts with the first row read and ends with the last one read.
            if (aArray_.empty())
                od = q[OD];
            do_ = q[DO];
            suma += q[ODSETKI_ODSETKI];
            aArray_.push_back(utworzWiersz(q));
        }
        if (!aArray_.empty())
            aArray_.push_back({TekstRazem, od.pusta() ? "" : od.tekst(), do_.pusta() ? "" : do_.tekst(), "", "", suma});
    }
    if (aArray_.empty())
        aArray_.push_back(pustyWiersz());
    lista_->refreshAll();
    // When the new list is shorter, the cursor goes to the top: position 4 in a list of 3 rows
    // becomes 0.
    lista_->ustawWiersz(pozycja < aArray_.size() ? pozycja : 0);
}

const OpisKlasy* PRZEGLADARKAODSETEK()
{
    // A pane lives on a window's drawing area; the description names the class for the host.
    static const OpisKlasy opis{"PrzegladarkaOdsetek",
                                nullptr,
                                [] { return std::shared_ptr<Obiekt>(); },
                                {},
                                "Okresy odsetek dokumentu są częścią okna Odsetki → Odsetki od należności."};
    return &opis;
}
