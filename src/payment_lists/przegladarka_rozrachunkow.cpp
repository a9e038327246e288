/*
 * Shows settlements as rows of a temporary table, with a check box under the list that restricts
 * them to unpaid documents. The constructor fixes the mode, adds the columns and leaves the table
 * empty. Later aktualizuj clears it, has ZbudujRozrachunki compute the rows, stores them through
 * zapiszWiersze, places the cursor and runs the owner's hook. The record number in rekordSumy_
 * ties the parts together: the label, the colours, the blank day columns and the closing position
 * of the total row are all decided by comparing with it.
 */
#include "payment_lists/przegladarka_rozrachunkow.h"

#include "common/kolory_wierszy.h"
#include "host/ledger/blok_pola.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/registers/opcje.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/windows/kontrolka.h"
#include "host/windows/pola.h"
#include "host/windows/przegladarka.h"
#include "payment_lists/przegladarka_zaplat.h"
#include "payment_lists/wiersze_rozrachunkow.h"

namespace {

constexpr int Pasek = 30;   // the strip under the browser that holds the check box
constexpr const char* OpcjaTylkoNiezaplacone = "RozrachunkiPokazTylkoNiezaplacone";
// The browser alone; with the strip below it the whole component is 250 high by default.
const Rozmiar DomyslnyRozmiar{600, 220};

Wartosc typRozliczenia(const ObszarRoboczy& o)
{
    // Any type other than a receivable reads "Koszt" here.
    return {std::string(TypRozrachunkuZ(o[ROZL_TYP]) == TypRozrachunku::Naleznosc ? "Przychód" : "Koszt")};
}

}   // namespace

// An empty Tryb leaves both flags false: several contractors, no total row, no delay columns.
PrzegladarkaRozrachunkow::PrzegladarkaRozrachunkow(ObszarRysowania& obszar, Pozycja pozycja,
                                                   std::optional<Rozmiar> rozmiar)
    : PrzegladarkaRozrachunkow(obszar, pozycja, rozmiar, {})
{}

PrzegladarkaRozrachunkow::PrzegladarkaRozrachunkow(ObszarRysowania& obszar, Pozycja pozycja,
                                                   std::optional<Rozmiar> rozmiar, Tryb tryb)
    : lPojedynczyKontrahent_(tryb.pojedynczyKontrahent), pokazujOpoznienie_(tryb.pokazujOpoznienie)
{
    const Rozmiar calosc = rozmiar.value_or(Rozmiar{DomyslnyRozmiar.szerokosc, DomyslnyRozmiar.wysokosc + Pasek});
    // A given size covers the whole component, so a height of 410 leaves 380 for the browser.
    auto& p = obszar.dodaj<ProstaPrzegladarka>(pozycja, Rozmiar{calosc.szerokosc, calosc.wysokosc - Pasek},
                                               ObszarRoboczy::tymczasowa("RozliczK"));
    // Has to be set before dodajKolumny, which reaches the browser through this pointer.
    przegladarka_ = &p;
    lp_ = std::make_unique<PozycjaWPorzadku>(p);
    p.Wiersze = 2;
    // One contractor: the rows in the order they were built, so that the total comes last.
    if (lPojedynczyKontrahent_)
        p.WorkSpace().ustawPorzadek(0);
    dodajKolumny();
    if (lPojedynczyKontrahent_) {
        // Read at each call rather than copied, since every rebuild changes the total row's
        // number.
        p.rekordNaKoncu = [this] { return rekordSumy_; };
    }
    if (lPojedynczyKontrahent_ && !TabelaBezKoloru()) {
        p.ColorBlock = [this](const ObszarRoboczy& o) {
            return KolorWiersza(PanelListy::RozrachunkiKontrahenta,
                                {.ostatni = o.rekord() == rekordSumy_, .rekord = &o})
                .value_or(KoloryWiersza{});
        };
    }
    p.create();
    // One contractor's total row has its label in the second column: both stay in sight.
    p.zamrozKolumny(lPojedynczyKontrahent_ ? 2 : 1);
    p.WorkSpace().wyczysc();

    oTylkoNieZaplacone_ = &obszar.dodaj<PoleZaznaczenia>(
        Pozycja{pozycja.x + 10, pozycja.y + calosc.wysokosc - Pasek + 5}, Rozmiar{160, 20}, "Tylko niezapłacone");
    // The stored choice is set before the handler is attached, so restoring it neither rebuilds
    // the rows nor writes the option back.
    oTylkoNieZaplacone_->ustawDana(OdczytajOpcjeLogiczna(OpcjaTylkoNiezaplacone, false));
    oTylkoNieZaplacone_->bZmiana = [this] {
        // Forced, because the contractor stays the same and only the choice of documents changes.
        aktualizuj(obecnyKontrahent_, true);
        ZapiszOpcje(OpcjaTylkoNiezaplacone, oTylkoNieZaplacone_->pobierzDana());
    };
}

