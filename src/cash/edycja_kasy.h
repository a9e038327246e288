#pragma once
// EdycjaKasy: the editor of one cash document of KASA: a receipt "KP", a disbursement "KW" or an
// opening balance "BO", with its date and time, number, amount, description, contractor and the
// settled document it pays.
//
// The amount is shown as entered, always positive; KWOTA stores it negated for "KW". The number
// is proposed as the next free one of the symbol (and month under monthly numbering); under
// monthly numbering a date moved to another month proposes that month's number, also when the
// date is typed and saved at once. The number must be above 0, and it is tested again inside the
// transaction that writes it, so two workstations never store the same number.
// The register's running balance is rerun in the same transaction, from the earlier of the
// document's old and new places, so that no balance is left stale. After the save it offers the cash document's
// printout, outside the transaction.
//
// The numbering operations need no window: they open their own copy of KASA, change nothing and
// leave the caller's work areas as they were. A date left out means today.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cash/dokument_kasowy.h"
#include "host/klasa.h"
#include "host/windows/okno_edycji.h"

class PoleDaty;
class PoleCzasu;
class PoleZwijane;
class PoleLiczby;
class PoleTekstowe;
class PoleZlotowki;
class PoleKlienta;
class PrzyciskPola;

class EdycjaKasy : public OknoEdycji {
public:
    // A new document in the editor's own copy of KASA (the payment window's way in).
    static std::shared_ptr<EdycjaKasy> nowy(const std::string& tytul, Okno* rodzic = nullptr);
    // The list's way in: its work area on KASA and the record to edit, 0 for a new document.
    // Both return the open window, or nullptr when there is no record to edit.
    static std::shared_ptr<EdycjaKasy> nowy(const std::string& tytul, ObszarRoboczy& obszar, std::int64_t rekord,
                                            Okno* rodzic = nullptr);

    // The smallest number from 1 up that the symbol (and month) does not use: the first gap.
    static int pierwszyWolny(const std::string& symbol, std::optional<Data> data = std::nullopt);
    // One more than the highest number the symbol (and month) uses; 1 when none.
    static int kolejnyWolny(const std::string& symbol, std::optional<Data> data = std::nullopt,
                            std::optional<int> sposob = std::nullopt);
    // No document has this symbol, month and number. Both take the firm's way of numbering cash
    // documents from its data unless given it (an open editor keeps the one it was laid out for).
    static bool wolny(const std::string& symbol, std::optional<Data> data, int numer,
                      std::optional<int> sposob = std::nullopt);
    // The symbol of the most recently appended document that has one, else "BO".
    static std::string domyslnySymbol();

    // Presets, each of one field; a value is shown whole, however long.
    void ustawKwote(const Liczba& kwota);
    void ustawUwagi(const std::string& tekst);
    void ustawKontrahenta(const std::string& nazwaSkr);
    void ustawNumerDokumentu(const std::string& numer);
    void ustawDateDokumentu(const Data& data);
    // The document's own date, as if the user had typed it: under monthly numbering the number
    // follows the month.
    void ustawDate(const Data& data);
    // The symbol, after the amount: a negative amount turns "KP" into "KW" and "KW" into "KP" and
    // shows positive, so that the stored KWOTA is the payment's for a receivable and its negation
    // for a payable. Then the next free number of the symbol.
    void ustawSymbol(const std::string& symbol);

    // The numbering menu: "~Pierwszy wolny", "~Kolejny wolny".
    void Menu();
    // The copies dialog, then the form of the current record.
    void drukuj();

protected:
    void TworzPola() override;
    void WypelnijPola() override;
    bool SaZmiany() override;
    bool PolaWypelnione() override;
    bool SprawdzWTransakcji() override;
    void ZapiszZmiany() override;
    void ZapisanoWTransakcji() override;
    void PoZapisaniu() override;

private:
    std::string symbol() const;
    int miesiac() const;   // the month stored: the date's under monthly numbering, else the field's
    // The month part of the numbering key for the date shown.
    int miesiacDaty() const;
    // A number chosen for the date shown, by the program or from the menu.
    void ustawNumer(int numer);
    // The date changed: the month field follows it, and under monthly numbering a number chosen
    // for another month is proposed anew.
    void zmianaDaty();
    Liczba kwotaDoZapisu() const;
    // The number of another document already, said so with the next free one proposed.
    bool numerZajety();

    int numeracja_ = 0;
    PoleDaty* data_ = nullptr;
    PoleCzasu* czas_ = nullptr;
    PoleZwijane* symbol_ = nullptr;
    PoleLiczby* numer_ = nullptr;
    PoleTekstowe* miesiac_ = nullptr;
    PrzyciskPola* oPrzyciskNumeracji = nullptr;
    PoleZlotowki* kwota_ = nullptr;
    PoleTekstowe* opis_ = nullptr;
    PoleKlienta* kontrahent_ = nullptr;
    PoleTekstowe* numerDok_ = nullptr;
    PoleDaty* dataDok_ = nullptr;
    // Symbol, number and month of the edited record, as opened.
    std::string symbolRekordu_;
    int numerRekordu_ = 0;
    int miesiacRekordu_ = 0;
    // The month part of the key that the number shown was chosen for.
    int miesiacNumeru_ = 0;
    std::optional<MiejsceWKasie> miejsceRekordu_;
    Liczba zamkniecieWczesniej_;
};

ROZ_EKSPORT const OpisKlasy* EDYCJAKASY();
