#pragma once
// OknoZaplaty: what the payment window and the exchange-difference window share: a payment of
// one settled document shown in the same rows, and for a foreign document the currency rows in
// which the user says in which currency the money moved, at which rate or for which sum in
// złoty, and sees the exchange difference against the document's own rate.
//
// The rows, from the top: number and contractor; payment date and due date; payment form;
// amount, paid so far and settlement value; for a foreign document the payment and document
// currencies, then one row that holds either the payment rate or the sum in złoty, with the
// difference and the document's rate; remarks. The rate row shows one of three states (a foreign
// payment currency: its rate; the home currency: the sum in złoty; each with the difference).

#include <functional>
#include <optional>
#include <string>

#include "host/ledger/klucz_dokumentu.h"
#include "host/ledger/typ_rozrachunku.h"
#include "host/registers/pola_rejestrow.h"
#include "host/values/data.h"
#include "host/values/liczba.h"
#include "host/windows/kontrolka.h"
#include "host/windows/okno_modalne.h"
#include "host/windows/pola.h"
#include "host/windows/przycisk.h"

class OknoZaplaty : public OknoModalne {
public:
    // The window's fields, as its rows hold them; the currency rows (from walutaDokumentu on)
    // exist only for a foreign document, and the contractor only in the payment window.
    struct Pola {
        PoleTekstowe* numer = nullptr;       // "Numer dokumentu"
        PoleKlienta* kontrahent = nullptr;   // "Kontrahent"
        PoleDaty* dataZaplaty = nullptr;     // "Data zapłaty"
        PoleDaty* terminZaplaty = nullptr;   // "Termin zapłaty"
        PoleZlotowki* kwota = nullptr;       // "Kwota zapłaty", in the document's currency
        PoleZlotowki* zaplacono = nullptr;   // "Dotychczas zapłacono"
        PoleZlotowki* wartosc = nullptr;     // "Wartość rozrachunku"
        PoleTekstowe* uwagi = nullptr;       // "Uwagi"
        PoleFormyZaplaty* forma = nullptr;   // "Forma płatności"
        PoleWaluty* walutaDokumentu = nullptr;
        PoleKursu* kursDokumentu = nullptr;
        PoleWaluty* waluta = nullptr;   // "Waluta rozliczenia": the currency the money moved in
        PoleKursu* kurs = nullptr;      // the payment's rate
        Napis* etykietaKursu = nullptr;
        PoleZlotowki* roznica = nullptr;   // "Różnica kursowa", in złoty
        Napis* etykietaKwotyPln = nullptr;
        PoleZlotowki* kwotaPln = nullptr;   // "Kwota w PLN": the sum paid in złoty
        Napis* etykietaRoznicy = nullptr;
    };
    Pola Pole;

    // The currency events: a currency chosen from the list (fetch: read the payment rate of the
    // day before the payment date anew) or the field left; then the rate row is shown as the
    // payment currency says and the difference recomputed.
    void zmianaWaluty(bool pobierz = false);
    virtual void obliczRozniceKursowe() const;
    bool obca() const { return Pole.walutaDokumentu != nullptr; }
    // Every field the user can type in holds a value it can read: a date that is a day, an
    // amount or a rate that is a number. Otherwise the failure says which and why, and the focus
    // goes back to that field.
    bool polaPoprawne() const;

protected:
    // The document, as the posted-document cursor gave it; set before init, and none in an object
    // that its class function made.
    std::optional<KluczDokumentu> klucz_;
    TypRozrachunku nRozlTyp = TypRozrachunku::Brak;
    Data dTerminP;
    std::string cWaluta;
    Liczba nKurs;
    std::string cTabela;
    Data dTabela;

    // Builds the rows into a window of width 660; `zKontrahentem` adds the contractor with its
    // account look-up button, whose action is `kontaKontrahenta`.
    void zbudujPola(bool zKontrahentem, std::function<void()> kontaKontrahenta);
    // The currency rows' reactions, connected once the fields are filled.
    void polaczZdarzenia();
    // The document's currency on the three amounts, the document's rate and the proposed
    // payment currency.
    void ustawWalutyDokumentu();
    // OK (F2) and "Anuluj", 100 x 25, centred as a pair at the foot.
    void zbudujPrzyciski(const std::string& pomocOK, const std::string& pomocAnuluj);
    Przycisk* przyciskOK_ = nullptr;
    Przycisk* przyciskAnuluj_ = nullptr;

    virtual void zapiszZmiany() = 0;
    virtual void anulujZmiany() = 0;

    // Set before zbudujPola: the document is foreign, so the currency rows are built.
    bool wierszeWalut_ = false;
};