ObszarRoboczy& PrzegladarkaRozrachunkow::WorkSpace()
{
    return przegladarka_->WorkSpace();
}

void PrzegladarkaRozrachunkow::dodajKolumny()
{
    auto& p = *przegladarka_;
    const bool wszyscy = !lPojedynczyKontrahent_;
    // The field is captured by reference, so it must outlive the columns. The field objects from
    // pola.h are passed here, not temporaries.
    auto pole = [](auto& f) { return [&f](const ObszarRoboczy& o) { return Wartosc(o[f]); }; };
    p.addColumn(
        [this](const ObszarRoboczy& o) {
            const auto lp = lp_->pozycja(o.rekord());
            // A record without a position in the current order gets an empty text instead of a
            // number.
            return Wartosc(lp ? std::to_string(*lp) : std::string());
        },
        4, "Lp", Typ::Tekst);
    if (wszyscy)
        p.addColumn(typRozliczenia, 9, "Typ", Typ::Tekst);
    else
        p.addColumn(
            [this](const ObszarRoboczy& o) {
                return o.rekord() == rekordSumy_ ? Wartosc(std::string(EtykietaSumy)) : typRozliczenia(o);
            },
            9, "Typ", Typ::Tekst);
    p.addColumn(pole(NUMER_DOK), 20, "Numer\rdokumentu", Typ::Tekst, wszyscy ? 3 : 0);
    if (wszyscy)
        p.addColumn(pole(NAZWA_SKR), 20, "Kontrahent", Typ::Tekst, 2);
    p.addColumn(pole(DATA), 10, "Data\rdokumentu", Typ::Data, wszyscy ? 1 : 0);
    p.addColumn(pole(TERMIN_P), 10, "Termin", Typ::Data);
    // Days are a document's own: the total row, which sums amounts only, shows none.
    auto dokumentu = [this](BlokKolumny blok) {
        return [this, blok = std::move(blok)](const ObszarRoboczy& o) {
            // While there is no total row rekordSumy_ is 0, and the first test keeps a record
            // number of 0 from being taken for it.
            return rekordSumy_ != 0 && o.rekord() == rekordSumy_ ? Wartosc() : blok(o);
        };
    };
    // The same flag decides in zapiszWiersze whether OPOZNIENIE and DATA_P are filled, so columns
    // and data must change together.
    if (pokazujOpoznienie_) {
        p.addColumn(dokumentu(BLOKPOLAR("OPOZNIENIE_S")), 5, "Opóźnienie\rw zapłacie", Typ::Liczba).miejsca = 0;
        p.addColumn(pole(DATA_P), 10, "Data\rzapłaty", Typ::Data);
    } else {
        p.addColumn(dokumentu(BLOKPOLAR("ZWLOKA_S")), 5, "Zwłoka", Typ::Liczba).miejsca = 0;
    }
    p.addColumn(dokumentu(BLOKPOLAR("CZAS_DO_Z_S")), 9, "Czas\rdo zapłaty", Typ::Liczba).miejsca = 0;
    // The amount columns are not wrapped in dokumentu because the total row carries BRUTTO and
    // WARTOSC_Z of its own.
    p.addColumn(BLOKPOLAR("BRUTTO"), 13, "Wartość", Typ::Liczba);
    p.addColumn(BLOKPOLAR("WARTOSC_Z"), 13, "Dotychczas\rzapłacono", Typ::Liczba);
    p.addColumn(BLOKPOLAR("DO_ZAPLATY"), 13, "Pozostało\rdo zapłaty", Typ::Liczba);
    p.addColumn(pole(WALUTA), 13, "Waluta", Typ::Tekst);
    p.addColumn(pole(FORMA_P), 30, "Forma\rpłatności", Typ::Tekst);
}

