#pragma once
// EdycjaPrzelewu: the transfer-order editor. One order: execution date, amount, title, the
// recipient and the ordering party (name with address, and account), currency, the document it
// pays and the split payment (VAT amount and the NIP it is booked under). OK stores it as a row
// of PRZELEWY, which the stored-orders export writes to bank files; bNaOK runs after that, and
// bNaKoniec whenever the editor closes. A stored order is opened with its values and saved in place.
//
// A name with its address is four lines of at most 35 characters, as the bank files take it:
// two of the name, the street, the postal code with the town. It is stored as the four lines
// side by side, each filled to 35 characters, so that the Elixir line is it as it stands and
// the Elixir-O line parts it at every 35th character.
//
// A contractor given as recipient or ordering party is also the order's NAZWA_SKR, unless
// ustawDokument names another. OK refuses an order without a positive amount, a recipient or
// its account, or a title, a split payment without its VAT (above zero, at most the amount)
// or NIP, and a text longer than its field: the program sets values whole, so a text too long
// is shown to be shortened rather than cut unseen.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ledger/kwota.h"
#include "host/values/liczba.h"
#include "host/windows/okno_edycji.h"

class PoleDaty;
class PoleTekstowe;
class PoleWyboru;
class PoleZaznaczenia;
class PoleZlotowki;

class EdycjaPrzelewu : public OknoEdycji {
public:
    // Opens the editor for a new order.
    static std::shared_ptr<EdycjaPrzelewu> nowy(const std::string& tytul, Okno* rodzic = nullptr);
    // Opens the editor on a stored order, record `rekord` of the work area over PRZELEWY (0: a
    // new one there); nullptr when there is no such record.
    static std::shared_ptr<EdycjaPrzelewu> edycja(const std::string& tytul, ObszarRoboczy& przelewy,
                                                  std::int64_t rekord, Okno* rodzic = nullptr);

    // The amount with its currency, which the currency field then shows (empty for złoty).
    void ustawKwote(const Kwota& kwota);
    // The recipient and the ordering party: a contractor by short name (its full name, address
    // and account from the register), or without one the firm itself (its default account).
    void ustawOdbiorce(const std::optional<std::string>& nazwaSkr = std::nullopt);
    void ustawZleceniodawce(const std::optional<std::string>& nazwaSkr = std::nullopt);
    // The title, whole: a document number longer than a field keeps all its characters.
    void ustawTytulem(const std::string& tytul);
    void ustawPodzielonaPlatnosc(const Liczba& vat, const std::string& nip);
    void ustawDokument(const std::string& nazwaSkr, const std::string& numerDok);

    static constexpr std::size_t LiniiNazwy = 4;
    static constexpr std::size_t SzerokoscLinii = 35;
    using LinieNazwy = std::array<std::string, LiniiNazwy>;
    // A stored name in its lines: parted by bars when it has them, else by 35 characters.
    static LinieNazwy linie(std::string_view nazwa);
    // The lines as stored: each filled to 35 characters, the blanks at the end trimmed.
    static std::string zapisNazwy(const LinieNazwy& linie);
    // The lines that hold something, joined with ", ", as a list shows a name.
    static std::string wJednejLinii(std::string_view nazwa);

protected:
    void TworzPola() override;
    void WypelnijPola() override;
    bool SaZmiany() override;
    bool PolaWypelnione() override;
    void ZapiszZmiany() override;

private:
    // What the fields hold, to tell the user's changes from the program's presets.
    std::vector<std::string> stan() const;
    void zapamietaj();
    void poPodzielonej();
    void poWalucie();
    std::array<PoleTekstowe*, LiniiNazwy> liniePol(const std::string& etykieta, const std::string& adres, int y,
                                                   const std::string& pomoc);
    static LinieNazwy wartosci(const std::array<PoleTekstowe*, LiniiNazwy>& pola);
    static void ustaw(const std::array<PoleTekstowe*, LiniiNazwy>& pola, const LinieNazwy& linie);

    PoleDaty* data_ = nullptr;
    PoleZlotowki* kwota_ = nullptr;
    PoleWyboru* waluta_ = nullptr;
    PoleTekstowe* tytulem_ = nullptr;
    std::array<PoleTekstowe*, LiniiNazwy> odbiorca_{};
    PoleTekstowe* kontoOdbiorcy_ = nullptr;
    std::array<PoleTekstowe*, LiniiNazwy> zleceniodawca_{};
    PoleTekstowe* kontoZleceniodawcy_ = nullptr;
    PoleZaznaczenia* podzielona_ = nullptr;
    PoleZlotowki* vat_ = nullptr;
    PoleTekstowe* nip_ = nullptr;
    std::string nazwaSkr_;
    std::string numerDok_;
    bool dokumentUstawiony_ = false;
    std::vector<std::string> zapamietany_;
};
