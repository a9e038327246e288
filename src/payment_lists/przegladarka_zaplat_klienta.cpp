/*
 * Lists a contractor's payments beside the documents they pay, over a temporary table. The
 * constructor sets up the columns once and leaves the table empty; aktualizuj then clears it,
 * copies in the rows from ZaplatyKlienta, adds the payment amounts as it goes and appends their
 * total. The number of that last record, kept in rekordSumy_, tells the column blocks which row is
 * the total and keeps it at the end.
 */
#include "payment_lists/przegladarka_zaplat_klienta.h"

#include "host/ledger/blok_pola.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/windows/kontrolka.h"
#include "host/windows/przegladarka.h"
#include "payment_lists/przegladarka_zaplat.h"

PrzegladarkaZaplatKlienta::PrzegladarkaZaplatKlienta(ObszarRysowania& obszar, Pozycja pozycja, Rozmiar rozmiar)
{
    auto& p = obszar.dodaj<ProstaPrzegladarka>(pozycja, rozmiar, ObszarRoboczy::tymczasowa("ZaplatH"));
    przegladarka_ = &p;
    lp_ = std::make_unique<PozycjaWPorzadku>(p);
    p.Wiersze = 2;
    // The number is looked up at each call, as every load gives the total row a new one.
    p.rekordNaKoncu = [this] { return rekordSumy_; };
    auto pole = [](auto& f) { return [&f](const ObszarRoboczy& o) { return Wartosc(o[f]); }; };
    p.addColumn(
        [this](const ObszarRoboczy& o) {
            const auto lp = lp_->pozycja(o.rekord());
            return Wartosc(lp ? std::to_string(*lp) : std::string());
        },
        3, "Lp", Typ::Tekst);
    p.addColumn(
        [this](const ObszarRoboczy& o) {
            // Tested before the type is read, because the total row has no type stored and would
            // otherwise be labelled like a payment.
            if (o.rekord() == rekordSumy_)
                return Wartosc(std::string(EtykietaSumy));
            const TypRozrachunku typ = TypRozrachunkuZ(o[ROZL_TYP]);
            return Wartosc(std::string(typ == TypRozrachunku::Naleznosc      ? "Przychód"
                                       : typ == TypRozrachunku::Zobowiazanie ? "Koszt"
                                                                             : "Nie podlega"));
        },
        9, "Typ", Typ::Tekst);
    p.addColumn(pole(DATA_Z), 10, "Data\rzapłaty", Typ::Data, 3);
    p.addColumn(pole(KWOTA_Z), 13, "Kwota\rzapłaty", Typ::Liczba);
    p.addColumn(pole(NUMER_DOK), 20, "Numer\rdokumentu", Typ::Tekst, 2);
    p.addColumn(pole(DATA), 10, "Data\rdokumentu", Typ::Data, 1);
    p.addColumn(pole(TERMIN_P), 10, "Termin", Typ::Data);
    p.addColumn(pole(FORMA_P), 30, "Forma płatności", Typ::Tekst);
    // A document's figures stand beside each of its payments; the total row has none to show,
    // as a sum of them would count a document once for each payment.
    auto dokumentu = [this](BlokKolumny blok) {
        // The block is moved into the column's own function, so it lives as long as the column
        // does.
        return [this, blok = std::move(blok)](const ObszarRoboczy& o) {
            return o.rekord() == rekordSumy_ ? Wartosc() : blok(o);
        };
    };
    p.addColumn(dokumentu(BLOKPOLAR("BRUTTO")), 13, "Wartość\rdokumentu", Typ::Liczba);
    p.addColumn(dokumentu(BLOKPOLAR("WARTOSC_Z")), 13, "Dotychczas\rzapłacono", Typ::Liczba);
    p.addColumn(dokumentu(BLOKPOLAR("DO_ZAPLATY")), 13, "Pozostało\rdo zapłaty", Typ::Liczba);
    p.addColumn(pole(UWAGI), 25, "Uwagi", Typ::Tekst);
    p.create();
    // The total row's label is in the second column: both stay in sight.
    p.zamrozKolumny(2);
    p.WorkSpace().wyczysc();
}

ObszarRoboczy& PrzegladarkaZaplatKlienta::WorkSpace()
{
    return przegladarka_->WorkSpace();
}

PrzegladarkaZaplatKlienta& PrzegladarkaZaplatKlienta::aktualizuj(const std::string& nazwaSkr, bool wymus)
{
    // The name is compared as given, without trimming. An owner that reloads the same contractor
    // after a change has to force it.
    if (!wymus && nazwaSkr == obecnyKontrahent_)
        return *this;
    obecnyKontrahent_ = nazwaSkr;
    auto& o = WorkSpace();
    // Remembered before clearing, to bring the cursor back after the reload.
    const std::int64_t bylo = o.rekord();
    o.wyczysc();
    // Set to 0 before the check for an empty name, so that rekordSumy reports no total when the
    // function returns there.
    rekordSumy_ = 0;
    if (Przytnij(nazwaSkr).empty()) {
        przegladarka_->refreshAll();
        return *this;
    }
    Liczba suma;
    for (const auto& w : ZaplatyKlienta(nazwaSkr)) {
        o.RecAppend();
        // A payment whose settled document is not found is not subject to settlement here.
        o.ustaw(ROZL_TYP, NumerTypu(w.rozlTyp.value_or(TypRozrachunku::Brak)));
        o.ustaw(NUMER_DOK, w.numerDok);
        o.ustaw(BRUTTO, w.brutto);
        o.ustaw(DATA, w.data);
        o.ustaw(WARTOSC_Z, w.wartoscZ);
        o.ustaw(FORMA_P, w.formaP);
        o.ustaw(KWOTA_Z, w.kwotaZ);
        o.ustaw(DATA_Z, w.dataZ);
        o.ustaw(UWAGI, w.uwagi);
        // An empty due date is not written, so the field keeps the blank value of a new record.
        if (!w.terminP.pusta())
            o.ustaw(TERMIN_P, w.terminP);
        o.RecUnlock();
        // Added exactly as ZaplatyKlienta returned it, with no sign applied here: amounts of 200
        // and -50 give a total of 150.
        suma += w.kwotaZ;
    }
    // Appended for any contractor with a name, even one without payments, whose list then holds
    // only a zero total. Only the payment amount is set.
    o.RecAppend();
    o.ustaw(KWOTA_Z, suma);
    o.RecUnlock();
    rekordSumy_ = o.rekord();
    przegladarka_->refreshAll();
    // With no earlier record the first one is tried. If the wanted record can't be shown, for
    // example number 9 after a reload that left 6, the cursor goes to the end.
    if (!PokazRekord(*przegladarka_, bylo ? bylo : 1))
        przegladarka_->skoczNaKoniec();
    return *this;
}

const OpisKlasy* PRZEGLADARKAZAPLATKLIENTA()
{
    // The factory yields a null pointer, since the list needs a drawing area, a position and a
    // size from its owner.
    static const OpisKlasy opis{"PrzegladarkaZaplatKlienta",
                                nullptr,
                                [] { return std::shared_ptr<Obiekt>(); },
                                {},
                                "Lista zapłat kontrahenta jest częścią zestawienia zapłat kontrahenta, otwieranego z "
                                "okna Rozrachunki → Rozrachunki z kontrahentami (Zapłaty)."};
    return &opis;
}
