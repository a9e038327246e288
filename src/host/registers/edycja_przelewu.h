#pragma once
// EdycjaPrzelewu: the transfer-order editor. One order: execution date, amount, title, the
// recipient and the ordering party (name with address, and account), currency, the document it
// pays and the split payment (VAT amount and the NIP it is booked under). OK stores it as a row
// of PRZELEWY, which the stored-orders export writes to bank files; bNaOK runs after that, and
// bNaKoniec whenever the editor closes.

#include <memory>
#include <optional>
#include <string>

#include "host/values/liczba.h"
#include "host/windows/okno_edycji.h"

class EdycjaPrzelewu : public OknoEdycji {
public:
    // Opens the editor for a new order.
    static std::shared_ptr<EdycjaPrzelewu> nowy(const std::string& tytul, Okno* rodzic = nullptr);

    void ustawKwote(const Liczba& kwota);
    // The recipient and the ordering party: a contractor by short name (its full name, address
    // and account from the register), or without one the firm itself (its default account).
    void ustawOdbiorce(const std::optional<std::string>& nazwaSkr = std::nullopt);
    void ustawZleceniodawce(const std::optional<std::string>& nazwaSkr = std::nullopt);
    // The title, whole: a document number longer than a field keeps all its characters.
    void ustawTytulem(const std::string& tytul);
    void ustawPodzielonaPlatnosc(const Liczba& vat, const std::string& nip);
    void ustawDokument(const std::string& nazwaSkr, const std::string& numerDok);
};
