#pragma once
// EdycjaWpisu: the journal-entry editor. One entry of the revenue and expense ledger, entered
// into WPISY: date and posting date, document number, contractor, description, notes, booking
// account and register, amount. The caller presets it after `nowy`; OK stores the entry, and
// bNaKoniec runs once when the editor closes, however it is closed.

#include <memory>
#include <string>
#include <vector>

#include "host/values/data.h"
#include "host/values/liczba.h"
#include "host/windows/okno_edycji.h"

class EdycjaWpisu : public OknoEdycji {
public:
    static std::shared_ptr<EdycjaWpisu> nowy(const std::string& tytul, Okno* rodzic = nullptr);

    // The entry is not a settled document (ROZL_TYP 0).
    void niePodlegaRozliczeniu();
    void ustawKontrahenta(const std::string& nazwaSkr);
    void ustawOpis(const std::string& opis);
    void ustawNotatki(const std::string& notatki);
    // The amounts of the ledger's columns; empty: none besides ustawKwote's.
    void ustawKwoty(const std::vector<Liczba>& kwoty);
    // The booking account (KONTA.KONTO); "" for none, which the user then chooses.
    void ustawKonto(const std::string& konto);
    void ustawRejestr(int rejestr);
    void moznaZmienicRodzajRejestru(bool tak);
    void ustawDate(const Data& data);
    void ustawDateKsiegowania(const Data& data);
    // Enables the fields the presets left for the user.
    void wlaczeniePol();
    // The entry is numbered as an internal document ("DW n/year") of its own.
    void automatycznieWprowadzDowodWewnetrzny();
    void ustawKwote(const Liczba& kwota);
};