PrzegladarkaRozrachunkow& PrzegladarkaRozrachunkow::aktualizuj(const std::string& kontrahent, bool wymus)
{
    // An early return also skips poPrzebudowie. As the remembered name starts empty, a first call
    // with an empty contractor loads nothing unless it is forced.
    if (!wymus && kontrahent == obecnyKontrahent_)
        return *this;
    const bool zmiana = kontrahent != obecnyKontrahent_;
    obecnyKontrahent_ = kontrahent;
    auto& o = WorkSpace();
    // Taken before the table is cleared, as the cursor's record is gone afterwards.
    const std::int64_t bylo = o.rekord();
    o.wyczysc();
    // Reset at once, so that the path without a contractor doesn't keep the number of a row that
    // no longer exists.
    rekordSumy_ = 0;
    if (lPojedynczyKontrahent_ && Przytnij(kontrahent).empty()) {
        // No contractor, no rows: the list says so at once rather than keep the rows it had.
        przegladarka_->refreshAll();
        if (poPrzebudowie)
            poPrzebudowie();
        return *this;
    }
    // With several contractors a name of blanks is trimmed to an empty one; in one-contractor mode
    // that case has already returned above, and the name goes on as given.
    zapiszWiersze(ZbudujRozrachunki({.kontrahent = lPojedynczyKontrahent_ ? kontrahent : Przytnij(kontrahent),
                                     .tylkoObecnyRok = tylkoObecnyRok,
                                     .tylkoNiezaplacone = oTylkoNieZaplacone_->pobierzDana(),
                                     .zOpoznieniem = pokazujOpoznienie_}));
    przegladarka_->refreshAll();
    // A new contractor opens at the end of the list. A rebuild for the same one returns to the old
    // record number, which may now hold another document: record 5 can be a different row once
    // paid documents are left out.
    if (zmiana)
        przegladarka_->skoczNaKoniec();
    else if (bylo)
        PokazRekord(*przegladarka_, bylo);
    if (poPrzebudowie)
        poPrzebudowie();
    return *this;
}

// Expects a table just cleared by aktualizuj, as it only appends. Each record is released by
// RecUnlock once its fields are set.
void PrzegladarkaRozrachunkow::zapiszWiersze(const Rozrachunki& r)
{
    auto& o = WorkSpace();
    for (const auto& w : r.wiersze) {
        o.RecAppend();
        o.ustaw(ROZL_TYP, NumerTypu(w.rozlTyp));
        o.ustaw(NUMER_DOK, w.numerDok);
        o.ustaw(DATA, w.data);
        o.ustaw(TERMIN_P, w.terminP);
        o.ustaw(BRUTTO, w.wartosc);
        o.ustaw(WARTOSC_Z, w.zaplacono);
        o.ustaw(FORMA_P, w.formaP);
        o.ustaw(NAZWA_SKR, w.nazwaSkr);
        o.ustaw(ROK, Liczba(w.rok));
        o.ustaw(WALUTA, w.waluta);
        if (pokazujOpoznienie_) {
            o.ustaw(OPOZNIENIE, Liczba(w.opoznienie));
            o.ustaw(DATA_P, w.dataZaplaty);
        }
        o.RecUnlock();
    }
    if (lPojedynczyKontrahent_) {
        // Appended after the documents, so it closes the list in build order. Type, document
        // number, dates and year stay unset, and the history window relies on the missing year to
        // recognise this row.
        o.RecAppend();
        o.ustaw(WARTOSC_Z, r.sumaZaplat);
        o.ustaw(BRUTTO, r.sumaWartosci);
        o.ustaw(WALUTA, std::string("PLN"));
        o.RecUnlock();
        // Read while the cursor still stands on the record just appended.
        rekordSumy_ = o.rekord();
    }
}

void PrzegladarkaRozrachunkow::show()
{
    oTylkoNieZaplacone_->pokaz();
    przegladarka_->pokaz();
}

void PrzegladarkaRozrachunkow::hide()
{
    oTylkoNieZaplacone_->ukryj();
    przegladarka_->ukryj();
}

Rozmiar PrzegladarkaRozrachunkow::currentSize() const
{
    // The reverse of setSize: a browser 380 high is reported as 410, so the result can be passed
    // back unchanged.
    const Rozmiar r = przegladarka_->rozmiar();
    return {r.szerokosc, r.wysokosc + Pasek};
}

void PrzegladarkaRozrachunkow::setSize(Rozmiar rozmiar)
{
    const Pozycja p = przegladarka_->pozycja();
    // The position stays; only the browser is resized, and the check box moves to the new bottom
    // strip with its own size kept.
    przegladarka_->przesun(p, {rozmiar.szerokosc, rozmiar.wysokosc - Pasek});
    oTylkoNieZaplacone_->przesun({p.x + 10, p.y + rozmiar.wysokosc - Pasek + 5}, oTylkoNieZaplacone_->rozmiar());
}

void PrzegladarkaRozrachunkow::setPosAndSize(Pozycja pozycja, Rozmiar rozmiar)
{
    // Moved first, because setSize reads the browser's position to place the check box.
    przegladarka_->przesun(pozycja, przegladarka_->rozmiar());
    setSize(rozmiar);
}

const OpisKlasy* PRZEGLADARKAROZRACHUNKOW()
{
    // The factory yields a null pointer, as a browser can't be built without a drawing area and a
    // position.
    static const OpisKlasy opis{"PrzegladarkaRozrachunkow",
                                nullptr,
                                [] { return std::shared_ptr<Obiekt>(); },
                                {},
                                "Lista rozrachunków jest częścią okna Rozrachunki → Rozrachunki z kontrahentami."};
    return &opis;
}
