#pragma once
// EdycjaWpisu: the journal-entry editor. One entry of the revenue and expense ledger, entered
// into WPISY: date and posting date, document number, contractor, description, notes, booking
// account and register, amount. The caller presets it after `nowy`; OK stores the entry, and
// bNaKoniec runs once when the editor closes, however it is closed.
//
// The entry goes to WPISY of the current accounting year, so both its dates must lie in that
// year. It gets the next free LP of the year (over DZIENNIK and WPISY); an internal document's
// number is the next free "DW n/year" of the year's DZIENNIK and WPISY, found again inside the
// write's transaction, so that two workstations never store the same one (the user is told
// when the number shown was taken meanwhile). OK needs a booking account. An entry that is
// settled (not niePodlegaRozliczeniu) is a receivable in the sales register (1), a payable in
// the purchase register (5), and otherwise not settled; a settled entry's value is its amount.

#include <memory>
#include <string>
#include <vector>

#include "host/values/data.h"
#include "host/values/liczba.h"
#include "host/windows/okno_edycji.h"

class Napis;
class PoleDaty;
class PoleKlienta;
class PoleKontaKsiegowego;
class PoleMemo;
class PoleTekstowe;
class PoleZlotowki;
class PoleZwijane;

class EdycjaWpisu : public OknoEdycji {
public:
    static std::shared_ptr<EdycjaWpisu> nowy(const std::string& tytul, Okno* rodzic = nullptr);

    // The entry is not a settled document (ROZL_TYP 0).
    void niePodlegaRozliczeniu();
    void ustawKontrahenta(const std::string& nazwaSkr);
    void ustawOpis(const std::string& opis);
    void ustawNotatki(const std::string& notatki);
    // The amounts of the ledger's columns; empty: none besides ustawKwote's. An entry books one
    // column, so the amount is their sum.
    void ustawKwoty(const std::vector<Liczba>& kwoty);
    // The booking account (KONTA.KONTO); "" for none, which the user then chooses.
    void ustawKonto(const std::string& konto);
    void ustawRejestr(int numer);
    void moznaZmienicRodzajRejestru(bool tak);
    void ustawDate(const Data& data);
    void ustawDateKsiegowania(const Data& data);
    // Enables the fields the presets left for the user.
    void wlaczeniePol();
    // The entry is numbered as an internal document ("DW n/year") of its own.
    void automatycznieWprowadzDowodWewnetrzny();
    void ustawKwote(const Liczba& kwota);

    // The next free internal-document number of a year: "DW n/year".
    static std::string nastepnyDowodWewnetrzny(int rok);

protected:
    void TworzPola() override;
    void WypelnijPola() override;
    bool SaZmiany() override;
    bool PolaWypelnione() override;
    bool SprawdzWTransakcji() override;
    void ZapiszZmiany() override;
    void PoZapisaniu() override;

private:
    std::vector<std::string> stan() const;
    void zapamietaj();
    void poKoncie();
    int rejestr() const;

    PoleDaty* data_ = nullptr;
    PoleDaty* dataKs_ = nullptr;
    PoleTekstowe* numer_ = nullptr;
    PoleKlienta* klient_ = nullptr;
    PoleTekstowe* opis_ = nullptr;
    PoleKontaKsiegowego* konto_ = nullptr;
    Napis* opisKonta_ = nullptr;
    PoleZwijane* rejestr_ = nullptr;
    PoleZlotowki* kwota_ = nullptr;
    PoleMemo* notatki_ = nullptr;
    std::vector<int> rejestry_;
    bool rozliczany_ = true;
    bool rejestrZmienny_ = true;
    bool dowodWewnetrzny_ = false;
    std::string numerPokazany_;   // the internal-document number before the save found another
    std::int64_t lp_ = 0;
    std::vector<std::string> zapamietany_;
};
