#pragma once
// EksportZaplat: the payables transfer export. The documents-with-payments list makes it, calls
// `dodajWiersz` with each marked row of its table current, then `eksport` on that table (with
// no row offered, every row the list shows is). A row gives a transfer when it is a payable
// (ROZL_TYP 2) with something still to pay: the remainder in złoty, "Zapłata za fakturę " and
// the document number, the contractor's bank and account from the register, and as sender the
// firm's bank and account. A negative remainder (an overpaid payable) is listed all the same,
// and validation refuses it.
//
// In the dialog (OknoEksportuZaplat) the user picks the format, the code page, the order date and
// the firm's account, and corrects or drops rows. On OK every row takes the order date and the
// chosen account, and both accounts lose their blanks; then the file is written
// (EksportPlikuPrzelewow).

#include <optional>
#include <string>

#include "host/values/data.h"
#include "transfer_export/eksport_pliku_przelewow.h"

class EksportZaplat : public EksportPlikuPrzelewow {
public:
    EksportZaplat();

    // Every row takes the order date and the debited account; the accounts lose their blanks.
    void ustawZlecenie(const Data& dataZlecenia, const std::string& konto);

    const std::string& cBank() const { return cBank_; }
    const std::string& cKonto() const { return cKonto_; }

protected:
    void dodaj(const ObszarRoboczy& rekord) override;
    // The contractors' banks and accounts, each contractor read once.
    void uzupelnij() override;
    std::optional<WyborPliku> dialog() override;

private:
    std::string cBank_;
    std::string cKonto_;
};

ROZ_EKSPORT const OpisKlasy* EKSPORTZAPLAT();
