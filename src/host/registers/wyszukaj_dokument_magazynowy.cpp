/*
 * Looks up one row of OBROTYD and hands its fields to a read-only preview window. The current row
 * of the given area supplies contractor, invoice number and date for the query, and its year picks
 * the data searched. Only a row that was found reaches the preview; otherwise the user gets a
 * message and the caller a null pointer.
 */
#include "host/registers/wyszukaj_dokument_magazynowy.h"

#include "host/ledger/typy_dokumentow.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"

namespace {

std::string stan(const Liczba& s)
{
    return s.zero() ? "niezaksięgowany" : "zaksięgowany";
}

}   // namespace

std::shared_ptr<OknoPodgladu> WyszukajDokumentMagazynowy::wyszukaj(const ObszarRoboczy& w, Okno* rodzic)
{
    if (!w)
        return nullptr;
    const Data data = w.maPole(DATA_DOK.id) ? w[DATA_DOK] : w[DATA];
    // Trimmed for the message only; the query below gets the field as it is stored.
    const std::string numer = Przytnij(w[NUMER_DOK]);
    // A row that gives no year of its own is searched for in the current accounting year.
    auto d =
        ObszarRoboczy::zapytanie("FROM OBROTYD WHERE NAZWA_SKR={1} AND FAKTURA={2} AND DATA_FAKT={3}",
                                 {w[NAZWA_SKR], w[NUMER_DOK], data}, w.rokRekordu().value_or(BiezacyRokKsiegowy()));
    // Only the first match is read, so further rows with the same three values go unnoticed.
    if (!d.XqlNext()) {
        Niepowodzenie("Nie znaleziono dokumentu magazynowego do dokumentu " + numer + ".");
        return nullptr;
    }
    // Null for a code that is not in the list, which leaves "Rodzaj" empty below.
    const auto* const typ = TypDokumentuOKodzie(static_cast<int>(d[TYP_FAKT].calkowita()));
    // A zero rate is shown as an empty text, whereas zero amounts still appear as numbers.
    return OknoPodgladu::pokaz("Podgląd dokumentu magazynowego",
                               {
                                   {"Dokument", Przytnij(d[SYMBOL]) + " " + d[NUMER].tekst()},
                                   {"Data", d[DATA].tekst()},
                                   {"Kontrahent", d[NAZWA_SKR]},
                                   {"Faktura", d[FAKTURA]},
                                   {"Data faktury", d[DATA_FAKT].tekst()},
                                   {"Termin płatności", d[TERMIN].tekst()},
                                   {"Forma płatności", d[FORMA_P]},
                                   {"Stan", stan(d[STAN])},
                                   {"Rodzaj", typ ? typ->nazwa : std::string()},
                                   {"Waluta", d[WALUTA]},
                                   {"Kurs", d[KURS].zero() ? std::string() : d[KURS].polski(4, false)},
                                   {"Wartość", d[WARTOSC_F].polski(2)},
                                   {"VAT", d[VAT].polski(2)},
                                   {"Zapłacono", d[WARTOSC_Z].polski(2)},
                                   {"Uwagi", d[UWAGI]},
                               },
                               rodzic);
}
